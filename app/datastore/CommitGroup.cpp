/*
 * Keeps, per thread and connection name, the one open CommitGroup, and runs each step given to it
 * as a savepoint inside a transaction the group holds open. runStep begins that transaction on
 * first use and starts the age timer. It commits once the interval has passed. finish, which the
 * destructor also calls, commits the rest and unregisters the group.
 */
#include "CommitGroup.h"

#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QHash>
#include <QSqlError>

namespace {
// Keyed by connection name; each thread has its own connections.
thread_local QHash<QString, CommitGroup *> openGroups;
} // namespace

CommitGroup::CommitGroup(const QSqlDatabase &database, int intervalMs)
    : m_database(database), m_intervalMs(intervalMs)
{
    // A second group on the same connection starts finished, so its destructor neither commits nor
    // removes the first group's entry.
    if (!openGroups.contains(m_database.connectionName()))
        openGroups.insert(m_database.connectionName(), this);
    else
        m_finished = true; // a group is open already: this one holds nothing
}

CommitGroup::~CommitGroup()
{
    finish();
}

bool CommitGroup::finish()
{
    if (m_finished)
        return !m_lost;
    m_finished = true;
    openGroups.remove(m_database.connectionName());
    if (m_holding)
        commitHeld();
    return !m_lost;
}

CommitGroup *CommitGroup::openOn(const QSqlDatabase &database)
{
    return openGroups.value(database.connectionName(), nullptr);
}

bool CommitGroup::runStep(const std::function<bool()> &step)
{
    clearLastFailure();
    if (!m_holding) {
        if (!m_database.transaction()) {
            noteFailedStatement("begin transaction", QStringLiteral("BEGIN"),
                                m_database.lastError());
            return false;
        }
        m_holding = true;
        m_age.start();
    }
    if (!runInSavepoint(m_database, QStringLiteral("grouped_step"), step))
        return false;
    // With 250 ms, a step ending at 100 ms returns true and keeps holding; one ending at 260 ms
    // commits, and its result is the commit's.
    return m_age.elapsed() < m_intervalMs || commitHeld();
}

bool CommitGroup::commitHeld()
{
    m_holding = false;
    if (m_database.commit())
        return true;
    noteFailedStatement("commit", QStringLiteral("COMMIT"), m_database.lastError());
    m_database.rollback();
    m_lost = true;
    return false;
}
