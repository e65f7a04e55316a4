/*
 * Builds the program's Qt style sheets in code and applies them to widgets, plus a few helpers for
 * fonts, icons and shadows. Each helper assembles a sheet from literal pieces, the shared blue
 * tones, caller-given colours and sizes, then sets it. Sizes go through scaledPx, through
 * scaledFontPx (which never goes below 12), or stay unscaled, depending on the helper. Sheets are
 * assembled either by concatenation or by QString::arg, and this affects how markers in caller
 * text are treated.
 */
#include "StyleHelpers.h"

#include "ShellGlobals.h"

#include <QAbstractButton>
#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QWidget>

namespace {
// The blue tones of setOutlinedIconButtonStyle: normal, hover and pressed.
const QString blue = QStringLiteral("#108EE9");
const QString blueHover = QStringLiteral("#49A9EE");
const QString bluePressed = QStringLiteral("#0E77CA");

// Decimal text of a number, used wherever a size is concatenated into a sheet.
QString number(int value)
{
    return QString::number(value, 10);
}
} // namespace

void setFontHinting(QWidget *w)
{
    QFont font = w->font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    w->setFont(font);
}

void setLabelFontSize(QWidget *w, int px, int mode)
{
    // The size is written unscaled, and any mode other than 0 or 1 leaves the existing sheet
    // untouched.
    if (mode == 0)
        w->setStyleSheet("QLabel{font-size:" + number(px) + "px;}");
    else if (mode == 1)
        w->setStyleSheet("QLabel{margin-top:13px;font-size:" + number(px) + "px;}");
}

void setLabelStyle(QWidget *w, const int &px, const QString &color)
{
    // Through scaledFontPx, so at factor 0.5 a size of 20 becomes 12, not 10.
    w->setStyleSheet(
        QStringLiteral("QLabel{font-size: %1px; color: %2;}").arg(scaledFontPx(px)).arg(color));
}

void appendLineEditFontSize(QWidget *w, int px)
{
    // Each call adds another QLineEdit rule; under style sheet precedence the last one added wins.
    w->setStyleSheet(w->styleSheet() + "QLineEdit{font-size:" + number(px) + "px;}");
}

void setFlatButtonStyle(QWidget *w, const int &px, const QString &textColor,
                        const QString &backgroundColor)
{
    // scaledPx has no floor of 12, so at factor 0.5 a size of 20 gives 10.
    w->setStyleSheet(QStringLiteral("QPushButton{font-size: %1px; color: %2; background-color: "
                                    "%3;border: none;outline: none;}")
                         .arg(scaledPx(px))
                         .arg(textColor, backgroundColor));
}

void setColorButtonStyle(QAbstractButton *b, const QColor &c)
{
    // For #108EE9 (16,142,233) the inverse is (239,113,22), named #ef7116; alpha is fixed at 255.
    const QColor inverse(255 - c.red(), 255 - c.green(), 255 - c.blue(), 255);
    b->setText(inverse.name());
    // The runs of spaces are whitespace inside the sheet and do not change its rules.
    const QString indent32(32, QLatin1Char(' '));
    const QString indent31(31, QLatin1Char(' '));
    b->setStyleSheet(QString("QPushButton{" + indent32 + "background-color: %1;" + indent32 +
                             "color: %2;" + indent31 + "}")
                         .arg(c.name(), inverse.name()));
}

void setWhiteIconButtonStyle(QAbstractButton *b, const QString &iconPath)
{
    b->setIcon(QIcon(iconPath));
    b->setStyleSheet(QStringLiteral("QAbstractButton{background-color: white;}"));
}

void setImageButtonStyle(QWidget *w, const QString &normalImage, const QString &hoverImage,
                         const QString &pressedImage, int verticalPadding, int horizontalPadding)
{
    const QString v = number(verticalPadding);
    const QString h = number(horizontalPadding);
    // Concatenation keeps paths as they are, with no marker substitution; paddings stay unscaled.
    w->setStyleSheet("QPushButton{padding-top: " + v + "px;padding-bottom: " + v +
                     "px;padding-left: " + h + "px;padding-right: " + h + "px;image: url(" +
                     normalImage + ");border: none;}QPushButton:hover{image: url(" + hoverImage +
                     ");}QPushButton:pressed{image: url(" + pressedImage + ");}");
}

void setOutlinedIconButtonStyle(QWidget *w, const QString &normalImage, const QString &hoverImage,
                                const QString &pressedImage, int px)
{
    // The colours are concatenated in first, so %1 to %4 are the only markers left for the arg
    // calls below.
    const QString sheet =
        "QPushButton{font-size: %1px;color: " + blue + ";border-radius: 3px;border: 1px solid " +
        blue + ";background-color: #FFFFFF;image: url(%2);}QPushButton:hover{color: " + blueHover +
        ";border: 1px solid " + blueHover +
        ";image: url(%3);}QPushButton:pressed{color: " + bluePressed + ";border: 1px solid " +
        bluePressed + ";image: url(%4);}";
    w->setStyleSheet(
        sheet.arg(scaledFontPx(px)).arg(normalImage).arg(hoverImage).arg(pressedImage));
}

namespace {
QString scrollBarSheet(const QString &orientation, int width, const QString &background,
                       const QString &handle, const QString &border, const QString &handleHover)
{
    // Giving sub-line and add-line zero size removes the arrow buttons, leaving only groove and
    // handle.
    return "QScrollBar:" + orientation + "{background-color: " + background +
           "; border: 1px solid " + border + "; width: " + number(width) +
           "px; padding: 0px;}QScrollBar::handle:" + orientation + "{background-color: " + handle +
           ";}QScrollBar::handle:" + orientation + ":hover{background-color: " + handleHover +
           ";}QScrollBar::sub-line:" + orientation + ", QScrollBar::add-line:" + orientation +
           "{width: 0; height: 0; }";
}
} // namespace

void setVScrollBarStyle(QWidget *w, int width, const QString &background, const QString &handle,
                        const QString &border, const QString &handleHover)
{
    w->setStyleSheet(
        scrollBarSheet(QStringLiteral("vertical"), width, background, handle, border, handleHover));
}

void setHScrollBarStyle(QWidget *w, int width, const QString &background, const QString &handle,
                        const QString &border, const QString &handleHover)
{
    w->setStyleSheet(scrollBarSheet(QStringLiteral("horizontal"), width, background, handle, border,
                                    handleHover));
}

void setToolButtonColorStyle(QWidget *w, int px, const QString &color, const QString &background)
{
    // The border reuses the text colour; the font size goes through scaledFontPx.
    w->setStyleSheet("QToolButton{font-size: " + number(scaledFontPx(px)) + "px;color: " + color +
                     ";background-color: " + background + ";border: 1px solid " + color +
                     ";border-radius: 4px;}");
}

void setComboBoxStyle(QWidget *w)
{
    // The font uses scaledPx(12) and not scaledFontPx, so at factor 0.75 it is 9 px.
    w->setStyleSheet("QComboBox{background: #FFFFFF;color: " + QStringLiteral("#404040") +
                     ";border: none;border-radius:3px;font-size:" + number(scaledPx(12)) +
                     "px;}QComboBox:hover{border:none; background: " + QStringLiteral("#F2F7FA") +
                     ";}QComboBox:pressed{border:none; background: " + QStringLiteral("#E8F0F6") +
                     ";}QComboBox::down-arrow{image:url(:/ribbon/images/RibbonUp.svg); width: 7px; "
                     "}QComboBox::drop-down{border:none;}");
}

void setMenuBarStyle(QWidget *w)
{
    // Every size here is fixed and does not follow uiScaleFactor.
    w->setStyleSheet(QStringLiteral(
        "QMenuBar{background-color:#66CC99;font:13px;}QMenuBar::item{background-color: white; "
        "padding:5px 15px 5px 15px;margin:5px 1px 2px "
        "1px;}QMenuBar::item:selected{background-color:#666666;color:white;}"));
}

void setRadioButtonStyle(QWidget *w)
{
    // An unchecked radio being pressed already shows the checked image; the font uses
    // scaledFontPx(12), so it is never below 12.
    w->setStyleSheet(
        "QRadioButton:indicator:unchecked{image: "
        "url(:/common/Images/Common_Radio_Uncheck.svg);}QRadioButton:indicator:unchecked:hover{"
        "image: url(:/common/Images/Common_Radio_Hover.svg);}QRadioButton:indicator:unchecked:"
        "pressed{image: url(:/common/Images/Common_Radio_Check.svg);}QRadioButton:indicator:"
        "checked{image: url(:/common/Images/Common_Radio_Check.svg);}QRadioButton{font-size:" +
        number(scaledFontPx(12)) +
        "px;}QRadioButton:checked{color:#108EE9;}QRadioButton:unchecked{color:#666666;}");
}

void fillIconModes(QIcon &icon, const QString &normal, const QString &disabled,
                   const QString &active, const QString &selected)
{
    const struct
    {
        // References to the arguments, valid for this call only, which is all the loop needs.
        const QString &file;
        QIcon::Mode mode;
    } entries[] = {{normal, QIcon::Normal},
                   {disabled, QIcon::Disabled},
                   {active, QIcon::Active},
                   {selected, QIcon::Selected}};
    for (const auto &entry : entries) {
        // Adding each file for both On and Off makes a checkable button look the same in either
        // state.
        icon.addFile(entry.file, QSize(), entry.mode, QIcon::On);
        icon.addFile(entry.file, QSize(), entry.mode, QIcon::Off);
    }
}

void addDropShadow(QWidget *w)
{
    // The widget takes ownership of the effect, which replaces any effect set before.
    auto *shadow = new QGraphicsDropShadowEffect(w);
    shadow->setBlurRadius(5);
    shadow->setXOffset(3);
    shadow->setYOffset(3);
    w->setGraphicsEffect(shadow);
}
