#ifndef DATETIMESECTION_H
#define DATETIMESECTION_H

#include "SectionPrototype.h"

// The section for the format, separators, order and real-time flag of a date and time object. It
// keeps only objects of the kinds it serves; its editors are still to come.
class DatetimeSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit DatetimeSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // DATETIMESECTION_H
