#include "Batch_Query_Report.h"
#include "DAOFactory.h"
#include "ImportBatchDialog.h"
#include "ImportBatchFixture.h"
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

// Workbooks the reader cannot read (tests/tables/data/
// make_damaged_workbooks.py: damage inside a good archive, a text file and a
// cut-off archive under a workbook's name) are refused with the reader's
// reason on every path that imports them, and nothing is written; a stray
// cell far below a sheet's rows brings no rows.
class TestDamagedWorkbooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wizardEndsAtRefusal_data();
    void wizardEndsAtRefusal();
    void clientImportRefusedWithReason_data();
    void clientImportRefusedWithReason();
    void strayFarCellBringsNoRows_data();
    void strayFarCellBringsNoRows();

private:
    QString book(const QString &name) const { return m_books.filePath(name); }
    ImportBatchDialog *toSettings(const QString &path);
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

namespace {

// Each kind of workbook the reader cannot read, a piece of the reason it
// gives, and the step of the wizard that reads as far as the damage.
struct Unreadable
{
    const char *damage;
    const char *workbook;
    const char *reason;
    const char *foundAt;
};

const Unreadable unreadable[] = {
    {"flipped bytes in the sheet", "flipped.xlsx", "damaged", "Next"},
    {"XML error", "broken.xlsx", "worksheet is damaged", "Next"},
    {"oversized part", "bomb.xlsx", "damaged or too large", "Next"},
    {"text file", "text.xlsx", "Unrecognized", "file step"},
    {"cut-off archive", "cut.xlsx", "archive cannot be read", "file step"},
};

} // namespace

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

// The wizard on its last step for the workbook at path.
ImportBatchDialog *TestDamagedWorkbooks::toSettings(const QString &path)
{
    m_dialog.reset(new ImportBatchDialog(m_page.data()));
    m_dialog->show();
    m_answerer->enqueue(path);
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

void TestDamagedWorkbooks::wizardEndsAtRefusal_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("foundAt");
    for (const char *method : {"Append", "Cover"}) {
        for (const Unreadable &kind : unreadable) {
            QTest::addRow("%s, %s", kind.damage, method)
                << method << kind.workbook << kind.reason << kind.foundAt;
        }
        QTest::addRow("flipped on disk before Ok, %s", method) << method << "flipped.xlsx"
                                                               << "damaged"
                                                               << "Ok";
    }
}

// Append or Cover is chosen with the sound workbook; then the damaged one is
// chosen, or the sound one is spoilt on disk before Ok. The refusal ends the
// run of that workbook: the wizard is back on the file step holding nothing,
// neither its buttons nor its slots go further (no range, no question of
// Cover), and the stored rows stay.
void TestDamagedWorkbooks::wizardEndsAtRefusal()
{
    QFETCH(QString, method);
    QFETCH(QString, workbook);
    QFETCH(QString, reason);
    QFETCH(QString, foundAt);
    const QString chosen = m_store->dir.filePath("chosen.xlsx");
    QVERIFY(QFile::copy(book("good.xlsx"), chosen));
    ImportBatchDialog *dialog = toSettings(chosen);
    QTest::mouseClick(dialog->findChild<QToolButton *>(method.toLower() + "Button"),
                      Qt::LeftButton);
    QString path = chosen;
    if (foundAt == QLatin1String("Ok")) {
        // In place: the workbook the wizard holds open is the one spoilt.
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QFile damaged(book(workbook));
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(file.write(damaged.readAll()), file.size());
        file.close();
        m_answerer->enqueue(true);
        QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
    } else {
        path = book(workbook);
        QTest::mouseClick(dialog->findChild<QPushButton *>("closeFileButton"), Qt::LeftButton);
        m_answerer->enqueue(path);
        m_answerer->enqueue(true);
        QTest::mouseClick(dialog->findChild<OpenFileButton *>(), Qt::LeftButton);
        if (foundAt == QLatin1String("Next"))
            QTest::mouseClick(button(dialog, "nextButton"), Qt::LeftButton);
    }

    const QList<PromptRequest> requests = m_answerer->requests();
    QCOMPARE(requests.last().kind, PromptRequest::MessageBox);
    QCOMPARE(requests.last().headline, QStringLiteral("The workbook cannot be read."));
    QVERIFY2(requests.last().detail.contains(reason), qPrintable(requests.last().detail));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<OpenFileButton *>()->isVisible());
    QVERIFY(!button(dialog, "nextButton")->isVisible());
    QVERIFY(!button(dialog, "okButton")->isVisible());
    dialog->onClickedSecondNext();
    dialog->onClickedOk();
    QCOMPARE(m_answerer->requests().size(), requests.size());
    QVERIFY(dialog->findChild<OpenFileButton *>()->isVisible());
    QCOMPARE(ImportWorkbooks::openHandlesOn(path), 0);
    QCOMPARE(batchNames(), (QStringList{"old1", "old2"}));
    QCOMPARE(m_page->tableModel()->rowCount(), 2);
    QVERIFY(!m_page->isDirty());
}

void TestDamagedWorkbooks::clientImportRefusedWithReason_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("reason");
    for (const Unreadable &kind : unreadable)
        QTest::addRow("%s", kind.damage) << kind.workbook << kind.reason;
}

// The same reason as the wizard gives, under the same headline; no table.
void TestDamagedWorkbooks::clientImportRefusedWithReason()
{
    QFETCH(QString, workbook);
    QFETCH(QString, reason);
    importIntoClientTables(book(workbook), true);
    const PromptRequest refusal = m_answerer->requests().last();
    QCOMPARE(refusal.kind, PromptRequest::MessageBox);
    QCOMPARE(refusal.headline, QStringLiteral("The workbook cannot be read."));
    QVERIFY2(refusal.detail.contains(reason), qPrintable(refusal.detail));
    QCOMPARE(infoTables(), QStringList{"Kept"});
    QCOMPARE(m_browse->infoTabWidget()->count(), 1);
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
