#ifndef THINSCROLLBARSTYLE_H
#define THINSCROLLBARSTYLE_H

#include <QString>

// The kit's thin vertical scroll bar: a transparent track, a white handle at
// least 20 pixels high with a light grey border, no arrows, steps or pages.
// The handle keeps or drops its right border. Internal to the kit.
namespace ThinScrollBarStyle {
enum HandleBorder
{
    WithoutRightBorder,
    AllSides
};
QString sheet(HandleBorder border);
} // namespace ThinScrollBarStyle

#endif // THINSCROLLBARSTYLE_H
