/*
 * Styles a QPushButton entirely through a style sheet built from per-state colour and size fields.
 * init() fills the fields for the chosen type, then updateStyleSheet() turns them into the sheet,
 * and each font setter rebuilds the whole sheet. Rem sizes are converted to pixels when set, so
 * they follow the rem current at that moment. With m_isPaintOverrided set, painting skips the
 * sheet and draws only the icon.
 */
#include "UIKitButton.h"

#include "LenConverter.h"
#include "TypographyTool.h"

#include <QPainter>

UIKitButton::UIKitButton(UIKitButton::Type type, QWidget *parent) : QPushButton(parent)
{
    init(type);
}

UIKitButton::UIKitButton(const QString &text, UIKitButton::Type type, QWidget *parent)
    : QPushButton(text, parent)
{
    init(type);
}

UIKitButton::UIKitButton(const QIcon &icon, const QSizeF &iconRemSize, const QString &text,
                         UIKitButton::Type type, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    init(type);
    // The rem icon size becomes pixels once, here; a later change of rem does not resize it.
    setIconSize(QSize(LenConverter::remToPx(iconRemSize.width()),
                      LenConverter::remToPx(iconRemSize.height())));
}

UIKitButton::UIKitButton(const QIcon &icon, const QSizeF &iconRemSize, UIKitButton::Type type,
                         QWidget *parent)
    : UIKitButton(icon, iconRemSize, QString(), type, parent)
{}

UIKitButton::UIKitButton(const QIcon &icon, const QSize &iconPxSize, UIKitButton::Type type,
                         QWidget *parent)
    : QPushButton(icon, QString(), parent)
{
    init(type);
    // Pixel sizes are used as given, without the rem.
    setIconSize(iconPxSize);
}

void UIKitButton::init(UIKitButton::Type type)
{
    // The fields must be filled before the sheet is built from them.
    initStyleProperties(type);
    updateStyleSheet();
}

void UIKitButton::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitButton::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitButton::setRemSize(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}

void UIKitButton::setRemSize(const QSizeF &s)
{
    setRemSize(s.width(), s.height());
}

void UIKitButton::setFontRemSz(double x)
{
    // Stored as a pixel text and the whole sheet rebuilt; for example, 1.5 rem at a rem of 12
    // gives 18.
    m_fontPxSz = LenConverter::remToStrPx(x);
    updateStyleSheet();
}

void UIKitButton::setFontPxSz(int px)
{
    m_fontPxSz = QString::number(px);
    updateStyleSheet();
}

void UIKitButton::initStyleProperties(UIKitButton::Type type)
{
    // Each case sets only some fields. Those it leaves keep what the button held before, such as
    // the checked colours outside Toggle and PlainToggle, or the radius for Filled and Outlined.
    switch (type) {
    case Filled:
        m_textColor = m_hoverTextColor = m_pressTextColor = "#ffffff";
        m_bgColor = "#108ee9";
        m_hoverBgColor = "#49a9ee";
        m_pressBgColor = "#0e77ca";
        m_borderColor = m_hoverBorderColor = m_pressBorderColor = "#d3d3d3";
        m_borderWidth = "1";
        m_margin = "0";
        break;
    case Outlined:
        m_textColor = m_borderColor = "#108ee9";
        m_hoverTextColor = m_hoverBorderColor = "#49a9ee";
        m_pressTextColor = m_pressBorderColor = "#0e77ca";
        m_bgColor = m_hoverBgColor = m_pressBgColor = "#ffffff";
        m_borderWidth = "1";
        m_margin = "0";
        break;
    case Toggle:
        m_textColor = "#404040";
        m_hoverTextColor = m_pressTextColor = m_checkedTextColor = "#ffffff";
        m_bgColor = "#ffffff";
        m_hoverBgColor = "#49a9ee";
        m_pressBgColor = "#0e77ca";
        m_checkedBgColor = "#108ee9";
        m_borderColor = m_hoverBorderColor = m_pressBorderColor = "#d3d3d3";
        m_borderWidth = "1";
        m_borderRadius = "0";
        m_margin = "0";
        // Toggle is the only type made checkable here.
        setCheckable(true);
        break;
    case TextOnly:
        m_textColor = "#108ee9";
        m_hoverTextColor = "#48aaee";
        m_pressTextColor = "#0f77c9";
        // #00000000 is fully transparent, so TextOnly draws only its text.
        m_bgColor = m_hoverBgColor = m_pressBgColor = "#00000000";
        m_borderColor = m_hoverBorderColor = m_pressBorderColor = "#00000000";
        m_borderWidth = "0";
        m_borderRadius = "0";
        m_margin = "0";
        break;
    case PlainToggle:
        m_bgColor = "#ffffff";
        m_hoverBgColor = "#49a9ee";
        m_pressBgColor = "#0e77ca";
        m_checkedBgColor = "#108ee9";
        m_borderColor = m_hoverBorderColor = m_pressBorderColor = "#d3d3d3";
        m_borderWidth = "0";
        m_borderRadius = "0";
        m_margin = "0";
        break;
    }
    TypographyTool::setFontHint(this);
}

void UIKitButton::updateStyleSheet()
{
    // The hover and pressed rules repeat their selectors with :checked and :unchecked and come
    // after the checked rule, so a hovered or pressed checked button takes the hover or press
    // colours rather than the checked ones. Every state uses the same m_borderWidth.
    const QString sheet =
        "UIKitButton {color: " + m_textColor + ";font-size: " + m_fontPxSz +
        "px;background-color: " + m_bgColor + ";border: " + m_borderWidth + "px solid " +
        m_borderColor + ";margin: " + m_margin +
        "px;padding: 0.1em;border-radius: " + m_borderRadius +
        "px;}UIKitButton:checked {color: " + m_checkedTextColor +
        ";background-color: " + m_checkedBgColor + ";border: " + m_borderWidth + "px solid " +
        m_checkedBorderColor +
        ";}UIKitButton:hover, UIKitButton:hover:checked, UIKitButton:hover:unchecked {color: " +
        m_hoverTextColor + ";background-color: " + m_hoverBgColor + ";border: " + m_borderWidth +
        "px solid " + m_hoverBorderColor +
        ";}UIKitButton:pressed, UIKitButton:pressed:checked, UIKitButton:pressed:unchecked "
        "{color: " +
        m_pressTextColor + ";background-color: " + m_pressBgColor + ";border: " + m_borderWidth +
        "px solid " + m_pressBorderColor + ";}";
    setStyleSheet(sheet);
}

void UIKitButton::paintEvent(QPaintEvent *event)
{
    if (!m_isPaintOverrided) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // With no icon the overridden paint draws nothing, not even the text.
    if (icon().isNull())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    // Checked wins over hover, matching the Normal, Active and Selected files that IconTool adds.
    const QIcon::Mode mode = isChecked()    ? QIcon::Selected
                             : underMouse() ? QIcon::Active
                                            : QIcon::Normal;
    // The On pixmap is requested at the button's size and drawn over its whole rect.
    const QPixmap picture = icon().pixmap(size(), mode, QIcon::On);
    painter.drawPixmap(rect(), picture);
}
