#ifndef QRIBBONSCALE_H
#define QRIBBONSCALE_H

#include <QSize>

class QAbstractButton;

// A size in design pixels (for a 1920-pixel-wide screen) as the ribbon controls
// use it: each side times uiScaleFactor, rounded to the nearest pixel (halves
// away from zero). Unlike scaledPx, which truncates.
QSize ribbonScaledSize(const QSize &designSize);

// A caption longer than the scaled button (a translation, a small screen)
// widens it; a caption of two lines under an icon takes the height it needs
// from the icon. Called once the button has its size and icon size.
void fitRibbonCaption(QAbstractButton *button);

#endif // QRIBBONSCALE_H
