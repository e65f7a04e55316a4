#ifndef QRIBBONSCALE_H
#define QRIBBONSCALE_H

#include <QSize>

// A size in design pixels (for a 1920-pixel-wide screen) as the ribbon controls
// use it: each side times uiScaleFactor, rounded to the nearest pixel (halves
// away from zero). Unlike scaledPx, which truncates.
QSize ribbonScaledSize(const QSize &designSize);

#endif // QRIBBONSCALE_H
