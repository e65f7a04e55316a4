/*
 * Creates any fixed tables the main database lacks and gives it a first login. fixedTables pairs
 * each table name with a closure that builds that table's DAO and calls createTable with the main
 * database's name. ensureMainSchema compares those names, ignoring case, with the tables that
 * mainDatabase() lists and creates only the missing ones. ensureDefaultLogin then counts the
 * SystemLogin rows and inserts the default user only when the count is zero.
 */
#include "MainSchema.h"

#include "AccountSettingDAO.h"
#include "DataStoreHelpers.h"
#include "DataStoreSettings.h"
#include "FolderOrderDAO.h"
#include "InfoSortDAO.h"
#include "InfoSummaryDAO.h"
#include "MainDatabase.h"
#include "SqlTransaction.h"
#include "SystemLoginDAO.h"
#include "SystemVersionDAO.h"
#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

// Computed once, when this file's statics are initialised.
const QString mainDb = mainDatabaseName();

struct FixedTable
{
    QString name;
    std::function<bool()> create;
};

template <typename Dao> std::function<bool()> byDao()
{
    // Each call builds a fresh DAO and creates its table in the main database.
    return [] { return Dao().createTable(mainDb); };
}

// The fixed tables of the main database. Add a table here with its DAO.
std::vector<FixedTable> fixedTables()
{
    return {
        {QStringLiteral("SystemVersion"), byDao<SystemVersionDAO>()},
        {QStringLiteral("SystemLogin"), byDao<SystemLoginDAO>()},
        {QStringLiteral("FolderOrder"), byDao<FolderOrderDAO>()},
        {QStringLiteral("TicketsTemplate"), byDao<TicketsTemplateDAO>()},
        {QStringLiteral("TicketsDetail"), byDao<TicketsDetailDAO>()},
        {QStringLiteral("InfoSummary"), byDao<InfoSummaryDAO>()},
        {QStringLiteral("InfoSort"), byDao<InfoSortDAO>()},
        {QStringLiteral("AccountSetting"), byDao<AccountSettingDAO>()},
    };
}

} // namespace

bool ensureMainSchema()
{
    // The table list is read once, before any table is created.
    const QStringList existing = mainDatabase().tables();
    bool ok = true;
    for (const FixedTable &table : fixedTables()) {
        // Names are compared ignoring case, so "systemlogin" counts as present.
        if (!existing.contains(table.name, Qt::CaseInsensitive))
            ok = table.create() && ok;
    }
    return ok;
}

bool ensureDefaultLogin()
{
    QSqlQuery query(mainDatabase());
    // A failed count, or a count with no row, returns false and inserts nothing.
    if (!execStatement(query, QStringLiteral("SELECT COUNT(*) FROM SystemLogin")) || !query.next())
        return false;
    if (query.value(0).toInt() > 0)
        return true;
    // Releases the SELECT on this connection before the insert runs.
    query.finish();
    return SystemLoginDAO().insertUser(DataStoreSettings::defaultUserName(),
                                       hashPassword(DataStoreSettings::defaultUserPassword()),
                                       mainDb);
}
