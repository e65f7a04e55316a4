/*
 * Gathers the store's naming and SQL-text rules: which names are allowed, how data tables are
 * named and quoted, the statements that create, copy and rebuild them, and the stored password
 * form. All are free functions over strings. The only state is the keyword set built on first use.
 */
#include "DataStoreHelpers.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QSet<QString> &sqliteKeywords()
{
    // A function-local static, so C++ builds the set once, even when first calls overlap, and
    // later calls share it.
    static const QSet<QString> keywords = [] {
        const QStringList words =
            QStringLiteral(
                "ABORT CREATE FROM NATURAL ROLLBACK ACTION CROSS FULL NO ROW ADD CURRENT_DATE GLOB "
                "NOT SAVEPOINT AFTER CURRENT_TIME GROUP NOTNULL SELECT ALL CURRENT_TIMESTAMP "
                "HAVING "
                "NULL SET ALTER DATABASE IF OF TABLE ANALYZE DEFAULT IGNORE OFFSET TEMP AND "
                "DEFERRABLE IMMEDIATE ON TEMPORARY AS DEFERRED IN OR THEN ASC DELETE INDEX ORDER "
                "TO "
                "ATTACH DESC INDEXED OUTER TRANSACTION AUTOINCREMENT DETACH INITIALLY PLAN TRIGGER "
                "BEFORE DISTINCT INNER PRAGMA UNION BEGIN DROP INSERT PRIMARY UNIQUE BETWEEN EACH "
                "INSTEAD QUERY UPDATE BY ELSE INTERSECT RAISE USING CASCADE END INTO RECURSIVE "
                "VACUUM CASE ESCAPE IS REFERENCES VALUES CAST EXCEPT ISNULL REGEXP VIEW CHECK "
                "EXCLUSIVE JOIN REINDEX VIRTUAL COLLATE EXISTS KEY RELEASE WHEN COLUMN EXPLAIN "
                "LEFT "
                "RENAME WHERE COMMIT FAIL LIKE REPLACE WITH CONFLICT FOR LIMIT RESTRICT WITHOUT "
                "CONSTRAINT FOREIGN MATCH RIGHT")
                .split(QLatin1Char(' '));
        return QSet<QString>(words.cbegin(), words.cend());
    }();
    return keywords;
}

} // namespace

QString mainDatabaseName()
{
    return QStringLiteral("GGJQ.cr2");
}

// The text is not checked: kind 1 with "4x" gives "Batch_4x". DataTableDAO::tableOf therefore
// passes the result through isDataTableName.
QString tableNameOf(int kind, const QString &text)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Info_") + text;
    case 1:
        return QStringLiteral("Batch_") + text;
    case 2:
        return QStringLiteral("Query_") + text;
    default:
        return QString();
    }
}

QString validatedName(const QString &name)
{
    // Keywords are compared upper-cased, so "select" is refused while "Select1" passes; an empty
    // name fails the pattern because of "+".
    if (sqliteKeywords().contains(name.toUpper()))
        return QString();
    // \A and \z anchor the whole text, so a trailing newline cannot pass as it could with $.
    static const QRegularExpression rule(QStringLiteral("\\A[0-9a-zA-Z\\x{4E00}-\\x{9FA5}_]+\\z"));
    return rule.match(name).hasMatch() ? name : QString();
}

ControlIdFault controlIdFault(const QString &id)
{
    // validatedName is asked first, so a keyword reports ReservedWord and every other refusal
    // NameRule.
    if (validatedName(id).isEmpty())
        return sqliteKeywords().contains(id.toUpper()) ? ControlIdFault::ReservedWord
                                                       : ControlIdFault::NameRule;
    // These pass the name rule but clash with the key or SQLite's row-id aliases: "RowID" gives
    // ReservedWord.
    for (const char *key : {"id", "rowid", "oid", "_rowid_"}) {
        if (id.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return ControlIdFault::ReservedWord;
    }
    return ControlIdFault::None;
}

bool isDataTableName(const QString &name)
{
    // "Info_12" matches; "Info_", "info_12" and "Info_1a" do not.
    static const QRegularExpression form(QStringLiteral("\\A(Info|Batch|Query)_[0-9]+\\z"));
    return form.match(name).hasMatch();
}

QString quotedName(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString qualifiedName(const QString &table, const QString &column)
{
    return quotedName(table) + QLatin1Char('.') + quotedName(column);
}

QString createEmptyDataTableStatement(const QString &table)
{
    return QStringLiteral("CREATE TABLE ") + quotedName(table) +
           QStringLiteral(" ( id INTEGER PRIMARY KEY AUTOINCREMENT )");
}

QString createDataTableStatement(const QString &table, const QString &columnDefinitions)
{
    return QStringLiteral("CREATE TABLE ") + quotedName(table) +
           QStringLiteral(" ( \"id\" INTEGER PRIMARY KEY AUTOINCREMENT") + columnDefinitions +
           QLatin1Char(')');
}

QString copyRenumberedStatement(const QString &target, const QString &source,
                                const QStringList &columns)
{
    // The leading NULL fills id, so AUTOINCREMENT numbers the copies in ORDER BY id sequence.
    // Columns {x} from Batch_3 give SELECT NULL,"Batch_3"."x".
    QString select = QStringLiteral("SELECT NULL");
    for (const QString &column : columns)
        select += QLatin1Char(',') + qualifiedName(source, column);
    return QStringLiteral("INSERT INTO ") + quotedName(target) + QLatin1Char(' ') + select +
           QStringLiteral(" FROM ") + quotedName(source) + QStringLiteral(" ORDER BY \"id\"");
}

QStringList rebuildRenumberedStatements(const QString &table, const QString &scratch,
                                        const QString &columnDefinitions,
                                        const QStringList &columns)
{
    // Listed in run order: the scratch table is filled before the original is dropped, and the
    // rename comes last.
    return {createDataTableStatement(scratch, columnDefinitions),
            copyRenumberedStatement(scratch, table, columns),
            QStringLiteral("DROP TABLE ") + quotedName(table),
            QStringLiteral("ALTER TABLE ") + quotedName(scratch) + QStringLiteral(" RENAME TO ") +
                quotedName(table)};
}

QStringList rebuildByPositionStatements(const QString &table, const QString &scratch,
                                        const QString &columnDefinitions)
{
    // The original is renamed away first so the new table can take its name; SELECT * copies by
    // position, id included, so ids survive.
    return {QStringLiteral("ALTER TABLE ") + quotedName(table) + QStringLiteral(" RENAME TO ") +
                quotedName(scratch),
            createDataTableStatement(table, columnDefinitions),
            QStringLiteral("INSERT INTO ") + quotedName(table) + QStringLiteral(" SELECT * FROM ") +
                quotedName(scratch),
            QStringLiteral("DROP TABLE ") + quotedName(scratch)};
}

QString hashPassword(const QString &password)
{
    QByteArray bytes = password.toUtf8();
    // Changing this suffix makes every stored hash stop matching.
    bytes.append("QuillHarborMoss");
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Keccak_512);
    // 64 digest bytes make 22 Base64 groups of 4, i.e. 88 characters ending in "==".
    return QString::fromLatin1(digest.toBase64());
}
