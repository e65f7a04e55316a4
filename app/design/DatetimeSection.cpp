#include "DatetimeSection.h"

#include "ControlObjPrototype.h"

DatetimeSection::DatetimeSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void DatetimeSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_DATETIME;
    SectionPrototype::setObj(served ? obj : nullptr);
}
