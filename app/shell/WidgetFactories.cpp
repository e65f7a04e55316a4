/*
 * Builds parentless Qt widgets with font hinting, fixed sizes, validators and style sheets, and
 * measures text so that fixed-size widgets can grow to fit their captions. Most create functions
 * pass design sizes through scaledPx; createLabel, createComboBox and the spin boxes take sizes as
 * given. textRoomFor underlies the grow helpers and polishes the widget first, so a style sheet's
 * font is the one measured. fixListWidthToItems widens a drop-down's open list, and
 * keepTitleBarOnScreen moves a window down so its title bar stays reachable.
 */
#include "WidgetFactories.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace {
// A 0 leaves that side unfixed, so a caller can fix the width or the height alone.
void fixSizeIfNotZero(QWidget *w, int width, int height)
{
    if (width != 0)
        w->setFixedWidth(width);
    if (height != 0)
        w->setFixedHeight(height);
}

// The validator is parented to the widget and so is deleted with it; the pattern is read as
// Latin-1.
QRegExpValidator *validatorFor(const char *pattern, QObject *parent)
{
    return new QRegExpValidator(QRegExp(QString::fromLatin1(pattern)), parent);
}

// The blues shared by the buttons' normal, hover and pressed states.
const QString blue = QStringLiteral("#108EE9");
const QString blueHover = QStringLiteral("#49A9EE");
const QString bluePressed = QStringLiteral("#0E77CA");
} // namespace

QLabel *createLabel(const QString &text, int width, int height)
{
    auto *label = new QLabel;
    fixSizeIfNotZero(label, width, height);
    label->setText(text);
    setFontHinting(label);
    return label;
}

QLabel *createScaledLabel(const QString &text, int width, int height)
{
    return createLabel(text, scaledPx(width), scaledPx(height));
}

QPushButton *createPushButton(int width, int height, const QString &text)
{
    auto *button = new QPushButton;
    setFontHinting(button);
    fixSizeIfNotZero(button, scaledPx(width), scaledPx(height));
    button->setText(text);
    return button;
}

// The designed size is the least a captioned button gets: a longer caption
// (a translation) widens it, a font taller than the designed height (with
// the frame's room) heightens it, so the caption is never cut.
void fitButtonToCaption(QPushButton *button)
{
    if (button->text().isEmpty())
        return;
    // 14 and 8 are the room left beyond the text for the button's padding and frame, horizontally
    // and vertically.
    growFixedWidthToText(button, button->text(), 14);
    growFixedHeightToText(button, button->text(), 8);
}

QPushButton *createSecondaryButton(int width, int height, int px, const QString &text)
{
    QPushButton *button = createPushButton(width, height, text);
    // The font size is set through the style sheet, so it has to be in place before
    // growFixedWidthToText polishes and measures the caption.
    button->setStyleSheet("QPushButton{font-size: " + QString::number(scaledFontPx(px)) +
                          "px;color: " + QStringLiteral("#8C8C8C") +
                          ";background-color: #FFFFFF;border: 1px solid #E5E5E5;border-radius: "
                          "3px;}QPushButton:hover{color: " +
                          blueHover + ";border: 1px solid " + blueHover +
                          ";}QPushButton:pressed{color: " + bluePressed + ";border: 1px solid " +
                          bluePressed + ";}");
    // Grows only when the caption needs more than the fixed width: a 100 px design with a 110 px
    // caption becomes 110 + 14 = 124 px.
    growFixedWidthToText(button, button->text(), 14);
    return button;
}

QPushButton *createPrimaryButton(int width, int height, int px, const QString &text)
{
    QPushButton *button = createPushButton(width, height, text);
    button->setStyleSheet("QPushButton{font-size: " + QString::number(scaledFontPx(px)) +
                          "px;color: #FFFFFF;background-color: " + blue +
                          ";border: 1px solid #E5E5E5;border-radius: "
                          "3px;}QPushButton:hover{background-color: " +
                          blueHover + ";border: 1px solid " + blueHover +
                          ";}QPushButton:pressed{background-color: " + bluePressed +
                          ";border: 1px solid " + bluePressed + ";}");
    growFixedWidthToText(button, button->text(), 14);
    return button;
}

QLineEdit *createLineEdit(int width, int height, int px, const QString &placeholder,
                          const char *pattern)
{
    auto *edit = new QLineEdit;
    // The font size is scaled first; a result of 0 leaves the edit's font untouched.
    const int fontPx = scaledFontPx(px);
    setFontHinting(edit);
    fixSizeIfNotZero(edit, scaledPx(width), scaledPx(height));
    if (pattern)
        edit->setValidator(validatorFor(pattern, edit));
    if (!placeholder.isEmpty())
        edit->setPlaceholderText(placeholder);
    if (fontPx != 0)
        appendLineEditFontSize(edit, fontPx);
    return edit;
}

QToolButton *createToolButton(int width, int height, const QString &text, Qt::ToolButtonStyle style)
{
    auto *button = new QToolButton;
    setFontHinting(button);
    button->setFixedSize(scaledPx(width), scaledPx(height));
    button->setText(text);
    button->setToolButtonStyle(style);
    return button;
}

QComboBox *createComboBox(int width, int height, bool editable, const char *pattern)
{
    auto *combo = new QComboBox;
    setFontHinting(combo);
    // Unlike the buttons and line edits, a combo box's sizes are not scaled.
    fixSizeIfNotZero(combo, width, height);
    combo->setEditable(editable);
    // Qt applies a combo box's validator only when the box is editable, so a pattern has no effect
    // on a non-editable one.
    if (pattern)
        combo->setValidator(validatorFor(pattern, combo));
    return combo;
}

QDoubleSpinBox *createDoubleSpinBox(int width, int height, double minimum, double maximum)
{
    auto *spin = new QDoubleSpinBox;
    setFontHinting(spin);
    // Spin boxes always get a fixed size, unscaled, even where a value is 0.
    spin->setFixedSize(width, height);
    spin->setRange(minimum, maximum);
    return spin;
}

QSpinBox *createSpinBox(int width, int height, int minimum, int maximum)
{
    auto *spin = new QSpinBox;
    setFontHinting(spin);
    spin->setFixedSize(width, height);
    spin->setRange(minimum, maximum);
    return spin;
}

QSize textRoomFor(QWidget *widget, const QString &text)
{
    // The style sheet's font size is set on the widget when it is polished.
    widget->ensurePolished();
    const QFontMetrics metrics(widget->font());
    int width = 0;
    // Each '\n' starts a line; the width is that of the widest line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    // One font height per line plus the leading between lines: three lines of height 16 with
    // leading 2 give 3 * 16 + 2 * 2 = 52.
    return QSize(width, lines.size() * metrics.height() + (lines.size() - 1) * metrics.leading());
}

void growFixedWidthToText(QWidget *widget, const QString &text, int extra)
{
    const int needed = textRoomFor(widget, text).width() + extra;
    // After setFixedWidth the minimum equals the fixed width, so this never shrinks a widget; one
    // with no minimum (0) is fixed at the needed width.
    if (needed > widget->minimumWidth())
        widget->setFixedWidth(needed);
}

void fixListWidthToItems(QComboBox *combo)
{
    QAbstractItemView *list = combo->view();
    list->ensurePolished();
    const QFontMetrics metrics(list->font());
    // An item view leaves this margin on either side of an item's text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int widest = 0;
    for (int row = 0; row < combo->count(); ++row) {
        int width = metrics.horizontalAdvance(combo->itemText(row)) + 2 * margin;
        // An item with an icon also needs the icon's width plus 4 px of spacing.
        if (!combo->itemIcon(row).isNull())
            width += combo->iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    // The list's frame on both sides and the width of a vertical scroll bar are added, so the
    // widest item still fits when the list scrolls.
    const int frame = 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list);
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // The list is never narrower than the closed box's size hint.
    list->setFixedWidth(qMax(combo->sizeHint().width(), widest + frame + scrollBar));
}

void growFixedHeightToText(QWidget *widget, const QString &text, int extra)
{
    const int needed = textRoomFor(widget, text).height() + extra;
    if (needed > widget->minimumHeight())
        widget->setFixedHeight(needed);
}

void keepTitleBarOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    // Nothing is moved for a window with no screen, or one that is maximized or full screen.
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    int titleHeight = 0;
    // The title bar's height is taken from the other visible top-level windows, as the gap between
    // their client top and frame top; with none visible it stays 0.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible())
            titleHeight = qMax(titleHeight, other->geometry().top() - other->frameGeometry().top());
    }
    const QRect available = screen->availableGeometry();
    QRect client = window->geometry();
    const int top = available.top() + titleHeight;
    // Only a window whose client area starts above the available top plus the title height is
    // moved, and it keeps its size: with an available top of 0, a title height of 30 and a client
    // top of 10, the client top moves to 30.
    if (client.top() >= top)
        return;
    client.moveTop(top);
    window->setGeometry(client);
}
