#ifndef OUTLINESECTION_H
#define OUTLINESECTION_H

#include "SectionPrototype.h"

// The stroke of lines and rectangles: width in millimetres, colour and pen
// style (item index + 1 is the Qt::PenStyle).
class OutLineSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit OutLineSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    QDoubleSpinBox *widthSpin() const { return m_widthSpin; }
    ColorButton *colorButton() const { return m_colorBtn; }
    QComboBox *styleCombo() const { return m_styleCmbx; }

public slots:
    void syncOutlineParamFromObj();
    void onLineWidthChanged();
    void onLineColorChanged();
    void onLineStyleChanged();

private:
    QDoubleSpinBox *m_widthSpin = nullptr;
    ColorButton *m_colorBtn = nullptr;
    QComboBox *m_styleCmbx = nullptr;
};

#endif // OUTLINESECTION_H
