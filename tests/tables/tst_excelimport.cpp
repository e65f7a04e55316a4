/*
 * Tests how InfoBrowseWidget::importFromExcel turns each sheet of a workbook into a new
 * information table with a tab of its own. init builds a fresh TablesFixture holding the tables
 * Sheet1 and Other, opens one tab per stored table and makes the second tab current; cleanup
 * destroys the widget before the store. Each test writes a workbook with Workbooks::write and
 * queues answers on a PromptAnswerer: the file path, then true for the failure message where one
 * is expected. It then runs the import and compares the prompts recorded, the stored table names,
 * the tab texts and the rows of the data tables.
 */
#include "DAOFactory.h"
#include "InfoBrowseWidget.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "InfoTableService.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "TablesFixture.h"
#include "support/Workbooks.h"

#include <QtTest>

// The import of a workbook's sheets as new information tables, from
// workbooks written by openpyxl (.xlsx) and xlwt (.xls).
class TestExcelImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importsSheets_data();
    void importsSheets();
    void failures_data();
    void failures();
    void sheetWithoutTableIsSkipped();
    void wideSheetFailingOnItsLastColumnLeavesNothing();

private:
    // Paths point into the fixture's directory, so they are valid only between init and cleanup,
    // while m_store is set.
    QString path(const QString &name) const { return m_store->dir.filePath(name); }
    // Reads the names through a new InfoTableService on each call, so the result reflects the
    // database rather than the tabs.
    static QStringList storedTables();
    static QStringList tabTexts(InfoTabWidget *tabs);

    QScopedPointer<TablesFixture> m_store;
    QScopedPointer<InfoBrowseWidget> m_browse;
};

void TestExcelImport::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    // An existing table named Sheet1 is what makes importsSheets store the workbook's Sheet1 under
    // the name Sheet1_.
    QVERIFY(!TablesFixture::addInfoTable("Sheet1", 0, {"old"}).isEmpty());
    QVERIFY(!TablesFixture::addInfoTable("Other", 1, {}).isEmpty());
    m_browse.reset(new InfoBrowseWidget);
    for (const QString &name : storedTables())
        m_browse->infoTabWidget()->addPage(new InfoTabPage(name));
    // Index 1 is Other; importsSheets expecting 0 afterwards shows that the import changed the
    // current tab.
    m_browse->infoTabWidget()->setCurrentIndex(1);
}

void TestExcelImport::cleanup()
{
    m_browse.reset();
    m_store.reset();
}

QStringList TestExcelImport::storedTables()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    return service->infoTableNames();
}

QStringList TestExcelImport::tabTexts(InfoTabWidget *tabs)
{
    QStringList texts;
    for (int index = 0; index < tabs->count(); ++index)
        texts << tabs->tabText(index);
    return texts;
}

void TestExcelImport::importsSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("openpyxl") << "in.xlsx";
    QTest::newRow("xlwt") << "in.xls";
}

// Sheet1 exists, so its sheet becomes Sheet1_; the header "ID" becomes the
// column ID_ and keeps its values; the new tables are stored and come last,
// the first tab is current.
void TestExcelImport::importsSheets()
{
    QFETCH(QString, file);
    QString why;
    // On failure the writer puts its reason in why, which QVERIFY2 prints.
    QVERIFY2(Workbooks::write(path(file),
                              {{"Sheet1", {{"name"}, {"Ann"}}},
                               {"Sheet2", {{"ID", "city"}, {"7", "上海"}, {"8", "it's"}}}},
                              &why),
             qPrintable(why));
    PromptAnswerer answerer;
    answerer.enqueue(path(file));
    m_browse->importFromExcel();
    // A single request, the file dialog, shows that a successful import asks nothing else.
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests()[0].filter, QString("Excel File(*.xls *.xlsx)"));

    InfoTabWidget *tabs = m_browse->infoTabWidget();
    // The new tables follow the existing ones in sheet order, both in the tab bar and in storage.
    QCOMPARE(tabTexts(tabs), (QStringList{"Sheet1", "Other", "Sheet1_", "Sheet2"}));
    QCOMPARE(storedTables(), (QStringList{"Sheet1", "Other", "Sheet1_", "Sheet2"}));
    QCOMPARE(tabs->currentIndex(), 0);
    // Index 3 is the Sheet2 tab; not dirty means its contents were stored by the import rather
    // than left pending.
    QVERIFY(!tabs->pageAt(3)->isDirty());

    const QString sheet1 = InfoSummaryFacade().dataTableName("Sheet1_");
    QCOMPARE(TablesFixture::rowsOf(sheet1), (QStringList{"1|Ann"}));
    const QString sheet2 = InfoSummaryFacade().dataTableName("Sheet2");
    // The table's own id column comes first. The header ID clashes with it, since names compare
    // without case (as the repeated a/A row in failures_data shows), so it is renamed ID_.
    QCOMPARE(TablesFixture::columnNamesOf(sheet2), (QStringList{"id", "ID_", "city"}));
    // Each row is its id followed by the values, joined by "|", with ids starting at 1; the
    // Chinese text and the apostrophe arrive unchanged.
    QCOMPARE(TablesFixture::rowsOf(sheet2), (QStringList{"1|7|上海", "2|8|it's"}));
}

// Nothing is made, and the failure is told.
void TestExcelImport::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("detailStart");
    QTest::newRow("blank in a column name")
        << "blank.xlsx" << QStringList{"a", "a b", "c"} << "Column name or Table name";
    QTest::newRow("repeated column name")
        << "twice.xlsx" << QStringList{"a", "A"} << "Column name A is repeated.";
    // 2000 headers, c1 to c2000, one more than the 1999 that the expected message names.
    QStringList wide;
    for (int column = 1; column <= 2000; ++column)
        wide << QStringLiteral("c%1").arg(column);
    QTest::newRow("more columns than a table holds")
        << "wide.xlsx" << wide << "Sheet Bad has more than 1999 columns";
    // With no header, failures writes no workbook, so this path names no file.
    QTest::newRow("missing file") << "missing.xlsx" << QStringList{} << "Cannot Open Database File";
}

void TestExcelImport::failures()
{
    QFETCH(QString, file);
    QFETCH(QStringList, header);
    QFETCH(QString, detailStart);
    QString why;
    // Good precedes Bad, so finding only Sheet1 and Other afterwards shows that an earlier valid
    // sheet is not kept when a later one fails these checks.
    if (!header.isEmpty())
        QVERIFY2(Workbooks::write(path(file), {{"Good", {{"x"}, {"1"}}}, {"Bad", {header}}}, &why),
                 qPrintable(why));
    PromptAnswerer answerer;
    answerer.enqueue(path(file));
    answerer.enqueue(true);
    m_browse->importFromExcel();

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].headline, QString("Failed to import !"));
    // Only the opening of the detail is fixed; the full text is printed if it differs.
    QVERIFY2(requests[1].detail.startsWith(detailStart), qPrintable(requests[1].detail));
    QCOMPARE(storedTables(), (QStringList{"Sheet1", "Other"}));
    QCOMPARE(tabTexts(m_browse->infoTabWidget()), (QStringList{"Sheet1", "Other"}));
}

// A sheet whose table cannot be created is left out; the others are made and
// the import ends with the failure told.
void TestExcelImport::sheetWithoutTableIsSkipped()
{
    // The trigger aborts only the InfoSummary row for Bad, so creating Bad's table fails while
    // creating Good's succeeds.
    QVERIFY(TablesFixture::exec("CREATE TRIGGER refuse BEFORE INSERT ON InfoSummary WHEN "
                                "NEW.infoName = 'Bad' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QString why;
    QVERIFY2(Workbooks::write(path("in.xlsx"), {{"Bad", {{"x"}, {"1"}}}, {"Good", {{"y"}, {"2"}}}},
                              &why),
             qPrintable(why));
    PromptAnswerer answerer;
    answerer.enqueue(path("in.xlsx"));
    answerer.enqueue(true);
    m_browse->importFromExcel();

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].headline, QString("Failed to import !"));
    QVERIFY2(requests[1].detail.contains("Bad"), qPrintable(requests[1].detail));
    // Good comes after Bad and is still stored, unlike in failures, where one bad sheet leaves no
    // table from the workbook.
    QCOMPARE(storedTables(), (QStringList{"Sheet1", "Other", "Good"}));
    QCOMPARE(tabTexts(m_browse->infoTabWidget()), (QStringList{"Sheet1", "Other", "Good"}));
    // "1|2" is the row id followed by the sheet's value 2.
    QCOMPARE(TablesFixture::rowsOf(InfoSummaryFacade().dataTableName("Good")), QStringList{"1|2"});
}

// A sheet's table arrives in one transaction: when its last column cannot
// be recorded, neither its table nor any summary row of it stays.
void TestExcelImport::wideSheetFailingOnItsLastColumnLeavesNothing()
{
    QStringList header;
    QStringList row;
    // 300 columns, c1 to c300, and a data row holding 1 to 300.
    for (int column = 1; column <= 300; ++column) {
        header << QStringLiteral("c%1").arg(column);
        row << QString::number(column);
    }
    QString why;
    QVERIFY2(Workbooks::write(path("wide.xlsx"), {{"Wide", {header, row, row}}}, &why),
             qPrintable(why));
    // Refusing only c300, the last column, lets the summary rows of c1 to c299 go in first, so
    // their absence afterwards proves the rollback.
    QVERIFY(TablesFixture::exec("CREATE TRIGGER refuse BEFORE INSERT ON InfoSummary WHEN "
                                "NEW.columnName = 'c300' BEGIN SELECT RAISE(ABORT, 'refused'); "
                                "END"));
    // A snapshot of every table name before the import; the comparison below shows that no data
    // table was left behind.
    const QStringList tables =
        TablesFixture::rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    PromptAnswerer answerer;
    answerer.enqueue(path("wide.xlsx"));
    answerer.enqueue(true);
    m_browse->importFromExcel();

    QCOMPARE(answerer.requests().size(), 2);
    QVERIFY2(answerer.requests()[1].detail.contains("Wide"),
             qPrintable(answerer.requests()[1].detail));
    QCOMPARE(TablesFixture::rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                                 "ORDER BY name"),
             tables);
    QCOMPARE(TablesFixture::rows("SELECT COUNT(*) FROM InfoSummary WHERE infoName = 'Wide'"),
             QStringList{"0"});
    QCOMPARE(tabTexts(m_browse->infoTabWidget()), (QStringList{"Sheet1", "Other"}));
}

QTEST_MAIN(TestExcelImport)
#include "tst_excelimport.moc"
