#include "EditSection.h"

#include "ControlObjPrototype.h"

EditSection::EditSection(const QString &title, QWidget *parent) : SectionPrototype(title, parent) {}

void EditSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_EDIT;
    SectionPrototype::setObj(served ? obj : nullptr);
}
