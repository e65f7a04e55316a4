/*
 * Builds statement text from control widget names, with quoted identifiers and "?" placeholders.
 * buildRecordStatement chooses insert, update or select by kind and attaches the WHERE terms made
 * from whereColumns. sanitisedBracketNames rewrites bracketed names in a formula so they keep only
 * digits, Latin letters, the CJK ideographs U+4E00 to U+9FA5 and "_".
 */
#include "SqlStatementBuilder.h"

#include "DataStoreHelpers.h"

#include <QRegularExpression>

namespace {

QString whereTerms(const QString &table, const QStringList &columns)
{
    QString where;
    // For columns a and b this gives " WHERE T.a = ?  AND T.b = ? ", with each name quoted. No
    // columns give empty text, so the statement has no WHERE clause.
    for (int i = 0; i < columns.size(); ++i) {
        where += i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        where += quotedName(table) + QLatin1Char('.') + quotedName(columns.at(i)) +
                 QStringLiteral(" = ? ");
    }
    return where;
}

QString insertStatement(const QString &table, const WIDGET_DATA &controls)
{
    QStringList names;
    QStringList marks;
    // There is one placeholder per control in the controls' order, and the caller must bind the
    // values in that same order.
    for (const WidgetDataItem &item : controls) {
        names << quotedName(item.detail.widgetName());
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 ").arg(quotedName(table)) + QStringLiteral("( ") +
           names.join(QLatin1Char(',')) + QStringLiteral(" )") + QStringLiteral("VALUES") +
           QStringLiteral("( ") + marks.join(QLatin1Char(',')) + QStringLiteral(" )");
}

QString updateStatement(const QString &table, const WIDGET_DATA &controls, const QString &where)
{
    QString text = QStringLiteral("UPDATE %1 SET ").arg(quotedName(table));
    // Bind the SET values first in control order, then the where values in whereColumns order.
    for (int i = 0; i < controls.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += quotedName(controls.at(i).detail.widgetName()) + QStringLiteral("= ? ");
    }
    return text + where;
}

QString selectStatement(const QString &table, const WIDGET_DATA &controls, const QString &where)
{
    QStringList names;
    for (const WidgetDataItem &item : controls)
        names << quotedName(table) + QLatin1Char('.') + quotedName(item.detail.widgetName());
    return QStringLiteral("SELECT ") + names.join(QLatin1Char(',')) +
           QStringLiteral(" FROM %1 ").arg(quotedName(table)) + where;
}

} // namespace

QString buildRecordStatement(int kind, const QString &table, const WIDGET_DATA &controls,
                             const QStringList &whereColumns)
{
    // The WHERE terms are built for every kind, even though insert ignores them.
    const QString where = whereTerms(table, whereColumns);
    switch (kind) {
    case 2:
        return insertStatement(table, controls);
    case 4:
        return updateStatement(table, controls, where);
    case 0:
        return selectStatement(table, controls, where);
    default:
        return QString();
    }
}

QString sanitisedBracketNames(const QString &text)
{
    // reference captures the text between one "[" and the next "]". forbidden matches any single
    // character outside the allowed set.
    static const QRegularExpression reference(QStringLiteral("\\[([^\\]]*)\\]"));
    static const QRegularExpression forbidden(QStringLiteral("[^0-9a-zA-Z\\x{4E00}-\\x{9FA5}_]"));
    QString result = text;
    auto matches = reference.globalMatch(text);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        // Names that are already valid are left untouched.
        if (!name.contains(forbidden))
            continue;
        QString cleaned = name;
        cleaned.replace(forbidden, QStringLiteral("_"));
        // This replaces every occurrence in the whole result, not only inside brackets. For
        // example, "[a-b]+[a-b]" becomes "[a_b]+[a_b]" on the first match. Matches come from the
        // original text, so the second match finds nothing left to replace.
        result.replace(name, cleaned);
    }
    return result;
}
