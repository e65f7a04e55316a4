#include "DataBaseSection.h"

#include "ControlObjPrototype.h"

DataBaseSection::DataBaseSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void DataBaseSection::setObj(ControlObjPrototype *obj)
{
    const int type = obj ? obj->objType() : OBJ_NONE;
    const bool served = type == OBJ_EDIT || type == OBJ_FINANCIAL_EDIT ||
                        type == OBJ_SEPERATE_EDIT || type == OBJ_CHECKBOX || type == OBJ_LABEL ||
                        type == OBJ_DATETIME || type == OBJ_PICTURE || type == OBJ_BARCODE;
    SectionPrototype::setObj(served ? obj : nullptr);
}

void DataBaseSection::refreshTableList() {}
