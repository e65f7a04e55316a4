// Start-up to the painted main window with many templates: the main database
// holds T templates (each with a thumbnail) spread evenly over F folders; the
// main window is made and shown, and the time until the ticket picker has
// painted with every tile of the folder shown visible is reported, with the
// number of tiles built by then.
//   bench_startup                 the cases empty, 1,000 in 10 folders of 100
//                                 and 1,000 in one folder, each in a process
//                                 of its own
//   bench_startup T F             one case

#include "ApplicationInfo.h"
#include "BenchSupport.h"
#include "FolderTabWidget.h"
#include "LenConverter.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "PickupTicketWidget.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "Ticket.h"
#include "TicketFolder.h"
#include "TicketManagementWidget.h"
#include "datastore/DataStoreFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>

namespace {

// A small picture per template, so that every tile decodes one.
QByteArray thumbnailBytes(int index)
{
    QPixmap pixmap(310, 162);
    pixmap.fill(QColor::fromHsv(index * 37 % 360, 80, 230));
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(index));
    painter.end();
    return pixmapToPngBytes(pixmap);
}

bool fillTemplates(int templates, int folders)
{
    QSqlDatabase db = mainConnection.database();
    QSqlQuery query(db);
    if (!db.transaction())
        return false;
    for (int f = 0; f < folders; ++f) {
        query.prepare("INSERT INTO FolderOrder (OrderOfFolder, FolderName) VALUES (?, ?)");
        query.addBindValue(f);
        query.addBindValue(QStringLiteral("Folder%1").arg(f));
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO TicketsTemplate (folderName, ticketName, isBlankBackground, "
                  "iconPicture, ticketWidth, ticketHeight) VALUES (?, ?, 1, ?, 210, 99)");
    for (int t = 0; t < templates; ++t) {
        query.addBindValue(QStringLiteral("Folder%1").arg(t * folders / templates));
        query.addBindValue(QStringLiteral("Slip%1").arg(t));
        query.addBindValue(thumbnailBytes(t));
        if (!query.exec())
            return false;
    }
    return db.commit();
}

class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

bool tilesShown(PickupTicketWidget *picker)
{
    const TicketFolder *folder = picker->folderTabWidget()->currentFolder();
    if (!folder)
        return true;
    for (const Ticket *ticket : folder->tickets()) {
        if (!ticket->isVisible())
            return false;
    }
    return true;
}

int runCase(int templates, int folders)
{
    LenConverter::initRem();
    ApplicationInfo::init();
    DataStoreFixture db;
    setupAppearance();
    if (!db.opened || !fillTemplates(templates, folders)) {
        BenchSupport::fail("the templates could not be written");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    MainWindow window;
    PickupTicketWidget *picker = window.mainWidget()->ticketArea()->pickupTicketWidget();
    PaintWatch watch;
    picker->installEventFilter(&watch);
    window.show();
    while (!watch.painted || !tilesShown(picker)) {
        if (timer.elapsed() > 120000) {
            BenchSupport::fail("the main window was not painted");
            return 1;
        }
        QCoreApplication::processEvents();
    }
    // Once more with every tile of the folder shown on screen.
    window.repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    const QByteArray what = QStringLiteral("start-up, %1 templates in %2 folders, painted")
                                .arg(templates)
                                .arg(folders)
                                .toUtf8();
    BenchSupport::report(what.constData(), ms, "ms");
    const QByteArray tiles = QStringLiteral("start-up, %1 templates in %2 folders, tiles built")
                                 .arg(templates)
                                 .arg(folders)
                                 .toUtf8();
    BenchSupport::report(tiles.constData(), window.findChildren<Ticket *>().size(), "tiles");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runCase(QString(argv[1]).toInt(), qMax(1, QString(argv[2]).toInt()));
    }
    QCoreApplication app(argc, argv);
    const QList<QStringList> cases = {{"0", "1"}, {"1000", "10"}, {"1000", "1"}};
    for (const QStringList &arguments : cases) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), arguments);
        if (!run.waitForFinished(300000) || run.exitCode() != 0)
            return 1;
    }
    return 0;
}
