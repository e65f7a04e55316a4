#ifndef CONTROLOBJLABEL_H
#define CONTROLOBJLABEL_H

#include "ControlObjEdit.h"

// A label: an edit object whose mouse press never opens the editor (it
// still opens when the object receives the focus). Its text is its preset,
// so it shows the preset on the design canvas as filling in and printing do.
class FIELDKIT_EXPORT ControlObjLabel : public ControlObjEdit
{
    Q_OBJECT

public:
    explicit ControlObjLabel(QGraphicsItem *parent = nullptr);

    void setPresetData(const QVariant &data) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // CONTROLOBJLABEL_H
