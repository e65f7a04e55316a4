/*
 * Font helpers for the kit's widgets. The sizes follow the rem, so 1.167 rem gives 14 px at a rem
 * of 12 and 12 px at a rem of 10.
 */
#include "TypographyTool.h"

#include "LenConverter.h"

#include <QWidget>

TypographyTool::TypographyTool() {}

void TypographyTool::setFontHint(QWidget *w)
{
    QFont font = w->font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    w->setFont(font);
}

QString TypographyTool::defualtFontSz()
{
    return LenConverter::strRemToStrPx("1.167");
}

QString TypographyTool::assistFontSz()
{
    return LenConverter::strRemToStrPx("1.0");
}
