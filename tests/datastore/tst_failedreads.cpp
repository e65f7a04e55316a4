/*
 * Tests that a write operation fails and rolls back when one of its reads fails, instead of
 * treating the failed read as an empty result. init() builds template T in folder F with controls
 * A and B, one print record that is copied from Query_<id> into Batch_<id>, and an information
 * table Clients. Each data row installs a ReadDenial on one table and column, runs one operation,
 * removes the denial, and compares the everything() snapshot taken before and after. Operation is
 * a std::function, so each data row can carry the call it makes.
 */
#include "DataStoreFixture.h"
#include "DatabaseFileHelpers.h"
#include "InfoSummaryDAO.h"
#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"

#include <QSqlDriver>
#include <QtTest>
#include <cstring>
#include <functional>
#include <sqlite3.h>

namespace {

// While alive, SQLite refuses every statement of the main database that reads
// the named column, as a damaged page or a failing disk would fail the read.
class ReadDenial
{
public:
    // Gets the sqlite3 handle behind the Qt connection, which the QSQLITE driver's handle()
    // returns inside a QVariant, and installs authorize with this object as its user data.
    ReadDenial(const char *table, const char *column) : m_table(table), m_column(column)
    {
        const QVariant handle = mainConnection.database().driver()->handle();
        m_handle = *static_cast<sqlite3 *const *>(handle.constData());
        // SQLite calls the authorizer while it prepares each statement, and a SQLITE_DENY makes
        // the whole statement fail with an error.
        sqlite3_set_authorizer(m_handle, &ReadDenial::authorize, this);
    }
    // Removes the authorizer, so later statements, including the snapshot after the operation, run
    // normally.
    ~ReadDenial() { sqlite3_set_authorizer(m_handle, nullptr, nullptr); }

private:
    static int authorize(void *self, int action, const char *table, const char *column,
                         const char *, const char *)
    {
        const auto *denial = static_cast<const ReadDenial *>(self);
        // Only reads of the one table and column are denied, compared regardless of case; any
        // other action, or a read with no table or column name, is allowed.
        const bool denied = action == SQLITE_READ && table && column &&
                            sqlite3_stricmp(table, denial->m_table) == 0 &&
                            sqlite3_stricmp(column, denial->m_column) == 0;
        return denied ? SQLITE_DENY : SQLITE_OK;
    }

    sqlite3 *m_handle = nullptr;
    // Only the pointers are kept; the test passes constData() of QByteArrays that outlive the
    // denial.
    const char *m_table;
    const char *m_column;
};

typedef std::function<bool(const QString &templateId)> Operation;

// Builds a template record with the given id and name in folder F, in the form copyTemplate takes.
TicketsTemplate templateRecord(const QString &id, const QString &name)
{
    TicketsTemplate t;
    t.setId(id.toInt());
    t.setFolderName("F");
    t.setTicketName(name);
    return t;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestFailedReads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void failedReadFailsTheWrite_data();
    void failedReadFailsTheWrite();

private:
    QStringList everything() const;

    std::unique_ptr<DataStoreFixture> m_store;
    QString m_id;
};

void TestFailedReads::init()
{
    m_store = std::make_unique<DataStoreFixture>();
    QVERIFY(m_store->opened);
    m_id = m_store->addTemplate("T");
    // Every template is put in folder F, which the rename and folder-delete rows use.
    QVERIFY(DataStoreFixture::exec("UPDATE TicketsTemplate SET folderName = 'F'"));
    TicketsDetailDAO details;
    // Adds controls A and B together with their data columns, in one transaction.
    QVERIFY(details.insertDetailsWithDataColumnsInTransaction(
        {DataStoreFixture::control("T", "A"), DataStoreFixture::control("T", "B")}, "GGJQ.cr2"));
    const TicketsDetail a = DataStoreFixture::control("T", "A");
    const TicketsDetail b = DataStoreFixture::control("T", "B");
    // Writes one print record into Query_<id>; the next statement copies it to Batch_<id>, and the
    // test looks for it as "1|a|b".
    QVERIFY(details.addPrintRecord("T", {WidgetDataItem(a, "a"), WidgetDataItem(b, "b")}));
    QVERIFY(
        DataStoreFixture::exec(QString("INSERT INTO Batch_%1 SELECT * FROM Query_%1").arg(m_id)));
    InfoSummary clients;
    clients.setInfoName("Clients");
    clients.setColumnName("id");
    QVERIFY(InfoSummaryDAO().createInfoTable(clients));
}

void TestFailedReads::cleanup()
{
    m_store.reset();
}

// Every table, the template rows, control rows, information-table rows and
// both data tables with their columns and values.
QStringList TestFailedReads::everything() const
{
    // Concatenated so that one comparison covers all of it; the sqlite_master names catch any
    // table that was created or dropped.
    return DataStoreFixture::rows("SELECT name FROM sqlite_master ORDER BY name") +
           DataStoreFixture::rows("SELECT id, folderName, ticketName FROM TicketsTemplate") +
           DataStoreFixture::rows("SELECT ticketName, widgetName FROM TicketsDetail ORDER BY id") +
           DataStoreFixture::rows("SELECT id, infoName, columnName FROM InfoSummary") +
           DataStoreFixture::columnsOf("Query_" + m_id) +
           DataStoreFixture::rowsOf("Query_" + m_id) +
           DataStoreFixture::columnsOf("Batch_" + m_id) + DataStoreFixture::rowsOf("Batch_" + m_id);
}

void TestFailedReads::failedReadFailsTheWrite_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("column");
    QTest::addColumn<Operation>("operation");
    // Each row pairs the column whose reads are denied with an operation expected to read that
    // column inside its write.
    QTest::newRow("remove a control") << QByteArray("TicketsDetail") << QByteArray("widgetType")
                                      << Operation([](const QString &) {
                                             return TicketsDetailDAO().saveDetailChanges(
                                                 {}, {}, {DataStoreFixture::control("T", "B")});
                                         });
    QTest::newRow("copy a template")
        << QByteArray("TicketsDetail") << QByteArray("widgetType")
        << Operation([](const QString &id) {
               return TicketsTemplateDAO().copyTemplate(templateRecord(id, "U"), "GGJQ.cr2");
           });
    QTest::newRow("rename a template")
        << QByteArray("TicketsDetail") << QByteArray("widgetType")
        << Operation(
               [](const QString &) { return TicketsTemplateDAO().renameTemplate("T", "F", "U"); });
    QTest::newRow("delete a folder's templates")
        << QByteArray("TicketsTemplate") << QByteArray("ticketVersion")
        << Operation(
               [](const QString &) { return TicketsTemplateDAO().deleteFolderTemplates("F"); });
    // With sqlite_master names unreadable, dropAllTables cannot list the tables and must fail
    // rather than drop nothing and report success.
    QTest::newRow("drop every table")
        << QByteArray("sqlite_master") << QByteArray("name")
        << Operation([](const QString &) { return dropAllTables(mainConnection); });
    // Clients already exists from init(); creating it again while InfoSummary ids cannot be read
    // must fail.
    QTest::newRow("create a table under a taken name")
        << QByteArray("InfoSummary") << QByteArray("id") << Operation([](const QString &) {
               InfoSummary clients;
               clients.setInfoName("Clients");
               clients.setColumnName("id");
               return InfoSummaryDAO().createInfoTable(clients);
           });
}

// A read that fails inside a write must fail the write, never pass for a
// read that found nothing: the transaction rolls back and every value stays.
void TestFailedReads::failedReadFailsTheWrite()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, column);
    QFETCH(Operation, operation);
    const QStringList before = everything();
    // Confirms the seeded row is present, so an unchanged snapshot is a meaningful check.
    QVERIFY(before.contains("1|a|b"));
    bool result = true;
    {
        ReadDenial denial(table.constData(), column.constData());
        result = operation(m_id);
    }
    QVERIFY(!result);
    QCOMPARE(everything(), before);
}

QTEST_GUILESS_MAIN(TestFailedReads)
#include "tst_failedreads.moc"
