#include "LabelSection.h"

#include "ControlObjPrototype.h"

LabelSection::LabelSection(const QString &title, QWidget *parent) : SectionPrototype(title, parent)
{}

void LabelSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_LABEL;
    SectionPrototype::setObj(served ? obj : nullptr);
}
