#ifndef LINEPOSITIONSECTION_H
#define LINEPOSITIONSECTION_H

#include "SectionPrototype.h"

// The two end points of a line in millimetres. The line's rectangle is its
// first end point and the signed distance to the second, never normalised:
// X2 below X1 stores a negative width.
class LinePositionSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit LinePositionSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    QDoubleSpinBox *x1Spin() const { return m_x1; }
    QDoubleSpinBox *y1Spin() const { return m_y1; }
    QDoubleSpinBox *x2Spin() const { return m_x2; }
    QDoubleSpinBox *y2Spin() const { return m_y2; }

public slots:
    void syncPositionParamFromObj();
    void syncObjPos();

private:
    QDoubleSpinBox *m_x1 = nullptr;
    QDoubleSpinBox *m_y1 = nullptr;
    QDoubleSpinBox *m_x2 = nullptr;
    QDoubleSpinBox *m_y2 = nullptr;
};

#endif // LINEPOSITIONSECTION_H
