/*
 * Tests the file and table helpers used around the import, on plain files in a temporary folder
 * and on one SQLite database opened through QTConnection. The file tests pin down what counts as
 * success: an absent file is no failure, a rename never overwrites, and a failed replace leaves
 * both files as they were.
 */
#include "DatabaseConnectionParam.h"
#include "DatabaseFileHelpers.h"
#include "QTConnection.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class tst_OldImportFiles : public QObject
{
    Q_OBJECT

private:
    // Every file of every test lives here, and the folder is removed with its contents when the
    // test object is destroyed.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // True only if the file opened and every byte was written.
    static bool write(const QString &file, const QByteArray &content)
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
    }

    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private slots:
    void missingFilesAreNoFailure()
    {
        QVERIFY(removeFileIfExists(path("none")));
        QVERIFY(renameFileIfExists(path("none"), path("other")));
        QVERIFY(!QFile::exists(path("other")));
    }

    void removeAndRename()
    {
        QVERIFY(write(path("a"), "A"));
        QVERIFY(write(path("b"), "B"));
        // The rename refuses an existing target and leaves its content alone; once the target is
        // removed, the same rename succeeds.
        QVERIFY(!renameFileIfExists(path("a"), path("b")));
        QCOMPARE(read(path("b")), QByteArray("B"));
        QVERIFY(removeFileIfExists(path("b")));
        QVERIFY(renameFileIfExists(path("a"), path("b")));
        QCOMPARE(read(path("b")), QByteArray("A"));
    }

    void replaceTakesThePlaceOfTheTarget()
    {
        QVERIFY(write(path("new"), "new"));
        QVERIFY(write(path("main"), "old"));
        QVERIFY(replaceFile(path("new"), path("main")));
        QCOMPARE(read(path("main")), QByteArray("new"));
        QVERIFY(!QFile::exists(path("new")));
    }

    void failedReplaceKeepsTheTarget()
    {
        QVERIFY(write(path("kept"), "old"));
        QVERIFY(!replaceFile(path("missing"), path("kept")));
        QVERIFY(QDir().mkpath(path("folder/inner")));
        QVERIFY(write(path("file"), "x"));
        // A non-empty folder as target makes the replace fail, and the source file stays in place.
        QVERIFY(!replaceFile(path("file"), path("folder")));
        QCOMPARE(read(path("kept")), QByteArray("old"));
        QCOMPARE(read(path("file")), QByteArray("x"));
    }

    void groups()
    {
        QCOMPARE(tableNamesOfGroup(1),
                 QStringList({"FolderOrder", "TicketsTemplate", "TicketsDetail"}));
        QCOMPARE(tableNamesOfGroup(2), QStringList({"InfoSort", "InfoSummary"}));
        QVERIFY(tableNamesOfGroup(0).isEmpty());
    }

    void dropsEveryTable()
    {
        QTConnection connection;
        DatabaseConnectionParam param;
        param.databaseName = path("drop.db");
        param.type = QStringLiteral("SQLite3");
        connection.setParameters(param);
        QVERIFY(connection.open().isEmpty());
        QSqlQuery query(connection.database());
        QVERIFY(query.exec("CREATE TABLE \"odd \"\"name\" (id INTEGER PRIMARY KEY AUTOINCREMENT)"));
        QVERIFY(query.exec("INSERT INTO \"odd \"\"name\" DEFAULT VALUES"));
        QVERIFY(query.exec("CREATE TABLE Second (x TEXT)"));
        QVERIFY(dropAllTables(connection));
        // sqlite_sequence is made by the AUTOINCREMENT table and SQLite does not allow it to be
        // dropped, so it is the only table left. The name with a space and a doubled quote tests
        // quoting.
        QCOMPARE(connection.database().tables(), QStringList({"sqlite_sequence"}));
    }
};

QTEST_GUILESS_MAIN(tst_OldImportFiles)
#include "tst_oldimportfiles.moc"
