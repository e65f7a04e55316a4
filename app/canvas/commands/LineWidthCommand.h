#ifndef LINEWIDTHCOMMAND_H
#define LINEWIDTHCOMMAND_H

#include "UndoCommandPrototype.h"

class ControlManage;
// The line width of a line or frame in millimetres; nothing for other kinds.
class LineWidthCommand : public UndoCommandPrototype
{
public:
    LineWidthCommand(ControlObjPrototype *obj, double oldValue, double newValue,
                     ControlManage *manage, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(double value);

    ControlManage *m_manage;
    double m_oldValue;
    double m_newValue;
};

#endif // LINEWIDTHCOMMAND_H
