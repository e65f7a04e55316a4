#ifndef OLDDATABASEIMPORTER_H
#define OLDDATABASEIMPORTER_H

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <atomic>
#include <memory>

class OLEDBConnection;
class QTConnection;

// Builds a new database "SWDB_TMP.ac1" in the application folder from an older
// version's database file, table by table, and puts it in the place of the
// main database "GGJQ.cr2" once every table has arrived. Made, run once and
// deleted on the import task's thread; that thread opens its own two
// connections. The main connection is closed, and after a failure reopened,
// on the thread that owns it, which must keep its event loop running meanwhile
// (the wait dialog does).
class OldDatabaseImporter
{
public:
    explicit OldDatabaseImporter(const int &mode);
    ~OldDatabaseImporter();
    OldDatabaseImporter(const OldDatabaseImporter &) = delete;
    OldDatabaseImporter &operator=(const OldDatabaseImporter &) = delete;

    // The number of tables, the task's total.
    int tableCount() const;
    // The number of tables done; safe to read from another thread while the
    // importer lives.
    std::atomic<int> *progressCounter();
    // The new name of the table being worked on.
    QString currentTable() const;

    // True only when the new database has replaced "GGJQ.cr2". After a
    // failure "GGJQ.cr2" is unchanged and, when it was open, open again.
    bool run(const QString &oldFilePath);
    bool open(const QString &oldFilePath);
    bool importTables();
    void closeConnections();
    bool replaceMainDatabase();

private:
    void buildTablePairs();
    void setCurrentTable(const QString &table);
    bool importTable(const QString &table);
    template <typename Dao> bool prepared(Dao &dao);
    bool copyRows() const;
    bool isCompleteDatabase(const QString &path) const;

    // (new table, old table) in import order.
    QList<QPair<QString, QString>> m_tablePairs;
    mutable QMutex m_currentTableLock;
    QString m_currentTable;
    std::atomic<int> m_count{0};
    int m_mode;
    std::unique_ptr<QTConnection> m_destination;
    std::unique_ptr<OLEDBConnection> m_source;
};

#endif // OLDDATABASEIMPORTER_H
