#ifndef EDITSECTION_H
#define EDITSECTION_H

#include "SectionPrototype.h"

// The section for the input format, pattern, prefix, placeholder and preset of an edit box. It
// keeps only objects of the kinds it serves; its editors are still to come.
class EditSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit EditSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // EDITSECTION_H
