#ifndef AMOUNTINWORDS_H
#define AMOUNTINWORDS_H

#include "FieldKitGlobal.h"

#include <QString>
#include <QStringList>

// Word tables shared by the text kinds. Numeral lists are indexed by digit
// value; unit lists by the place of a digit counted from the right of an
// amount with two decimals (0 = hundredths ... 11 = billions).
FIELDKIT_EXPORT extern const QStringList capitalNumerals;
FIELDKIT_EXPORT extern const QStringList plainNumerals;
FIELDKIT_EXPORT extern const QStringList plainUnits;
FIELDKIT_EXPORT extern const QStringList capitalUnits;
// English words carry one blank on each side; texts built from them are
// concatenated and the doubled blanks collapsed at the end.
FIELDKIT_EXPORT extern const QStringList englishOnes;
FIELDKIT_EXPORT extern const QStringList englishTens;

// Amounts written out in words, as cheques and bank slips print them.
// Inputs are digit strings with an optional "-" and "."; they are not
// validated here (the edit object checks its content first).
class FIELDKIT_EXPORT AmountInWords
{
public:
    // The twelve places billions..hundredths of an amount: integer digits
    // beyond ten are dropped on the left, decimals beyond two cut off.
    static QString placeDigits(const QString &amount);
    // Whether every one of those places is zero, whatever the sign: "-0",
    // "0.001" and "." are no amount to write out.
    static bool isZeroAmount(const QString &amount);
    // Every place from the first non-zero digit on, numeral plus unit,
    // zeros included; "负" in front of a negative amount.
    static QString rawCapitalText(const QString &amount);
    // The zero rules without the 整 suffix.
    static QString applyZeroRules(const QString &rawText);
    // The zero rules followed by the 整 suffix.
    static QString completeSuffix(const QString &rawText);
    static QString englishText(const QString &amount);
    // The display text of input formats 2 to 7; empty for any other format.
    static QString formattedAmount(const QString &amount, int format);
};

#endif // AMOUNTINWORDS_H
