/*
 * Tests SystemLoginDAO and SystemLoginFacade against the main database that DataStoreFixture
 * opens. init makes a fresh store for each test and inserts user admin with the hashed password
 * "517"; cleanup destroys that store. The tests read SystemLogin straight through mainConnection
 * to check what the DAO and facade actually stored, including after failed calls.
 */
#include "DAOFactory.h"
#include "DataStoreFixture.h"
#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "SystemLoginDAO.h"
#include "SystemLoginFacade.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// Returns a null string when the query fails or the user has no row.
QString storedHash(const QString &userName)
{
    QSqlQuery query(mainConnection.database());
    query.prepare("SELECT user_password FROM SystemLogin WHERE user_name = ?");
    query.addBindValue(userName);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createTableText();
    void checkLogin_data();
    void checkLogin();
    void duplicateUserRejected();
    void insertIntoOwnDatabase();
    void findAndListNames();
    void changePassword();
    void changePasswordOfUnknownUser();
    void changePasswordFailsWithoutTable();
    void nothingImported();

private:
    QScopedPointer<DataStoreFixture> m_store;
    // Built once with the test object and used by every test after init has opened a new store.
    SystemLoginDAO m_dao;
};

void TestLogin::init()
{
    m_store.reset(new DataStoreFixture);
    QVERIFY(m_store->opened);
    QVERIFY(m_dao.insertUser("admin", hashPassword("517"), "GGJQ.cr2"));
}

void TestLogin::cleanup()
{
    m_store.reset();
}

void TestLogin::createTableText()
{
    QSqlQuery query(mainConnection.database());
    QVERIFY(query.exec("SELECT sql FROM sqlite_master WHERE name = 'SystemLogin'"));
    QVERIFY(query.next());
    // SQLite stores the leading "create table" in capitals, the rest as written.
    QCOMPARE(query.value(0).toString(),
             QStringLiteral("CREATE TABLE SystemLogin (id integer primary key autoincrement,"
                            "user_name varchar(15)  NOT NULL UNIQUE,user_password varchar(15))"));
    // A second createTable on an existing table returns false and leaves the admin row in place.
    QVERIFY(!m_dao.createTable("GGJQ.cr2"));
    QCOMPARE(m_dao.userNames(), QStringList{"admin"});
}

void TestLogin::checkLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expectedUser");
    QTest::newRow("right") << "admin"
                           << "517"
                           << "admin";
    QTest::newRow("wrong password") << "admin"
                                    << "518"
                                    << "";
    QTest::newRow("unknown user") << "guest"
                                  << "517"
                                  << "";
    // User names are matched with case, so "Admin" does not log in.
    QTest::newRow("user name case") << "Admin"
                                    << "517"
                                    << "";
}

void TestLogin::checkLogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expectedUser);
    QScopedPointer<SystemLoginFacade> facade(createSystemLoginFacade());
    const SystemLogin login = facade->checkLogin(user, hashPassword(password));
    QCOMPARE(login.userName(), expectedUser);
    // A failed login returns an empty user name and a null password.
    QCOMPARE(login.password(), expectedUser.isEmpty() ? QString() : hashPassword(password));
}

void TestLogin::duplicateUserRejected()
{
    // The duplicate insert fails, and the first user's hash is unchanged.
    QVERIFY(!m_dao.insertUser("admin", hashPassword("other"), "GGJQ.cr2"));
    QCOMPARE(storedHash("admin"), hashPassword("517"));
    QCOMPARE(m_dao.userNames(), QStringList{"admin"});
    // The failed insert left no transaction open behind it.
    QVERIFY(m_dao.insertUser("clerk", hashPassword("1"), "GGJQ.cr2"));
}

// The old-database import writes its first user into its own database.
void TestLogin::insertIntoOwnDatabase()
{
    // A separate named connection to a second file, so the DAO can be pointed away from the main
    // database.
    QSqlDatabase own = QSqlDatabase::addDatabase("QSQLITE", "own");
    own.setDatabaseName(m_store->dir.filePath("SWDB_TMP.ac1"));
    QVERIFY(own.open());
    {
        SystemLoginDAO dao;
        dao.setDatabase(own);
        QVERIFY(dao.createTable("SWDB_TMP.ac1"));
        QVERIFY(dao.insertUser("admin", hashPassword("517"), "SWDB_TMP.ac1"));
        QSqlQuery query(own);
        QVERIFY(query.exec("SELECT user_name, user_password FROM SystemLogin"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("admin"));
        // The stored password is the 88-character text from hashPassword, not the plain "517".
        QCOMPARE(query.value(1).toString().size(), 88);
    }
    // The handle is released before removeDatabase, so no connection is left in use; the main
    // store must still hold only admin.
    own = QSqlDatabase();
    QSqlDatabase::removeDatabase("own");
    QCOMPARE(m_dao.userNames(), QStringList{"admin"});
}

void TestLogin::findAndListNames()
{
    QVERIFY(m_dao.insertUser("出纳", hashPassword("x"), "GGJQ.cr2"));
    QScopedPointer<SystemLoginFacade> facade(createSystemLoginFacade());
    QCOMPARE(facade->findUserName("出纳"), QStringLiteral("出纳"));
    QCOMPARE(facade->findUserName("nobody"), QString());
    QCOMPARE(facade->userNames(), (QStringList{"admin", "出纳"}));
    QVERIFY(QSqlQuery(mainConnection.database()).exec("DELETE FROM SystemLogin"));
    // userNames reads the table again on each call, so the delete shows at once.
    QCOMPARE(facade->userNames(), QStringList());
}

void TestLogin::changePassword()
{
    QScopedPointer<SystemLoginFacade> facade(createSystemLoginFacade());
    QVERIFY(facade->changePassword("admin", hashPassword("new one")));
    QCOMPARE(storedHash("admin"), hashPassword("new one"));
    QVERIFY(facade->checkLogin("admin", hashPassword("517")).userName().isEmpty());
    QCOMPARE(facade->checkLogin("admin", hashPassword("new one")).userName(),
             QStringLiteral("admin"));
}

void TestLogin::changePasswordOfUnknownUser()
{
    // Changing the password of an unknown user reports success, yet it adds no user and changes no
    // other row.
    QVERIFY(m_dao.changePassword("guest", hashPassword("x")));
    QCOMPARE(m_dao.userNames(), QStringList{"admin"});
    QCOMPARE(storedHash("admin"), hashPassword("517"));
}

void TestLogin::changePasswordFailsWithoutTable()
{
    QVERIFY(QSqlQuery(mainConnection.database()).exec("DROP TABLE SystemLogin"));
    // Without the table, the update fails and returns false.
    QVERIFY(!m_dao.changePassword("admin", hashPassword("x")));
}

void TestLogin::nothingImported()
{
    // This setup has nothing to import, so the call returns false.
    QVERIFY(!m_dao.importFromOldDatabase());
}

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
