#include "Batch_Query_Report.h"
#include "DAOFactory.h"
#include "ImportBatchDialog.h"
#include "InfoBrowseWidget.h"
#include "InfoSummaryFacade.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "InfoTableService.h"
#include "OpenFileButton.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "datastore/LegacyFixtures.h"
#include "tables/TablesFixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSqlTableModel>
#include <QToolButton>
#include <QtTest>

// Workbooks that fail while they are read (tests/tables/data/
// make_damaged_workbooks.py) are refused with the reader's reason on every
// path that imports them, and nothing is written; a stray cell far below a
// sheet's rows brings no rows.
class TestDamagedWorkbooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedWithReason_data();
    void refusedWithReason();
    void damagedSheetStopsOnSheetStep();
    void strayFarCellBringsNoRows_data();
    void strayFarCellBringsNoRows();

private:
    QString book(const QString &name) const { return m_books.filePath(name); }
    ImportBatchDialog *toSettings(const QString &path, bool refused = false);
    void importIntoClientTables(const QString &path, bool refused = false);
    QStringList batchNames() const;
    static QStringList infoTables();
    static QPushButton *button(QDialog *dialog, const char *name);

    QTemporaryDir m_books;
    QScopedPointer<TablesFixture> m_store;
    QScopedPointer<Batch_Query_Report> m_page;
    QScopedPointer<ImportBatchDialog> m_dialog;
    QScopedPointer<InfoBrowseWidget> m_browse;
    QScopedPointer<PromptAnswerer> m_answerer;
    QString m_table;
};

void TestDamagedWorkbooks::initTestCase()
{
    QString output;
    QVERIFY2(LegacyFixtures::run(
                 LegacyFixtures::python(),
                 {QStringLiteral(SW_TEST_DATA_DIR "/make_damaged_workbooks.py"), m_books.path()},
                 m_books.path(), &output, 60000, LegacyFixtures::pythonEnvironment()),
             qPrintable(output));
}

// A batch table of two stored rows and one client table.
void TestDamagedWorkbooks::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    const QString id = TablesFixture::addTicket("票", {{"姓名", 3}, {"金额", 3}});
    QVERIFY(!id.isEmpty());
    m_table = "Batch_" + id;
    QVERIFY(TablesFixture::addRows(m_table, {"姓名"}, {{"old1"}, {"old2"}}));
    QVERIFY(!TablesFixture::addInfoTable("Kept", 0, {"name"}).isEmpty());
    m_page.reset(new Batch_Query_Report);
    m_page->setReportKind(1);
    m_page->setTicketName("票");
    m_browse.reset(new InfoBrowseWidget);
    m_browse->infoTabWidget()->addPage(new InfoTabPage("Kept"));
    m_answerer.reset(new PromptAnswerer);
}

void TestDamagedWorkbooks::cleanup()
{
    m_dialog.reset();
    m_browse.reset();
    m_page.reset();
    m_answerer.reset();
    m_store.reset();
}

QPushButton *TestDamagedWorkbooks::button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// The wizard on its last step for the workbook at path (refused: a box on
// the way is answered).
ImportBatchDialog *TestDamagedWorkbooks::toSettings(const QString &path, bool refused)
{
    m_dialog.reset(new ImportBatchDialog(m_page.data()));
    m_dialog->show();
    m_answerer->enqueue(path);
    if (refused)
        m_answerer->enqueue(true);
    QTest::mouseClick(m_dialog->findChild<OpenFileButton *>(), Qt::LeftButton);
    QTest::mouseClick(button(m_dialog.data(), "nextButton"), Qt::LeftButton);
    return m_dialog.data();
}

void TestDamagedWorkbooks::importIntoClientTables(const QString &path, bool refused)
{
    m_answerer->enqueue(path);
    if (refused)
        m_answerer->enqueue(true);
    m_browse->importFromExcel();
}

QStringList TestDamagedWorkbooks::batchNames() const
{
    return TablesFixture::rows(
        QStringLiteral("SELECT \"姓名\" FROM \"%1\" ORDER BY id").arg(m_table));
}

QStringList TestDamagedWorkbooks::infoTables()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    return service->infoTableNames();
}

void TestDamagedWorkbooks::refusedWithReason_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("path");
    for (const char *workbook : {"flipped.xlsx", "broken.xlsx", "bomb.xlsx"}) {
        for (const char *path : {"Append", "Cover", "client import"})
            QTest::addRow("%s, %s", workbook, path) << workbook << path;
    }
}

// The wizard reaches its last step with the sound workbook, which is then
// replaced on disk by the damaged one before Ok: the rows are read only at
// Ok, and the old rows stay.
void TestDamagedWorkbooks::refusedWithReason()
{
    QFETCH(QString, workbook);
    QFETCH(QString, path);
    const QString chosen = m_store->dir.filePath("chosen.xlsx");
    QVERIFY(QFile::copy(book("good.xlsx"), chosen));
    if (path == QLatin1String("client import")) {
        QVERIFY(QFile::remove(chosen) && QFile::copy(book(workbook), chosen));
        importIntoClientTables(chosen, true);
        QCOMPARE(infoTables(), QStringList{"Kept"});
        QCOMPARE(m_browse->infoTabWidget()->count(), 1);
    } else {
        ImportBatchDialog *dialog = toSettings(chosen);
        QCOMPARE(int(dialog->findChild<QDoubleSpinBox *>("toBox")->value()), 3000);
        if (path == QLatin1String("Cover"))
            QTest::mouseClick(dialog->findChild<QToolButton *>("coverButton"), Qt::LeftButton);
        QVERIFY(QFile::remove(chosen) && QFile::copy(book(workbook), chosen));
        m_answerer->enqueue(true);
        QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(m_page->tableModel()->rowCount(), 2);
        QVERIFY(!m_page->isDirty());
    }
    const PromptRequest refusal = m_answerer->requests().last();
    QCOMPARE(refusal.kind, PromptRequest::MessageBox);
    QCOMPARE(refusal.headline, QStringLiteral("The workbook cannot be read."));
    QVERIFY(!refusal.detail.isEmpty());
    QCOMPARE(batchNames(), (QStringList{"old1", "old2"}));
}

// Read at the step to the settings, the damage keeps the wizard on the sheet
// step, with its reason told.
void TestDamagedWorkbooks::damagedSheetStopsOnSheetStep()
{
    ImportBatchDialog *dialog = toSettings(book("broken.xlsx"), true);
    const PromptRequest refusal = m_answerer->requests().last();
    QCOMPARE(refusal.headline, QStringLiteral("The workbook cannot be read."));
    QVERIFY2(refusal.detail.contains("damaged"), qPrintable(refusal.detail));
    QVERIFY(button(dialog, "nextButton")->isVisible());
    QVERIFY(!button(dialog, "okButton")->isVisible());
    QCOMPARE(batchNames(), (QStringList{"old1", "old2"}));
}

void TestDamagedWorkbooks::strayFarCellBringsNoRows_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("counted");
    QTest::newRow("beside the table, Cover") << "beside.xlsx"
                                             << "Cover" << 3;
    QTest::newRow("in an unmatched column, Cover") << "unmatched.xlsx"
                                                   << "Cover" << 1048575;
    QTest::newRow("beside the table, client import") << "beside.xlsx"
                                                     << "client import" << 3;
}

// The sheet's three rows and nothing of the million empty ones above the
// stray cell: a cell beside the table is no value of it, and rows with no
// value in any matched column at the end of a sheet are no rows.
void TestDamagedWorkbooks::strayFarCellBringsNoRows()
{
    QFETCH(QString, workbook);
    QFETCH(QString, path);
    QFETCH(int, counted);
    if (path == QLatin1String("client import")) {
        importIntoClientTables(book(workbook));
        QCOMPARE(infoTables(), (QStringList{"Kept", "Rows"}));
        QCOMPARE(TablesFixture::rowsOf(InfoSummaryFacade().dataTableName("Rows")),
                 (QStringList{"1|n1|1|", "2|n2|2|", "3|n3|3|"}));
        return;
    }
    ImportBatchDialog *dialog = toSettings(book(workbook));
    QCOMPARE(int(dialog->findChild<QDoubleSpinBox *>("toBox")->value()), counted);
    QTest::mouseClick(dialog->findChild<QToolButton *>("coverButton"), Qt::LeftButton);
    QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(batchNames(), (QStringList{"n1", "n2", "n3"}));
    QCOMPARE(m_page->tableModel()->rowCount(), 3);
}

QTEST_MAIN(TestDamagedWorkbooks)
#include "tst_damagedworkbooks.moc"
