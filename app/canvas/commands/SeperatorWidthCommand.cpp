#include "SeperatorWidthCommand.h"

#include "ControlManage.h"

SeperatorWidthCommand::SeperatorWidthCommand(ControlObjSeperateEdit *obj, double oldValue,
                                             double newValue, ControlManage *manage,
                                             QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void SeperatorWidthCommand::undo()
{
    apply(m_oldValue);
}

void SeperatorWidthCommand::redo()
{
    apply(m_newValue);
}

void SeperatorWidthCommand::apply(double value)
{
    m_kindObj->setPhyWidthOfSeperator(value);
    m_manage->syncGeometryFromPhy(obj());
}
