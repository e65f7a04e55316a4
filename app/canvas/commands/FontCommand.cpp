#include "FontCommand.h"

#include "ControlManage.h"
#include "ControlObjText.h"

FontCommand::FontCommand(ControlObjText *obj, ControlManage *manage, const QFont &oldFont,
                         double oldPtSize, const QFont &newFont, double newPtSize,
                         QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_textObj(obj), m_manage(manage), m_oldFont(oldFont),
      m_oldPtSize(oldPtSize), m_newFont(newFont), m_newPtSize(newPtSize)
{}

void FontCommand::undo()
{
    apply(m_oldFont, m_oldPtSize);
}

void FontCommand::redo()
{
    apply(m_newFont, m_newPtSize);
}

void FontCommand::apply(const QFont &font, double ptSize)
{
    m_textObj->setFontFamily(font.family());
    m_textObj->setFontPtSz(ptSize);
    m_textObj->setIsBold(font.weight() > QFont::Medium);
    m_textObj->setIsItalic(font.style() != QFont::StyleNormal);
    m_textObj->setIsUnderline(font.underline());
    m_textObj->setIsStrikeOut(font.strikeOut());
    m_manage->syncGeometryFromPhy(m_textObj);
}
