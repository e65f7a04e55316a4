#ifndef BCQRVERSIONCOMMAND_H
#define BCQRVERSIONCOMMAND_H

#include "ControlObjBarcode.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The QR code version.
class BcQrVersionCommand : public UndoCommandPrototype
{
public:
    BcQrVersionCommand(ControlObjBarcode *obj, int oldValue, int newValue, ControlManage *manage,
                       QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(int value);

    ControlObjBarcode *m_kindObj;
    ControlManage *m_manage;
    int m_oldValue;
    int m_newValue;
};

#endif // BCQRVERSIONCOMMAND_H
