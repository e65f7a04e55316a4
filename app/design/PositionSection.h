#ifndef POSITIONSECTION_H
#define POSITIONSECTION_H

#include "SectionPrototype.h"

// X, Y, Width and Height of every kind but the line, in millimetres. The
// section follows its object's moves and resizes on the canvas; each edit of
// a value is one geometry step.
class PositionSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit PositionSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    QDoubleSpinBox *xSpin() const { return m_x; }
    QDoubleSpinBox *ySpin() const { return m_y; }
    QDoubleSpinBox *widthSpin() const { return m_width; }
    QDoubleSpinBox *heightSpin() const { return m_height; }

public slots:
    void syncPositionParamFromObj();
    void syncObjPos();

private:
    QDoubleSpinBox *m_x = nullptr;
    QDoubleSpinBox *m_y = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
};

#endif // POSITIONSECTION_H
