/*
 * Exercises OLEDBConnection against workbooks made in a temporary folder by LegacyFixtures, an
 * Access file fetched at run time, and an SQLite file created by one test. Each test builds an
 * unopened connection with connectionTo and calls open, whose empty return text means success. It
 * then checks the query methods, the error kept in lastError and the open state. Several tests
 * follow failures through: a refused open, a query fault that closes the connection, a damaged
 * file and a blocked child process. A message handler collects log output to check that passwords
 * never appear in it.
 */
#include "ConnectionFactory.h"
#include "ForkFailure.h"
#include "LegacyFixtures.h"
#include "OLEDBConnection.h"
#include "legacy/LegacySource.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Filled by collectMessage while it is installed as the Qt message handler;
// secretsNeverReachTheLog clears it first.
QStringList loggedMessages;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages.append(message);
}

// Sets only name, type and password and does not open; the caller must call open.
std::unique_ptr<OLEDBConnection> connectionTo(const QString &path, const QString &type,
                                              const QString &password = QString())
{
    auto connection = std::make_unique<OLEDBConnection>();
    DatabaseConnectionParam param;
    param.databaseName = path;
    param.type = type;
    param.password = password;
    connection->setParameters(param);
    return connection;
}

} // namespace

class TestOLEDBConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionString_data();
    void connectionString();
    void factoryMakesOleDbForOtherTypes();
    void refusedOpens_data();
    void refusedOpens();
    void readOnlyWorkbookIsRefused();
    void workbookQueries_data();
    void workbookQueries();
    void emptyTableNameReturnsAtOnce();
    void accessDatabaseListsUserTablesOnly();
    void binaryColumnsAreLeftOut();
    void faultClosesTheConnection();
    void damagedAccessFileIsAFault();
    void uncheckedWorkbookIsNotOpened();
    void secretsNeverReachTheLog();
    void reopensAfterClose();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestOLEDBConnection::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString output;
    // The workbooks that later tests read are made once for the whole run; the fixture's output is
    // shown if it fails.
    QVERIFY2(LegacyFixtures::makeWorkbooks(m_dir.path(), &output), qPrintable(output));
}

void TestOLEDBConnection::connectionString_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("imex");
    QTest::addColumn<bool>("integrated");
    QTest::addColumn<QString>("expected");
    const QString xlsx = "C:/a/b.xlsx";
    QTest::newRow("xlsx") << "Microsoft Excel" << xlsx << true << "1" << true
                          << "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:/a/b.xlsx;Extended "
                             "Properties=\"Excel 12.0 Xml;HDR=YES;IMEX=1\"";
    // The extension check is case-sensitive: .xlsx picks the ACE 12.0 provider with Excel 12.0
    // Xml, but .XLSX falls back to JET 4.0 with Excel 8.0. HDR follows header, and IMEX follows
    // the value given to setImex.
    QTest::newRow("XLSX in capitals, no header")
        << "Microsoft Excel"
        << "C:/a/b.XLSX" << false << "0" << true
        << "Provider='Microsoft.JET.OLEDB.4.0';Data Source=C:/a/b.XLSX;Extended "
           "Properties=\"Excel 8.0;HDR=NO;IMEX=0\"";
    QTest::newRow("accdb") << "Microsoft Access"
                           << "C:/a/b.accdb" << true << "1" << true
                           << "Provider='Microsoft.ACE.OLEDB.12.0';Data Source=C:/a/b.accdb;Jet "
                              "OLEDB:Database Password=pw";
    // The same case rule holds for .accdb, and the password goes in as the database password.
    QTest::newRow("ACCDB in capitals") << "Microsoft Access"
                                       << "C:/a/b.ACCDB" << true << "1" << true
                                       << "Provider='Microsoft.JET.OLEDB.4.0';Data "
                                          "Source=C:/a/b.ACCDB;Jet OLEDB:Database Password=pw";
    // For SQL Server the path becomes the Initial Catalog and the host comes from hostName;
    // integrated picks SSPI, otherwise the user name and password are written in.
    QTest::newRow("sql server, integrated")
        << "Microsoft SQL Server"
        << "Catalog" << true << "1" << true
        << "Provider=SQLOLEDB;Data Source=host;Initial Catalog=Catalog;Integrated Security=SSPI;";
    QTest::newRow("sql server, user")
        << "Microsoft SQL Server"
        << "Catalog" << true << "1" << false
        << "Provider=SQLOLEDB;Data Source=host;Initial Catalog=Catalog;User ID=sa;Password=pw;";
    // An unsupported type or an empty path yields an empty string.
    QTest::newRow("other type") << "Paradox" << xlsx << true << "1" << true << "";
    QTest::newRow("empty path") << "Microsoft Access"
                                << "" << true << "1" << true << "";
}

void TestOLEDBConnection::connectionString()
{
    QFETCH(QString, type);
    QFETCH(QString, path);
    QFETCH(bool, header);
    QFETCH(QString, imex);
    QFETCH(bool, integrated);
    QFETCH(QString, expected);
    OLEDBConnection connection;
    DatabaseConnectionParam param;
    param.type = type;
    param.password = "pw";
    param.userName = "sa";
    param.hostName = "host";
    param.integratedSecurity = integrated;
    connection.setParameters(param);
    connection.setImex(imex);
    QCOMPARE(connection.connectionString(path, header), expected);
}

void TestOLEDBConnection::factoryMakesOleDbForOtherTypes()
{
    // Any type other than SQLite3 is expected to come back as an OLEDBConnection, unopened, with
    // IMEX 1 and an ADO connection already in place.
    std::unique_ptr<DatabaseConnection> excel(createDatabaseConnection("Microsoft Excel"));
    std::unique_ptr<DatabaseConnection> sqlite(createDatabaseConnection("SQLite3"));
    auto *oledb = qobject_cast<OLEDBConnection *>(excel.get());
    QVERIFY(oledb);
    QVERIFY(!qobject_cast<OLEDBConnection *>(sqlite.get()));
    QCOMPARE(oledb->imex(), QString("1"));
    QVERIFY(oledb->adoConnection());
    QVERIFY(!oledb->isOpen());
}

void TestOLEDBConnection::refusedOpens_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "Microsoft Excel"
                                  << "missing.xlsx"
                                  << "Cannot Open Database File\nThe file does not exist.";
    QTest::newRow("sql server") << "Microsoft SQL Server"
                                << "Catalog"
                                << "Microsoft SQL Server databases are not supported on this "
                                   "system.";
    QTest::newRow("unknown type") << "Paradox"
                                  << "plain.xlsx"
                                  << "The database type \"Paradox\" is not supported.";
}

void TestOLEDBConnection::refusedOpens()
{
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(QString, message);
    auto connection = connectionTo(path(file), type);
    QCOMPARE(connection->open(), message);
    QCOMPARE(connection->lastError(), message);
    QVERIFY(!connection->isOpen());
    // No row may create missing.xlsx as a side effect of the refused open.
    QVERIFY(!QFile::exists(path("missing.xlsx")));
}

void TestOLEDBConnection::readOnlyWorkbookIsRefused()
{
    const QString file = path("readonly.xlsx");
    QFile::copy(path("plain.xlsx"), file);
    // Read permission only, for everyone, triggers the refusal that asks to close the file or
    // clear read-only.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    auto connection = connectionTo(file, "Microsoft Excel");
    QCOMPARE(connection->open(),
             QString("Cannot Open Database File\nPlease Close Database File and Retry,\nor "
                     "change the database file property to not read-only."));
    QVERIFY(!connection->isOpen());
}

void TestOLEDBConnection::workbookQueries_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "plain.xlsx";
    QTest::newRow("xls") << "plain.xls";
}

void TestOLEDBConnection::workbookQueries()
{
    QFETCH(QString, file);
    auto connection = connectionTo(path(file), "Microsoft Excel");
    QCOMPARE(connection->open(), QString());
    QVERIFY(connection->isOpen());
    // Sheet names keep their $ and any leading space, in workbook order.
    QCOMPARE(connection->tables(), QStringList({"Data$", " Second$", "Empty$"}));
    QCOMPARE(connection->columns("Data$"),
             QStringList({"name", "amount", "when", "flag", "F5", "extra"}));
    QCOMPARE(connection->rowCount("Data$"), 5);
    // valueCount on an unknown column still returns the row count, 5.
    QCOMPARE(connection->valueCount("Data$", "no such column"), 5);
    QCOMPARE(connection->columnValues("Data$", "name"),
             QStringList({"Alpha", "贝塔 客户", "", "  spaced  ", ""}));
    QCOMPARE(connection->readColumn("Data$", "amount", 2), QStringList({"3", "3.5"}));
    // A column the sheet does not have: an error, and the connection stays usable.
    QVERIFY(connection->columnValues("Data$", "nope").isEmpty());
    QVERIFY(!connection->lastError().isEmpty());
    QVERIFY(connection->isOpen());
    // A missing sheet returns 0 and names the sheet in lastError.
    QCOMPARE(connection->rowCount("Missing$"), 0);
    QVERIFY(connection->lastError().contains("Missing$"));
    // Date cells come back as yyyy-MM-dd hh:mm:ss text, and a successful call clears the earlier
    // error.
    QCOMPARE(connection->columnValues("Data$", "when").at(1), QString("2024-03-05 10:20:30"));
    QVERIFY(connection->lastError().isEmpty());
    connection->close();
    QVERIFY(!connection->isOpen());
    // After close, every query returns an empty result instead of failing.
    QVERIFY(connection->tables().isEmpty());
    QCOMPARE(connection->rowCount("Data$"), 0);
}

void TestOLEDBConnection::emptyTableNameReturnsAtOnce()
{
    auto connection = connectionTo(path("plain.xlsx"), "Microsoft Excel");
    QCOMPARE(connection->open(), QString());
    // This failing call leaves a known error text, which the two empty-name calls must not change;
    // that shows they return before any query.
    connection->rowCount("Missing$");
    const QString before = connection->lastError();
    QVERIFY(connection->columnValues(QString(), "name").isEmpty());
    QVERIFY(connection->columns(QString()).isEmpty());
    QCOMPARE(connection->lastError(), before);
}

void TestOLEDBConnection::accessDatabaseListsUserTablesOnly()
{
    QTemporaryDir folder;
    QString why;
    const QString mdb = LegacyFixtures::fetchMonitorMdb(folder.path(), &why);
    if (mdb.isEmpty()) {
        // Skipped, not failed, when the Access file cannot be fetched.
        QSKIP(qPrintable(why));
    }
    auto connection = connectionTo(mdb, "Microsoft Access", "46930587z");
    QCOMPARE(connection->open(), QString());
    // Only the user table is listed, none of the file's system tables.
    QCOMPARE(connection->tables(), QStringList({"Monitor_Authenticate"}));
    QCOMPARE(connection->columns("Monitor_Authenticate").size(), 12);
    QCOMPARE(connection->columnValues("Monitor_Authenticate", "EMail_Address"),
             QStringList({"nobody@sunnyline.co.za"}));
    QCOMPARE(connection->columnValues("Monitor_Authenticate", "LastVisit"),
             QStringList({"2000-06-17 20:36:24"}));
    QVERIFY(connection->adoConnection()->isOpen());
}

void TestOLEDBConnection::binaryColumnsAreLeftOut()
{
    const QString file = path("old.P17");
    {
        // Builds an SQLite file with the old extension. The named connection is closed inside the
        // block and removed after it, once no QSqlDatabase handle to it is left, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "oldmaker");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE 票据模板表 (名称 TEXT, 图片 BLOB, 宽度 REAL)"));
        QVERIFY(query.exec("INSERT INTO 票据模板表 VALUES ('支票', x'00ff', 210.5)"));
        QVERIFY(query.exec("CREATE VIEW 模板视图 AS SELECT 名称 FROM 票据模板表"));
        db.close();
    }
    QSqlDatabase::removeDatabase("oldmaker");
    auto connection = connectionTo(file, "Microsoft Access", "46930587z");
    QCOMPARE(connection->open(), QString());
    // Views are listed next to tables.
    QCOMPARE(connection->tables(), QStringList({"票据模板表", "模板视图"}));
    // The BLOB column 图片 is left out of columns, yet columnTypes still reports it, as ByteArray at
    // index 1.
    QCOMPARE(connection->columns("票据模板表"), QStringList({"名称", "宽度"}));
    const auto types = connection->columnTypes("票据模板表");
    QCOMPARE(types.at(1).second, QVariant::ByteArray);
    QCOMPARE(connection->columnValues("票据模板表", "宽度"), QStringList({"210.5"}));
}

void TestOLEDBConnection::faultClosesTheConnection()
{
    auto connection = connectionTo(path("broken-xml.xlsx"), "Microsoft Excel");
    QCOMPARE(connection->open(), QString());
    // The critical message logged for the fault is declared expected, so QtTest does not report
    // it.
    QTest::ignoreMessage(QtCriticalMsg, "ADO raise a exception  2");
    QCOMPARE(connection->rowCount("Data$"), 0);
    QCOMPARE(connection->lastError(), QString("Ole db exception fault"));
    // The fault closes the connection and clears its parameters, so later calls return nothing
    // until setParameters and open are called again.
    QVERIFY(!connection->isOpen());
    QVERIFY(connection->parameters().type.isEmpty());
    QVERIFY(connection->tables().isEmpty());
    QVERIFY(connection->columnValues("Data$", "name").isEmpty());
}

// One changed byte of a real Access file makes the Access library loop in its catalogue
// while its memory grows; the open must end with the fault text all the same.
void TestOLEDBConnection::damagedAccessFileIsAFault()
{
    QTemporaryDir folder;
    QString why;
    const QString mdb = LegacyFixtures::fetchMonitorMdb(folder.path(), &why);
    if (mdb.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    const QString damaged = folder.filePath("damaged.mdb");
    QVERIFY(QFile::copy(mdb, damaged));
    QFile file(damaged);
    // One byte of the copy is overwritten at a fixed offset; the fetched original is left intact.
    QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(108849) && file.putChar('\x01'));
    file.close();
    // The copy keeps the fetched file's permissions, so owner write permission is added before the
    // open.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::WriteOwner));
    auto connection = connectionTo(damaged, "Microsoft Access");
    QTest::ignoreMessage(QtCriticalMsg, "ADODB.Connection.open raise a exception!");
    QCOMPARE(connection->open(), QString("Ole db exception fault"));
    QVERIFY(!connection->isOpen());
}

// A workbook that no child process could try first is never opened untried: the open is
// refused, saying why, and succeeds once processes can be made again.
void TestOLEDBConnection::uncheckedWorkbookIsNotOpened()
{
    auto connection = connectionTo(path("plain.xls"), "Microsoft Excel");
    {
        // While forks exists, process creation fails; the refusal must carry the EAGAIN error text
        // and the connection must stay closed.
        const ForkFailure forks(ForkFailure::always);
        const QString refusal = connection->open();
        QVERIFY2(refusal.contains(qt_error_string(EAGAIN)), qPrintable(refusal));
        QVERIFY(!connection->isOpen());
    }
    // Once forks is destroyed at the end of the block, the same connection opens.
    QCOMPARE(connection->open(), QString());
    QVERIFY(connection->isOpen());
}

void TestOLEDBConnection::secretsNeverReachTheLog()
{
    const QString secret = "Pa55-word-never-logged";
    loggedMessages.clear();
    // The previous handler is kept so it can be put back before the checks, and QtTest's own
    // output goes where it normally goes.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    {
        // The broken workbook logs a query fault, and the workbook opened with the Access type
        // logs an open fault; both connections carry the password.
        auto connection = connectionTo(path("broken-xml.xlsx"), "Microsoft Excel", secret);
        connection->open();
        connection->columnValues("Data$", "name");
        auto access = connectionTo(path("bad-workbook.xlsx"), "Microsoft Access", secret);
        access->open();
    }
    qInstallMessageHandler(previous);
    // The log must not be empty, or the loop below would check nothing. No message may hold the
    // password or the Data Source part of a connection string.
    QVERIFY(!loggedMessages.isEmpty());
    for (const QString &message : qAsConst(loggedMessages)) {
        QVERIFY2(!message.contains(secret) && !message.contains("Data Source"),
                 qPrintable(message));
    }
}

void TestOLEDBConnection::reopensAfterClose()
{
    auto connection = connectionTo(path("plain.xlsx"), "Microsoft Excel");
    QCOMPARE(connection->open(), QString());
    // Saved before close, because close clears the parameters.
    const DatabaseConnectionParam param = connection->parameters();
    connection->close();
    QVERIFY(!connection->isOpen());
    QVERIFY(connection->parameters().databaseName.isEmpty());
    // The source object survives a close, so the same connection can serve again.
    connection->setParameters(param);
    QCOMPARE(connection->open(), QString());
    QCOMPARE(connection->rowCount("Data$"), 5);
}

QTEST_MAIN(TestOLEDBConnection)
#include "tst_oledbconnection.moc"
