#ifndef UNITRANGE_H
#define UNITRANGE_H

#include <QMetaType>

// The monetary unit places a row of digit cells covers, counted from the
// right of an amount with two decimals: 0 分, 1 角, 2 元, 3 十, 4 百, 5 千,
// 6 万, 7 十万, 8 百万, 9 千万, 10 亿, 11 十亿. `start` is the unit of the
// rightmost cell, `end` that of the leftmost one.
struct _UnitRange
{
    int start;
    int end;
};

inline bool operator==(const _UnitRange &a, const _UnitRange &b)
{
    return a.start == b.start && a.end == b.end;
}

inline bool operator!=(const _UnitRange &a, const _UnitRange &b)
{
    return !(a == b);
}

Q_DECLARE_METATYPE(_UnitRange)

#endif // UNITRANGE_H
