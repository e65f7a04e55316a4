#include "BcHasReadableTextCommand.h"

#include "ControlManage.h"

BcHasReadableTextCommand::BcHasReadableTextCommand(ControlObjBarcode *obj, bool oldValue,
                                                   bool newValue, ControlManage *manage,
                                                   QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void BcHasReadableTextCommand::undo()
{
    apply(m_oldValue);
}

void BcHasReadableTextCommand::redo()
{
    apply(m_newValue);
}

void BcHasReadableTextCommand::apply(bool value)
{
    m_kindObj->setHasReadableTxt(value);
    m_manage->syncGeometryFromPhy(obj());
    obj()->update();
}
