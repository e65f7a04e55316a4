/*
 * Formats a number by splitting the pattern into a literal prefix, a number body and a literal
 * suffix. The decimals, the minimum count of integer digits and the grouping are then worked out
 * from the body. The absolute value is rounded to fixed decimals, then padded and grouped. A minus
 * sign is put back only when the text is not just "0".
 */
#include "NumberPattern.h"

#include <QRegExp>
#include <QtMath>

namespace {

struct PatternPieces
{
    QString prefix;
    QString body;
    QString suffix;
};

PatternPieces splitPattern(const QString &pattern)
{
    // The body runs from the first to the last digit, sign or '#'. A pattern with none of these is
    // treated as all body, with no prefix or suffix.
    const QRegExp numberChar(QStringLiteral("[0-9\\-\\+#]"));
    const int first = numberChar.indexIn(pattern);
    if (first < 0)
        return {QString(), pattern, QString()};
    QString reversed;
    for (auto it = pattern.crbegin(); it != pattern.crend(); ++it)
        reversed.append(*it);
    // The last such character is found by searching the reversed string. For example, "$#,##0.00
    // USD" gives prefix "$", body "#,##0.00" and suffix " USD".
    const int last = pattern.length() - 1 - numberChar.indexIn(reversed);
    return {pattern.left(first), pattern.mid(first, last - first + 1), pattern.mid(last + 1)};
}

QChar groupingCharOf(const QString &body)
{
    // The first character in the body that is not a digit, a sign or '#' is taken as the grouping
    // mark, and a comma when there is none. For "0.00" this is '.', which the integer part then
    // does not contain.
    const int at = QRegExp(QStringLiteral("[^\\d\\-\\+#]")).indexIn(body);
    return at < 0 ? QLatin1Char(',') : body.at(at);
}

QString padToMinimum(QString digits, const QString &integerPattern, QChar grouping)
{
    QString bare = integerPattern;
    bare.remove(grouping);
    const int zero = bare.indexOf(QLatin1Char('0'));
    if (zero < 0)
        return digits;
    // Digits from the first '0' to the end of the bare pattern are compulsory. For example,
    // "#,##0" becomes "###0" with its zero at 3, so the minimum is 1, while "000" pads 7 to "007".
    const int minimum = bare.length() - zero;
    while (digits.length() < minimum)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

QString groupDigits(const QString &digits, const QString &integerPattern, QChar grouping)
{
    // Only a pattern that writes the grouping character in its integer part
    // groups; "0", "#0" or "0.00" leave the digits as they are.
    if (!integerPattern.contains(grouping))
        return digits;
    // The group size is the count of pattern characters after the last grouping mark, so "#,##0"
    // gives 3.
    const int size = integerPattern.length() - integerPattern.lastIndexOf(grouping) - 1;
    if (size <= 0)
        return digits;
    QString grouped;
    for (int i = 0; i < digits.length(); ++i) {
        grouped += digits.at(i);
        // right counts the digits still to the right, and a mark goes in whenever it is a positive
        // multiple of the size. For example, 1234567 becomes "1,234,567".
        const int right = digits.length() - 1 - i;
        if (right > 0 && right % size == 0)
            grouped += grouping;
    }
    return grouped;
}

} // namespace

QString formatNumberByPattern(const QString &pattern, double value)
{
    if (pattern.isEmpty())
        return QString::number(value, 'g', 6);
    const PatternPieces pieces = splitPattern(pattern);
    // A body that starts with '-' flips the sign of the value.
    if (pieces.body.startsWith(QLatin1Char('-')))
        value = -value;
    const QChar grouping = groupingCharOf(pieces.body);
    const int firstPoint = pieces.body.indexOf(QLatin1Char('.'));
    const QString integerPattern = firstPoint < 0 ? pieces.body : pieces.body.left(firstPoint);
    // The decimals are counted after the last point, so "0.00" gives 2. With no point, the value
    // is written with one decimal and only its integer part is kept, so 2.96 gives "3.0" and then
    // "3".
    const int decimals =
        firstPoint < 0 ? 1 : pieces.body.length() - pieces.body.lastIndexOf(QLatin1Char('.')) - 1;

    const QString number = QString::number(qAbs(value), 'f', decimals);
    const int point = number.indexOf(QLatin1Char('.'));
    QString integerDigits = point < 0 ? number : number.left(point);
    integerDigits = padToMinimum(integerDigits, integerPattern, grouping);
    integerDigits = groupDigits(integerDigits, integerPattern, grouping);

    QString text = integerDigits;
    if (firstPoint >= 0 && decimals >= 1)
        text += QLatin1Char('.') + number.mid(point + 1);
    // When the text reads just "0", the minus is dropped. For example, -0.4 under pattern "0"
    // gives "0", not "-0".
    const bool negative = value < 0 && !text.isEmpty() && text != QLatin1String("0");
    return pieces.prefix + (negative ? QStringLiteral("-") : QString()) + text + pieces.suffix;
}
