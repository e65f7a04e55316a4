#include "CheckBoxSection.h"

#include "ControlObjPrototype.h"

CheckBoxSection::CheckBoxSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void CheckBoxSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_CHECKBOX;
    SectionPrototype::setObj(served ? obj : nullptr);
}
