#ifndef LABELSECTION_H
#define LABELSECTION_H

#include "SectionPrototype.h"

// The section for the format, prefix and text of a label. It keeps only objects of the kinds it
// serves; its editors are still to come.
class LabelSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit LabelSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // LABELSECTION_H
