#include "SeperateModeCommand.h"

#include "ControlManage.h"

SeperateModeCommand::SeperateModeCommand(ControlObjSeperateEdit *obj, const SeperateMode &oldValue,
                                         const SeperateMode &newValue, ControlManage *manage,
                                         QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void SeperateModeCommand::undo()
{
    apply(m_oldValue);
}

void SeperateModeCommand::redo()
{
    apply(m_newValue);
}

void SeperateModeCommand::apply(const SeperateMode &value)
{
    m_kindObj->setSeperateMode(value);
    m_manage->syncGeometryFromPhy(obj());
    obj()->update();
}
