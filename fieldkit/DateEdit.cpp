/*
 * Turns a date into the texts of its year, month and day sections and hands them to the base's
 * section builder. The constructor holds rebuilds while it sets the separator type and format, so
 * the labels are built once when the hold is released. setDateTime and setDateFormat recompute the
 * three texts. refresh places them into the labels through the field indices that rebuild records
 * for the current order. Format values outside the CN1..Arabic2 range leave the previous texts
 * untouched.
 */
#include "DateEdit.h"

#include "AmountInWords.h"

#include <QFrame>

namespace {

enum DatePart
{
    Year = 0,
    Month = 1,
    Day = 2
};

// Gives the field order for each date order as DatePart values. An unknown order yields no fields,
// so rebuild then creates no labels.
QList<int> partsOfOrder(int order)
{
    switch (order) {
    case DateOrderYearMonthDay:
        return {Year, Month, Day};
    case DateOrderDayMonthYear:
        return {Day, Month, Year};
    case DateOrderYearDayMonth:
        return {Year, Day, Month};
    case DateOrderYearMonth:
        return {Year, Month};
    case DateOrderMonthDay:
        return {Month, Day};
    case DateOrderMonthYear:
        return {Month, Year};
    case DateOrderDayMonth:
        return {Day, Month};
    case DateOrderYear:
        return {Year};
    default:
        return {};
    }
}

// Every decimal digit of the year replaced by its numeral (2024 -> 贰零贰肆).
QString yearInNumerals(int year, const QStringList &numerals)
{
    QString text;
    // The numeral list is indexed by digit value, so it must hold at least ten entries.
    for (const QChar digit : QString::number(year)) {
        // Skips non-digit characters, such as the minus sign of a negative year.
        if (digit.isDigit())
            text += numerals.at(digit.digitValue());
    }
    return text;
}

} // namespace

DateEdit::DateEdit(QWidget *parent) : DateEdit(DatetimeFormatArabic2, parent) {}

DateEdit::DateEdit(int format, QWidget *parent, SectionBuild build) : DateTimeEditPrototype(parent)
{
    holdRebuilds();
    // Word separators are the default; while rebuilds are held, this only records a fresh rebuild
    // as due.
    setSeperatorType(SeperatorDateWords);
    setDateFormat(format);
    // Any other build choice leaves the hold on, and a later releaseRebuilds builds the sections
    // once for whatever format and order were set in the meantime.
    if (build == SectionBuild::Now)
        releaseRebuilds();
    // The texts are computed even while rebuilds are held, so the refresh that runs on release
    // finds them ready.
    setDateTime(QDateTime::currentDateTime());
}

void DateEdit::setDateTime(const QDateTime &value)
{
    m_dateTime = value;
    computeTexts();
    refresh();
}

void DateEdit::setSeperatorType(const Datetime_Seperator_Type &type)
{
    m_seperatorType = type;
    // Rebuilds from scratch, so the new type's separator labels replace the old ones and the
    // section widths are not kept.
    rebuildAndRefresh();
}

void DateEdit::setIsShowSeperator(bool show)
{
    m_isShowSeperator = show;
    // Keeps the section widths, because showing or hiding separators changes only their text, not
    // the label count.
    rebuildKeepingSizes();
}

void DateEdit::setDateFormat(int format)
{
    m_dateFormat = format;
    // Re-applies the current separator type only to trigger a fresh rebuild.
    setSeperatorType(m_seperatorType);
    computeTexts();
}

void DateEdit::setDateOrderType(const DateOrderType &order)
{
    m_dateOrderType = order;
    rebuildAndRefresh();
}

QString DateEdit::capitalWords(int value, bool zeroPrefix)
{
    const QString prefix = zeroPrefix ? capitalNumerals.at(0) : QString();
    const QString tens = QStringLiteral("拾");
    // Single digits keep the optional zero prefix; e.g. 3 with the prefix gives 零叁.
    if (value >= 0 && value < 10)
        return prefix + capitalNumerals.at(value);
    // Round tens also keep the prefix: 20 gives the prefix, numeral 2 and 拾.
    if (value == 10 || value == 20 || value == 30)
        return prefix + capitalNumerals.at(value / 10) + tens;
    // Other values from 11 to 31 never get the prefix; e.g. 15 gives numeral 1, 拾 and numeral 5.
    if (value > 10 && value <= 31)
        return capitalNumerals.at(value / 10) + tens + capitalNumerals.at(value % 10);
    return QString();
}

QString DateEdit::plainWords(int value)
{
    const QString tens = QStringLiteral("十");
    if (value >= 0 && value < 10)
        return plainNumerals.at(value);
    // Ten is the tens word alone, with no leading numeral 1.
    if (value == 10)
        return tens;
    if (value == 20 || value == 30)
        return plainNumerals.at(value / 10) + tens;
    // Teens drop the leading one: 15 gives 十 followed by numeral 5.
    if (value > 10 && value < 20)
        return tens + plainNumerals.at(value % 10);
    // Values from 21 to 31, other than 30, use three parts; e.g. 21 gives numeral 2, 十 and numeral
    // 1.
    if (value > 20 && value <= 31)
        return plainNumerals.at(value / 10) + tens + plainNumerals.at(value % 10);
    return QString();
}

void DateEdit::paintEvent(QPaintEvent *event)
{
    // Only the frame: the style sheet background is painted there.
    QFrame::paintEvent(event);
}

void DateEdit::rebuild()
{
    const QList<int> parts = partsOfOrder(m_dateOrderType);
    // The three words are indexed by DatePart value, so the day field always gets 日, whatever its
    // position.
    rebuildSections(parts, {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")},
                    SeperatorDateWords);
    // Each index is the part's field number in display order, or -1 when the order leaves the part
    // out; e.g. DayMonthYear gives year 2, month 1 and day 0.
    yearIndx = parts.indexOf(Year);
    monthIndx = parts.indexOf(Month);
    dayIndx = parts.indexOf(Day);
}

void DateEdit::refresh()
{
    // Texts and indices are both in year, month, day order; refreshSections looks up which part
    // sits in each field.
    refreshSections({yearText, monthText, dayText}, {yearIndx, monthIndx, dayIndx});
}

void DateEdit::computeTexts()
{
    // Out-of-range formats return without touching the previous texts.
    if (m_dateFormat < DatetimeFormatCN1 || m_dateFormat > DatetimeFormatArabic2)
        return;
    const QDate date = m_dateTime.date();
    if (!date.isValid()) {
        // Nothing to show rather than a made-up year 0.
        yearText.clear();
        monthText.clear();
        dayText.clear();
        return;
    }
    switch (m_dateFormat) {
    case DatetimeFormatCN1:
    case DatetimeFormatCN2: {
        // CN1 puts the zero numeral before single digits and round tens; CN2 does not.
        const bool zeroPrefix = m_dateFormat == DatetimeFormatCN1;
        yearText = yearInNumerals(date.year(), capitalNumerals);
        monthText = capitalWords(date.month(), zeroPrefix);
        dayText = capitalWords(date.day(), zeroPrefix);
        break;
    }
    case DatetimeFormatCN3:
        yearText = yearInNumerals(date.year(), plainNumerals);
        monthText = plainWords(date.month());
        dayText = plainWords(date.day());
        break;
    case DatetimeFormatArabic1:
        yearText = QString::number(date.year());
        // Arabic1 pads month and day to two digits: March 5 gives 03 and 05.
        monthText = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
        dayText = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
        break;
    // Arabic2 and any other in-range format use unpadded numbers.
    default:
        yearText = QString::number(date.year());
        monthText = QString::number(date.month());
        dayText = QString::number(date.day());
        break;
    }
}
