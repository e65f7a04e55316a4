/*
 * Builds the colour popup and keeps its elements in step. The constructor sets up the popup window
 * and shadow, buildLayout creates the elements and connectElements wires each one to a handler;
 * showColorPopup then places the bubble by an anchor point and loads a colour. A handler for a
 * user change updates m_currentColor, rewrites the other elements with their signals blocked and
 * emits colorChanged. The eyedropper opens a Screenshot window, whose reported colour is taken
 * like any other and ends the pick with colorPopupHide.
 */
#include "UIKitColorPopup.h"

#include "Screenshot.h"
#include "UIKitButton.h"
#include "UIKitColorPicker.h"
#include "UIKitColorSilder.h"
#include "UIKitColorWell.h"
#include "UIKitLabel.h"
#include "UIKitLineEdit.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

UIKitColorPopup::UIKitColorPopup(const QColor &color, QWidget *parent)
    : QWidget(parent), m_currentColor(color)
{
    // As a Qt::Popup the window closes when the user clicks outside it; the translucent background
    // leaves everything outside the painted outline clear for the shadow.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A shadow margin on every side: with the margin of 5 this is 218 by 358 pixels.
    setFixedSize(2 * shadowMargin + 348 - 140, 2 * shadowMargin + 348);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(shadowMargin);
    setGraphicsEffect(shadow);

    buildLayout();
    connectElements();
}

// A pick window left by a cancelled pick goes with the popup.
UIKitColorPopup::~UIKitColorPopup()
{
    delete screenPicker;
}

void UIKitColorPopup::buildLayout()
{
    mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    // Starts as if the arrow were on top; initDrawElements sets all four margins again whenever
    // the side changes.
    mainLayout->setContentsMargins(0, shadowMargin + arrowHeight, 0, shadowMargin);
    mainLayout->setAlignment(Qt::AlignHCenter);

    mainLayout->addSpacing(10);
    mainLayout->addWidget(new UIKitLabel(tr("Color Picker"), UIKitLabel::Secondary));
    mainLayout->addSpacing(7);
    picker = new UIKitColorPicker(190, 136);
    mainLayout->addWidget(picker, 0, Qt::AlignHCenter);
    mainLayout->addSpacing(6);
    mainLayout->addLayout(buildSliderRow());
    mainLayout->addSpacing(10);
    mainLayout->addLayout(buildEditRow());
    mainLayout->addSpacing(16);
    mainLayout->addSpacing(8);
    mainLayout->addWidget(new UIKitLabel(tr("Colors"), UIKitLabel::Secondary));
    mainLayout->addSpacing(5);
    colorWell = new UIKitColorWell(186, 43);
    mainLayout->addWidget(colorWell);
    mainLayout->addStretch();
}

QLayout *UIKitColorPopup::buildSliderRow()
{
    pickButton = new UIKitButton(QIcon(":/Color/images/color_picker.svg"), QSizeF(-1, -1),
                                 UIKitButton::Outlined);
    pickButton->setFixedSize(24, 24);
    pickButton->setBgColor("#ffffff");
    pickButton->setHoverBgColor("#f7f7f7");
    pickButton->setPressBgColor("#e8e8e8");
    pickButton->setBorderColor("#d3d3d3");
    pickButton->setHoverBorderColor("#d3d3d3");
    pickButton->setPressBorderColor("#d3d3d3");
    // The setters above only store text, so this call is what applies them.
    pickButton->updateStyleSheet();

    hueSlider = new UIKitColorSilder(166, 16, UIKitColorSilder::Hue);
    alphaSlider = new UIKitColorSilder(166, 16, UIKitColorSilder::Alpha);
    auto *sliders = new QVBoxLayout;
    sliders->setSpacing(1);
    sliders->addWidget(hueSlider);
    sliders->addWidget(alphaSlider);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pickButton);
    row->addLayout(sliders);
    return row;
}

QLayout *UIKitColorPopup::buildEditRow()
{
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    auto *row = new QHBoxLayout;
    const auto addColumn = [row](UIKitLineEdit *edit, const QString &caption) {
        auto *column = new QVBoxLayout;
        column->addWidget(edit);
        column->addWidget(new UIKitLabel(caption, UIKitLabel::Secondary), 0, Qt::AlignHCenter);
        row->addLayout(column);
    };
    hexEdit = new UIKitLineEdit(QString(), UIKitLineEdit::HexColor, centred);
    hexEdit->setFontPxSz(12);
    hexEdit->setFixedSize(60, 20);
    addColumn(hexEdit, tr("Hex"));
    const QStringList captions{tr("R"), tr("G"), tr("B"), tr("A")};
    // Pointers to the fields let the loop fill rEdit to aEdit in caption order.
    UIKitLineEdit **edits[] = {&rEdit, &gEdit, &bEdit, &aEdit};
    for (int i = 0; i < 4; ++i) {
        auto *edit = new UIKitLineEdit(QString(), UIKitLineEdit::Integer, centred);
        edit->setFontPxSz(12);
        edit->setMaxLength(3);
        edit->setIntRange(0, 255);
        edit->setFixedSize(28, 20);
        *edits[i] = edit;
        addColumn(edit, captions.at(i));
    }
    return row;
}

void UIKitColorPopup::connectElements()
{
    connect(hueSlider, &QSlider::valueChanged, this, &UIKitColorPopup::onHueChanged);
    connect(alphaSlider, &QSlider::valueChanged, this, &UIKitColorPopup::onAlphaChanged);
    connect(picker, &UIKitColorPicker::colorChanged, this, &UIKitColorPopup::onSatValChanged);
    connect(hexEdit, &QLineEdit::textChanged, this, &UIKitColorPopup::onHexEditChanged);
    connect(rEdit, &QLineEdit::textChanged, this, &UIKitColorPopup::onREditChanged);
    connect(gEdit, &QLineEdit::textChanged, this, &UIKitColorPopup::onGEditChanged);
    connect(bEdit, &QLineEdit::textChanged, this, &UIKitColorPopup::onBEditChanged);
    connect(aEdit, &QLineEdit::textChanged, this, &UIKitColorPopup::onAEditChanged);
    connect(colorWell, &UIKitColorWell::colorSelected, this, &UIKitColorPopup::onColorWellSelected);
    connect(colorWell, &UIKitColorWell::addColorRequested, this,
            &UIKitColorPopup::onAddColorWellRequested);
    connect(pickButton, &QAbstractButton::clicked, this, &UIKitColorPopup::onClickPickColor);
}

void UIKitColorPopup::setCurrentColor(QColor currentColor)
{
    // Writes every element but emits nothing; callers that must report the colour emit
    // colorChanged themselves.
    m_currentColor = currentColor;
    updateSliders();
    updateEditValues();
}

void UIKitColorPopup::showColorPopup(QPoint pos, QColor color)
{
    anchorX = pos.x();
    anchorY = pos.y();
    adjustPosition();
    // Converted to HSV so that hue() is defined; a grey has hue -1.
    QColor c = color.toHsv();
    if (c.hue() < 0) // a grey opens with the hue slider at red
        c.setHsv(0, c.saturation(), c.value(), c.alpha());
    setCurrentColor(c);
    show();
}

void UIKitColorPopup::adjustPosition()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the height is 0, so the test below fails and the popup opens above
    // the anchor.
    const int screenHeight = screen ? screen->size().height() : 0;
    // Puts the arrow tip, drawn shadowMargin + arrowTip pixels from the left edge, right on
    // anchorX.
    const int left = anchorX - arrowTip - shadowMargin;
    // Example: a 358-pixel popup needs more than 368 pixels below the anchor; on a 1080-pixel
    // screen an anchor at y 800 leaves 280, so the popup goes above, to y 433.
    if (height() + 10 < screenHeight - anchorY) {
        initDrawElements(true);
        move(left, anchorY);
    } else {
        initDrawElements(false);
        move(left, anchorY - height() - 9);
    }
}

void UIKitColorPopup::initDrawElements(bool onTop)
{
    // The outline is kept until the side changes; an empty outline means it was never built.
    if (onTop == arrowOnTop && !outline.isEmpty())
        return;
    arrowOnTop = onTop;
    const int w = width(), h = height(), m = shadowMargin, a = arrowHeight;
    const int left = m + arrowLeft, tip = m + arrowTip, right = m + arrowRight;
    outline.clear();
    separatorLines.clear();
    if (onTop) {
        mainLayout->setContentsMargins(m, m + a, m, m);
        // Arrow on top: with margin 5 and arrow height 14 the body's top edge is y 19 and the tip
        // is at (175, 5), between base corners at x 165 and 185.
        outline << QPoint(m, m + a) << QPoint(left, m + a) << QPoint(tip, m) << QPoint(right, m + a)
                << QPoint(w - m, m + a) << QPoint(w - m, h - m - 1) << QPoint(m, h - m - 1);
        separatorLines << QLine(m, m + a + 260, w - m - 1, m + a + 260);
    } else {
        mainLayout->setContentsMargins(m, m, m, m + a);
        // Arrow below: the body ends 10 pixels above the bottom margin and the tip reaches the
        // last row, y h - 1.
        outline << QPoint(m, m) << QPoint(w - m, m) << QPoint(w - m, h - m - 10)
                << QPoint(right, h - m - 10) << QPoint(tip, h - 1) << QPoint(left, h - m - 10)
                << QPoint(m, h - m - 10);
        separatorLines << QLine(m, m + 260, w - m - 1, m + 260);
    }
}

void UIKitColorPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor("#d3d3d3"), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor("#ffffff"));
    painter.drawPolygon(outline.constData(), outline.size(), Qt::OddEvenFill);
    // Separators are drawn without antialiasing so each stays a one-pixel line.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QLine &line : separatorLines)
        painter.drawLine(line);
}

void UIKitColorPopup::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // Only a hide while a pick window exists reports colorPopupHide.
    if (screenPicker)
        emit colorPopupHide();
}

void UIKitColorPopup::updateSliders()
{
    const double h = m_currentColor.hueF(), a = m_currentColor.alphaF();
    // blockSignals returns the old state, which is restored afterwards rather than forced to
    // false, so a block set by a caller survives.
    const bool hueBlocked = hueSlider->blockSignals(true);
    const bool pickerBlocked = picker->blockSignals(true);
    const bool alphaBlocked = alphaSlider->blockSignals(true);
    // Example: hue 0.5 and alpha 0.5 give slider values 180 and 127, the int cast truncating
    // 127.5.
    hueSlider->setValue(int(h * 360));
    picker->setCurrentHue(h);
    picker->setCurrentColor(m_currentColor);
    alphaSlider->setValue(int(a * 255));
    hueSlider->blockSignals(hueBlocked);
    picker->blockSignals(pickerBlocked);
    alphaSlider->blockSignals(alphaBlocked);
}

void UIKitColorPopup::updateHexEdit()
{
    const bool blocked = hexEdit->blockSignals(true);
    hexEdit->setText(m_currentColor.name());
    hexEdit->blockSignals(blocked);
}

void UIKitColorPopup::updateRGBEdit()
{
    const int values[] = {m_currentColor.red(), m_currentColor.green(), m_currentColor.blue()};
    UIKitLineEdit *edits[] = {rEdit, gEdit, bEdit};
    for (int i = 0; i < 3; ++i) {
        const bool blocked = edits[i]->blockSignals(true);
        edits[i]->setText(QString::number(values[i]));
        edits[i]->blockSignals(blocked);
    }
}

void UIKitColorPopup::updateEditValues()
{
    updateHexEdit();
    updateRGBEdit();
    const bool blocked = aEdit->blockSignals(true);
    aEdit->setText(QString::number(m_currentColor.alpha()));
    aEdit->blockSignals(blocked);
}

void UIKitColorPopup::updateCurrentColorFromSliders()
{
    const QColor square = picker->currentColor();
    // Rebuilt from all three sources each time: a hue slider at 120 gives hue 1/3, saturation and
    // value come from the square, alpha from its slider.
    m_currentColor.setHsvF(hueSlider->value() / 360.0, square.saturationF(), square.valueF(),
                           alphaSlider->value() / 255.0);
    emit colorChanged(m_currentColor);
}

void UIKitColorPopup::onHueChanged(int value)
{
    picker->setCurrentHue(value / 360.0);
    updateCurrentColorFromSliders();
    updateEditValues();
}

void UIKitColorPopup::onAlphaChanged(int value)
{
    m_currentColor.setAlpha(value);
    updateCurrentColorFromSliders();
    updateEditValues();
}

void UIKitColorPopup::onSatValChanged()
{
    updateCurrentColorFromSliders();
    updateEditValues();
}

// Fewer than six digits are a colour still being typed: nothing changes.
void UIKitColorPopup::onHexEditChanged()
{
    const QString digits = hexEdit->text();
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    // More than six digits or any non-hex character is ignored too; for "ff8800" the shifts give
    // red 255, green 136, blue 0, and alpha stays as it was.
    if (digits.size() != 6 || !ok)
        return;
    const int alpha = m_currentColor.alpha();
    m_currentColor = QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
    // The hex edit being typed in is not rewritten, and the alpha edit needs no change.
    updateRGBEdit();
    updateSliders();
    emit colorChanged(m_currentColor);
}

void UIKitColorPopup::setComponentFromEdit(UIKitLineEdit *edit, void (QColor::*set)(int))
{
    (m_currentColor.*set)(edit->text().toInt());
    updateHexEdit();
    updateSliders();
    emit colorChanged(m_currentColor);
}

void UIKitColorPopup::onREditChanged()
{
    setComponentFromEdit(rEdit, &QColor::setRed);
}

void UIKitColorPopup::onGEditChanged()
{
    setComponentFromEdit(gEdit, &QColor::setGreen);
}

void UIKitColorPopup::onBEditChanged()
{
    setComponentFromEdit(bEdit, &QColor::setBlue);
}

void UIKitColorPopup::onAEditChanged()
{
    setComponentFromEdit(aEdit, &QColor::setAlpha);
}

void UIKitColorPopup::onColorWellSelected(QColor color)
{
    setCurrentColor(color);
    emit colorChanged(color);
}

void UIKitColorPopup::onAddColorWellRequested()
{
    colorWell->addColor(m_currentColor);
}

// A pick window left by an earlier pick cancelled with Escape still holds a
// full-screen grab: it goes before the next one is made.
void UIKitColorPopup::onClickPickColor()
{
    if (screenPicker)
        screenPicker->deleteLater();
    // The Screenshot has no parent: screenPicker holds it until the next pick, a picked colour or
    // the destructor deletes it.
    screenPicker = new Screenshot;
    connect(screenPicker, &Screenshot::screenColor, this, &UIKitColorPopup::onPickColorChanged);
}

void UIKitColorPopup::onPickColorChanged(QColor color)
{
    setCurrentColor(color);
    emit colorChanged(color);
    // deleteLater, not delete: this slot runs inside the Screenshot's own signal, and deleting the
    // sender there would destroy it mid-emit. Clearing the pointer keeps hideEvent and the
    // destructor from reaching it.
    screenPicker->deleteLater();
    screenPicker = nullptr;
    emit colorPopupHide();
}
