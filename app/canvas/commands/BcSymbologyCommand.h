#ifndef BCSYMBOLOGYCOMMAND_H
#define BCSYMBOLOGYCOMMAND_H

#include "ControlObjBarcode.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The barcode symbology number.
class BcSymbologyCommand : public UndoCommandPrototype
{
public:
    BcSymbologyCommand(ControlObjBarcode *obj, int oldValue, int newValue, ControlManage *manage,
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

#endif // BCSYMBOLOGYCOMMAND_H
