#ifndef FINANCIALEDITSECTION_H
#define FINANCIALEDITSECTION_H

#include "SectionPrototype.h"

// The section for the units, currency sign and unit row of an amount box. It keeps only objects of
// the kinds it serves; its editors are still to come.
class FinancialEditSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit FinancialEditSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // FINANCIALEDITSECTION_H
