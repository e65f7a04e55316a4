#ifndef QRIBBONTOOLBUTTON_H
#define QRIBBONTOOLBUTTON_H

#include <QToolButton>

// The ribbon's flat white tool button, its caption under the icon. The size is
// in design pixels, scaled and rounded for the screen; an empty tool tip sets
// none.
class QRibbonToolButton : public QToolButton
{
    Q_OBJECT

public:
    QRibbonToolButton(const QIcon &icon, const QString &text, const QString &toolTip,
                      const QSize &size, const bool &checkable, QWidget *parent = nullptr);
    ~QRibbonToolButton() override;

private:
    void applyRibbonStyle();
};

#endif // QRIBBONTOOLBUTTON_H
