#ifndef QRIBBONSPINBOX_H
#define QRIBBONSPINBOX_H

#include <QDoubleSpinBox>

// The program's flat decimal spin box with narrow grey step buttons; the
// arrows are the widget kit's pictures. The size is in design pixels, scaled
// and rounded for the screen. Range, decimals and value are the caller's.
class QRibbonSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit QRibbonSpinBox(const QSize &size, QWidget *parent = nullptr);
    ~QRibbonSpinBox() override;

private:
    void applyStyle();
};

#endif // QRIBBONSPINBOX_H
