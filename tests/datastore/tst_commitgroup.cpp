/*
 * Checks CommitGroup, which holds back the commits of several runInTransaction calls on one
 * connection until finish. Each test gets a new temporary file opened twice, as writer and reader.
 * insert runs one transaction on the writer, and rowsSeenOutside counts what the reader sees, that
 * is, what has reached the file. The cases cover the interval between commits, a failed step
 * inside a group, and a commit the database refuses.
 */
#include "CommitGroup.h"
#include "SqlTransaction.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// A group of transactions on one connection, seen from a second connection
// to the same file, as another process would see the disk.
class TestCommitGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldUntilFinished_data();
    void heldUntilFinished();
    void failedStepUndoesOnlyItself();
    void failedCommitIsReported();

private:
    bool insert(int value, bool succeed = true);
    int rowsSeenOutside();

    std::unique_ptr<QTemporaryDir> m_dir;
    QSqlDatabase m_writer;
    QSqlDatabase m_reader;
};

void TestCommitGroup::init()
{
    // init runs before every test, so each one starts with an empty file and new connections under
    // the same two names.
    m_dir = std::make_unique<QTemporaryDir>();
    const QString file = m_dir->filePath("group.db");
    m_writer = QSqlDatabase::addDatabase("QSQLITE", "writer");
    m_writer.setDatabaseName(file);
    m_reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
    m_reader.setDatabaseName(file);
    QVERIFY(m_writer.open() && m_reader.open());
    // Foreign keys are turned on so that the deferred reference from T to Parent is checked at
    // commit, which failedCommitIsReported relies on.
    QVERIFY(execStatements(m_writer, {"PRAGMA foreign_keys = ON",
                                      "CREATE TABLE Parent (id INTEGER PRIMARY KEY)",
                                      "CREATE TABLE T (v INTEGER, p INTEGER REFERENCES Parent(id) "
                                      "DEFERRABLE INITIALLY DEFERRED)"}));
}

void TestCommitGroup::cleanup()
{
    // Both handles are dropped before removeDatabase, which otherwise finds the connection still
    // in use.
    m_writer = QSqlDatabase();
    m_reader = QSqlDatabase();
    QSqlDatabase::removeDatabase("writer");
    QSqlDatabase::removeDatabase("reader");
    m_dir.reset();
}

bool TestCommitGroup::insert(int value, bool succeed)
{
    return runInTransaction(m_writer, [&] {
        // With succeed false the insert still runs, but the step reports failure, so its
        // transaction is undone.
        return execStatement(m_writer, "INSERT INTO T (v) VALUES (?)", {value}) && succeed;
    });
}

int TestCommitGroup::rowsSeenOutside()
{
    QSqlQuery query(m_reader);
    // -1 when the count query fails, kept apart from a real count of zero.
    return query.exec("SELECT COUNT(*) FROM T") && query.next() ? query.value(0).toInt() : -1;
}

void TestCommitGroup::heldUntilFinished_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("seenBeforeFinish");
    // An hour-long interval means no commit falls inside the test, so the reader sees none of the
    // three rows; with zero every step commits at once and all three are seen.
    QTest::newRow("long interval: one commit at the end") << 3600000 << 0;
    QTest::newRow("no interval: a commit per step") << 0 << 3;
}

void TestCommitGroup::heldUntilFinished()
{
    QFETCH(int, intervalMs);
    QFETCH(int, seenBeforeFinish);
    CommitGroup group(m_writer, intervalMs);
    // While the group exists, openOn finds it for this connection; after finish it gives nullptr.
    QCOMPARE(CommitGroup::openOn(m_writer), &group);
    QVERIFY(insert(1) && insert(2) && insert(3));
    QCOMPARE(rowsSeenOutside(), seenBeforeFinish);
    QVERIFY(group.finish());
    QCOMPARE(rowsSeenOutside(), 3);
    QCOMPARE(CommitGroup::openOn(m_writer), nullptr);
    // After the group, each transaction commits on its own again.
    QVERIFY(insert(4));
    QCOMPARE(rowsSeenOutside(), 4);
}

void TestCommitGroup::failedStepUndoesOnlyItself()
{
    CommitGroup group(m_writer, 3600000);
    QVERIFY(insert(1));
    QVERIFY(!insert(2, false));
    QVERIFY(insert(3));
    QVERIFY(group.finish());
    QSqlQuery query(m_reader);
    QVERIFY(query.exec("SELECT v FROM T ORDER BY v"));
    QList<int> values;
    while (query.next())
        values << query.value(0).toInt();
    // Only the failed second step was undone; rows 1 and 3 were kept and committed by finish.
    QCOMPARE(values, QList<int>({1, 3}));
}

// A commit the database refuses (here a deferred reference that is checked
// only at commit) loses what the group held, and finish says so.
void TestCommitGroup::failedCommitIsReported()
{
    {
        // The group lives in its own block, so it is destroyed before the reader counts the rows.
        CommitGroup group(m_writer, 3600000);
        QVERIFY(insert(1));
        QVERIFY(runInTransaction(m_writer, [&] {
            // No Parent row has id 99, yet the step succeeds because the check is deferred; the
            // failure comes at the commit inside finish.
            return execStatement(m_writer, "INSERT INTO T (v, p) VALUES (2, 99)");
        }));
        QVERIFY(!group.finish());
    }
    // The refused commit took row 1 with it, so nothing is on disk; the next insert then commits
    // on its own.
    QCOMPARE(rowsSeenOutside(), 0);
    QVERIFY(insert(5));
    QCOMPARE(rowsSeenOutside(), 1);
}

QTEST_GUILESS_MAIN(TestCommitGroup)
#include "tst_commitgroup.moc"
