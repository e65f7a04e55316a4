#ifndef PICTURESECTION_H
#define PICTURESECTION_H

#include "SectionPrototype.h"

// The section for the image file, fill mode and query flag of a picture. It keeps only objects of
// the kinds it serves; its editors are still to come.
class PictureSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit PictureSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // PICTURESECTION_H
