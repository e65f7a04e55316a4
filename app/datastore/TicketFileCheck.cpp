/*
 * Runs read-only checks on an opened ticket file through its own connection: schema lookups in
 * sqlite_master, page arithmetic, SQLite's quick check and row counts, and a length limit set
 * directly on the sqlite3 handle. isSound chains them so that each later step runs only after the
 * earlier ones have bounded what it can read.
 */
#include "TicketFileCheck.h"

#include "DataStoreHelpers.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace {

// The schema entry of a name, as SQLite matches names: without case.
bool schemaEntry(const QSqlDatabase &file, const QString &name, QString *type, QString *sql)
{
    QSqlQuery query(file);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ? "
                                      "COLLATE NOCASE")))
        return false;
    query.addBindValue(name);
    if (!query.exec())
        return false;
    // True with empty texts means the lookup worked and nothing has that name; false is kept for a
    // failed query.
    if (!query.next()) {
        type->clear();
        sql->clear();
        return true;
    }
    *type = query.value(0).toString();
    *sql = query.value(1).toString();
    return true;
}

} // namespace

TicketFileCheck::TicketFileCheck(const QSqlDatabase &file) : m_file(file) {}

bool TicketFileCheck::exceedsFileBound(const QString &path)
{
    return QFileInfo(path).size() > maxFileBytes;
}

// The pages SQLite reaches, a write-ahead log beside the file included; the
// header alone tells their number.
bool TicketFileCheck::fitsFileBound() const
{
    QSqlQuery query(m_file);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT page_count * page_size FROM pragma_page_count(), "
                                   "pragma_page_size()")) ||
        !query.next())
        return false;
    // With 4096-byte pages, 65,536 pages make exactly maxFileBytes (268,435,456 bytes) and pass;
    // one page more fails.
    return query.value(0).toLongLong() <= maxFileBytes;
}

bool TicketFileCheck::limitValueSize() const
{
    if (!m_file.isOpen() || !m_file.driver())
        return false;
    const QVariant handle = m_file.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The handle variant holds the raw sqlite3 pointer; its type name is checked first, so this
    // cast never reads another driver's handle.
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return false;
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, maxValueBytes);
    return true;
}

bool TicketFileCheck::isPlainTable(const QString &name) const
{
    QString type;
    QString sql;
    // sqlite_master gives the type table for virtual tables too, so only the CREATE text tells
    // them apart.
    return schemaEntry(m_file, name, &type, &sql) && type == QLatin1String("table") &&
           !sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
}

bool TicketFileCheck::isMissing(const QString &name) const
{
    QString type;
    QString sql;
    return schemaEntry(m_file, name, &type, &sql) && type.isEmpty();
}

bool TicketFileCheck::passesQuickCheck() const
{
    QSqlQuery query(m_file);
    query.setForwardOnly(true);
    // quick_check(1) stops after the first problem it finds; a sound file yields the single row
    // ok.
    return query.exec(QStringLiteral("PRAGMA quick_check(1)")) && query.next() &&
           query.value(0).toString() == QLatin1String("ok");
}

int TicketFileCheck::rowCount(const QString &table) const
{
    QSqlQuery query(m_file);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quotedName(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool TicketFileCheck::isSound() const
{
    const QString version = QStringLiteral("SystemVersion");
    const QString tickets = QStringLiteral("TicketsTemplate");
    const QString details = QStringLiteral("TicketsDetail");
    // The limit comes first, so every later read is bounded. The table kinds are checked before
    // any COUNT, so no view or virtual table is queried. The size is checked before quick_check,
    // which walks the whole file.
    if (!limitValueSize() || !isPlainTable(tickets) || !isPlainTable(details) ||
        !(isPlainTable(version) || isMissing(version)) || !fitsFileBound() || !passesQuickCheck())
        return false;
    const int objects = rowCount(details);
    // Exactly one template row is required, and a failed count (-1) fails both tests; 1999 control
    // rows pass and 2000 fail.
    return rowCount(tickets) == 1 && objects >= 0 && objects <= maxObjectRows;
}
