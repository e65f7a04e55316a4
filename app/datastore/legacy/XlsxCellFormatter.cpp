/*
 * Classifies each cell style of a workbook as a number, date or time by its number format, then
 * turns raw numeric cell text into display text. readStyles must run before numberText: it fills
 * m_styleKinds in the order of the xf entries under cellXfs, so a style index picks its kind.
 * Plain numbers keep their digits or go through a double, while dates and times are day serials
 * counted from the 1900 or 1904 base that setDate1904 selects. isoDateText handles values that
 * already arrive as ISO text.
 */
#include "XlsxCellFormatter.h"

#include "LegacyError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString timeFormat = QStringLiteral("HH:mm:ss");

// The built-in number formats that show dates or times (ids fixed by the file format,
// including the East Asian ones).
XlsxCellFormatter::Kind builtinKind(int id)
{
    // This is used only when no format code is known for an id, and any id outside these ranges
    // counts as a plain number.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 54) || id == 57 || id == 58) {
        return XlsxCellFormatter::Date;
    }
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47) || id == 55 ||
        id == 56) {
        return XlsxCellFormatter::Time;
    }
    return XlsxCellFormatter::Number;
}

// The format code without quoted literals, escaped characters and bracketed sections
// (colours, locales, conditions), lower-cased.
QString bareFormatCode(const QString &code)
{
    QString bare;
    bool quoted = false;
    int bracket = 0;
    // Characters inside quotes are dropped, and a backslash, underscore or asterisk also drops the
    // character after it. Bracket depth is tracked, so "[Red]0.00" leaves "0.00".
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            ++bracket;
        } else if (c == QLatin1Char(']')) {
            bracket = qMax(0, bracket - 1);
        } else if (bracket == 0) {
            bare.append(c.toLower());
        }
    }
    return bare;
}

} // namespace

XlsxCellFormatter::Kind XlsxCellFormatter::kindOfFormat(int id, const QString &code)
{
    if (code.isEmpty()) {
        return builtinKind(id);
    }
    const QString bare = bareFormatCode(code);
    // Date letters are checked first, so "yyyy-mm-dd hh:mm" counts as a Date and serialToText
    // still prints its time part.
    if (bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('d'))) {
        return Date;
    }
    if (bare.contains(QLatin1Char('h')) || bare.contains(QLatin1Char('s'))) {
        return Time;
    }
    // A lone "m" could be a month or a minute. Without h or s it is taken as a month unless a 0 or
    // # placeholder makes the code numeric, so "mmm" is a Date and "0.0m" is a Number.
    if (bare.contains(QLatin1Char('m')) && !bare.contains(QLatin1Char('0')) &&
        !bare.contains(QLatin1Char('#'))) {
        return Date;
    }
    return Number;
}

void XlsxCellFormatter::readStyles(const QByteArray &styles)
{
    QHash<int, QString> codes;
    QXmlStreamReader xml(styles);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Only xf elements inside cellXfs are counted, so position n in m_styleKinds is the nth
        // cell format. Each xf's format id is looked up among the numFmt codes read so far, and an
        // id without a code falls back to builtinKind.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("numFmt")) {
            codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                         attributes.value(QLatin1String("formatCode")).toString());
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = attributes.value(QLatin1String("numFmtId")).toInt();
            m_styleKinds.append(kindOfFormat(id, codes.value(id)));
        }
    }
    if (xml.hasError()) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxCellFormatter", "Damaged workbook styles: %1")
                .arg(xml.errorString()));
    }
}

QString XlsxCellFormatter::numberText(const QStringRef &raw, int style) const
{
    // A negative or out-of-range style index is treated as a plain number.
    const Kind kind = style >= 0 && style < m_styleKinds.size() ? m_styleKinds.at(style) : Number;
    if (kind == Number) {
        return plainNumber(raw);
    }
    bool ok = false;
    const double serial = raw.toDouble(&ok);
    // A date or time cell whose text does not parse as a number is shown as it stands.
    return ok ? serialToText(serial, kind) : raw.toString();
}

QString XlsxCellFormatter::plainNumber(const QStringRef &raw)
{
    // Most cells hold whole numbers already written the way they are shown.
    int digits = 0;
    for (const QChar c : raw) {
        if (c.isDigit() || (digits == 0 && c == QLatin1Char('-'))) {
            ++digits;
        } else {
            digits = -1;
            break;
        }
    }
    if (digits > 0 && digits < 16) {
        return raw.toString();
    }
    bool ok = false;
    const double value = raw.toDouble(&ok);
    return ok ? numberToText(value) : raw.toString();
}

QString XlsxCellFormatter::numberToText(double value)
{
    // Whole values below 1e15 in magnitude print as integers, so 3.0 gives "3". Other values use
    // 15 significant digits, so 0.1 + 0.2 gives "0.3".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', 15);
}

QString XlsxCellFormatter::serialToText(double serial, Kind kind) const
{
    // Serials that are negative, infinite, NaN or above 2958466 are printed as plain numbers.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) {
        return numberToText(serial);
    }
    // Rounding to whole seconds first lets a fraction just short of midnight carry into the next
    // day. For example, 0.5 becomes 43200 seconds, which a Time with no day part shows as
    // 12:00:00.
    qint64 seconds = std::llround(serial * 86400.0);
    qint64 days = seconds / 86400;
    seconds %= 86400;
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    if (kind == Time && days == 0) {
        return time.toString(timeFormat);
    }
    QDate base = m_date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Below serial 61 the base moves one day later, so serial 1 is the first day of 1900, while
    // serials 60 and 61 both land on the first of March. The 1904 system has no such shift.
    if (!m_date1904 && days < 61) {
        // The 1900 system counts a 29 February 1900 that never was.
        base = QDate(1899, 12, 31);
    }
    const QDate date = base.addDays(days);
    // A whole day prints as a date alone, and any time of day as a full date-time, for both Date
    // and Time kinds.
    return seconds == 0 ? date.toString(dateFormat)
                        : QDateTime(date, time).toString(dateTimeFormat);
}

QString XlsxCellFormatter::isoDateText(const QString &iso)
{
    // Midnight date-times show as a date alone. Text that is not a date-time but is a valid time
    // shows as HH:mm:ss, and anything else is returned unchanged.
    const QDateTime dateTime = QDateTime::fromString(iso, Qt::ISODate);
    if (!dateTime.isValid()) {
        const QTime time = QTime::fromString(iso, Qt::ISODate);
        return time.isValid() ? time.toString(timeFormat) : iso;
    }
    return dateTime.time() == QTime(0, 0) ? dateTime.date().toString(dateFormat)
                                          : dateTime.toString(dateTimeFormat);
}
