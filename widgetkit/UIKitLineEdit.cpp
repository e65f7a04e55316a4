/*
 * Builds a line edit whose input rule follows its Type: a QIntValidator for whole numbers, a
 * QDoubleValidator plus re-formatting on editingFinished for decimals, and an input mask for hex
 * colours. The constants below feed one style sheet, which is rebuilt whenever the font size
 * changes.
 */
#include "UIKitLineEdit.h"

#include "LenConverter.h"
#include "TypographyTool.h"

#include <QDoubleValidator>
#include <QIntValidator>

namespace {
const char *const textColor = "#404040";
const char *const readOnlyTextColor = "#e0e0e0";
const char *const bgColor = "#ffffff";
const char *const selectionBgColor = "#13b585";
const char *const borderWidth = "1";
const char *const borderColor = "#d3d3d3";
const char *const hoverBorderWidth = "1";
const char *const hoverBorderColor = "#108ee9";
const char *const focusBorderWidth = "2";
const char *const focusBorderColor = "#108ee9";
} // namespace

UIKitLineEdit::UIKitLineEdit(const QString &placeholder, Qt::Alignment alignment,
                             UIKitLineEdit::Type type, QWidget *parent)
    : QLineEdit(parent), type(type), fontPxSz(TypographyTool::defualtFontSz())
{
    TypographyTool::setFontHint(this);
    setPlaceholderText(placeholder);
    updateStyleSheet();
    initValidator();
    setAlignment(alignment);
}

// Takes type and alignment in the other order and delegates, so both orders build the same field.
UIKitLineEdit::UIKitLineEdit(const QString &placeholder, UIKitLineEdit::Type type,
                             Qt::Alignment alignment, QWidget *parent)
    : UIKitLineEdit(placeholder, alignment, type, parent)
{}

// 1 or 2 for the decimal types, 0 otherwise.
int UIKitLineEdit::decimals() const
{
    return type == OneDecimal ? 1 : type == TwoDecimals ? 2 : 0;
}

void UIKitLineEdit::initValidator()
{
    if (type == Integer) {
        setValidator(new QIntValidator(this));
    } else if (decimals() > 0) {
        // Values are limited to -9999..9999 with decimals() places; StandardNotation refuses
        // exponents such as 1e3.
        auto *validator = new QDoubleValidator(-9999, 9999, decimals(), this);
        validator->setNotation(QDoubleValidator::StandardNotation);
        setValidator(validator);
        // Only the decimal types re-format: typing 3 in a OneDecimal field becomes 3.0 when
        // editing ends.
        connect(this, &QLineEdit::editingFinished, this, &UIKitLineEdit::reformat);
    } else if (type == HexColor) {
        // Each h accepts one hex digit or nothing, so up to six digits fit, with no leading #.
        setInputMask("hhhhhh");
    }
}

// Re-formatting is not an edit: listeners see no textChanged for it.
void UIKitLineEdit::reformat()
{
    // blockSignals returns the earlier state, which is restored so a caller that had blocked
    // signals keeps them blocked.
    const bool wasBlocked = blockSignals(true);
    // toFloat gives 0 for text it cannot read, so an empty TwoDecimals field becomes 0.00.
    setText(QString::number(text().toFloat(), 'f', decimals()));
    blockSignals(wasBlocked);
}

void UIKitLineEdit::updateStyleSheet()
{
    // The read-only and disabled rules override hover and focus with the plain border and light
    // text.
    setStyleSheet(
        QString("UIKitLineEdit{color: ") + textColor + ";font-size: " + fontPxSz +
        "px;background-color: " + bgColor + ";selection-background-color: " + selectionBgColor +
        ";border: " + borderWidth + "px solid " + borderColor +
        ";}UIKitLineEdit:hover{border: " + hoverBorderWidth + "px solid " + hoverBorderColor +
        ";}UIKitLineEdit:focus{border: " + focusBorderWidth + "px solid " + focusBorderColor +
        ";}UIKitLineEdit:read-only, UIKitLineEdit:read-only:hover, "
        "UIKitLineEdit:read-only:focus,UIKitLineEdit:disabled {color: " +
        readOnlyTextColor + ";border: " + borderWidth + "px solid " + borderColor + ";}");
}

void UIKitLineEdit::setContent(const QString &content)
{
    // Base-10 toInt gives 0 for text that is not a whole number, so "12.5" shows as 0; in a
    // TwoDecimals field "1.236" shows as 1.24.
    if (type == Integer)
        setText(QString::number(content.toInt(nullptr, 10)));
    else if (decimals() > 0)
        setText(QString::number(content.toDouble(), 'f', decimals()));
    else
        setText(content);
}

void UIKitLineEdit::setContent(int content)
{
    if (decimals() > 0)
        setText(QString::number(double(content), 'f', decimals()));
    else
        setText(QString::number(content));
}

void UIKitLineEdit::setContent(double content)
{
    // Outside the decimal types, six significant digits show: 3.14159265 becomes 3.14159.
    if (decimals() > 0)
        setText(QString::number(content, 'f', decimals()));
    else
        setText(QString::number(content, 'g', 6));
}

void UIKitLineEdit::setIntRange(int bottom, int top)
{
    // Other types have no QIntValidator to change, so the call does nothing.
    if (type != Integer)
        return;
    if (auto *validator =
            qobject_cast<QIntValidator *>(const_cast<QValidator *>(this->validator())))
        validator->setRange(bottom, top);
}

void UIKitLineEdit::setFontRemSz(double x)
{
    fontPxSz = LenConverter::remToStrPx(x);
    updateStyleSheet();
}

void UIKitLineEdit::setFontPxSz(int px)
{
    fontPxSz = QString::number(px);
    updateStyleSheet();
}

void UIKitLineEdit::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitLineEdit::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitLineEdit::setRemSize(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}

void UIKitLineEdit::setRemSize(const QSizeF &s)
{
    setRemSize(s.width(), s.height());
}
