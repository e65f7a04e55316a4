#ifndef DATETIMETYPES_H
#define DATETIMETYPES_H

// Enumerations of the date and time object and its section editors. All are
// stored as int in the template rows, so the values are fixed; they have a
// fixed underlying type so that any stored number can be held.

#include <QMetaType>

// How the value is written: the first five pick the date editor and its number
// style, Time the time editor, Custom a Qt format string drawn by the object.
// Any other value is a date format the date editor does not convert.
enum Datetime_Format : int
{
    DatetimeFormatCN1 = 0,     // capital numerals, month and day with 零 in front
    DatetimeFormatCN2 = 1,     // capital numerals without the 零
    DatetimeFormatCN3 = 2,     // plain numerals (二〇二四, 三, 十五)
    DatetimeFormatArabic1 = 3, // 2024, 03, 05
    DatetimeFormatArabic2 = 4, // 2024, 3, 5
    DatetimeFormatTime = 5,
    DatetimeFormatCustom = 6
};

// What stands between (or after) the sections.
enum Datetime_Seperator_Type : int
{
    SeperatorDateWords = 0, // 年 月 日 after each field
    SeperatorTimeWords = 1, // 时 分 秒 after each field
    SeperatorDash = 2,
    SeperatorSlash = 3,
    SeperatorColon = 4
};

enum DateOrderType : int
{
    DateOrderYearMonthDay = 0,
    DateOrderDayMonthYear = 1,
    DateOrderYearDayMonth = 2,
    DateOrderYearMonth = 3,
    DateOrderMonthDay = 4,
    DateOrderMonthYear = 5,
    DateOrderDayMonth = 6,
    DateOrderYear = 7
};

enum TimeOrderType : int
{
    TimeOrderHourMinuteSecond = 0,
    TimeOrderHourMinute = 1
};

// Whether a new section editor builds its sections at once, or leaves them to
// its owner's first release of rebuilds (see
// DateTimeEditPrototype::holdRebuilds()).
enum class SectionBuild
{
    Now,
    Held
};

Q_DECLARE_METATYPE(Datetime_Format)
Q_DECLARE_METATYPE(Datetime_Seperator_Type)
Q_DECLARE_METATYPE(DateOrderType)
Q_DECLARE_METATYPE(TimeOrderType)

#endif // DATETIMETYPES_H
