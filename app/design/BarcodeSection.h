#ifndef BARCODESECTION_H
#define BARCODESECTION_H

#include "SectionPrototype.h"

// The section for the symbology, readable text and QR settings of a barcode. It keeps only objects
// of the kinds it serves; its editors are still to come.
class BarcodeSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit BarcodeSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
};

#endif // BARCODESECTION_H
