#ifndef SEPERATEEDITSECTION_H
#define SEPERATEEDITSECTION_H

#include "SectionPrototype.h"

// The section for the mode, cells, separators and prefix of a separated digit box. It keeps only
// objects of the kinds it serves; its editors are still to come.
class SeperateEditSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit SeperateEditSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // SEPERATEEDITSECTION_H
