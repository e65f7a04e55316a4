#include "BcQrVersionCommand.h"

#include "ControlManage.h"

BcQrVersionCommand::BcQrVersionCommand(ControlObjBarcode *obj, int oldValue, int newValue,
                                       ControlManage *manage, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void BcQrVersionCommand::undo()
{
    apply(m_oldValue);
}

void BcQrVersionCommand::redo()
{
    apply(m_newValue);
}

void BcQrVersionCommand::apply(int value)
{
    m_kindObj->setQRcodeVersion(value);
    m_manage->syncGeometryFromPhy(obj());
    obj()->update();
}
