#include "BcQrErrCorrectCommand.h"

#include "ControlManage.h"

BcQrErrCorrectCommand::BcQrErrCorrectCommand(ControlObjBarcode *obj, int oldValue, int newValue,
                                             ControlManage *manage, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void BcQrErrCorrectCommand::undo()
{
    apply(m_oldValue);
}

void BcQrErrCorrectCommand::redo()
{
    apply(m_newValue);
}

void BcQrErrCorrectCommand::apply(int value)
{
    m_kindObj->setQRcodeErrCorrection(value);
    m_manage->syncGeometryFromPhy(obj());
    obj()->update();
}
