/*
 * Drives a freshly built main window through creating a folder and a ticket, answering every
 * prompt from a queue and then checking both the database rows and the ticket area. initTestCase
 * points the application folder at a temporary directory, prepares the main database and settings
 * with a single PDF print solution, installs the PDF printer override and shows the window.
 * cleanupTestCase tears these down in the reverse order. All steps share the one window, database
 * and folder, so their order matters.
 */
#include "ApplicationInfo.h"
#include "ApplicationSettings.h"
#include "LenConverter.h"
#include "MainDatabase.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "PickupTicketWidget.h"
#include "PrinterSeam.h"
#include "PromptLayer.h"
#include "QRibbon.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "TabPageTicketManagementStart.h"
#include "TicketManagementWidget.h"
#include "TicketPropertyDlg.h"
#include "datastore/DataStoreFixture.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

// One ticket's road through the real main window on a fresh application
// folder, driven as a user would: each test function is one step and builds
// on the ones before it, so a failure names the step where the road broke.
class TestRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Kept alive from initTestCase until after the window has been destroyed in cleanupTestCase.
    std::unique_ptr<PdfPrinterOverride> m_printers;
    std::unique_ptr<MainWindow> m_window;

    // Valid only after initTestCase has created the window.
    MainWidget *widget() const { return m_window->mainWidget(); }

    // Clicks the start page's ribbon button with this tool tip.
    static bool clickRibbon(QWidget *page, const QString &toolTip)
    {
        // Searches all descendant tool buttons, not only direct children. The first button whose
        // tool tip is exactly equal gets clicked, so if two buttons shared a tip only the first
        // would be clicked.
        for (QToolButton *button : page->findChildren<QToolButton *>()) {
            if (button->toolTip() == toolTip) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        // Returning false lets the caller's QVERIFY fail at this step when no button carries the
        // tip, instead of the later checks failing with less clear messages.
        return false;
    }

    // Joins every row the fixture returns with ';'. A single-row result then compares as a plain
    // string, and an unexpected second row shows up as an extra ';'-separated value.
    static QString stored(const QString &sql)
    {
        return DataStoreFixture::rows(sql).join(QLatin1Char(';'));
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createFolderAndTicket();
};

// The first run makes "GGJQ.cr2"; the one print solution is the default in
// "Settings.ini" and its printer writes a PDF.
void TestRoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the shared application folder at the temporary directory before anything below uses
    // it.
    appDirPath = m_dir.path();
    LenConverter::initRem();
    ApplicationInfo::init();
    // An empty string means success; any other text appears in the failure message of the
    // comparison.
    QCOMPARE(prepareMainDatabase(), QString());
    {
        // The settings object lives only in this block, so it is destroyed before the window is
        // built.
        ApplicationSettings settings;
        settings.addPrintSolution(PrintSolutionParam{QStringLiteral("PDF"), 0, 0});
        settings.setDefaultPrintSolution(QStringLiteral("PDF"));
        settings.setDontShowUpdateInfo(true);
        readPrintSolutions(settings);
        readUpdateFlag(settings);
    }
    // readPrintSolutions must have made the default solution current.
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("PDF"));
    m_printers.reset(new PdfPrinterOverride({QStringLiteral("PDF")},
                                            m_dir.filePath(QStringLiteral("out.pdf")), 600));
    m_window.reset(new MainWindow);
    m_window->show();
    // Waits until the window is exposed, so the clicks in later steps reach a visible widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestRoad::cleanupTestCase()
{
    // The window goes first, then the printer override, then the database: the reverse of setup.
    m_window.reset();
    m_printers.reset();
    closeMainDatabase();
}

void TestRoad::createFolderAndTicket()
{
    QWidget *start = widget()->ribbon()->m_startPage;
    // Each answer is queued before the click that raises its prompt. The order is the folder name,
    // then the ticket name, the dialog handler and the colour.
    PromptAnswerer answers;
    answers.enqueue(QStringLiteral("Bank"));
    QVERIFY(clickRibbon(start, QStringLiteral("Create folder")));
    answers.enqueue(QStringLiteral("Slip"));
    // This answer drives the property dialog itself rather than returning a fixed value: fill
    // choice, colour button, a size of 200 x 100, then OK. The colour button raises the next
    // prompt, which takes the queued colour. Any dialog other than TicketPropertyDlg is rejected.
    answers.enqueue([](const PromptRequest &request) -> QVariant {
        auto *dialog = qobject_cast<TicketPropertyDlg *>(request.dialog);
        if (!dialog)
            return QDialog::Rejected;
        dialog->fillChoice()->click();
        dialog->colorButton()->click();
        dialog->widthBox()->setValue(200);
        dialog->heightBox()->setValue(100);
        dialog->okButton()->click();
        // Returning the dialog's own result reports Accepted after the OK click.
        return dialog->result();
    });
    answers.enqueue(QColor(0xFF, 0xF0, 0xD0));
    QVERIFY(clickRibbon(start, QStringLiteral("Create ticket")));
    // Zero pending answers proves that every queued prompt was actually asked.
    QCOMPARE(answers.pendingAnswers(), 0);

    QCOMPARE(stored("SELECT FolderName FROM FolderOrder"), QStringLiteral("Bank"));
    // Joining folder, name and both sizes in SQL checks four columns in one comparison. 200x100
    // matches the spin box values set in the dialog.
    QCOMPARE(stored("SELECT folderName || '/' || ticketName || '/' || ticketWidth || 'x' || "
                    "ticketHeight FROM TicketsTemplate"),
             QStringLiteral("Bank/Slip/200x100"));
    // The colour is stored as a number. It is read back as a QRgb and must equal the queued
    // colour.
    const QRgb background = stored("SELECT backgroundColor FROM TicketsTemplate").toLongLong();
    QCOMPARE(QColor(background), QColor(0xFF, 0xF0, 0xD0));
    // The new ticket must also appear in the pickup area of the running window, not only in the
    // database.
    QVERIFY(widget()->ticketArea()->pickupTicketWidget()->ticketExists(QStringLiteral("Slip")));
}

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
