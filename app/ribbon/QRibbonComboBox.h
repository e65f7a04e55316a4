#ifndef QRIBBONCOMBOBOX_H
#define QRIBBONCOMBOBOX_H

#include <QComboBox>

// The ribbon's white combo box with a thin grey border. The size is in design
// pixels, scaled and rounded for the screen; an empty tool tip sets none.
class QRibbonComboBox : public QComboBox
{
    Q_OBJECT

public:
    QRibbonComboBox(const QString &toolTip, const QSize &size, QWidget *parent = nullptr);
    ~QRibbonComboBox() override;

private:
    void applyRibbonStyle();
};

#endif // QRIBBONCOMBOBOX_H
