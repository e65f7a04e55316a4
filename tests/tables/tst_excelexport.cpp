/*
 * Tests the Excel export of a print-record page and of the information tables by reading each
 * written workbook back with openpyxl through Workbooks::read. Each test starts a fresh store
 * whose template "T" has controls A, B and C, so its "Query_" table holds those columns after the
 * id. The export asks its questions through a PromptAnswerer: first the save path (an empty string
 * cancels), then whether to open the file. A LaunchRecorder catches the attempt to open the saved
 * file, and setResult(false) makes that attempt fail. The tests check the sheets, the prompts, the
 * launches and the files left in the store's folder.
 */
#include "Batch_Query_Report.h"
#include "ExportQueryToExcelRunnable.h"
#include "InfoBrowseWidget.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "LaunchRecorder.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "TablesFixture.h"
#include "support/Workbooks.h"

#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>
#include <QThreadPool>
#include <QtTest>

// The Excel export of a print-record page and of all information tables,
// read back with openpyxl.
class TestExcelExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordPage_data();
    void recordPage();
    void writesTheCopy();
    void noProgramToOpen();
    void failures_data();
    void failures();
    void cancelledDialogWritesNothing();
    void allInfoTables();

private:
    QString path(const QString &name) const { return m_store->dir.filePath(name); }
    QList<Workbooks::Sheet> readBack(const QString &file);

    QScopedPointer<TablesFixture> m_store;
    QString m_id;
};

void TestExcelExport::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    // Three controls give the "Query_" table three columns, so a column dragged in the view can be
    // told from model order.
    m_id = TablesFixture::addTicket("T", {{"A", 3}, {"B", 3}, {"C", 3}});
    QVERIFY(!m_id.isEmpty());
}

void TestExcelExport::cleanup()
{
    m_store.reset();
}

QList<Workbooks::Sheet> TestExcelExport::readBack(const QString &file)
{
    QString why;
    const QList<Workbooks::Sheet> sheets = Workbooks::read(file, &why);
    if (sheets.isEmpty())
        qWarning("%s", qPrintable(why));
    return sheets;
}

void TestExcelExport::recordPage_data()
{
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<QList<QStringList>>("expected");
    // A NULL cell reads back as "", the same as an empty string.
    QTest::newRow("rows") << QList<QVariantList>{{"it's", "中文", QVariant()}, {"", "2", "x"}}
                          << QList<QStringList>{{"it's", "中文", ""}, {"", "2", "x"}};
    // With no rows, the sheet still holds its header row.
    QTest::newRow("no rows") << QList<QVariantList>{} << QList<QStringList>{};
}

// Sheet "Print_Record" with the model's columns after the id in model order,
// although the view shows them dragged; Ok on the last question opens the
// file through the launcher.
void TestExcelExport::recordPage()
{
    QFETCH(QList<QVariantList>, rows);
    QFETCH(QList<QStringList>, expected);
    QVERIFY(TablesFixture::addRows("Query_" + m_id, {"A", "B", "C"}, rows));
    Batch_Query_Report report;
    report.setReportKind(2);
    report.setTicketName("T");
    // This drags C, model column 3, to the first visible place; the file must still list A, B, C.
    report.tableView()->horizontalHeader()->moveSection(3, 1);

    PromptAnswerer answerer;
    LaunchRecorder launches;
    const QString target = path("records.xlsx");
    // The answers are used in order: the save path, then yes to "Carry Out", which opens the file
    // once.
    answerer.enqueue(target);
    answerer.enqueue(true);
    report.exportToExcel();

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].kind, PromptRequest::SaveFileName);
    QCOMPARE(requests[0].filter, QString("Excel File (*.xlsx)"));
    // The suggested file name is the template name with ".xlsx".
    QVERIFY(requests[0].path.endsWith("/T.xlsx"));
    QCOMPARE(requests[1].headline, QString("Carry Out"));
    QCOMPARE(launches.launches().size(), 1);
    QCOMPARE(launches.launches()[0].url, QUrl::fromLocalFile(target));

    const QList<Workbooks::Sheet> sheets = readBack(target);
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets[0].first, QString("Print_Record"));
    // The header of column names comes first, then the rows; the id column is left out.
    QCOMPARE(sheets[0].second, (QList<QStringList>{QStringList{"A", "B", "C"}} + expected));
}

// Rows changed on the page after the task was made do not reach the file.
void TestExcelExport::writesTheCopy()
{
    QVERIFY(TablesFixture::addRows("Query_" + m_id, {"A", "B", "C"}, {{"kept", "b", "c"}}));
    Batch_Query_Report report;
    report.setReportKind(2);
    report.setTicketName("T");
    const QString target = path("copy.xlsx");
    // The task is built before the edits below, and the file must show the rows as they stood at
    // that moment.
    QScopedPointer<ExportQueryToExcelRunnable> task(
        new ExportQueryToExcelRunnable(target, &report));
    auto *model = report.tableView()->model();
    QVERIFY(model->setData(model->index(0, 1), "changed"));
    QVERIFY(model->insertRows(1, 1));
    QThreadPool::globalInstance()->start(task.data(), 0);
    // This waits, running the event loop, until the pool thread has finished.
    QTRY_VERIFY(task->isFinished());
    QCOMPARE(task->errorCode(), 0);
    const QList<Workbooks::Sheet> sheets = readBack(target);
    // value(0) gives an empty sheet when nothing was read, so the comparison fails instead of
    // going out of range.
    QCOMPARE(sheets.value(0).second, (QList<QStringList>{{"A", "B", "C"}, {"kept", "b", "c"}}));
}

// When nothing on the computer opens the workbook, a box says so and names
// where it was saved.
void TestExcelExport::noProgramToOpen()
{
    Batch_Query_Report report;
    report.setReportKind(2);
    report.setTicketName("T");
    PromptAnswerer answerer;
    LaunchRecorder launches;
    // Opening fails, so a third answer is queued for the box that names where the file was saved.
    launches.setResult(false);
    const QString target = path("unopened.xlsx");
    answerer.enqueue(target);
    answerer.enqueue(true);
    answerer.enqueue(true);
    report.exportToExcel();

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(launches.launches().size(), 1);
    QCOMPARE(requests[2].headline, QString("The file cannot be opened"));
    QVERIFY(requests[2].detail.contains(target));
    QVERIFY(QFile::exists(target));
}

// Any failure gives the one message; the target is left as it was.
void TestExcelExport::failures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("detail");
    QTest::newRow("missing folder") << "missing/out.xlsx"
                                    << "v"
                                    << "";
    // An .xls target is refused with a fixed detail before anything is written.
    QTest::newRow(".xls") << "out.xls"
                          << "v"
                          << "Only .xlsx workbooks can be written.";
    QTest::newRow("cell too long over a workbook")
        << "old.xlsx" << QString("y").repeated(32768) << "";
}

void TestExcelExport::failures()
{
    QFETCH(QString, target);
    QFETCH(QString, cell);
    QFETCH(QString, detail);
    QVERIFY(TablesFixture::addRows("Query_" + m_id, {"A", "B", "C"}, {{"a", cell, "c"}}));
    QFile old(path("old.xlsx"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.write("an older workbook") > 0);
    old.close();
    // If the list matches afterwards, no partial or temporary file was left beside the target.
    const QStringList before = QDir(m_store->dir.path()).entryList(QDir::Files);

    Batch_Query_Report report;
    report.setReportKind(2);
    report.setTicketName("T");
    PromptAnswerer answerer;
    LaunchRecorder launches;
    answerer.enqueue(path(target));
    answerer.enqueue(true);
    report.exportToExcel();

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].headline, QString("Failed to export database!"));
    QVERIFY(!requests[1].detail.isEmpty());
    // An empty expected detail only requires that some detail is given.
    if (!detail.isEmpty())
        QCOMPARE(requests[1].detail, detail);
    QVERIFY(launches.launches().isEmpty());
    QCOMPARE(QDir(m_store->dir.path()).entryList(QDir::Files), before);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older workbook"));
}

void TestExcelExport::cancelledDialogWritesNothing()
{
    Batch_Query_Report report;
    report.setReportKind(2);
    report.setTicketName("T");
    PromptAnswerer answerer;
    // An empty path stands for a cancelled dialog: one question, and no file is written.
    answerer.enqueue(QString());
    const QStringList before = QDir(m_store->dir.path()).entryList(QDir::Files);
    report.exportToExcel();
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(QDir(m_store->dir.path()).entryList(QDir::Files), before);
}

// One sheet per table named by its tab; a table with only its id has none;
// "abc" and "ABC" both get a sheet although sheet names ignore case.
void TestExcelExport::allInfoTables()
{
    const QString abc = TablesFixture::addInfoTable("abc", 0, {"x", "y"});
    const QString upper = TablesFixture::addInfoTable("ABC", 1, {"z"});
    QVERIFY(!TablesFixture::addInfoTable("only", 2, {}).isEmpty());
    QVERIFY(TablesFixture::addRows(abc, {"x", "y"}, {{"1", "it's"}, {"", "二"}}));
    QVERIFY(TablesFixture::addRows(upper, {"z"}, {{"z1"}}));
    InfoBrowseWidget browse;
    // Tabs are added in this order, and the sheets follow tab order.
    for (const QString name : {"abc", "ABC", "only"})
        browse.infoTabWidget()->addPage(new InfoTabPage(name));

    PromptAnswerer answerer;
    LaunchRecorder launches;
    // The path has no suffix; the export adds ".xlsx", which is why the file is read back under
    // that name.
    const QString target = path("tables");
    answerer.enqueue(target);
    // Declining to open the file means the launcher is never called.
    answerer.enqueue(false);
    browse.exportToExcel();

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests[0].path.endsWith("/SW Data sheet.xlsx"));
    QCOMPARE(requests[1].headline, QString("Carry Out"));
    QVERIFY(launches.launches().isEmpty());
    const QList<Workbooks::Sheet> sheets = readBack(target + ".xlsx");
    // There are only two sheets: "only" has no column but its id, so it gets none.
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[0].first, QString("abc"));
    QCOMPARE(sheets[0].second, (QList<QStringList>{{"x", "y"}, {"1", "it's"}, {"", "二"}}));
    // "ABC" becomes "ABC_2" because sheet names ignore case and would clash with "abc".
    QCOMPARE(sheets[1].first, QString("ABC_2"));
    QCOMPARE(sheets[1].second, (QList<QStringList>{{"z"}, {"z1"}}));
}

QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
