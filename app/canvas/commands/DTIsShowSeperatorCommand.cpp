#include "DTIsShowSeperatorCommand.h"

#include "ControlManage.h"

DTIsShowSeperatorCommand::DTIsShowSeperatorCommand(ControlObjDatetime *obj, bool oldValue,
                                                   bool newValue, ControlManage *manage,
                                                   QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void DTIsShowSeperatorCommand::undo()
{
    apply(m_oldValue);
}

void DTIsShowSeperatorCommand::redo()
{
    apply(m_newValue);
}

void DTIsShowSeperatorCommand::apply(bool value)
{
    m_kindObj->setIsShowSeperator(value);
    m_manage->syncGeometryFromPhy(obj());
    obj()->update();
}
