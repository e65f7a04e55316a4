#ifndef CHECKBOXSECTION_H
#define CHECKBOXSECTION_H

#include "SectionPrototype.h"

// The section for the check style and the group of a check box. It keeps only objects of the kinds
// it serves; its editors are still to come.
class CheckBoxSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit CheckBoxSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // CHECKBOXSECTION_H
