#include "SeperateEditSection.h"

#include "ControlObjPrototype.h"

SeperateEditSection::SeperateEditSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void SeperateEditSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_SEPERATE_EDIT;
    SectionPrototype::setObj(served ? obj : nullptr);
}
