#ifndef COMMITGROUP_H
#define COMMITGROUP_H

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <functional>

// Gathers the transactions run on one connection into fewer commits. While a
// group is open, each runInTransaction on its connection runs as a savepoint
// (still all or nothing) inside the group's own transaction, which commits
// once the interval has passed since it began, and when the group finishes.
// Every commit costs the disk a few flushes, so a long run of small writes
// (the print records of a batch) spends most of its time in them. Writes the
// group holds are lost if the program dies before its next commit: at most
// one interval's worth. Groups are opened on the thread that owns the
// connection and do not nest.
class CommitGroup
{
public:
    explicit CommitGroup(const QSqlDatabase &database, int intervalMs = 250);
    ~CommitGroup();
    CommitGroup(const CommitGroup &) = delete;
    CommitGroup &operator=(const CommitGroup &) = delete;

    // Commits what the group holds and closes it; false when a commit of the
    // group failed (then the writes of that commit are lost, though each had
    // reported success).
    bool finish();

    // The open group of that database's connection, or none.
    static CommitGroup *openOn(const QSqlDatabase &database);
    // One transaction's step inside the group: true once its savepoint was
    // released and, where the interval has passed, the group committed.
    bool runStep(const std::function<bool()> &step);

private:
    bool commitHeld();

    QSqlDatabase m_database;
    int m_intervalMs;
    QElapsedTimer m_age;
    bool m_holding = false;
    bool m_lost = false;
    bool m_finished = false;
};

#endif // COMMITGROUP_H
