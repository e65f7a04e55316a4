#include "LegacySqliteBackend.h"

#include "DataStoreHelpers.h"
#include "LegacyError.h"
#include "SqlFailureLog.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shared by all instances; fetchAndAddOrdered hands each constructor a distinct number, giving
// names LegacySqlite_0, LegacySqlite_1 and so on.
QAtomicInt connectionCounter;

// The checks run in order and the first hit wins: "BIGINT" gives LongLong, "DOUBLE PRECISION"
// gives Double, "BOOLEAN" gives Bool. "VARCHAR(20)", "NUMERIC" and an empty declaration give
// String.
QVariant::Type typeOfDeclaration(const QString &declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("BLOB"))) {
        return QVariant::ByteArray;
    }
    if (type.contains(QLatin1String("INT"))) {
        return QVariant::LongLong;
    }
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("DECIMAL"))) {
        return QVariant::Double;
    }
    if (type.contains(QLatin1String("BOOL"))) {
        return QVariant::Bool;
    }
    return QVariant::String;
}

} // namespace

LegacySqliteBackend::LegacySqliteBackend(const QString &path)
    : m_connectionName(
          QStringLiteral("LegacySqlite_%1").arg(connectionCounter.fetchAndAddOrdered(1)))
{
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(path);
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_database.open()) {
        // The error text is taken before the handle is dropped, and the handle is dropped before
        // removeDatabase so that no copy of the connection is still in use when it is removed.
        const QString text = m_database.lastError().text();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw LegacyError::fault(text);
    }
}

LegacySqliteBackend::~LegacySqliteBackend()
{
    m_database.close();
    // Same order as in the constructor: the member handle is cleared before the connection name is
    // removed.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QList<LegacySource::TableInfo> LegacySqliteBackend::tables()
{
    QSqlQuery query = run(QStringLiteral(
        "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid"));
    QList<LegacySource::TableInfo> result;
    while (query.next()) {
        const QString name = query.value(0).toString();
        QString type = query.value(1).toString().toUpper();
        // Tables named with the sqlite_ prefix are listed as system tables whatever their type.
        if (name.startsWith(QLatin1String("sqlite_"))) {
            type = QStringLiteral("SYSTEM TABLE");
        }
        result.append({name, type});
    }
    return result;
}

QList<LegacySource::ColumnInfo> LegacySqliteBackend::columns(const QString &table)
{
    // The table name is bound as a value, not put into the statement. An unknown table yields no
    // rows and so an empty list.
    QSqlQuery query =
        run(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), {table});
    QList<LegacySource::ColumnInfo> result;
    while (query.next()) {
        result.append({query.value(0).toString(), typeOfDeclaration(query.value(1).toString())});
    }
    return result;
}

int LegacySqliteBackend::rowCount(const QString &table)
{
    // The name is quoted here; callers pass only names LegacySource has already matched against
    // tables().
    QSqlQuery query = run(QStringLiteral("SELECT COUNT(*) FROM ") + quotedName(table));
    return query.next() ? query.value(0).toInt() : 0;
}

// Table and column names reach a statement only after they were found in the file's own
// schema (LegacySource resolves them), and then quoted.
void LegacySqliteBackend::readRows(const QString &table, const QVector<int> &columns,
                                   const LegacySource::RowHandler &handler)
{
    // The columns are listed again so that each index can be turned back into its quoted name; the
    // SELECT lists them in the requested order, duplicates included.
    const QList<LegacySource::ColumnInfo> known = this->columns(table);
    QStringList names;
    for (const int column : columns) {
        names.append(quotedName(known.at(column).name));
    }
    QSqlQuery query = run(QStringLiteral("SELECT ") + names.join(QLatin1Char(',')) +
                          QStringLiteral(" FROM ") + quotedName(table));
    QVariantList values;
    while (query.next()) {
        values.clear();
        for (int i = 0; i < columns.size(); ++i) {
            values.append(query.value(i));
        }
        // When the handler stops the read, the method returns here without the error check below.
        if (!handler(values)) {
            return;
        }
    }
    // The loop also ends when a step fails; an error left on the query tells that apart from the
    // normal end of the rows.
    if (query.lastError().isValid()) {
        throw LegacyError::fault(query.lastError().text());
    }
}

QSqlQuery LegacySqliteBackend::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(m_database);
    // The rows can only be walked once, forward, which is all the callers here do.
    query.setForwardOnly(true);
    if (!prepareStatement(query, statement)) {
        throw LegacyError::fault(query.lastError().text());
    }
    // Values are bound by position, in the order given.
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
    if (!execPrepared(query)) {
        throw LegacyError::fault(query.lastError().text());
    }
    return query;
}
