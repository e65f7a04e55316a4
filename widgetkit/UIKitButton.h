/*
 * Declares the kit's push button: five constructors that differ only in what they take (a type
 * alone, text, or an icon sized in rem as a QSizeF or in pixels as a QSize), size and font
 * setters, and plain string accessors for the colour, border and margin text the style sheet is
 * made from. Sizes and colours are both held as text, so they can be joined into style sheet text
 * without conversion.
 */
#ifndef UIKITBUTTON_H
#define UIKITBUTTON_H

#include "WidgetryGlobal.h"

#include <QPushButton>

// The kit's push button. Its whole look comes from a style sheet built from
// the text fields below; the type chosen at construction picks a colour set.
// Style setters only store their text: the look changes at the next
// updateStyleSheet() (the font setters restyle at once). With icon-only
// painting on, the button draws nothing but its icon, stretched over its face.
class WIDGETRY_EXPORT UIKitButton : public QPushButton
{
    Q_OBJECT

public:
    enum Type
    {
        Filled = 0,
        Outlined = 1,
        Toggle = 2,
        TextOnly = 3,
        PlainToggle = 4
    };

    explicit UIKitButton(UIKitButton::Type type, QWidget *parent = nullptr);
    UIKitButton(const QString &text, UIKitButton::Type type, QWidget *parent = nullptr);
    UIKitButton(const QIcon &icon, const QSizeF &iconRemSize, const QString &text,
                UIKitButton::Type type, QWidget *parent = nullptr);
    UIKitButton(const QIcon &icon, const QSizeF &iconRemSize, UIKitButton::Type type,
                QWidget *parent = nullptr);
    // Chosen when the icon size is a QSize; UIKitButtonGroup::addIconButton uses it with the
    // group's stored pixel icon size.
    UIKitButton(const QIcon &icon, const QSize &iconPxSize, UIKitButton::Type type,
                QWidget *parent = nullptr);

    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSize(double w, double h);
    void setRemSize(const QSizeF &s);
    void setFontRemSz(double x);
    void setFontPxSz(int px);

    // The text colours have no accessors here, unlike the background and border colours below;
    // only code inside the class changes them.
    QString bgColor() const { return m_bgColor; }
    void setBgColor(const QString &c) { m_bgColor = c; }
    QString hoverBgColor() const { return m_hoverBgColor; }
    void setHoverBgColor(const QString &c) { m_hoverBgColor = c; }
    QString pressBgColor() const { return m_pressBgColor; }
    void setPressBgColor(const QString &c) { m_pressBgColor = c; }
    QString checkedBgColor() const { return m_checkedBgColor; }
    void setCheckedBgColor(const QString &c) { m_checkedBgColor = c; }
    QString borderColor() const { return m_borderColor; }
    void setBorderColor(const QString &c) { m_borderColor = c; }
    QString hoverBorderColor() const { return m_hoverBorderColor; }
    void setHoverBorderColor(const QString &c) { m_hoverBorderColor = c; }
    QString pressBorderColor() const { return m_pressBorderColor; }
    void setPressBorderColor(const QString &c) { m_pressBorderColor = c; }
    QString checkedBorderColor() const { return m_checkedBorderColor; }
    void setCheckedBorderColor(const QString &c) { m_checkedBorderColor = c; }
    QString borderWidth() const { return m_borderWidth; }
    void setBorderWidth(const QString &w) { m_borderWidth = w; }
    QString borderRadius() const { return m_borderRadius; }
    void setBorderRadius(const QString &r) { m_borderRadius = r; }
    QString margin() const { return m_margin; }
    void setMargin(const QString &m) { m_margin = m; }

    void initStyleProperties(UIKitButton::Type type);
    // Call once after a run of setters: the colour popup's pick button sets six colours and then
    // calls this a single time.
    void updateStyleSheet();

    bool isPaintOverrided() const { return m_isPaintOverrided; }
    void setIsPaintOverrided(bool on) { m_isPaintOverrided = on; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void init(UIKitButton::Type type);

    // Off by default; turning it on takes effect at the next repaint, as the setter does not call
    // update().
    bool m_isPaintOverrided = false;
    QString m_fontPxSz = "14";
    // Each background, text and border colour comes in four states: normal, hover, pressed and
    // checked.
    QString m_bgColor = "#108ee9";
    QString m_hoverBgColor = "#49a9ee";
    QString m_pressBgColor = "#0e77ca";
    QString m_checkedBgColor = "#108ee9";
    QString m_textColor = "#ffffff";
    QString m_hoverTextColor = "#ffffff";
    QString m_pressTextColor = "#ffffff";
    QString m_checkedTextColor = "#ffffff";
    QString m_borderColor = "#d3d3d3";
    QString m_hoverBorderColor = "#d3d3d3";
    QString m_pressBorderColor = "#d3d3d3";
    QString m_checkedBorderColor = "#d3d3d3";
    // Widths, radius and margin are bare numbers as text, with no unit.
    QString m_borderWidth = "1";
    QString m_borderRadius = "4";
    QString m_margin = "0";
};

#endif // UIKITBUTTON_H
