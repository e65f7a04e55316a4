#ifndef FIELDKITTEXTTYPES_H
#define FIELDKITTEXTTYPES_H

// Enumerations of the text kinds. Both are stored as int in the template rows,
// so the values are fixed; the names are ours.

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

#endif // FIELDKITTEXTTYPES_H
