#ifndef DATABASESECTION_H
#define DATABASESECTION_H

#include "SectionPrototype.h"

// The section for the client-information table and column an object is bound to. It keeps only
// objects of the kinds it serves; its editors are still to come.
class DataBaseSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit DataBaseSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    // Re-reads the names of the client-information tables.
    void refreshTableList();
};

#endif // DATABASESECTION_H
