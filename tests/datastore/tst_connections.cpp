/*
 * Tests connection objects and how a DAO picks its database. initTestCase opens the main database
 * in a temporary application folder and adds a MainOnly table to mark it. Most other tests open
 * their own SQLite files in the same folder through QTConnection and check connection names,
 * parameters, opening and closing, and the registration in QSqlDatabase. The last two groups check
 * which database a DAO hands out for a given name and the query text buildAdoSql builds.
 */
#include "ConnectionFactory.h"
#include "DAOProtocol.h"
#include "MainDatabase.h"
#include "QTConnection.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The smallest concrete DAOProtocol: both overrides do nothing and return false, so only the
// inherited database lookup is exercised.
class PlainDAO : public DAOProtocol
{
public:
    bool importFromOldDatabase() override { return false; }
    bool createTable(const QString &) override { return false; }
};

DatabaseConnectionParam sqliteParam(const QString &path)
{
    // Only type and databaseName are set; every other parameter keeps its default.
    DatabaseConnectionParam param;
    param.type = QStringLiteral("SQLite3");
    param.databaseName = path;
    return param;
}

int tableCount(const QSqlDatabase &db)
{
    return db.tables().size();
}

} // namespace

class TestConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factoryByType_data();
    void factoryByType();
    void openCloseAndParameters();
    void failedOpenReportsText();
    void simultaneousConnectionsStayApart();
    void reopenTakesNewParameters();
    void destroyedConnectionIsRemoved();
    void databaseByName_data();
    void databaseByName();
    void buildAdoSql_data();
    void buildAdoSql();

private:
    QTemporaryDir m_dir;
};

void TestConnections::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // appDirPath must be set before openMainDatabase, which creates GGJQ.cr2 in that folder, as
    // the next check shows.
    appDirPath = m_dir.path();
    QCOMPARE(openMainDatabase(), QString());
    QVERIFY(QFile::exists(m_dir.filePath("GGJQ.cr2")));
    // MainOnly exists only in the main database, so databaseByName can tell which database it was
    // handed.
    QVERIFY(QSqlQuery(mainConnection.database()).exec("CREATE TABLE MainOnly (x)"));
}

void TestConnections::cleanupTestCase()
{
    closeMainDatabase();
    QVERIFY(!mainConnection.isOpen());
}

void TestConnections::factoryByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("isQt");
    QTest::newRow("MySQL") << "MySQL" << true;
    QTest::newRow("ODBC") << "ODBC" << true;
    QTest::newRow("SQLite3") << "SQLite3" << true;
    // The type is matched exactly: another case, an empty text or an unknown name gives no
    // QTConnection.
    QTest::newRow("lower case") << "sqlite3" << false;
    QTest::newRow("upper case") << "SQLITE3" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("Access") << "Microsoft Access" << false;
}

void TestConnections::factoryByType()
{
    QFETCH(QString, type);
    QFETCH(bool, isQt);
    std::unique_ptr<DatabaseConnection> connection(createDatabaseConnection(type));
    QCOMPARE(qobject_cast<QTConnection *>(connection.get()) != nullptr, isQt);
    // The factory may give no object at all; one it does give has no parent and is not open yet.
    if (connection) {
        QVERIFY(!connection->parent());
        QVERIFY(!connection->isOpen());
    }
}

void TestConnections::openCloseAndParameters()
{
    QTConnection connection;
    QVERIFY(!connection.isOpen());
    DatabaseConnectionParam param = sqliteParam(m_dir.filePath("a.sqlite"));
    param.userName = QStringLiteral("u");
    param.reservedText = QStringLiteral("r");
    connection.setParameters(param);
    QCOMPARE(connection.open(), QString());
    QVERIFY(connection.isOpen());
    // Opening SQLite sets a busy timeout of 3000 ms, so the connection waits on a locked file
    // instead of failing at once.
    QCOMPARE(connection.database().connectOptions(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    QCOMPARE(connection.database().driverName(), QStringLiteral("QSQLITE"));

    param.hostName = QStringLiteral("h");
    // New parameters on an open connection replace the stored ones without closing it.
    connection.setParameters(param);
    QVERIFY(connection.isOpen());
    QCOMPARE(connection.parameters().hostName, QStringLiteral("h"));
    QCOMPARE(connection.parameters().reservedText, QStringLiteral("r"));

    // An empty new file yields empty lists and a row count of zero, even for a table x that does
    // not exist.
    QCOMPARE(connection.tables(), QStringList());
    QCOMPARE(connection.columns("x"), QStringList());
    QCOMPARE(connection.columnValues("x", "y"), QStringList());
    QCOMPARE(connection.rowCount("x"), 0);

    connection.close();
    QVERIFY(!connection.isOpen());
    QVERIFY(!connection.database().isOpen());
    // close resets the parameters to their defaults: no database name, port -1, integrated
    // security on, no reserved text.
    const DatabaseConnectionParam reset = connection.parameters();
    QCOMPARE(reset.databaseName, QString());
    QCOMPARE(reset.port, -1);
    QCOMPARE(reset.integratedSecurity, true);
    QCOMPARE(reset.reservedText, QString());

    QTConnection neverOpened;
    // Closing a connection that was never opened does nothing and is allowed.
    neverOpened.close();
    QVERIFY(!neverOpened.isOpen());
}

void TestConnections::failedOpenReportsText()
{
    QTConnection unknownType;
    DatabaseConnectionParam param = sqliteParam(m_dir.filePath("b.sqlite"));
    // An unknown type, like a folder that does not exist below, makes open return an error text
    // and leaves the connection closed.
    param.type = QStringLiteral("Paradox");
    unknownType.setParameters(param);
    QVERIFY(!unknownType.open().isEmpty());
    QVERIFY(!unknownType.isOpen());

    QTConnection badPath;
    badPath.setParameters(sqliteParam(m_dir.filePath("missing/dir/c.sqlite")));
    QVERIFY(!badPath.open().isEmpty());
    QVERIFY(!badPath.isOpen());
}

// Connections made one right after the other must not share a database.
void TestConnections::simultaneousConnectionsStayApart()
{
    QTConnection first;
    QTConnection second;
    // Each object gets its own connection name; a shared name would mean one registered database,
    // and the table made in first would appear in second.
    QVERIFY(first.connectionName() != second.connectionName());
    first.setParameters(sqliteParam(m_dir.filePath("first.sqlite")));
    second.setParameters(sqliteParam(m_dir.filePath("second.sqlite")));
    QCOMPARE(first.open(), QString());
    QCOMPARE(second.open(), QString());
    QSqlQuery query(first.database());
    QVERIFY(query.exec("CREATE TABLE OnlyInFirst (x)"));
    QCOMPARE(tableCount(first.database()), 1);
    QCOMPARE(tableCount(second.database()), 0);
}

void TestConnections::reopenTakesNewParameters()
{
    QTConnection connection;
    connection.setParameters(sqliteParam(m_dir.filePath("one.sqlite")));
    QCOMPARE(connection.open(), QString());
    QSqlQuery(connection.database()).exec("CREATE TABLE InOne (x)");
    connection.close();

    connection.setParameters(sqliteParam(m_dir.filePath("two.sqlite")));
    QCOMPARE(connection.open(), QString());
    // After close, open uses the parameters set since, so two.sqlite starts with no tables.
    QCOMPARE(tableCount(connection.database()), 0);

    // A second object under the same name reuses the registered connection
    // and gives it its own file.
    QTConnection other;
    other.setConnectionName(connection.connectionName());
    other.setParameters(sqliteParam(m_dir.filePath("one.sqlite")));
    QCOMPARE(other.open(), QString());
    QCOMPARE(other.database().databaseName(), m_dir.filePath("one.sqlite"));
    // The table created earlier in one.sqlite is still there, which shows that other really opened
    // that file.
    QCOMPARE(tableCount(other.database()), 1);
}

void TestConnections::destroyedConnectionIsRemoved()
{
    QString name;
    {
        QTConnection connection;
        connection.setParameters(sqliteParam(m_dir.filePath("gone.sqlite")));
        QCOMPARE(connection.open(), QString());
        name = connection.connectionName();
        QVERIFY(QSqlDatabase::contains(name));
    }
    // The destructor removes the registration, so the name is free again.
    QVERIFY(!QSqlDatabase::contains(name));
}

void TestConnections::databaseByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isOwn");
    QTest::newRow("main") << "GGJQ.cr2" << false;
    QTest::newRow("main in capitals") << "GGJQ.CR2" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other") << "whatever" << false;
    // Only these exact names, case included, go to the DAO's own database; every other name, the
    // main file's name among them, goes to the main connection.
    QTest::newRow("import") << "SWDB_TMP.ac1" << true;
    QTest::newRow("ticket file") << "sw" << true;
    QTest::newRow("abk") << "abk" << true;
    QTest::newRow("SW in capitals") << "SW" << false;
}

void TestConnections::databaseByName()
{
    QFETCH(QString, name);
    QFETCH(bool, isOwn);
    QTConnection own;
    PlainDAO dao;
    // Before a database is handed to the DAO, an own name cannot yet yield a valid database.
    QVERIFY(!dao.database(name).isValid() || !isOwn); // no own database yet
    own.setParameters(sqliteParam(m_dir.filePath("own.sqlite")));
    QCOMPARE(own.open(), QString());
    // No ADO connection is given, only the Qt database that the own names should reach.
    dao.setAdoConnectionAndDatabase(nullptr, own.database());
    const QSqlDatabase chosen = dao.database(name);
    QCOMPARE(chosen.connectionName(),
             isOwn ? own.connectionName() : mainConnection.connectionName());
    QCOMPARE(chosen.tables().contains("MainOnly"), !isOwn);
}

void TestConnections::buildAdoSql_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // Kind 0 builds a SELECT with each column name in square brackets, joined by commas, over
    // table T.
    QTest::newRow("one column") << 0 << QStringList{"A"} << ""
                                << ""
                                << "SELECT [A] FROM [T] ";
    QTest::newRow("two columns") << 0 << QStringList{"A", "B"} << ""
                                 << ""
                                 << "SELECT [A],[B] FROM [T] ";
    QTest::newRow("no column") << 0 << QStringList() << ""
                               << ""
                               << "SELECT  FROM [T] ";
    // A condition adds " WHERE  [K] = '7'" with the value in single quotes; for O'Brien the quote
    // is doubled, and a "]" in a name is doubled the same way.
    QTest::newRow("condition") << 0 << QStringList{"A"} << "K"
                               << "7"
                               << "SELECT [A] FROM [T]  WHERE  [K] = '7'";
    QTest::newRow("quote in value") << 0 << QStringList{"A"} << "K"
                                    << "O'Brien"
                                    << "SELECT [A] FROM [T]  WHERE  [K] = 'O''Brien'";
    QTest::newRow("bracket in name") << 0 << QStringList{"a]b"} << ""
                                     << ""
                                     << "SELECT [a]]b] FROM [T] ";
    // Any kind other than 0 gives an empty text here.
    QTest::newRow("other kind") << 1 << QStringList{"A"} << "K"
                                << "7"
                                << "";
}

void TestConnections::buildAdoSql()
{
    QFETCH(int, kind);
    QFETCH(QStringList, columns);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QHash<QString, QVariant> conditions;
    // An empty key means no condition at all.
    if (!key.isEmpty())
        conditions.insert(key, value);
    QCOMPARE(DAOProtocol::buildAdoSql(kind, "T", columns, conditions), expected);
}

QTEST_MAIN(TestConnections)
#include "tst_connections.moc"
