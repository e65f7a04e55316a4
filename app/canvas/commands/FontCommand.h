#ifndef FONTCOMMAND_H
#define FONTCOMMAND_H

#include "UndoCommandPrototype.h"

#include <QFont>

class ControlManage;
class ControlObjText;

// The text font. The size travels beside the QFont because objects keep it
// in points as a double; the QFont gives family and styles (bold above
// weight 57).
class FontCommand : public UndoCommandPrototype
{
public:
    FontCommand(ControlObjText *obj, ControlManage *manage, const QFont &oldFont, double oldPtSize,
                const QFont &newFont, double newPtSize, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QFont &font, double ptSize);

    ControlObjText *m_textObj;
    ControlManage *m_manage;
    QFont m_oldFont;
    double m_oldPtSize;
    QFont m_newFont;
    double m_newPtSize;
};

#endif // FONTCOMMAND_H
