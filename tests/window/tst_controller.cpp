/*
 * Drives the real main widget and its controller the way a user would, then checks what it shows,
 * what it asks and what the database holds. init builds a fresh temporary database with two
 * folders, three tickets and three batch rows of T1 before each test function. Each test builds a
 * MainWidget (or a MainWindow) and a PromptAnswerer. The PromptAnswerer hands out queued answers
 * to the prompts in order and records every request. run turns short action strings into emitted
 * signals or direct calls. viewOf turns the visible state into a five-field string, and
 * promptTexts turns the recorded requests into texts, so a data row can state its expected result
 * as plain strings. Answers must be queued before the action that prompts, and a ticket file must
 * be exported before the widget that imports it is built.
 */
#include "Batch_Query_Report.h"
#include "ControlManage.h"
#include "DesignWorkSpace.h"
#include "FileDataStreamHandle.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "FolderTabWidget.h"
#include "GraphicsScene.h"
#include "HistoryRecord.h"
#include "InfoWidget.h"
#include "LaunchRecorder.h"
#include "MainWidget.h"
#include "MainWidgetController.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "NavigationBar.h"
#include "NavigationButton.h"
#include "OutsideLock.h"
#include "PdfPrinterOverride.h"
#include "PickupTicketWidget.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QRibbon.h"
#include "QueryWidget.h"
#include "ReportSearchDialog.h"
#include "SearchDialog.h"
#include "SettingsWidget.h"
#include "ShellGlobals.h"
#include "TabPageClientsInfoEdit.h"
#include "TabPageTicketDesignEdit.h"
#include "TabPageTicketManagementSW.h"
#include "TabPageTicketManagementStart.h"
#include "TabPageTicketPrint.h"
#include "TicketManagementWidget.h"
#include "TicketPropertyDlg.h"
#include "TopTabBar.h"
#include "WorkSpace.h"
#include "management/ManagementFixture.h"
#include "tables/TablesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The real main widget on a temporary application folder: folders "Folder"
// (tickets T1 with control A and batch rows "a", "b", "ab", and T2) and
// "Other" (T3). Each data row runs actions as a user would and checks the
// view, the texts asked or shown, and rows of the database.
class TestController : public QObject
{
    Q_OBJECT

    QScopedPointer<TablesFixture> m_db;
    // Suffix returned by TablesFixture::addTicket for T1. It is appended to "Batch_" and "Query_"
    // to name T1's batch and print-record tables, and it is substituted for "%1" in the data rows'
    // SQL. init treats an empty value as a failed setup.
    QString m_t1;

    // Turns a plain int from a data row or an action string into the ribbon's signal type, so rows
    // can name commands by number.
    static MENU_SIGNAL_TYPE code(int value) { return MENU_SIGNAL_TYPE(value); }

    // "main stack, ticket area, ribbon, tab bar shown, navigation bar shown";
    // the ticket area is the page code (2 fill-in, 3 batch, 4 print records), the ribbon
    // page is its code with "C" for the client-information page.
    static QString viewOf(MainWidget &widget)
    {
        // The ticket area's field starts as the stacked widget's index and is replaced only when
        // one of the known pages is current. The home view therefore reads "0" from index 0.
        TicketManagementWidget *area = widget.ticketArea();
        QWidget *areaPage = area->stack()->currentWidget();
        QString areaCode = QString::number(area->stack()->currentIndex());
        // A batch report of kind 1 gives "3", and any other kind gives "4". For example, option 1
        // on T1 yields "0,3,C,0,0" and option 3 yields "0,4,C,0,0".
        if (areaPage == area->designWorkSpace())
            areaCode = QStringLiteral("1");
        else if (areaPage == area->fillInWorkSpace())
            areaCode = QStringLiteral("2");
        else if (areaPage == area->batchQueryReport())
            areaCode = QString::number(area->batchQueryReport()->reportKind() == 1 ? 3 : 4);
        // The ribbon's current page is read from the first QStackedWidget found under the ribbon
        // and matched against its page members. A page that matches none of them gives "?".
        QRibbon *ribbon = widget.ribbon();
        const QWidget *ribbonPage = ribbon->findChild<QStackedWidget *>()->currentWidget();
        QString ribbonCode = QStringLiteral("?");
        if (ribbonPage == ribbon->m_startPage)
            ribbonCode = QStringLiteral("0");
        else if (ribbonPage == ribbon->m_printPage)
            ribbonCode = QStringLiteral("1");
        else if (ribbonPage == ribbon->m_designPage)
            ribbonCode = QStringLiteral("2");
        else if (ribbonPage == ribbon->m_clientsInfoPage)
            ribbonCode = QStringLiteral("C");
        else if (ribbonPage == ribbon->m_systemPage)
            ribbonCode = QStringLiteral("6");
        // The two flags are 1 when the tab bar or the navigation bar is not hidden. For example,
        // the home view is "0,0,0,1,1", the fill-in view is "0,2,1,1,1", and the design view is
        // "0,1,2,0,0".
        return QStringList({QString::number(widget.currentPage()), areaCode, ribbonCode,
                            QString::number(!widget.tabBar()->isHidden()),
                            QString::number(!widget.navigationBar()->isHidden())})
            .join(QLatin1Char(','));
    }

    // Builds the list that the data rows' prompt columns are compared with, in the order the
    // requests were made.
    static QStringList promptTexts(const PromptAnswerer &answerer)
    {
        QStringList texts;
        // An input box contributes its detail text and every other kind contributes its headline.
        // So "Create folder", "Name:" and dialog names such as "TicketPropertyDlg" all appear in
        // one list.
        for (const PromptRequest &request : answerer.requests())
            texts << (request.kind == PromptRequest::InputBox ? request.detail : request.headline);
        return texts;
    }

    // The properties dialog filled with a colour and a size, then Ok.
    static QVariant acceptProperties(const PromptRequest &request)
    {
        // Returns Rejected when the request carries no TicketPropertyDlg, so an answer queued for
        // the wrong prompt clicks nothing.
        auto *dialog = qobject_cast<TicketPropertyDlg *>(request.dialog);
        if (!dialog)
            return QDialog::Rejected;
        // The 100 by 50 size set here is what the "ticket properties" row expects to read back as
        // "100x50" from TicketsTemplate.
        dialog->fillChoice()->click();
        dialog->widthBox()->setValue(100);
        dialog->heightBox()->setValue(50);
        dialog->okButton()->click();
        // The dialog's own result after Ok becomes the answer, so the caller sees the same value a
        // real click would give.
        return dialog->result();
    }

    // The same path serves as the export target and as the "@file" answer of an import, so an
    // import reads back exactly what exportT1 wrote.
    QString ticketFile() const { return appDirPath + QStringLiteral("/T1.sw"); }

    // A local answerer queues the file name for the export's file dialog. Its queue and its record
    // end with this function, so they never mix with the answers and prompts of the test that
    // follows.
    void exportT1()
    {
        PromptAnswerer answerer;
        answerer.enqueue(ticketFile());
        FileDataStreamHandle handle;
        QVERIFY(handle.exportTicket(QStringLiteral("Folder"), QStringLiteral("T1")));
    }

    // The index follows the order findChildren returns the buttons. In the rows, 0 gives the
    // tickets view, 1 the info list (page 1) and 2 the settings page (page 2).
    void clickNavigation(MainWidget &widget, int index)
    {
        QList<NavigationButton *> buttons =
            widget.navigationBar()->findChildren<NavigationButton *>();
        QTest::mouseClick(buttons.value(index), Qt::LeftButton);
    }

    // Applies one action string to the widget. The verbs are listed above the definition.
    void run(MainWidget &widget, const QString &action);

    // Option 0 through the picker's delegate signal opens the ticket in a fill-in tab. The tests
    // then expect the view "0,2,1,1,1".
    static void openTicket(MainWidget &widget, const QString &folderName, const QString &ticketName)
    {
        emit widget.ticketArea()->pickupTicketWidget()->ticketRequestedDelegate(folderName,
                                                                                ticketName, 0);
    }

    // Returns null when no fill-in page exists for the ticket. closingTicketTab relies on this to
    // tell a closed tab from a kept one.
    static FillInWidget *fillIn(MainWidget &widget, const QString &ticketName)
    {
        return widget.ticketArea()->fillInWorkSpace()->fillInWidget(ticketName);
    }

    // Count of T1's print records as a one-element list, for example {"1"} after one stored print.
    // This matches the shape TablesFixture::rows returns.
    QStringList records() const
    {
        return TablesFixture::rows(QStringLiteral("SELECT COUNT(*) FROM Query_") + m_t1);
    }

private slots:
    // Runs before each test function and each data row, so every case starts from the same
    // database.
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void ignoredCodes_data();
    void ignoredCodes();
    void helpPath_data();
    void helpPath();
    void failedReportSaveKeepsWindowOpen();
    void failedSavesSayWhy_data();
    void failedSavesSayWhy();
    void changedDesignAsksBeforeClosing();
    void settingsRefreshRibbonSolutions();
    void searchDialogSelectsTicket();
    void ticketOpenedTwice();
    void closingTicketTab_data();
    void closingTicketTab();
    void closingWithTwoModifiedTickets();
    void printAddsOneRecord();
    void unstoredPrintRecordWarns_data();
    void unstoredPrintRecordWarns();
    void printPageCommands();
    void recordOverModifiedTicketAsksFirst();
    void batchPrintFromReport_data();
    void batchPrintFromReport();
    void clearingRecordsReloadsHistory();
    void importAnswersSayWhatHappens_data();
    void importAnswersSayWhatHappens();
    void restoreAsksAboutUnsavedEdits_data();
    void restoreAsksAboutUnsavedEdits();
};

// The fixture is replaced instead of reused, so edits, triggers and deleted rows from the previous
// case are gone.
void TestController::init()
{
    m_db.reset(new TablesFixture);
    QVERIFY(m_db->opened);
    // The order values 0 and 1 put "Folder" before "Other" in the FolderOrder query that the home
    // row checks.
    QVERIFY(ManagementFixture::addFolderRow(QStringLiteral("Folder"), 0));
    QVERIFY(ManagementFixture::addFolderRow(QStringLiteral("Other"), 1));
    m_t1 = TablesFixture::addTicket(QStringLiteral("T1"), {{QStringLiteral("A"), 3}});
    QVERIFY(!m_t1.isEmpty());
    QVERIFY(ManagementFixture::addTicket(QStringLiteral("Folder"), QStringLiteral("T2")));
    QVERIFY(ManagementFixture::addTicket(QStringLiteral("Other"), QStringLiteral("T3")));
    // The three batch rows "a", "b" and "ab" give the search rows two hits for "b". They also give
    // the import question its "batch rows (3)" count.
    QVERIFY(TablesFixture::addRows(QStringLiteral("Batch_") + m_t1, {QStringLiteral("A")},
                                   {{"a"}, {"b"}, {"ab"}}));
    // Reset here because helpPath changes this global language setting.
    languageOption = 0;
}

void TestController::cleanup()
{
    // Dropping the fixture removes the temporary database before the next case builds its own.
    m_db.reset();
}

// Actions: "code:N" (ribbon), "option:N" (context command on T1),
// "select:F/T" (picker), "open:T" (a ticket tab), "nav:N" (navigation click),
// "edit" (first batch cell to "x"), "refuse" (batch updates fail),
// "folder:F" (current folder tab), "search:text" (search dialog),
// "refuseTemplates" (template updates fail), "selectAll" (every object of the
// design canvas), "readonly" (the main connection writes nothing); "export"
// writes T1 to a ticket file before the widget is built.
void TestController::run(MainWidget &widget, const QString &action)
{
    // The verb is the text before the first colon. The argument is everything after it, later
    // colons included, and it is empty for "search:".
    const QString verb = action.section(QLatin1Char(':'), 0, 0);
    const QString argument = action.section(QLatin1Char(':'), 1);
    PickupTicketWidget *picker = widget.ticketArea()->pickupTicketWidget();
    Batch_Query_Report *report = widget.ticketArea()->batchQueryReport();
    if (verb == QLatin1String("code")) {
        // Every ribbon code goes out through the start page's signal, whatever ribbon page is
        // shown.
        emit widget.ribbon()->m_startPage->signalType(code(argument.toInt()));
    } else if (verb == QLatin1String("option")) {
        // The number is the picker's option for T1. For example, the rows use 1 for the batch
        // report, 2 for design and 3 for the print-record report.
        emit picker->ticketRequestedDelegate(QStringLiteral("Folder"), QStringLiteral("T1"),
                                             argument.toInt());
    } else if (verb == QLatin1String("select")) {
        // "Other/T3" splits at the first slash into folder "Other" and ticket "T3".
        picker->selectTicket(argument.section(QLatin1Char('/'), 0, 0),
                             argument.section(QLatin1Char('/'), 1));
    } else if (verb == QLatin1String("folder")) {
        picker->folderTabWidget()->setCurrentFolder(argument);
    } else if (verb == QLatin1String("open")) {
        // The tab is added and then the home tab is selected again, so the ticket counts as open
        // while the view stays at home. This is why the "open:" rows still expect the home view.
        widget.tabBar()->addTicketTab(QStringLiteral("Folder"), argument);
        widget.tabBar()->selectHomeTab();
    } else if (verb == QLatin1String("nav")) {
        clickNavigation(widget, argument.toInt());
    } else if (verb == QLatin1String("edit")) {
        // Changes only the model: cell (0, 1) is the first row's first data column, and nothing is
        // written until a save. A failed QVERIFY here records the failure and returns from run
        // only.
        QVERIFY(report->tableModel()->setData(report->tableModel()->index(0, 1), "x"));
    } else if (verb == QLatin1String("refuse")) {
        // After this the batch table refuses updates, so a later save of the edited cell fails.
        QVERIFY(TablesFixture::refuseUpdates(QStringLiteral("Batch_") + m_t1));
    } else if (verb == QLatin1String("refuseTemplates")) {
        QVERIFY(TablesFixture::refuseUpdates(QStringLiteral("TicketsTemplate")));
    } else if (verb == QLatin1String("readonly")) {
        // With query_only on, SQLite rejects every write on the main connection with "attempt to
        // write a readonly database", the detail that failedSavesSayWhy expects.
        QVERIFY(
            QSqlQuery(mainConnection.database()).exec(QStringLiteral("PRAGMA query_only = ON")));
    } else if (verb == QLatin1String("selectAll")) {
        // Selects every item of the design scene, so a following delete command removes all of the
        // ticket's objects.
        for (QGraphicsItem *item :
             widget.ticketArea()->designWorkSpace()->workSpace()->scene()->items())
            item->setSelected(true);
    } else if (verb == QLatin1String("search")) {
        // Emitted as the report search dialog would on a search. The "search:" rows send the same
        // text several times to walk the hits.
        emit widget.controller()->reportSearchDialog()->doSearchContent(false, argument);
    } else {
        // Any verb left here fails the case. So "export" and "fileSql:" must be removed from the
        // list before run sees it.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

void TestController::commands_data()
{
    // Columns: actions in order, answers in queue order, the expected view string, the expected
    // prompt texts, and a query with its expected rows. An empty query skips the database check.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("rows");

    // Home is the main page, ticket area index 0, the start ribbon, and both bars shown. The batch
    // view hides both bars and shows the client-information ribbon.
    const QString home = QStringLiteral("0,0,0,1,1");
    const QString batch = QStringLiteral("0,3,C,0,0");
    const QString folders =
        QStringLiteral("SELECT FolderName FROM FolderOrder ORDER BY OrderOfFolder, id");
    const QString tickets = QStringLiteral("SELECT ticketName || '/' || folderName FROM "
                                           "TicketsTemplate ORDER BY id");
    // "%1" is replaced by m_t1 in commands before the query runs.
    const QString batchRows = QStringLiteral("SELECT A FROM Batch_%1 ORDER BY id");
    const QStringList allTickets{"T1/Folder", "T2/Folder", "T3/Other"};
    const QStringList stored{"a", "b", "ab"};
    const QString notFound =
        QStringLiteral("Can not find what you are search, \nor at the end of the table!");

    // The views.
    QTest::newRow("home") << QStringList() << QVariantList() << home << QStringList() << folders
                          << QStringList{"Folder", "Other"};
    QTest::newRow("info list") << QStringList{"nav:1"} << QVariantList() << "1,0,C,0,1"
                               << QStringList() << QString() << QStringList();
    QTest::newRow("settings") << QStringList{"nav:2"} << QVariantList() << "2,0,6,0,1"
                              << QStringList() << QString() << QStringList();
    QTest::newRow("info list, then tickets") << QStringList{"nav:1", "nav:0"} << QVariantList()
                                             << home << QStringList() << QString() << QStringList();
    QTest::newRow("batch report") << QStringList{"option:1"} << QVariantList() << batch
                                  << QStringList() << QString() << QStringList();
    QTest::newRow("print-record report") << QStringList{"option:3"} << QVariantList() << "0,4,C,0,0"
                                         << QStringList() << QString() << QStringList();
    QTest::newRow("back from a report") << QStringList{"option:1", "code:45"} << QVariantList()
                                        << home << QStringList() << QString() << QStringList();

    // Folders.
    QTest::newRow("create folder: empty, existing, then 'a b'")
        << QStringList{"code:3"} << QVariantList{"", true, "Folder", true, "a b"} << home
        << QStringList{"Create folder", "Folder name must not be empty.", "Create folder",
                       "Folder name already exist.", "Create folder"}
        << folders << QStringList{"Folder", "Other", "a b"};
    // Giving the folder its own name reports that it exists, and "a b" fails the rename. "Renamed"
    // then replaces "Folder" in every template row, so the distinct names are "Other" and
    // "Renamed".
    QTest::newRow("rename folder: own name, 'a b', then valid")
        << QStringList{"select:Folder/T1", "code:5"}
        << QVariantList{"Folder", true, "a b", true, "Renamed"} << home
        << QStringList{"Rename Folder", "Folder name already exist.", "Rename Folder",
                       "Failed to rename folder!", "Rename Folder"}
        << QStringLiteral("SELECT DISTINCT folderName FROM TicketsTemplate ORDER BY folderName")
        << QStringList{"Other", "Renamed"};
    // T2 being open in a tab blocks renaming its folder, and the single answer acknowledges the
    // message.
    QTest::newRow("rename a folder with an open ticket")
        << QStringList{"open:T2", "select:Folder/T1", "code:5"} << QVariantList{true} << home
        << QStringList{"Folder contains T2 which is opened!"} << folders
        << QStringList{"Folder", "Other"};
    QTest::newRow("delete folder")
        << QStringList{"select:Other/T3", "code:4"} << QVariantList{true} << home
        << QStringList{"Delete Other ?"} << tickets << QStringList{"T1/Folder", "T2/Folder"};

    // Tickets.
    QTest::newRow("create ticket: existing, then 'a b'")
        << QStringList{"code:6"} << QVariantList{"T1", true, "a b", "@properties"} << home
        << QStringList{"Create ticket", "T1 already exists.", "Create ticket", "TicketPropertyDlg"}
        << tickets << QStringList{"T1/Folder", "T2/Folder", "T3/Other", "a b/Folder"};
    // The same sequence as the folder rename: same name, refused name, then "T9", which takes T1's
    // id and so stays first in id order.
    QTest::newRow("rename ticket: same name, 'a b', then valid")
        << QStringList{"select:Folder/T1", "code:8"} << QVariantList{"T1", true, "a b", true, "T9"}
        << home
        << QStringList{"Rename Ticket", "T1 already exists.", "Rename Ticket",
                       "Failed to rename ticket!", "Rename Ticket"}
        << tickets << QStringList{"T9/Folder", "T2/Folder", "T3/Other"};
    // Both ways of renaming or deleting an open ticket stop at the same message and leave all
    // three tickets in place.
    QTest::newRow("rename an open ticket")
        << QStringList{"open:T1", "select:Folder/T1", "option:6"} << QVariantList{true} << home
        << QStringList{"T1 is opened!"} << tickets << allTickets;
    QTest::newRow("delete an open ticket")
        << QStringList{"open:T1", "select:Folder/T1", "code:7"} << QVariantList{true} << home
        << QStringList{"T1 is opened!"} << tickets << allTickets;
    QTest::newRow("delete ticket")
        << QStringList{"select:Folder/T1", "option:7"} << QVariantList{true} << home
        << QStringList{"Delete T1 ?"} << tickets << QStringList{"T2/Folder", "T3/Other"};
    // Cutting an open ticket is refused before the paste, so the paste in "Other" moves nothing.
    QTest::newRow("cut an open ticket")
        << QStringList{"open:T1", "select:Folder/T1", "code:1", "folder:Other", "code:0"}
        << QVariantList{true} << home << QStringList{"T1 is opened!"} << tickets << allTickets;
    QTest::newRow("cut ticket pasted into its own folder")
        << QStringList{"select:Folder/T1", "code:1", "code:0"} << QVariantList{true} << home
        << QStringList{"Source template name conflicts with the destination."} << tickets << allTickets;
    // The second paste finds nothing to paste and asks nothing. T1 keeps its id, so it stays first
    // by id, now in "Other".
    QTest::newRow("cut ticket pasted elsewhere, pasted once")
        << QStringList{"select:Folder/T1", "code:1", "folder:Other", "code:0", "code:0"}
        << QVariantList() << home << QStringList() << tickets
        << QStringList{"T1/Other", "T2/Folder", "T3/Other"};
    // Copying an open ticket is allowed. The "Name:" input answered with "T4" creates the copy in
    // the current folder "Other".
    QTest::newRow("copy of an open ticket pasted")
        << QStringList{"open:T1", "select:Folder/T1", "code:2", "folder:Other", "code:0"}
        << QVariantList{"T4"} << home << QStringList{"Name:"} << tickets
        << QStringList{"T1/Folder", "T2/Folder", "T3/Other", "T4/Other"};

    // Ticket files.
    QTest::newRow("export") << QStringList{"select:Folder/T1", "code:12"}
                            << QVariantList{"@file", true} << home
                            << QStringList{"Export Ticket", "Ticket exported successfully."} << tickets
                            << allTickets;
    // An empty file name counts as a failed export and is acknowledged like one.
    QTest::newRow("export cancelled")
        << QStringList{"select:Folder/T1", "code:12"} << QVariantList{"", true} << home
        << QStringList{"Export Ticket", "Ticket export failed."} << tickets << allTickets;
    QTest::newRow("import cancelled")
        << QStringList{"code:13"} << QVariantList{"", true} << home
        << QStringList{"Import Ticket", "Ticket import failed."} << tickets << allTickets;
    // "export" runs before the widget is built. The deleted T1 is then imported into "Other" as a
    // new row, so it comes last by id.
    QTest::newRow("import of a deleted ticket")
        << QStringList{"export", "select:Folder/T1", "code:7", "folder:Other", "code:13"}
        << QVariantList{true, "@file", true} << home
        << QStringList{"Delete T1 ?", "Import Ticket", "Ticket imported successfully."} << tickets
        << QStringList{"T2/Folder", "T3/Other", "T1/Other"};
    // This row orders by name because the replaced template row may not keep its id.
    QTest::newRow("import replacing, Ok")
        << QStringList{"export", "folder:Other", "code:13"} << QVariantList{"@file", true, true}
        << home
        << QStringList{"Import Ticket", "Ticket T1 existed,replace it?", "Ticket imported successfully."}
        << QStringLiteral("SELECT ticketName || '/' || folderName FROM TicketsTemplate "
                          "ORDER BY ticketName")
        << QStringList{"T1/Other", "T2/Folder", "T3/Other"};
    // False on the replace question imports nothing, and the final true acknowledges "Nothing was
    // imported.".
    QTest::newRow("import replacing, Cancel")
        << QStringList{"export", "code:13"} << QVariantList{"@file", false, true} << home
        << QStringList{"Import Ticket", "Ticket T1 existed,replace it?", "Nothing was imported."}
        << tickets << allTickets;
    // The "fileSql:" statement runs inside the exported file and adds a control row with no
    // matching template. The import of that file fails.
    QTest::newRow("import of a file with a control of no template")
        << QStringList{"export", "fileSql:INSERT INTO TicketsDetail (id) VALUES (99)", "code:13"}
        << QVariantList{"@file", true} << home
        << QStringList{"Import Ticket", "Ticket import failed."} << tickets << allTickets;
    QTest::newRow("import of a name taken in another case")
        << QStringList{"export",
                       "fileSql:UPDATE TicketsTemplate SET ticketName = 't1'; "
                       "UPDATE TicketsDetail SET ticketName = 't1'",
                       "code:13"}
        << QVariantList{"@file", true} << home
        << QStringList{"Import Ticket", "Ticket import failed."} << tickets << allTickets;
    QTest::newRow("import replacing an open ticket")
        << QStringList{"export", "open:T1", "code:13"} << QVariantList{"@file", true} << home
        << QStringList{"Import Ticket", "T1 is opened!"} << tickets << allTickets;

    // Report tables.
    QTest::newRow("refresh with edits, Ok")
        << QStringList{"option:1", "edit", "code:16"} << QVariantList{true, true} << batch
        << QStringList{"Save modified data before refresh table?", "Save modified data Success!"}
        << batchRows << QStringList{"x", "b", "ab"};
    QTest::newRow("refresh with edits, Cancel")
        << QStringList{"option:1", "edit", "code:16"} << QVariantList{false} << batch
        << QStringList{"Save modified data before refresh table?"} << batchRows << stored;
    // The save fails because updates are refused, yet the edit stays in the model. So the second
    // refresh asks again, and false there leaves the stored rows unchanged.
    QTest::newRow("refresh after a failed save keeps the edits")
        << QStringList{"option:1", "refuse", "edit", "code:16", "code:16"}
        << QVariantList{true, true, false} << batch
        << QStringList{"Save modified data before refresh table?", "Save modified data error!",
                       "Save modified data before refresh table?"}
        << batchRows << stored;
    QTest::newRow("back after a failed save keeps the report")
        << QStringList{"option:1", "refuse", "edit", "code:45"} << QVariantList{true, true} << batch
        << QStringList{"Save modified data before back?", "Save modified data error!"} << batchRows
        << stored;
    // The appended row is saved as a fourth batch row without any save question.
    QTest::newRow("new row saved")
        << QStringList{"option:1", "code:37", "code:15"} << QVariantList{true} << batch
        << QStringList{"Save modified data Success!"}
        << QStringLiteral("SELECT COUNT(*) FROM Batch_%1") << QStringList{"4"};
    // The first clear is declined and changes nothing. The second is confirmed and empties the
    // batch table.
    QTest::newRow("clear declined, then confirmed")
        << QStringList{"option:1", "code:17", "code:17"} << QVariantList{false, true} << batch
        << QStringList{"Clear Table ?", "Clear Table ?"}
        << QStringLiteral("SELECT COUNT(*) FROM Batch_%1") << QStringList{"0"};
    // "b" matches "b" and then "ab". The third search reports the end of the table, and its one
    // answer acknowledges that message.
    QTest::newRow("search walks the hits and wraps")
        << QStringList{"option:1", "search:b", "search:b", "search:b"} << QVariantList{true}
        << batch << QStringList{notFound} << batchRows << stored;
    QTest::newRow("empty search") << QStringList{"option:1", "search:"} << QVariantList{true}
                                  << batch << QStringList{notFound} << batchRows << stored;

    // Design.
    const QString design = QStringLiteral("0,1,2,0,0");
    // The fixture stores T1's size as "-1x-1". The "not stored" row expects that value unchanged
    // after the refused update.
    const QString size =
        QStringLiteral("SELECT ticketWidth || 'x' || ticketHeight FROM TicketsTemplate WHERE "
                       "ticketName = 'T1'");
    const QString controls =
        QStringLiteral("SELECT COUNT(*) FROM TicketsDetail WHERE ticketName = 'T1'");
    QTest::newRow("design view") << QStringList{"option:2"} << QVariantList() << design
                                 << QStringList() << controls << QStringList{"1"};
    // A ticket open in a fill-in tab cannot be designed, so the view stays at home.
    QTest::newRow("design an open ticket")
        << QStringList{"open:T1", "option:2"} << QVariantList{true} << home
        << QStringList{"T1 is opened!"} << QString() << QStringList();
    QTest::newRow("quit design") << QStringList{"option:2", "code:59"} << QVariantList() << home
                                 << QStringList() << QString() << QStringList();
    // Answer 2 on the save question keeps the design view open. The deletion was never saved, so
    // the control row remains.
    QTest::newRow("quit a changed design, Cancel")
        << QStringList{"option:2", "selectAll", "code:53", "code:59"} << QVariantList{2} << design
        << QStringList{"Do you want to save modification ?"} << controls << QStringList{"1"};
    // The deletion is saved and acknowledged, leaving no control rows for T1.
    QTest::newRow("deleted objects saved")
        << QStringList{"option:2", "selectAll", "code:53", "code:48"} << QVariantList{true}
        << design << QStringList{"Saved!"} << controls << QStringList{"0"};
    QTest::newRow("ticket properties")
        << QStringList{"option:2", "code:46"} << QVariantList{"@properties"} << design
        << QStringList{"TicketPropertyDlg"} << size << QStringList{"100x50"};
    QTest::newRow("ticket properties not stored")
        << QStringList{"option:2", "refuseTemplates", "code:46"}
        << QVariantList{"@properties", true} << design
        << QStringList{"TicketPropertyDlg", "Failed to save the ticket properties!"} << size
        << QStringList{"-1x-1"};
    // Dialogs are recorded by name as a headline, so "FxEditDialog" and "AboutDialog" appear in
    // the prompt list. The answer 0 is what closes them.
    QTest::newRow("formula editor")
        << QStringList{"option:2", "code:47"} << QVariantList{0} << design
        << QStringList{"FxEditDialog"} << QString() << QStringList();

    // Help and About.
    QTest::newRow("about") << QStringList{"code:76"} << QVariantList{0} << home
                           << QStringList{"AboutDialog"} << QString() << QStringList();
}

void TestController::commands()
{
    QFETCH(QStringList, actions);
    QFETCH(QVariantList, answers);
    QFETCH(QString, view);
    QFETCH(QStringList, prompts);
    QFETCH(QString, sql);
    QFETCH(QStringList, rows);

    // The ticket file is written first, with answers of its own; a
    // "fileSql:S" action then runs S in it.
    if (actions.removeAll(QStringLiteral("export")))
        exportT1();
    // Loops over the filtered copy, so removing each action from the list inside the loop does not
    // disturb the iteration.
    for (const QString &action : actions.filter(QRegularExpression(QStringLiteral("^fileSql:")))) {
        {
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "edit");
            file.setDatabaseName(ticketFile());
            QVERIFY(file.open());
            // Statements are split on "; ", so one action can run several updates, as in the
            // "other case" row.
            for (const QString &statement : action.section(QLatin1Char(':'), 1).split("; "))
                QVERIFY(QSqlQuery(file).exec(statement));
            file.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit"));
        actions.removeOne(action);
    }
    MainWidget widget;
    PromptAnswerer answerer;
    // Only string answers are checked for markers. Booleans and numbers, such as the true
    // acknowledgements, are queued unchanged.
    for (const QVariant &answer : answers) {
        const QString marker = answer.type() == QVariant::String ? answer.toString() : QString();
        if (marker == QLatin1String("@properties"))
            answerer.enqueue(std::function<QVariant(const PromptRequest &)>(acceptProperties));
        else if (marker == QLatin1String("@file"))
            answerer.enqueue(ticketFile());
        else
            answerer.enqueue(answer);
    }
    for (const QString &action : actions)
        run(widget, action);
    // Beyond the texts, every queued answer must have been used, so a prompt that never came fails
    // the row as well.
    QCOMPARE(promptTexts(answerer), prompts);
    QCOMPARE(answerer.pendingAnswers(), 0);
    QCOMPARE(viewOf(widget), view);
    // QTRY_COMPARE repeats the query while processing events until it matches or times out.
    if (!sql.isEmpty())
        QTRY_COMPARE(TablesFixture::rows(QString(sql).replace(QLatin1String("%1"), m_t1)), rows);
}

void TestController::ignoredCodes_data()
{
    QTest::addColumn<int>("code");
    // Each code must leave the batch report untouched. The rows include 200, outside the codes the
    // other rows use.
    for (int value : {10, 11, 14, 23, 24, 25, 26, 27, 36, 41, 42, 43, 65, 70, 73, 77, 200})
        QTest::newRow(qPrintable(QString::number(value))) << value;
}

void TestController::ignoredCodes()
{
    QFETCH(int, code);
    MainWidget widget;
    PromptAnswerer answerer;
    LaunchRecorder launches;
    // Option 1 opens T1's batch report first. This gives each code a definite starting view of
    // "0,3,C,0,0" to keep.
    emit widget.ticketArea()->pickupTicketWidget()->ticketRequestedDelegate(
        QStringLiteral("Folder"), QStringLiteral("T1"), 1);
    emit widget.ribbon()->m_clientsInfoPage->signalType(MENU_SIGNAL_TYPE(code));
    QCOMPARE(viewOf(widget), QStringLiteral("0,3,C,0,0"));
    // No prompt, no launch and no change in the template count means the code was ignored.
    QVERIFY(answerer.requests().isEmpty());
    QVERIFY(launches.launches().isEmpty());
    QCOMPARE(TablesFixture::rows(QStringLiteral("SELECT COUNT(*) FROM TicketsTemplate")),
             QStringList{"3"});
}

void TestController::helpPath_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileName");
    // Languages 0 to 2 get fixed file names, compared exactly as written. Any other value, here 7,
    // uses the system locale's language name.
    QTest::newRow("Chinese") << 0 << "/SW_Chinese.chm";
    QTest::newRow("English") << 1 << "/SW_Enlish.chm";
    QTest::newRow("Japanese") << 2 << "/SW_Japanese.chm";
    QTest::newRow("other") << 7
                           << QStringLiteral("/SW_") +
                                  QLocale::languageToString(QLocale().language()) +
                                  QStringLiteral(".chm");
}

// The book goes to the desktop's handler; the two slashes stay. A book that
// is missing, or that nothing opens, is said so.
void TestController::helpPath()
{
    QFETCH(int, language);
    QFETCH(QString, fileName);
    languageOption = language;
    MainWidget widget;
    LaunchRecorder launches;
    PromptAnswerer answerer;
    // Each file name starts with a slash, so the path holds "//". The missing-book message is
    // compared against the cleaned path, while the launch URL keeps the raw path.
    const QString book = appDirPath + QStringLiteral("/instructions/") + fileName;
    auto help = [&] { emit widget.ribbon()->m_systemPage->signalType(MENU_SIGNAL_TYPE(75)); };

    // Acknowledges the missing-book message that the first help request shows.
    answerer.enqueue(true);
    help();
    QVERIFY(launches.launches().isEmpty());
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests()[0].headline, QStringLiteral("The help book is not installed."));
    QVERIFY(answerer.requests()[0].detail.contains(QDir::cleanPath(book)));

    // An empty file is enough for the book to count as installed.
    QVERIFY(QDir().mkpath(appDirPath + QStringLiteral("/instructions")));
    QFile file(book);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    help();
    QCOMPARE(launches.launches().size(), 1);
    QCOMPARE(launches.launches()[0].url.toLocalFile(), book);
    // The launch succeeds silently: the request count stays at the one left over from the
    // missing-book stage.
    QCOMPARE(answerer.requests().size(), 1);

    // From here the recorder makes the launch report failure, which must produce the second
    // message.
    launches.setResult(false);
    answerer.enqueue(true);
    help();
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests()[1].headline, QStringLiteral("The help book cannot be opened."));
}

void TestController::failedReportSaveKeepsWindowOpen()
{
    // A shown window is needed so that close() goes through the window's close handling and can be
    // refused.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MainWidget *widget = window.mainWidget();
    PromptAnswerer answerer;
    run(*widget, QStringLiteral("option:1"));
    run(*widget, QStringLiteral("refuse"));
    run(*widget, QStringLiteral("edit"));
    // The first true answers "save before back?". The save fails on the refused update, and the
    // second true acknowledges the error, so close() returns false.
    answerer.enqueue(true);
    answerer.enqueue(true);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(widget->ticketArea()->batchQueryReport()->tableModel()->index(0, 1).data(),
             QVariant("x"));
    answerer.enqueue(false); // not saved this time: the window may close
    QVERIFY(window.close());
    QCOMPARE(promptTexts(answerer),
             QStringList({"Save modified data before back?", "Save modified data error!",
                          "Save modified data before back?"}));
}

// Cancel on the design's question keeps the window; Don't Save lets it go.
void TestController::failedSavesSayWhy_data()
{
    // Each row ends with a save attempted while the main connection takes no writes.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QString>("headline");
    QTest::newRow("design") << QStringList{"option:2", "selectAll", "code:53", "readonly",
                                           "code:48"}
                            << QVariantList{true} << "Failed to Save!";
    QTest::newRow("batch rows") << QStringList{"option:1", "edit", "readonly", "code:15"}
                                << QVariantList{true} << "Save modified data error!";
    QTest::newRow("ticket properties")
        << QStringList{"option:2", "readonly", "code:46"} << QVariantList{"@properties", true}
        << "Failed to save the ticket properties!";
}

// A database that takes no writes (a read-only folder) is named as the reason.
void TestController::failedSavesSayWhy()
{
    QFETCH(QStringList, actions);
    QFETCH(QVariantList, answers);
    QFETCH(QString, headline);
    MainWidget widget;
    PromptAnswerer answerer;
    for (const QVariant &answer : answers) {
        // Here the marker is matched by QVariant equality, and "@file" has no meaning in this
        // test.
        if (answer == QVariant(QStringLiteral("@properties")))
            answerer.enqueue(std::function<QVariant(const PromptRequest &)>(acceptProperties));
        else
            answerer.enqueue(answer);
    }
    for (const QString &action : actions)
        run(widget, action);
    // Only the last request is checked, because it is the failure message that follows the save.
    const QList<PromptRequest> requests = answerer.requests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.last().headline, headline);
    QCOMPARE(requests.last().detail, QStringLiteral("attempt to write a readonly database"));
    // Turned back off so the connection takes writes again.
    QVERIFY(QSqlQuery(mainConnection.database()).exec(QStringLiteral("PRAGMA query_only = OFF")));
}

void TestController::changedDesignAsksBeforeClosing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MainWidget *widget = window.mainWidget();
    PromptAnswerer answerer;
    // Opens T1's design and deletes every object without saving, so closing must ask.
    for (const QString action : {"option:2", "selectAll", "code:53"})
        run(*widget, action);
    // Answer 2 means Cancel, as in closingTicketTab's rows. The close is refused and the design
    // view stays.
    answerer.enqueue(2);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(viewOf(*widget), QStringLiteral("0,1,2,0,0"));
    // Answer 1 means Don't Save: the window closes, and the single control row remains in
    // TicketsDetail.
    answerer.enqueue(1);
    QVERIFY(window.close());
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(TablesFixture::rows(QStringLiteral("SELECT COUNT(*) FROM TicketsDetail")),
             QStringList{"1"});
}

// Both print-solution choosers of the ribbon follow a change on the settings page.
void TestController::settingsRefreshRibbonSolutions()
{
    MainWidget widget;
    // The global list is swapped only while the signal is handled and restored right after. Each
    // chooser must therefore have copied the two names then.
    const QStringList saved = printSolutionNameList;
    printSolutionNameList = QStringList{"Printer A", "Printer B"};
    emit widget.settingsPage()->printSolutionChanged();
    printSolutionNameList = saved;
    for (QWidget *page : {static_cast<QWidget *>(widget.ribbon()->m_startPage),
                          static_cast<QWidget *>(widget.ribbon()->m_printPage)}) {
        auto *chooser = page->findChild<QComboBox *>();
        QVERIFY(chooser);
        QCOMPARE(chooser->count(), 2);
        QCOMPARE(chooser->itemText(1), QStringLiteral("Printer B"));
    }
}

void TestController::searchDialogSelectsTicket()
{
    MainWidget widget;
    PromptAnswerer answerer;
    // Code 9 from the start page opens the ticket search dialog.
    emit widget.ribbon()->m_startPage->signalType(MENU_SIGNAL_TYPE(9));
    SearchDialog *dialog = widget.controller()->searchDialog();
    QVERIFY(dialog->isVisible());
    // A selected result must move the picker to the given folder tab and ticket.
    emit dialog->searchResultSelected({QStringLiteral("Other"), QStringLiteral("T3")});
    PickupTicketWidget *picker = widget.ticketArea()->pickupTicketWidget();
    QCOMPARE(picker->folderTabWidget()->currentFolderName(), QStringLiteral("Other"));
    QCOMPARE(picker->currentTicketName(), QStringLiteral("T3"));
    dialog->close();
}

// The second request brings the open ticket back: no second tab, no second
// history entry.
void TestController::ticketOpenedTwice()
{
    MainWidget widget;
    PromptAnswerer answerer;
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T2"));
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T2"));
    // Requesting T2 again reuses its tab instead of adding one, and makes it the current fill-in
    // ticket.
    QCOMPARE(widget.tabBar()->openTicketNames(), QStringList({"T2", "T1"}));
    QCOMPARE(widget.ticketArea()->fillInWorkSpace()->currentTicketName(), QStringLiteral("T2"));
    QCOMPARE(viewOf(widget), QStringLiteral("0,2,1,1,1"));
    const QList<HistoryRecord::Entry> history =
        widget.ticketArea()->pickupTicketWidget()->historyRecord()->entries();
    // Entry 0 is T1, the last ticket opened for the first time, and T2 is listed only once.
    QCOMPARE(history.value(0), HistoryRecord::Entry("T1", "Folder"));
    QCOMPARE(history.count(HistoryRecord::Entry("T2", "Folder")), 1);

    // The home tab, then a click on the ticket tab.
    widget.tabBar()->selectHomeTab();
    QCOMPARE(viewOf(widget), QStringLiteral("0,0,0,1,1"));
    widget.tabBar()->selectTicketTab(QStringLiteral("T1"));
    QCOMPARE(viewOf(widget), QStringLiteral("0,2,1,1,1"));
    QCOMPARE(widget.ticketArea()->fillInWorkSpace()->currentTicketName(), QStringLiteral("T1"));

    // "Tickets" from the info list returns to the current ticket.
    clickNavigation(widget, 1);
    clickNavigation(widget, 0);
    QCOMPARE(viewOf(widget), QStringLiteral("0,2,1,1,1"));
    QVERIFY(answerer.requests().isEmpty());
}

void TestController::closingTicketTab_data()
{
    // "refuseRecords" makes storing T1's print record fail. "kept" says whether the tab must
    // survive, and "storedRecords" is T1's record count afterwards.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("refuseRecords");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("storedRecords");

    QTest::newRow("not modified") << false << false << QVariantList() << false << QStringList{"0"};
    // By these rows, answer 0 saves, 1 discards and 2 cancels. Only saving stores a print record.
    QTest::newRow("Save") << true << false << QVariantList{0} << false << QStringList{"1"};
    QTest::newRow("Don't Save") << true << false << QVariantList{1} << false << QStringList{"0"};
    QTest::newRow("Cancel") << true << false << QVariantList{2} << true << QStringList{"0"};
    // The save answer 0 fails on the trigger, and true acknowledges the error. The tab then stays,
    // as with Cancel.
    QTest::newRow("failed save keeps the tab")
        << true << true << QVariantList{0, true} << true << QStringList{"0"};
}

// By the ribbon's "Close" (code 74); what is left shows the home view.
void TestController::closingTicketTab()
{
    QFETCH(bool, modified);
    QFETCH(bool, refuseRecords);
    QFETCH(QVariantList, answers);
    QFETCH(bool, kept);
    QFETCH(QStringList, storedRecords);

    MainWidget widget;
    PromptAnswerer answerer;
    for (const QVariant &answer : answers)
        answerer.enqueue(answer);
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    // Marks the page modified, so closing asks the save question.
    if (modified)
        fillIn(widget, QStringLiteral("T1"))->onWorkSpaceContentChanged();
    // The trigger aborts every insert into T1's print-record table, so saving the page fails.
    if (refuseRecords)
        QVERIFY(QSqlQuery(mainDatabase())
                    .exec(QStringLiteral("CREATE TRIGGER refuseRecords BEFORE INSERT ON Query_") +
                          m_t1 + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // A kept tab leaves the fill-in view. A closed one leaves the home view, and fillIn then
    // returns null.
    emit widget.ribbon()->m_printPage->signalType(code(74));
    QCOMPARE(answerer.pendingAnswers(), 0);
    QCOMPARE(widget.tabBar()->containsTicket(QStringLiteral("T1")), kept);
    QCOMPARE(fillIn(widget, QStringLiteral("T1")) != nullptr, kept);
    QCOMPARE(viewOf(widget), QString::fromLatin1(kept ? "0,2,1,1,1" : "0,0,0,1,1"));
    QCOMPARE(records(), storedRecords);
}

// Save on the first, Cancel on the second: the window stays, without the
// first ticket's tab.
void TestController::closingWithTwoModifiedTickets()
{
    MainWidget widget;
    PromptAnswerer answerer;
    answerer.enqueue(QVariant(0));
    answerer.enqueue(QVariant(2));
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T2"));
    openTicket(widget, QStringLiteral("Other"), QStringLiteral("T3"));
    fillIn(widget, QStringLiteral("T1"))->onWorkSpaceContentChanged();
    fillIn(widget, QStringLiteral("T3"))->onWorkSpaceContentChanged();
    // canClose asks about T1 first, saves it and closes its tab. It skips unmodified T2, then
    // stops at the Cancel answered for T3.
    QVERIFY(!widget.controller()->canClose());
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests().at(1).kind, PromptRequest::SaveModification);
    QCOMPARE(widget.tabBar()->openTicketNames(), QStringList({"T2", "T3"}));
    QCOMPARE(widget.ticketArea()->fillInWorkSpace()->currentTicketName(), QStringLiteral("T3"));
    // The one record is T1's, stored by the Save answer.
    QCOMPARE(records(), QStringList{"1"});
}

// A ticket printed through the PDF printer is stored once as a print record.
void TestController::printAddsOneRecord()
{
    QTemporaryDir output;
    // The print solution and its name list are globals that the print path reads.
    // PdfPrinterOverride sends the job to a PDF file that the test can check.
    currentPrintSolution = PrintSolutionParam{"PDF", 10, 10};
    printSolutionNameList = QStringList{"PDF"};
    PdfPrinterOverride printers({"PDF"}, output.filePath("out.pdf"), 300);
    MainWidget widget;
    PromptAnswerer answerer;
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    // One printed ticket must produce the PDF file and exactly one print record, without any
    // prompt.
    widget.ticketArea()->fillInWorkSpace()->printWithValues(false, true, 1, 1, 1, 0, 0);
    QVERIFY(QFile::exists(output.filePath("out.pdf")));
    QCOMPARE(records(), QStringList{"1"});
    QVERIFY(answerer.requests().isEmpty());
}

void TestController::unstoredPrintRecordWarns_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("database held by another program") << true;
    QTest::newRow("record refused") << false;
}

// The ticket is printed but its record cannot be stored: a warning says so
// (and why, when another program holds the database) and the page stays
// modified, so its typed values are not dropped unasked.
void TestController::unstoredPrintRecordWarns()
{
    QFETCH(bool, locked);
    QTemporaryDir output;
    currentPrintSolution = PrintSolutionParam{"PDF", 10, 10};
    printSolutionNameList = QStringList{"PDF"};
    PdfPrinterOverride printers({"PDF"}, output.filePath("out.pdf"), 300);
    MainWidget widget;
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    FillInWidget *page = fillIn(widget, QStringLiteral("T1"));
    QVERIFY(page);
    page->onWorkSpaceContentChanged();
    QVERIFY(page->isModified());
    // Without the outside lock, a trigger makes the record insert fail instead.
    if (!locked)
        QVERIFY(TablesFixture::exec("CREATE TRIGGER refuse BEFORE INSERT ON Query_" + m_t1 +
                                    " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The lock object exists only in the locked row, and it must really hold the database file
    // before printing.
    std::unique_ptr<OutsideLock> lock(locked ? new OutsideLock(appDirPath + "/GGJQ.cr2") : nullptr);
    QVERIFY(!lock || lock->held);

    PromptAnswerer answerer;
    // The single true acknowledges the warning.
    answerer.enqueue(true);
    widget.ticketArea()->fillInWorkSpace()->printWithValues(false, true, 1, 1, 1, 0, 0);
    QVERIFY(QFile::exists(output.filePath("out.pdf")));
    QCOMPARE(answerer.requests().size(), 1);
    const PromptRequest warning = answerer.requests().at(0);
    QCOMPARE(warning.headline, QStringLiteral("The print record was not stored!"));
    QCOMPARE(warning.icon, int(Warning));
    QCOMPARE(warning.detail.contains(QStringLiteral("Another program")), locked);
    QVERIFY(page->isModified());
    // The outside lock is released first, and only then is the record count read.
    lock.reset();
    QCOMPARE(records(), QStringList{"0"});
}

// The print page's Print adds one record; Batch Print shows the batch rows of
// the ticket being filled in.
void TestController::printPageCommands()
{
    QTemporaryDir output;
    currentPrintSolution = PrintSolutionParam{"PDF", 10, 10};
    printSolutionNameList = QStringList{"PDF"};
    PdfPrinterOverride printers({"PDF"}, output.filePath("out.pdf"), 300);
    MainWidget widget;
    PromptAnswerer answerer;
    // One function answer decides per request: 1 for a dialog and 0 for anything else.
    answerer.enqueue([](const PromptRequest &request) {
        return QVariant(request.kind == PromptRequest::Dialog ? 1 : 0);
    });
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    // The print page's Print stores one record, and Batch Print opens T1's batch report.
    emit widget.ribbon()->m_printPage->signalType(code(62));
    QCOMPARE(records(), QStringList{"1"});
    emit widget.ribbon()->m_printPage->signalType(code(63));
    QCOMPARE(widget.ticketArea()->batchQueryReport()->ticketName(), QStringLiteral("T1"));
    QVERIFY(widget.ticketArea()->batchQueryReport()->isVisibleTo(&widget));

    // Search and replace offers the shown ticket's columns, not the picker's.
    widget.ticketArea()->pickupTicketWidget()->selectTicket(QStringLiteral("Folder"),
                                                            QStringLiteral("T2"));
    emit widget.ribbon()->m_clientsInfoPage->signalType(code(44));
    ReportSearchDialog *search = widget.controller()->reportSearchDialog();
    QVERIFY(search->isVisible());
    for (QCheckBox *box : search->findChildren<QCheckBox *>())
        box->click();
    QVERIFY(search->findChild<QComboBox *>()->findText(QStringLiteral("A")) >= 0);
    search->hide();
}

// Cancel keeps the report and the typed values; Don't Save shows the record
// in record mode, the history untouched.
void TestController::recordOverModifiedTicketAsksFirst()
{
    MainWidget widget;
    PromptAnswerer answerer;
    // The queued answers are 2, then 1. The first double-click meets Cancel and the second meets
    // Don't Save.
    answerer.enqueue(QVariant(2));
    answerer.enqueue(QVariant(1));
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    FillInWidget *page = fillIn(widget, QStringLiteral("T1"));
    page->onWorkSpaceContentChanged();
    // The history is captured before the record is shown, to prove showing a record adds no entry.
    const QList<HistoryRecord::Entry> history =
        widget.ticketArea()->pickupTicketWidget()->historyRecord()->entries();
    emit widget.ticketArea()->pickupTicketWidget()->ticketRequestedDelegate(
        QStringLiteral("Folder"), QStringLiteral("T1"), 3);
    Batch_Query_Report *report = widget.ticketArea()->batchQueryReport();
    // After Cancel the print-record view stays, the page keeps its typed values, and it is not in
    // work mode 2.
    emit report->doubleClickedRec(WIDGET_DATA(), 1);
    QCOMPARE(viewOf(widget), QStringLiteral("0,4,C,0,0"));
    QVERIFY(page->isModified());
    QCOMPARE(page->workSpace()->workMode() == 2, false);
    // After Don't Save the record opens in the fill-in view in work mode 2.
    emit report->doubleClickedRec(WIDGET_DATA(), 1);
    QCOMPARE(answerer.pendingAnswers(), 0);
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests().at(0).kind, PromptRequest::SaveModification);
    QCOMPARE(viewOf(widget), QStringLiteral("0,2,1,1,1"));
    QCOMPARE(page->workSpace()->workMode(), 2);
    QCOMPARE(widget.ticketArea()->pickupTicketWidget()->historyRecord()->entries(), history);
}

void TestController::batchPrintFromReport_data()
{
    // "printed" lists the values of the stored print records in order. Its length must equal the
    // number of PDF files written.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("printed");

    const QString fillIn = QStringLiteral("0,2,1,1,1");
    const QString batch = QStringLiteral("0,3,C,0,0");
    // Answer 1 accepts the print dialog, and each of the three stored rows is printed.
    QTest::newRow("stored rows") << QStringList{"option:1", "code:22"} << QVariantList{1}
                                 << QStringList{"PrintDialog"} << fillIn
                                 << QStringList{"a", "b", "ab"};
    // Leaving the report asks to save the edit first. Saving it prints "x" instead of "a".
    QTest::newRow("edit saved first")
        << QStringList{"option:1", "edit", "code:22"} << QVariantList{true, true, 1}
        << QStringList{"Save modified data before back?", "Save modified data Success!",
                       "PrintDialog"}
        << fillIn << QStringList{"x", "b", "ab"};
    // False declines the save, so the appended row is not printed. Only the three stored rows are.
    QTest::newRow("appended row not saved is not printed")
        << QStringList{"option:1", "code:37", "code:22"} << QVariantList{false, 1}
        << QStringList{"Save modified data before back?", "PrintDialog"} << fillIn
        << QStringList{"a", "b", "ab"};
    // A failed save stops before the print dialog: the report stays, and no file or record is
    // made.
    QTest::newRow("failed save keeps the report")
        << QStringList{"option:1", "refuse", "edit", "code:22"} << QVariantList{true, true}
        << QStringList{"Save modified data before back?", "Save modified data error!"} << batch
        << QStringList();
    // After the table is cleared there is nothing to print, which is said instead of opening the
    // print dialog.
    QTest::newRow("empty table") << QStringList{"option:1", "code:17", "code:22"}
                                 << QVariantList{true, true}
                                 << QStringList{"Clear Table ?", "No Printable Content Found!"}
                                 << batch << QStringList();
}

// One job per stored row, each kept in its own file, and one record per job
// holding that row's value.
void TestController::batchPrintFromReport()
{
    QFETCH(QStringList, actions);
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, prompts);
    QFETCH(QString, view);
    QFETCH(QStringList, printed);

    QTemporaryDir output;
    currentPrintSolution = PrintSolutionParam{"PDF", 10, 10};
    printSolutionNameList = QStringList{"PDF"};
    PdfPrinterOverride printers({"PDF"}, output.filePath("out.pdf"), 300);
    // Each job is kept in its own file, so outputFiles counts the jobs.
    printers.setKeepEveryJob(true);
    MainWidget widget;
    PromptAnswerer answerer;
    for (const QVariant &answer : answers)
        answerer.enqueue(answer);
    for (const QString &action : actions)
        run(widget, action);
    QCOMPARE(promptTexts(answerer), prompts);
    QCOMPARE(viewOf(widget), view);
    QCOMPARE(printers.outputFiles().size(), printed.size());
    QCOMPARE(TablesFixture::rows(QStringLiteral("SELECT A FROM Query_%1 ORDER BY id").arg(m_t1)),
             printed);
    // When the batch view is expected, the report must also actually be visible.
    if (view == QLatin1String("0,3,C,0,0"))
        QVERIFY(widget.ticketArea()->batchQueryReport()->isVisibleTo(&widget));
}

// The ticket's print history shows the records table: clearing it from the
// report reloads the history, also when the user declines.
void TestController::clearingRecordsReloadsHistory()
{
    MainWidget widget;
    PromptAnswerer answerer;
    openTicket(widget, QStringLiteral("Folder"), QStringLiteral("T1"));
    // The fill-in page's own query widget holds the history model. The model is read before a row
    // is inserted behind its back, so a count of 1 proves it was reloaded.
    QSqlTableModel *history =
        fillIn(widget, QStringLiteral("T1"))->queryWidget()->report()->tableModel();
    QCOMPARE(history->rowCount(), 0);
    QVERIFY(
        TablesFixture::addRows(QStringLiteral("Query_") + m_t1, {QStringLiteral("A")}, {{"kept"}}));
    run(widget, QStringLiteral("option:3"));
    answerer.enqueue(false);
    // Declined: nothing is deleted, but the history is reloaded and shows the inserted row.
    run(widget, QStringLiteral("code:17"));
    QCOMPARE(history->rowCount(), 1);
    answerer.enqueue(true);
    // Confirmed: the record table is emptied and the history reloads to zero rows.
    run(widget, QStringLiteral("code:17"));
    QCOMPARE(history->rowCount(), 0);
    QCOMPARE(records(), QStringList{"0"});
}

void TestController::importAnswersSayWhatHappens_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("boxes"); // headline and detail of each box

    // The detail counts come from this test's one added print record and init's three batch rows.
    // The final true acknowledges "Nothing was imported.".
    QTest::newRow("replace question, Cancel")
        << QStringList{"code:13"} << QVariantList{"@file", false, true}
        << QStringList{"Ticket T1 existed,replace it?",
                       "Replacing it deletes its print records (1) \nand batch rows (3), which "
                       "cannot \nbe recovered!",
                       "Nothing was imported.", "T1 was kept as it was."};
    // The open tab is reported with advice instead of a file failure, and the single true
    // acknowledges it.
    QTest::newRow("replacing an open ticket")
        << QStringList{"open:T1", "code:13"} << QVariantList{"@file", true}
        << QStringList{"T1 is opened!", "Close its tab first, then import the ticket file again."};
}

// The replace question tells what goes with the old ticket; declining it or
// an open tab is not told as a failure of the file.
void TestController::importAnswersSayWhatHappens()
{
    QFETCH(QStringList, actions);
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, boxes);
    exportT1();
    // The extra print record is what the replace question counts. Since no row imports, it must
    // still be there at the end.
    QVERIFY(
        TablesFixture::addRows(QStringLiteral("Query_") + m_t1, {QStringLiteral("A")}, {{"r"}}));
    MainWidget widget;
    PromptAnswerer answerer;
    for (const QVariant &answer : answers)
        answerer.enqueue(answer.type() == QVariant::String ? QVariant(ticketFile()) : answer);
    for (const QString &action : actions)
        run(widget, action);
    QStringList shown;
    // Only message boxes are collected, each as its headline followed by its detail.
    for (const PromptRequest &request : answerer.requests()) {
        if (request.kind == PromptRequest::MessageBox)
            shown << request.headline << request.detail;
    }
    QCOMPARE(shown, boxes);
    QCOMPARE(answerer.pendingAnswers(), 0);
    QCOMPARE(records(), QStringList{"1"});
}

void TestController::restoreAsksAboutUnsavedEdits_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<int>("objects");
    // "objects" is the design's object count after restore: 1 means the stored design came back, 0
    // means the deletion stayed.
    QTest::newRow("no edits") << false << QVariantList() << 1;
    QTest::newRow("edits, Ok") << true << QVariantList{true} << 1;
    QTest::newRow("edits, Cancel") << true << QVariantList{false} << 0;
}

// Restoring drops unsaved edits, so it asks first when there are any.
void TestController::restoreAsksAboutUnsavedEdits()
{
    QFETCH(bool, edited);
    QFETCH(QVariantList, answers);
    QFETCH(int, objects);
    MainWidget widget;
    PromptAnswerer answerer;
    for (const QVariant &answer : answers)
        answerer.enqueue(answer);
    run(widget, QStringLiteral("option:2"));
    if (edited) {
        run(widget, QStringLiteral("selectAll"));
        // Deleting every object is what makes the design count as having unsaved edits.
        run(widget, QStringLiteral("code:%1").arg(MENU_DELETE_OBJECTS));
    }
    run(widget, QStringLiteral("code:%1").arg(MENU_RESTORE_DESIGN));
    QCOMPARE(promptTexts(answerer), edited ? QStringList{"Restore T1 ?"} : QStringList());
    QCOMPARE(answerer.pendingAnswers(), 0);
    DesignWorkSpace *design = widget.ticketArea()->designWorkSpace();
    QCOMPARE(design->controlManage()->objList().size(), objects);
    // The design counts as saved only when restore brought back the stored object.
    QCOMPARE(design->workSpace()->isSaved(), objects == 1);
}

// QTEST_MAIN supplies main for the test class. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestController)
#include "tst_controller.moc"
