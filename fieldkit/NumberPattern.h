#ifndef NUMBERPATTERN_H
#define NUMBERPATTERN_H

#include "FieldKitGlobal.h"

#include <QString>

// Lays a number out by a pattern such as "#,##0.00": fixed decimals, a minimum
// count of integer digits, a grouping character and free text before and
// after the number. An empty pattern gives the value in general format.
FIELDKIT_EXPORT QString formatNumberByPattern(const QString &pattern, double value);

#endif // NUMBERPATTERN_H
