#include "ComboxSection.h"

#include "ControlObjPrototype.h"

ComboxSection::ComboxSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void ComboxSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_COMBX;
    SectionPrototype::setObj(served ? obj : nullptr);
}

void ComboxSection::refreshTableList() {}
