#ifndef UIKITCOLORPOPUP_H
#define UIKITCOLORPOPUP_H

#include "WidgetryGlobal.h"

#include <QWidget>

class QVBoxLayout;
class Screenshot;
class UIKitButton;
class UIKitColorPicker;
class UIKitColorSilder;
class UIKitColorWell;
class UIKitLineEdit;

// The kit's colour chooser: a frameless popup shaped as a speech bubble whose
// arrow points at an anchor on the screen, holding a saturation/value square,
// hue and alpha sliders, an eyedropper, hex and R/G/B/A edits and a colour
// well. Every change a user makes in one element becomes the current colour,
// is reported once by colorChanged and is written into the other elements
// with their signals blocked, so no element's slot runs again.
class WIDGETRY_EXPORT UIKitColorPopup : public QWidget
{
    Q_OBJECT

public:
    explicit UIKitColorPopup(const QColor &color, QWidget *parent = nullptr);
    ~UIKitColorPopup() override;

    QColor currentColor() const { return m_currentColor; }
    void adjustPosition();
    void initDrawElements(bool arrowOnTop);
    void updateCurrentColorFromSliders();
    void updateSliders();
    void updateHexEdit();
    void updateRGBEdit();
    void updateEditValues();

public slots:
    void setCurrentColor(QColor currentColor);
    void showColorPopup(QPoint pos, QColor color);
    void onHueChanged(int value);
    void onAlphaChanged(int value);
    void onSatValChanged();
    void onHexEditChanged();
    void onREditChanged();
    void onGEditChanged();
    void onBEditChanged();
    void onAEditChanged();
    void onColorWellSelected(QColor color);
    void onAddColorWellRequested();
    void onClickPickColor();
    void onPickColorChanged(QColor color);

signals:
    void colorChanged(QColor color);
    void colorPopupHide();

protected:
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void buildLayout();
    QLayout *buildSliderRow();
    QLayout *buildEditRow();
    void connectElements();
    void setComponentFromEdit(UIKitLineEdit *edit, void (QColor::*set)(int));

    QVBoxLayout *mainLayout = nullptr;
    UIKitColorPicker *picker = nullptr;
    UIKitButton *pickButton = nullptr;
    UIKitColorSilder *hueSlider = nullptr;
    UIKitColorSilder *alphaSlider = nullptr;
    UIKitLineEdit *hexEdit = nullptr;
    UIKitLineEdit *rEdit = nullptr;
    UIKitLineEdit *gEdit = nullptr;
    UIKitLineEdit *bEdit = nullptr;
    UIKitLineEdit *aEdit = nullptr;
    UIKitColorWell *colorWell = nullptr;
    QColor m_currentColor;
    const int arrowLeft = 160;
    const int arrowRight = 180;
    const int arrowTip = 170;
    const int arrowHeight = 14;
    const int shadowMargin = 5;
    int anchorX = 0;
    int anchorY = 0;
    QVector<QPoint> outline;
    QList<QLine> separatorLines;
    bool arrowOnTop = true;
    Screenshot *screenPicker = nullptr;
};

#endif // UIKITCOLORPOPUP_H
