/*
 * Tests FolderOrderFacade and FolderOrderDAO on the FolderOrder table, where each row pairs a tab
 * position (OrderOfFolder) with a folder name. init() opens a fresh DataStoreFixture and creates a
 * facade, and cleanup() frees the facade before the store. rows() reads the table back in id
 * order. failWritesOf() adds triggers that abort any insert or update touching one folder name, so
 * multi-row operations can be made to fail part way and then checked to have left the table
 * unchanged.
 */
#include "DAOFactory.h"
#include "DataStoreFixture.h"
#include "FolderOrderDAO.h"
#include "FolderOrderFacade.h"
#include "MainDatabase.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// Every row as "position:name", in id order.
QStringList rows()
{
    QStringList result;
    QSqlQuery query(mainConnection.database());
    // Ordered by id, which is insertion order, so the position values show how an operation moved
    // each folder.
    query.exec("SELECT OrderOfFolder, FolderName FROM FolderOrder ORDER BY id");
    while (query.next())
        result << query.value(0).toString() + ':' + query.value(1).toString();
    return result;
}

// A trigger that makes every write of the named folder fail, to see a
// multi-row operation fail half way.
void failWritesOf(const QString &folderName)
{
    QSqlQuery query(mainConnection.database());
    // %1 becomes OLD for the update trigger and NEW for the insert trigger, so an update fails on
    // a row already holding the name, and an insert fails on a row being given it.
    const QString body = QStringLiteral(" ON FolderOrder WHEN %1.FolderName = '%2' BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END");
    QVERIFY(query.exec("CREATE TRIGGER refuseUpdate BEFORE UPDATE" + body.arg("OLD", folderName)));
    QVERIFY(query.exec("CREATE TRIGGER refuseInsert BEFORE INSERT" + body.arg("NEW", folderName)));
}

} // namespace

class TestFolderOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createTableTwice();
    void emptyTable();
    void namesInTabOrder();
    void lookups();
    void swap();
    void swapFailureLeavesOrder();
    void reorder();
    void reorderFailureLeavesOrder();
    void rename();
    void clearAndReplace();
    void replaceFailureLeavesList();
    void twoFacadesAtOnce();

private:
    void add(int order, const QString &name);

    QScopedPointer<DataStoreFixture> m_store;
    QScopedPointer<FolderOrderFacade> m_facade;
};

void TestFolderOrder::init()
{
    m_store.reset(new DataStoreFixture);
    QVERIFY(m_store->opened);
    m_facade.reset(createFolderOrderFacade());
}

void TestFolderOrder::cleanup()
{
    // The facade is released before the database it works on.
    m_facade.reset();
    m_store.reset();
}

void TestFolderOrder::add(int order, const QString &name)
{
    FolderOrder folder;
    folder.setOrderOfFolder(order);
    folder.setFolderName(name);
    QVERIFY(m_facade->addFolder(folder, "GGJQ.cr2"));
}

void TestFolderOrder::createTableTwice()
{
    add(0, "A");
    QSqlQuery query(mainConnection.database());
    QVERIFY(query.exec("SELECT sql FROM sqlite_master WHERE name = 'FolderOrder'"));
    QVERIFY(query.next());
    // The schema text SQLite stored, compared exactly.
    QCOMPARE(query.value(0).toString(),
             QStringLiteral("CREATE TABLE FolderOrder ( id INTEGER PRIMARY KEY "
                            "AUTOINCREMENT,OrderOfFolder INTEGER,FolderName TEXT )"));
    // A second createTable fails and leaves the existing row alone.
    QVERIFY(!FolderOrderDAO().createTable("GGJQ.cr2"));
    QCOMPARE(rows(), QStringList{"0:A"});
}

void TestFolderOrder::emptyTable()
{
    QCOMPARE(m_facade->folderNames(), QStringList());
    QCOMPARE(m_facade->folderCount(), 0);
    // An empty reorder list succeeds.
    QVERIFY(m_facade->reorderFolders({}));
    QVERIFY(!FolderOrderDAO().importFromOldDatabase());
}

void TestFolderOrder::namesInTabOrder()
{
    add(2, "C");
    add(0, "A");
    add(1, "B");
    // Names come back sorted by position, not by insertion: adding C, A, B gives A, B, C.
    QCOMPARE(m_facade->folderNames(), (QStringList{"A", "B", "C"}));
    QCOMPARE(m_facade->folderCount(), 3);
}

void TestFolderOrder::lookups()
{
    add(0, "银行");
    const FolderOrder byName = m_facade->folderByName("银行");
    QCOMPARE(byName.orderOfFolder(), 0);
    QCOMPARE(byName.folderName(), QStringLiteral("银行"));
    // The lookup does not carry the row id, which stays -1.
    QCOMPARE(byName.id(), -1);
    QCOMPARE(m_facade->folderByOrder(0).folderName(), QStringLiteral("银行"));
    const FolderOrder missing = m_facade->folderByName("nowhere");
    // A name or position that is not found gives a folder with position -1 and an empty name.
    QCOMPARE(missing.orderOfFolder(), -1);
    QCOMPARE(missing.folderName(), QString());
    QCOMPARE(m_facade->folderByOrder(7).orderOfFolder(), -1);
}

void TestFolderOrder::swap()
{
    add(0, "A");
    add(1, "B");
    add(2, "C");
    // Positions 0 and 2 are swapped through spare position 5, which is free again afterwards.
    QVERIFY(m_facade->swapFolderOrder(0, 2, 5));
    QCOMPARE(rows(), (QStringList{"2:A", "1:B", "0:C"}));
    QCOMPARE(m_facade->folderByOrder(5).orderOfFolder(), -1);
}

void TestFolderOrder::swapFailureLeavesOrder()
{
    add(0, "A");
    add(1, "B");
    add(2, "C");
    failWritesOf("A"); // the second of the three moves fails
    // The first move has already run inside the operation, yet A, B and C keep 0, 1 and 2, so that
    // move is undone.
    QVERIFY(!m_facade->swapFolderOrder(0, 2, 5));
    QCOMPARE(rows(), (QStringList{"0:A", "1:B", "2:C"}));
}

void TestFolderOrder::reorder()
{
    add(0, "A");
    add(1, "B");
    add(2, "C");
    // Each listed name takes its index as its position, so B gets 0 and A gets 1; the unknown name
    // is skipped and C keeps 2.
    QVERIFY(m_facade->reorderFolders({"B", "A", "unknown"}));
    QCOMPARE(rows(), (QStringList{"1:A", "0:B", "2:C"}));
}

void TestFolderOrder::reorderFailureLeavesOrder()
{
    add(0, "A");
    add(1, "B");
    failWritesOf("A");
    // B's update may already be done when A's update fails, yet both keep their old positions.
    QVERIFY(!m_facade->reorderFolders({"B", "A"}));
    QCOMPARE(rows(), (QStringList{"0:A", "1:B"}));
}

void TestFolderOrder::rename()
{
    add(0, "A");
    add(1, "B");
    FolderOrder folder;
    folder.setOrderOfFolder(1);
    folder.setFolderName("收据");
    // renameFolder finds the row by position, so position 1 gets the new name; position 9 has no
    // row, still returns true and changes nothing.
    QVERIFY(m_facade->renameFolder(folder));
    folder.setOrderOfFolder(9);
    folder.setFolderName("nobody");
    QVERIFY(m_facade->renameFolder(folder));
    QCOMPARE(rows(), (QStringList{"0:A", "1:收据"}));
}

void TestFolderOrder::clearAndReplace()
{
    add(0, "A");
    add(1, "B");
    add(2, "C");
    // The list is replaced by the given names at positions 0 and 1, in order.
    QVERIFY(m_facade->replaceFolders({"A", "C"}));
    QCOMPARE(rows(), (QStringList{"0:A", "1:C"}));
    QVERIFY(m_facade->clearFolders());
    QCOMPARE(m_facade->folderCount(), 0);
}

void TestFolderOrder::replaceFailureLeavesList()
{
    add(0, "A");
    add(1, "B");
    failWritesOf("X");
    // Inserting X fails, and the rows a replace would have removed are all still there.
    QVERIFY(!m_facade->replaceFolders({"B", "X"}));
    QCOMPARE(rows(), (QStringList{"0:A", "1:B"}));
}

void TestFolderOrder::twoFacadesAtOnce()
{
    QScopedPointer<FolderOrderFacade> other(createFolderOrderFacade());
    add(0, "A");
    FolderOrder folder;
    folder.setOrderOfFolder(1);
    folder.setFolderName("B");
    QVERIFY(other->addFolder(folder, "GGJQ.cr2"));
    // Each facade reads the row the other one added.
    QCOMPARE(m_facade->folderNames(), (QStringList{"A", "B"}));
    QCOMPARE(other->folderNames(), (QStringList{"A", "B"}));
}

QTEST_GUILESS_MAIN(TestFolderOrder)
#include "tst_folderorder.moc"
