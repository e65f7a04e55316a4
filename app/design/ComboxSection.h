#ifndef COMBOXSECTION_H
#define COMBOXSECTION_H

#include "SectionPrototype.h"

// The section for the combo box's own entries, its client-information binding and its source of
// entries. It keeps only objects of the kinds it serves; its editors are still to come.
class ComboxSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit ComboxSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    // Re-reads the names of the client-information tables.
    void refreshTableList();
};

#endif // COMBOXSECTION_H
