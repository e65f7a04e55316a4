/*
 * Splits a QFont and point size into the text object's separate properties on each undo or redo,
 * then resyncs geometry through manage.
 */
#include "FontCommand.h"

namespace {
void applyFont(ControlObjText *obj, const QPair<QFont, double> &fontAndSize)
{
    const QFont &font = fontAndSize.first;
    obj->setFontFamily(font.family());
    obj->setFontPtSz(fontAndSize.second);
    // Any weight above Medium, such as DemiBold or Bold, counts as bold.
    obj->setIsBold(font.weight() > QFont::Medium);
    // Italic and oblique both set italic.
    obj->setIsItalic(font.style() != QFont::StyleNormal);
    obj->setIsUnderline(font.underline());
    obj->setIsStrikeOut(font.strikeOut());
}
} // namespace

FontCommand::FontCommand(ControlObjText *obj, ControlManage *manage, const QFont &oldFont,
                         double oldPtSize, const QFont &newFont, double newPtSize,
                         QUndoCommand *parent)
    : PropertyCommand(obj, qMakePair(oldFont, oldPtSize), qMakePair(newFont, newPtSize), applyFont,
                      manage, parent)
{}
