#include "InfoTableHelper.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "SqlTransaction.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString tempTable = QStringLiteral("Info_temp");

// SQLite reads a double-quoted name that is no column as a text literal, so
// a missing column would yield its own name as every value. A column named
// with its table is never taken for text: the statement fails instead.
QString qualified(const QString &table, const QString &column)
{
    return quotedName(table) + QLatin1Char('.') + quotedName(column);
}

QString qualifiedList(const QString &table, const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names << qualified(table, column);
    return names.join(QLatin1Char(','));
}

// ",\"c\" VARCHAR(30) " for every column.
QString textColumnDefinitions(const QStringList &columns)
{
    QString definitions;
    for (const QString &column : columns)
        definitions += QLatin1Char(',') + quotedName(column) + QStringLiteral(" VARCHAR(30) ");
    return definitions;
}

QString createWithColumns(const QString &table, const QStringList &columns)
{
    return QStringLiteral("CREATE TABLE ") + quotedName(table) +
           QStringLiteral(" ( \"id\" INTEGER PRIMARY KEY AUTOINCREMENT") +
           textColumnDefinitions(columns) + QLatin1Char(')');
}

bool runAll(const QStringList &statements)
{
    const QSqlDatabase db = mainConnection.database();
    for (const QString &statement : statements) {
        if (!execStatement(db, statement))
            return false;
    }
    return true;
}

} // namespace

bool addInfoColumn(const QString &table, const QString &column)
{
    if (!isDataTableName(table))
        return false;
    return execStatement(mainConnection.database(),
                         QStringLiteral("ALTER TABLE ") + quotedName(table) +
                             QStringLiteral(" ADD COLUMN ") + quotedName(column) +
                             QStringLiteral(" VARCHAR(30)"));
}

bool keepInfoColumns(const QString &table, const QStringList &columns)
{
    if (!isDataTableName(table))
        return false;
    const QStringList kept = columns.mid(1);
    QString select = QStringLiteral("SELECT NULL");
    if (!kept.isEmpty())
        select += QLatin1Char(',') + qualifiedList(table, kept);
    return runAll({createWithColumns(tempTable, kept),
                   QStringLiteral("INSERT INTO ") + quotedName(tempTable) + QLatin1Char(' ') +
                       select + QStringLiteral(" FROM ") + quotedName(table) +
                       QStringLiteral(" ORDER BY \"id\""),
                   QStringLiteral("DROP TABLE ") + quotedName(table),
                   QStringLiteral("ALTER TABLE ") + quotedName(tempTable) +
                       QStringLiteral(" RENAME TO ") + quotedName(table)});
}

bool renameInfoColumn(const QString &table, const QStringList &columns, const QString &oldName,
                      const QString &newName)
{
    if (!isDataTableName(table))
        return false;
    QStringList renamed = columns.mid(1);
    for (QString &column : renamed) {
        if (column == oldName)
            column = newName;
    }
    return runAll({QStringLiteral("ALTER TABLE ") + quotedName(table) +
                       QStringLiteral(" RENAME TO ") + quotedName(tempTable),
                   createWithColumns(table, renamed),
                   QStringLiteral("INSERT INTO ") + quotedName(table) +
                       QStringLiteral(" SELECT * FROM ") + quotedName(tempTable),
                   QStringLiteral("DROP TABLE ") + quotedName(tempTable)});
}

QStringList selectColumnValues(const QString &table, const QString &column)
{
    QStringList values;
    if (!isDataTableName(table))
        return values;
    QSqlQuery query(mainConnection.database());
    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\" ;")
                           .arg(qualified(table, column), quotedName(table))) ||
        !query.exec())
        return values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QStringList selectRowValues(const QString &table, const QStringList &columns, int row)
{
    QStringList values;
    // A negative row is "nothing chosen"; SQLite would read it as offset 0.
    if (!isDataTableName(table) || columns.isEmpty() || row < 0)
        return values;
    QSqlQuery query(mainConnection.database());
    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\" LIMIT 1 OFFSET ?;")
                           .arg(qualifiedList(table, columns), quotedName(table))))
        return values;
    query.addBindValue(row);
    if (!query.exec() || !query.next())
        return values;
    for (int i = 0; i < columns.size(); ++i)
        values << query.value(i).toString();
    return values;
}

int countRows(const QString &table)
{
    if (!isDataTableName(table))
        return 0;
    QSqlQuery query(mainConnection.database());
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedName(table))) ||
        !query.exec())
        return 0;
    int count = 0;
    while (query.next())
        count = query.value(0).toInt();
    return count;
}

void beforeInfoTableAccess() {}
