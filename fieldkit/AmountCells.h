#ifndef AMOUNTCELLS_H
#define AMOUNTCELLS_H

#include "FieldKitGlobal.h"
#include "UnitRange.h"

#include <QString>
#include <QStringList>

// The rules shared by the objects that show an amount one digit per cell:
// the amount box and the separated digit box in its monetary mode.
//
// Cells run from the left (unit range end) to the right (unit range start);
// a cell holds "" (empty) or one character. An amount text is digits with an
// optional "." and decimals, for example "5678.00"; "" is the empty box.
class FIELDKIT_EXPORT AmountCells
{
public:
    // The cells of `range` for an amount text, without the leading-zero
    // clearing (see removePrefixZero). An empty text reads as 0.00 and
    // decimals after the second are cut off. A text that is no amount, or
    // that has a non-zero digit outside the range, gives empty cells and
    // false: the box never shows an amount other than the text.
    static bool amountToCells(const QString &text, const _UnitRange &range, QStringList *cells);

    // Whether amountToCells would show the text.
    static bool fitsUnitRange(const QString &text, const _UnitRange &range);

    // The amount the cells show, with `unitStart` the unit of the last cell:
    // leading empty cells are skipped, an empty cell after the first filled
    // one counts as 0, no superfluous leading zeros, always two decimals.
    // Every cell empty gives "".
    static QString cellsToAmount(const QStringList &cells, int unitStart);

    // Unless `from` is the last cell, every empty cell from `from` to the
    // last becomes "0".
    static void fillZeroToTrail(QStringList *cells, int from);

    // Clears the leading "0" cells from the left up to the first other digit,
    // but never at or right of `keepFrom` (pass -1 to clear them all).
    static void removePrefixZero(QStringList *cells, int keepFrom);

    // Index of the first non-empty cell from the left, -1 when all are empty.
    static int firstFilled(const QStringList &cells);

    // Cell index of a unit in the range, -1 when the range doesn't hold it.
    static int cellOfUnit(int unit, const _UnitRange &range);

    // The caption of a unit (十 亿 千 百 十 万 千 百 十 元 角 分 from 11 down),
    // "" for a unit outside the table.
    static QString unitCaption(int unit);

    // True when start <= end and both are units with a caption (0 to 11): the only
    // ranges digit cells can stand for. Ranges come from stored rows and old files.
    static bool namesUnits(int start, int end);

private:
    static bool placesOf(const QString &text, QString *places);
    static bool placesFit(const QString &places, const _UnitRange &range);
    static QChar placeAt(const QString &places, int unit);
};

#endif // AMOUNTCELLS_H
