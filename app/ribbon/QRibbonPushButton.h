#ifndef QRIBBONPUSHBUTTON_H
#define QRIBBONPUSHBUTTON_H

#include <QPushButton>

// The ribbon's flat white push button. Sizes are design pixels, scaled and
// rounded for the screen; an empty tool tip sets none.
class QRibbonPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QRibbonPushButton(QWidget *parent = nullptr);
    QRibbonPushButton(const QString &text, const QString &toolTip, const QSize &size,
                      QWidget *parent = nullptr);
    QRibbonPushButton(const QIcon &icon, const QString &text, const QString &toolTip,
                      const QSize &size, QWidget *parent = nullptr);
    ~QRibbonPushButton() override;

private:
    void applyRibbonStyle();
    void applyToolTipAndSize(const QString &toolTip, const QSize &size);
};

#endif // QRIBBONPUSHBUTTON_H
