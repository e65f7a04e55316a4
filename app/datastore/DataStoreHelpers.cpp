#include "DataStoreHelpers.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QSet<QString> &sqliteKeywords()
{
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
    if (sqliteKeywords().contains(name.toUpper()))
        return QString();
    static const QRegularExpression rule(QStringLiteral("\\A[0-9a-zA-Z\\x{4E00}-\\x{9FA5}_]+\\z"));
    return rule.match(name).hasMatch() ? name : QString();
}

bool isDataTableName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("\\A(Info|Batch|Query)_[0-9]+\\z"));
    return form.match(name).hasMatch();
}

QString quotedName(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString hashPassword(const QString &password)
{
    QByteArray bytes = password.toUtf8();
    bytes.append("QuillHarborMoss");
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Keccak_512);
    return QString::fromLatin1(digest.toBase64());
}
