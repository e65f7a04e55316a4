/*
 * Writes an amount out as Chinese capital numerals with units, or as English words, for the
 * display formats of formattedAmount. Every text kind starts from placeDigits, which normalises
 * the amount to twelve digits from billions down to hundredths. rawCapitalText pairs each digit,
 * from the first non-zero one on, with its capital unit; applyZeroRules collapses the zero runs,
 * and completeSuffix turns a final 零分 into 整. englishText reads the same twelve digits in groups
 * of three.
 */
#include "AmountInWords.h"

#include <QRegExp>

#include <algorithm>

const QStringList capitalNumerals = {
    QStringLiteral("零"), QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"),
    QStringLiteral("肆"), QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"),
    QStringLiteral("捌"), QStringLiteral("玖")};

const QStringList plainNumerals = {QStringLiteral("〇"), QStringLiteral("一"), QStringLiteral("二"),
                                   QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                   QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
                                   QStringLiteral("九")};

const QStringList plainUnits = {QStringLiteral("分"), QStringLiteral("角"), QStringLiteral("元"),
                                QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千"),
                                QStringLiteral("万"), QStringLiteral("十"), QStringLiteral("百"),
                                QStringLiteral("千"), QStringLiteral("亿"), QStringLiteral("十")};

const QStringList capitalUnits = {QStringLiteral("分"), QStringLiteral("角"), QStringLiteral("元"),
                                  QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟"),
                                  QStringLiteral("万"), QStringLiteral("拾"), QStringLiteral("佰"),
                                  QStringLiteral("仟"), QStringLiteral("亿"), QStringLiteral("拾")};

const QStringList englishOnes = {
    QStringLiteral(" ZERO "),     QStringLiteral(" ONE "),      QStringLiteral(" TWO "),
    QStringLiteral(" THREE "),    QStringLiteral(" FOUR "),     QStringLiteral(" FIVE "),
    QStringLiteral(" SIX "),      QStringLiteral(" SEVEN "),    QStringLiteral(" EIGHT "),
    QStringLiteral(" NINE "),     QStringLiteral(" TEN "),      QStringLiteral(" ELEVEN "),
    QStringLiteral(" TWELVE "),   QStringLiteral(" THIRTEEN "), QStringLiteral(" FOURTEEN "),
    QStringLiteral(" FIFTEEN "),  QStringLiteral(" SIXTEEN "),  QStringLiteral(" SEVENTEEN "),
    QStringLiteral(" EIGHTEEN "), QStringLiteral(" NINETEEN "), QStringLiteral(" TWENTY ")};

const QStringList englishTens = {QString(),
                                 QString(),
                                 QStringLiteral(" TWENTY "),
                                 QStringLiteral(" THIRTY "),
                                 QStringLiteral(" FORTY "),
                                 QStringLiteral(" FIFTY "),
                                 QStringLiteral(" SIXTY "),
                                 QStringLiteral(" SEVENTY "),
                                 QStringLiteral(" EIGHTY "),
                                 QStringLiteral(" NINETY ")};

namespace {

const int PlaceCount = 12;

// Value of a place digit; anything that is not a digit reads as 0 so that
// unchecked input can never index outside the tables.
int digitAt(const QString &digits, int index)
{
    const QChar c = digits.at(index);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

// The integer formed by `count` digits starting at `from`, so "120" gives 120; callers pass counts
// of 2 or 3.
int numberAt(const QString &digits, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i)
        value = value * 10 + digitAt(digits, i);
    return value;
}

QString englishTwoDigits(int r)
{
    // Zero gives no words. Values up to 20 come straight from englishOnes, and larger ones are
    // tens plus ones, so 45 gives " FORTY " + " FIVE ".
    if (r <= 0)
        return QString();
    if (r <= 20)
        return englishOnes.at(r);
    QString words = englishTens.at(r / 10);
    if (r % 10 != 0)
        words += englishOnes.at(r % 10);
    return words;
}

QString englishGroup(const QString &digits, int from, const QString &scale)
{
    // An all-zero group of three adds neither words nor its scale word.
    if (numberAt(digits, from, 3) < 1)
        return QString();
    QString words;
    if (digitAt(digits, from) != 0)
        words += englishOnes.at(digitAt(digits, from)) + QStringLiteral(" HUNDRED ");
    return words + englishTwoDigits(numberAt(digits, from + 1, 2)) + scale;
}

} // namespace

QString AmountInWords::placeDigits(const QString &amount)
{
    QString text = amount;
    text.remove(QLatin1Char('-'));
    // An empty text, or a lone "-", reads as 0.00.
    if (text.isEmpty())
        text = QStringLiteral("0.00");
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".00");
    // Zeros go in front until ten integer digits precede the point; when there are more than ten,
    // mid() below drops the extra ones on the left.
    while (text.indexOf(QLatin1Char('.')) < 10)
        text.prepend(QLatin1Char('0'));
    const int point = text.indexOf(QLatin1Char('.'));
    // Enough zeros at the end for two decimals. For "5678.5", six zeros in front give
    // "0000005678.5", three at the end give "0000005678.5000", and the result is "000000567850".
    text += QString(text.length() - point + 1, QLatin1Char('0'));
    return text.mid(point - 10, 10) + text.mid(point + 1, 2);
}

bool AmountInWords::isZeroAmount(const QString &amount)
{
    const QString digits = placeDigits(amount);
    return std::all_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return c == QLatin1Char('0'); });
}

QString AmountInWords::rawCapitalText(const QString &amount)
{
    const QString digits = placeDigits(amount);
    QString text;
    int place = 0;
    // Leading zero places are skipped, so an all-zero amount gives an empty text, or just 负 for
    // "-0".
    while (place < PlaceCount && digits.at(place) == QLatin1Char('0'))
        ++place;
    for (; place < PlaceCount; ++place)
        text += capitalNumerals.at(digitAt(digits, place)) + capitalUnits.at(11 - place);
    if (amount.contains(QLatin1Char('-')))
        text.prepend(QStringLiteral("负"));
    return text;
}

QString AmountInWords::applyZeroRules(const QString &rawText)
{
    // 亿 is a section unit like 万 and 元: it keeps its place when the digit
    // before it is zero, and a 万 section that is all zero after it is read
    // as a single 零. Below a hundred million no 亿 occurs, so the added
    // rules change nothing there.
    QString text = rawText;
    // Trace for 100000: 壹拾零万零仟零佰零拾零元零角零分 becomes 壹拾零万零零零零元零零分 here. The next line makes it
    // 壹拾零万零元零分, and dropping 零万 and 零元 leaves 壹拾万元零分. Units must go first so that the zeros stand
    // side by side for the collapse.
    text.replace(QRegExp(QStringLiteral("零(仟|佰|拾|角)")), QStringLiteral("零"));
    text.replace(QRegExp(QStringLiteral("零+")), QStringLiteral("零"));
    text.replace(QStringLiteral("零亿"), QStringLiteral("亿"));
    text.replace(QStringLiteral("零万"), QStringLiteral("万"));
    text.replace(QRegExp(QStringLiteral("亿万零?")), QStringLiteral("亿零"));
    text.replace(QStringLiteral("零元"), QStringLiteral("元"));
    return text;
}

QString AmountInWords::completeSuffix(const QString &rawText)
{
    // Only a trailing zero 分 becomes 整: "5.50" gives 伍元伍角整, while "5.05" keeps 伍元零伍分.
    return applyZeroRules(rawText).replace(QStringLiteral("零分"), QStringLiteral("整"));
}

QString AmountInWords::englishText(const QString &amount)
{
    const QString d = placeDigits(amount);
    QString words = amount.contains(QLatin1Char('-')) ? QStringLiteral("Negative ") : QString();
    if (digitAt(d, 0) != 0)
        words += englishOnes.at(digitAt(d, 0)) + QStringLiteral(" BILLION ");
    words += englishGroup(d, 1, QStringLiteral(" MILLION "));
    words += englishGroup(d, 4, QStringLiteral(" THOUSAND "));
    if (digitAt(d, 7) > 0)
        words += englishOnes.at(digitAt(d, 7)) + QStringLiteral(" HUNDRED  AND ");
    words += englishTwoDigits(numberAt(d, 8, 2));
    const int cents = numberAt(d, 10, 2);
    if (cents > 0)
        words += QStringLiteral(" CENTS ") + englishTwoDigits(cents);
    words += QStringLiteral(" ONLY");
    // For "1205.50" the pieces join as " ONE  THOUSAND  TWO  HUNDRED  AND  FIVE  CENTS  FIFTY
    // ONLY"; collapsing the doubled blanks and trimming gives "ONE THOUSAND TWO HUNDRED AND FIVE
    // CENTS FIFTY ONLY".
    return words.replace(QStringLiteral("  "), QStringLiteral(" ")).trimmed();
}

QString AmountInWords::formattedAmount(const QString &amount, int format)
{
    switch (format) {
    case 2:
    case 3:
        return completeSuffix(rawCapitalText(amount));
    case 4:
        return completeSuffix(rawCapitalText(amount))
            .replace(QStringLiteral("元"), QStringLiteral("圆"));
    case 5:
        // 角整 must become 拾美分 before any other 角 becomes 拾; otherwise "5.50" would end as 伍元伍拾整
        // instead of 伍元伍拾美分.
        return completeSuffix(rawCapitalText(amount))
            .replace(QStringLiteral("分"), QStringLiteral("美分"))
            .replace(QStringLiteral("角整"), QStringLiteral("拾美分"))
            .replace(QStringLiteral("角"), QStringLiteral("拾"));
    case 6:
        // Without the 整 suffix a zero 分 stays as 零分.
        return applyZeroRules(rawCapitalText(amount));
    case 7:
        return englishText(amount);
    default:
        return QString();
    }
}
