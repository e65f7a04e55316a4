/*
 * Tests the fill-in page inside a FillInWorkSpace: saving typed values as records in the
 * template's query table, the close button, the repaint timer and the calendar popup of date
 * objects. Prompts and dialogs go through a PromptAnswerer, which answers from a queue and records
 * each request. DataStoreFixture reads the stored rows back to check what was saved.
 */
#include "Batch_Query_Report.h"
#include "CalendarWidget.h"
#include "FillInFixture.h"
#include "GraphicsView.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "ReportTableModel.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

// The fill-in page: saving its values as print records, its buttons and its
// repaint timer.
class TestFillInWidget : public QObject
{
    Q_OBJECT

private slots:
    void save_data();
    void save();
    void closeAsksTheReceiver();
    void repaintTimerOnlyWhileShown();
    void calendarBesideItsDateObject_data();
    void calendarBesideItsDateObject();
};

namespace {

// The slip with a date object near its top left and one near its bottom
// right, filled in on a page shown as large as the screen allows.
struct DatesFixture : WorkSpaceFixture
{
    // The two objects sit near opposite corners of the 200 x 100 mm slip, so the calendar must be
    // placed differently for each.
    DatesFixture()
    {
        TicketsDetail early = row("Early", OBJ_DATETIME, QRectF(3, 3, 40, 8));
        TicketsDetail late = row("Late", OBJ_DATETIME, QRectF(155, 88, 40, 8));
        early.setDefaultValue("2024-02-10T13:45:00");
        late.setDefaultValue("2024-02-10T13:45:00");
        ready = opened && addSlip({early, late});
        area.reset(new FillInWorkSpace);
        area->setCurrentFillInWidget(area->openTicket("Bank", "Slip"));
        // The area fills the available screen so that both date objects can be scrolled into view.
        area->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        area->show();
        ready = ready && QTest::qWaitForWindowExposed(area.get());
    }

    bool ready = false;
    std::unique_ptr<FillInWorkSpace> area;
};

// The gap between two rectangles that do not overlap; 0 when they do.
int gapBetween(const QRect &a, const QRect &b)
{
    // With QRect's inclusive right edge, rectangles that touch side by side give 1. For example, a
    // with right() 99 and b with left() 100 give 100 − 99 = 1.
    const int dx = qMax(0, qMax(a.left() - b.right(), b.left() - a.right()));
    const int dy = qMax(0, qMax(a.top() - b.bottom(), b.top() - a.bottom()));
    return qMax(dx, dy);
}

// A click on the day of the month in the calendar's month view.
QTableView *clickDay(CalendarWidget *calendar, int day)
{
    auto *view = calendar->findChild<QTableView *>();
    const QAbstractItemModel *model = view->model();
    // Row 0 is skipped. The first cell from row 1 on whose value equals the day is clicked.
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toInt() == day) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  view->visualRect(index).center());
                return view;
            }
        }
    }
    // When no cell holds the day, the view is returned without a click.
    return view;
}

} // namespace

void TestFillInWidget::save_data()
{
    QTest::addColumn<QVariant>("stored"); // the record double-clicked first; none when invalid
    QTest::addColumn<int>("answer");      // to the Insert / Update / Cancel question; -1: none
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("modified");

    // With no record double-clicked first, saving adds a record without asking.
    QTest::newRow("filling in adds") << QVariant() << -1 << false << QStringList{"NEW"} << false;
    QTest::newRow("filling in, store fails")
        << QVariant() << -1 << true << QStringList{"failed"} << true;
    // A record with a blank Name is overwritten without the Insert / Update / Cancel question.
    QTest::newRow("blank record overwritten")
        << QVariant("") << -1 << false << QStringList{"NEW"} << false;
    QTest::newRow("record, Insert")
        << QVariant("OLD") << 0 << false << QStringList({"OLD", "NEW"}) << false;
    QTest::newRow("record, Update") << QVariant("OLD") << 1 << false << QStringList{"NEW"} << false;
    QTest::newRow("record, Cancel") << QVariant("OLD") << 2 << false << QStringList{"OLD"} << false;
    QTest::newRow("record, Update fails")
        << QVariant("OLD") << 1 << true << QStringList{"failed"} << true;
}

void TestFillInWidget::save()
{
    QFETCH(QVariant, stored);
    QFETCH(int, answer);
    QFETCH(bool, failing);
    QFETCH(QStringList, records);
    QFETCH(bool, modified);
    FillInFixture f;
    QVERIFY(f.ready);
    FillInWidget *page = f.page;
    // A stored record is inserted, shown in the report and double-clicked into the page, which
    // then reports work mode 2.
    if (stored.isValid()) {
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Name) VALUES (?)").arg(f.queryTable()),
            {stored.toString()}));
        page->queryWidget()->refreshReport();
        Batch_Query_Report *report = page->queryWidget()->report();
        report->onDoubleClicked(report->tableModel()->index(0, 1));
        QCOMPARE(page->workSpace()->workMode(), 2);
    }
    f.setValue("Name", "NEW");
    QVERIFY(page->isModified());
    // Dropping the query table makes the store fail, which raises a warning and leaves the page
    // modified.
    if (failing)
        QVERIFY(DataStoreFixture::exec(QStringLiteral("DROP TABLE \"%1\"").arg(f.queryTable())));

    PromptAnswerer answers;
    if (answer >= 0)
        answers.enqueue(answer);
    if (failing)
        answers.enqueue(true);
    f.area->onSaveCurrentWorkSpaceRequested();

    const QList<PromptRequest> asked = answers.requests();
    // One request for the record question and one for the failure warning, each only when that row
    // expects it.
    QCOMPARE(asked.size(), int(answer >= 0) + int(failing));
    if (answer >= 0)
        QCOMPARE(asked.first().kind, PromptRequest::RecordAction);
    if (failing) {
        QCOMPARE(asked.last().headline, QStringLiteral("Save modified data error!"));
        QCOMPARE(asked.last().icon, int(Warning));
    }
    const QStringList names = DataStoreFixture::rows(
        QStringLiteral("SELECT Name FROM \"%1\" ORDER BY id").arg(f.queryTable()));
    QCOMPARE(names.size(), records.size());
    // When the store fails only the count is checked, not the names.
    if (!failing)
        QCOMPARE(names, records);
    QCOMPARE(page->isModified(), modified);
}

void TestFillInWidget::closeAsksTheReceiver()
{
    FillInFixture f;
    QVERIFY(f.ready);
    QSignalSpy closing(f.area.get(), &FillInWorkSpace::fillInWidgetClosedRequested);
    QTest::mouseClick(f.page->closeButton(), Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.first().first().toString(), QStringLiteral("Slip"));
    // The click only emits the request with the template name; the page stays current until the
    // receiver acts on it.
    QCOMPARE(f.area->currentFillInWidget(), f.page);
}

void TestFillInWidget::repaintTimerOnlyWhileShown()
{
    FillInFixture f;
    QVERIFY(f.ready);
    // The timer runs only while the area is shown.
    QVERIFY(!f.page->isRepaintTimerRunning());
    f.area->show();
    QVERIFY(f.page->isRepaintTimerRunning());
    f.area->hide();
    QVERIFY(!f.page->isRepaintTimerRunning());
}

void TestFillInWidget::calendarBesideItsDateObject_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("byReturn"); // a day then Return; else the Ok button
    QTest::newRow("top left, Ok") << "Early" << false;
    QTest::newRow("top left, day and Return") << "Early" << true;
    QTest::newRow("bottom right, Ok") << "Late" << false;
    QTest::newRow("bottom right, day and Return") << "Late" << true;
}

// The calendar opened by a click on a date object is a window of its own,
// wholly on the screen's available area and beside the object; Ok, or a day
// and Return, sets the value that the page then stores.
void TestFillInWidget::calendarBesideItsDateObject()
{
    QFETCH(QString, id);
    QFETCH(bool, byReturn);
    DatesFixture f;
    QVERIFY(f.ready);
    FillInWidget *page = f.area->currentFillInWidget();
    GraphicsView *view = page->workSpace()->view();
    ControlObjPrototype *date = page->workSpace()->controlManage()->objById(id);
    // The object is scrolled into view first, so the click below lands on it and its on-screen
    // rectangle is known.
    view->ensureVisible(date, 0, 0);
    const QRect shown = view->mapFromScene(date->sceneBoundingRect()).boundingRect();
    QVERIFY(view->viewport()->rect().contains(shown));
    // The viewport rectangle is mapped to global coordinates so it can be compared with the
    // calendar's frame.
    const QRect onScreen(view->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    PromptAnswerer answers;
    QRect placed;
    bool ownWindow = false;
    answers.enqueue([&](const PromptRequest &request) -> QVariant {
        auto *calendar = qobject_cast<CalendarWidget *>(request.dialog);
        // Any other prompt is rejected, and the count below then fails.
        if (!calendar)
            return QDialog::Rejected;
        calendar->show();
        ownWindow = calendar->isWindow();
        placed = calendar->frameGeometry();
        // The Return path picks day 21 and accepts it. The Ok path keeps the default day 10.
        if (byReturn)
            QTest::keyClick(clickDay(calendar, 21), Qt::Key_Return);
        else
            QTest::mouseClick(calendar->findChild<QPushButton *>("okBtn"), Qt::LeftButton);
        return calendar->result();
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());

    QCOMPARE(answers.requests().size(), 1);
    QVERIFY(ownWindow);
    QVERIFY2(available.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(placed.x())
                                                        .arg(placed.y())
                                                        .arg(placed.width())
                                                        .arg(placed.height())));
    QVERIFY(!placed.intersects(onScreen));
    // The calendar must not cover the object and must sit within 30 pixels of it.
    QVERIFY(gapBetween(placed, onScreen) <= 30);
    const QDateTime chosen(QDate(2024, 2, byReturn ? 21 : 10), QTime(13, 45));
    QCOMPARE(date->contentData().toDateTime(), chosen);

    f.area->onSaveCurrentWorkSpaceRequested();
    // The stored value is written with milliseconds, so the default time is expected to end in
    // ":00.000".
    QCOMPARE(DataStoreFixture::rows(
                 QStringLiteral("SELECT \"%1\" FROM \"Query_%2\"").arg(id, f.templateId)),
             QStringList{chosen.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))});
}

QTEST_MAIN(TestFillInWidget)
#include "tst_fillinwidget.moc"
