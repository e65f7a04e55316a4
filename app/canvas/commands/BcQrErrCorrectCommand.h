#ifndef BCQRERRCORRECTCOMMAND_H
#define BCQRERRCORRECTCOMMAND_H

#include "ControlObjBarcode.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The QR code error correction level.
class BcQrErrCorrectCommand : public UndoCommandPrototype
{
public:
    BcQrErrCorrectCommand(ControlObjBarcode *obj, int oldValue, int newValue, ControlManage *manage,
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

#endif // BCQRERRCORRECTCOMMAND_H
