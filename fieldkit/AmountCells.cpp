/*
 * Converts between an amount text and a row of one-character cells, one cell per money unit of a
 * _UnitRange. Text passes through placesOf, which makes a place string with exactly two decimals;
 * placesFit then rejects any non-zero digit outside the range, and placeAt reads one unit.
 * cellsToAmount goes back from cells to text. Cell i stands for unit range.end - i, the mapping
 * shared by amountToCells and cellOfUnit.
 */
#include "AmountCells.h"

#include "AmountInWords.h"

#include <QRegularExpression>

bool AmountCells::amountToCells(const QString &text, const _UnitRange &range, QStringList *cells)
{
    QString places;
    const bool ok = placesOf(text, &places) && placesFit(places, range);
    cells->clear();
    // One cell per unit from range.end down to range.start: "5678.00" (places "567800") in range
    // 2..7 gives 0,0,5,6,7,8, and the leading zeros are left for removePrefixZero.
    for (int unit = range.end; unit >= range.start; --unit)
        cells->append(ok ? QString(placeAt(places, unit)) : QString());
    return ok;
}

bool AmountCells::fitsUnitRange(const QString &text, const _UnitRange &range)
{
    QString places;
    return placesOf(text, &places) && placesFit(places, range);
}

QString AmountCells::cellsToAmount(const QStringList &cells, int unitStart)
{
    const int first = firstFilled(cells);
    if (first < 0)
        return QString();

    QString digits;
    for (int i = first; i < cells.size(); ++i)
        digits += cells.at(i).isEmpty() ? QStringLiteral("0") : cells.at(i);
    // Units below the last cell are zero: cells "", "5", "", "7" with unitStart 2 give "507" plus
    // "00", which reads as 507.00.
    digits += QString(qMax(0, unitStart), QLatin1Char('0'));
    // Padding to three digits keeps one integer digit, so a lone "3" at unit 0 becomes "003" and
    // then 0.03.
    if (digits.size() < 3)
        digits = QString(3 - digits.size(), QLatin1Char('0')) + digits;

    QString whole = digits.left(digits.size() - 2);
    int zeros = 0;
    while (zeros < whole.size() - 1 && whole.at(zeros) == QLatin1Char('0'))
        ++zeros;
    whole.remove(0, zeros);
    return whole + QLatin1Char('.') + digits.right(2);
}

void AmountCells::fillZeroToTrail(QStringList *cells, int from)
{
    if (from < 0 || from >= cells->size() - 1)
        return;
    for (int i = from; i < cells->size(); ++i) {
        if ((*cells)[i].isEmpty())
            (*cells)[i] = QStringLiteral("0");
    }
}

void AmountCells::removePrefixZero(QStringList *cells, int keepFrom)
{
    const int limit = keepFrom >= 0 ? qMin(keepFrom, cells->size()) : cells->size();
    for (int i = 0; i < limit; ++i) {
        QString &cell = (*cells)[i];
        if (cell == QLatin1String("0"))
            cell.clear();
        else if (!cell.isEmpty())
            return;
    }
}

int AmountCells::firstFilled(const QStringList &cells)
{
    for (int i = 0; i < cells.size(); ++i) {
        if (!cells.at(i).isEmpty())
            return i;
    }
    return -1;
}

int AmountCells::cellOfUnit(int unit, const _UnitRange &range)
{
    return range.start <= unit && unit <= range.end ? range.end - unit : -1;
}

QString AmountCells::unitCaption(int unit)
{
    return plainUnits.value(unit);
}

bool AmountCells::namesUnits(int start, int end)
{
    return start >= 0 && start <= end && end < plainUnits.size();
}

// The digits of an amount text from the highest place down to 分: the
// integer digits followed by exactly two decimals.
bool AmountCells::placesOf(const QString &text, QString *places)
{
    static const QRegularExpression amount(QStringLiteral("^([0-9]*)(?:\\.([0-9]*))?$"));
    const QString trimmed = text.trimmed();
    // An empty or blank text reads as 0.00.
    if (trimmed.isEmpty()) {
        *places = QStringLiteral("000");
        return true;
    }
    const QRegularExpressionMatch m = amount.match(trimmed);
    // A lone "." matches the pattern but is refused; "5." reads as 5.00 and ".5" as 0.50.
    if (!m.hasMatch() || trimmed == QLatin1String("."))
        return false;
    *places = m.captured(1) + (m.captured(2) + QStringLiteral("00")).left(2);
    return true;
}

bool AmountCells::placesFit(const QString &places, const _UnitRange &range)
{
    for (int k = 0; k < places.size(); ++k) {
        const int unit = places.size() - 1 - k;
        if (places.at(k) != QLatin1Char('0') && (unit < range.start || unit > range.end))
            return false;
    }
    return true;
}

QChar AmountCells::placeAt(const QString &places, int unit)
{
    const int k = places.size() - 1 - unit;
    // A unit above the text's highest place, such as unit 7 for "5678.00", reads as '0'.
    return k >= 0 && k < places.size() ? places.at(k) : QLatin1Char('0');
}
