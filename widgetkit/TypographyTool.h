#ifndef TYPOGRAPHYTOOL_H
#define TYPOGRAPHYTOOL_H

#include "WidgetryGlobal.h"

#include <QString>

class QWidget;

// The kit's two standard font sizes (pixel texts for style sheets) and its
// font hinting.
class WIDGETRY_EXPORT TypographyTool
{
public:
    TypographyTool();

    static void setFontHint(QWidget *w);
    static QString defualtFontSz();
    static QString assistFontSz();
};

#endif // TYPOGRAPHYTOOL_H
