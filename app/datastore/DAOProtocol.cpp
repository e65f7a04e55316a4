/*
 * Holds what every data-access object shares: a legacy source it does not own, its own
 * QSqlDatabase handle, and the last ActiveX error text. database() routes a name either to the
 * main database or to that handle. buildAdoSql writes SELECT text for the legacy source, using
 * Access-style quoting.
 */
#include "DAOProtocol.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"

namespace {

// Access brackets end at "]"; a doubled "]]" stands for one inside the name.
QString bracketed(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1String("]"), QLatin1String("]]"));
    return QLatin1Char('[') + escaped + QLatin1Char(']');
}

QString quotedValue(const QVariant &value)
{
    QString text = value.toString();
    text.replace(QLatin1String("'"), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

DAOProtocol::DAOProtocol(QObject *parent) : QObject(parent) {}

void DAOProtocol::setAdoConnection(LegacySource *connection)
{
    m_adoConnection = connection;
}

void DAOProtocol::setDatabase(const QSqlDatabase &database)
{
    m_ownDatabase = database;
}

void DAOProtocol::setAdoConnectionAndDatabase(LegacySource *connection,
                                              const QSqlDatabase &database)
{
    m_adoConnection = connection;
    m_ownDatabase = database;
}

QSqlDatabase DAOProtocol::database(const QString &databaseName) const
{
    if (databaseName == mainDatabaseName())
        return mainDatabase();
    // Only these three names reach m_ownDatabase, which stays a default, invalid QSqlDatabase
    // until setDatabase or setAdoConnectionAndDatabase has run.
    if (databaseName == QLatin1String("SWDB_TMP.ac1") || databaseName == QLatin1String("sw") ||
        databaseName == QLatin1String("abk"))
        return m_ownDatabase;
    return mainDatabase();
}

// Names are bracketed and values quoted with their delimiters doubled, so
// that a name or value read from an old file cannot end its token early.
QString DAOProtocol::buildAdoSql(int kind, const QString &table, const QStringList &columns,
                                 const QHash<QString, QVariant> &conditions)
{
    // Only kind 0 builds a SELECT; any other kind yields an empty text.
    if (kind != 0)
        return QString();
    QString where;
    if (!conditions.isEmpty()) {
        where = QStringLiteral(" WHERE ");
        bool first = true;
        // Each condition is an equality joined by AND, in QHash order, which is unspecified.
        // Example: {Name: O'Hara} gives " WHERE  [Name] = 'O''Hara'".
        for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
            where += first ? QStringLiteral(" ") : QStringLiteral(" AND ");
            where += bracketed(it.key()) + QStringLiteral(" = ") + quotedValue(it.value());
            first = false;
        }
    }
    QString select = QStringLiteral("SELECT ");
    // Columns are joined by bare commas, e.g. [a],[b].
    for (int i = 0; i < columns.size(); ++i)
        select += (i == 0 ? QString() : QStringLiteral(",")) + bracketed(columns.at(i));
    return select + QStringLiteral(" FROM %1 ").arg(bracketed(table)) + where;
}

void DAOProtocol::releaseAxObject(QObject *object)
{
    delete object;
}

void DAOProtocol::onAxObjException(int, const QString &, const QString &description,
                                   const QString &)
{
    // Only the description is kept, and each exception overwrites the previous text.
    m_lastError = description;
}
