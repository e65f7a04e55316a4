#ifndef ICONTOOL_H
#define ICONTOOL_H

#include "WidgetryGlobal.h"

#include <QIcon>

// Builds a three-state icon from a family of SVG files that differ only by
// suffix: base.svg (Normal), base_hover.svg (Active), base_press.svg
// (Selected), all for the On state.
class WIDGETRY_EXPORT IconTool
{
public:
    IconTool();

    static QIcon constructIcon(const QString &base, const QSize &size);
};

#endif // ICONTOOL_H
