#include "BarcodeSection.h"

#include "ControlObjPrototype.h"

BarcodeSection::BarcodeSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void BarcodeSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_BARCODE;
    SectionPrototype::setObj(served ? obj : nullptr);
}
