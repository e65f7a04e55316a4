#include "FinancialEditSection.h"

#include "ControlObjPrototype.h"

FinancialEditSection::FinancialEditSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{}

void FinancialEditSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_FINANCIAL_EDIT;
    SectionPrototype::setObj(served ? obj : nullptr);
}
