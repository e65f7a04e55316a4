#include "BcSymbologyCommand.h"

#include "ControlManage.h"

BcSymbologyCommand::BcSymbologyCommand(ControlObjBarcode *obj, int oldValue, int newValue,
                                       ControlManage *manage, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void BcSymbologyCommand::undo()
{
    apply(m_oldValue);
}

void BcSymbologyCommand::redo()
{
    apply(m_newValue);
}

void BcSymbologyCommand::apply(int value)
{
    m_kindObj->setSymbology(value);
    m_manage->syncGeometryFromPhy(obj());
}
