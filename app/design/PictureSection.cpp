#include "PictureSection.h"

#include "ControlObjPrototype.h"

PictureSection::PictureSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void PictureSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_PICTURE;
    SectionPrototype::setObj(served ? obj : nullptr);
}
