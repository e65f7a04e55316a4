#ifndef FIELDKITTEXTTYPES_H
#define FIELDKITTEXTTYPES_H

// Enumerations of the text kinds. Both are stored as int in the template rows,
// so the values are fixed; the fixed underlying type lets a stored number
// outside the named values be held as it is.

#include <QMetaType>

// How a value that does not fit its box is handled.
enum Text_Filling_Rule
{
    TextFillingWordWrap = 0,
    TextFillingShrink = 1,
    TextFillingWordWrapAndShrink = 2,
    TextFillingNone = 3
};

// The input format of an edit or label object.
enum Input_Format
{
    InputFormatText = 0,
    InputFormatDigit = 1,
    InputFormatMoneyCN1 = 2,
    InputFormatMoneyCN2 = 3,
    InputFormatMoneyCN3 = 4,
    InputFormatMoneyCN4USD = 5,
    InputFormatMoneyCN5 = 6,
    InputFormatMoneyEN = 7,
    InputFormatSerialNum = 8,
    InputFormatRemark = 9,
    InputFormatCustomize = 10
};

Q_DECLARE_METATYPE(Text_Filling_Rule)
Q_DECLARE_METATYPE(Input_Format)

#endif // FIELDKITTEXTTYPES_H
