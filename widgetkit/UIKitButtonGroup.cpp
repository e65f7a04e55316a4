/*
 * Implements the button group widget. A constructor fixes the box direction, spacing, button size
 * and font size in pixels and creates the QButtonGroup; each add call then makes a Toggle
 * UIKitButton and hands it to appendButton, which places it in the layout and in the group under
 * the next id. Clicks come back from the group as ids to onButtonClicked, which re-emits them.
 * Icon size and spacing are read when a button is added, so set them before adding the buttons
 * they should affect.
 */
#include "UIKitButtonGroup.h"

#include "IconTool.h"
#include "LenConverter.h"
#include "UIKitButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {
// Touching text buttons share one border line: every button after the first
// drops its left border.
const char *const sharedBorderRule =
    "UIKitButton,UIKitButton:checked,UIKitButton:unchecked,UIKitButton:hover,UIKitButton:hover:"
    "checked,UIKitButton:hover:unchecked,UIKitButton:pressed,UIKitButton:pressed:checked,"
    "UIKitButton:pressed:unchecked {border-left-width: 0px;}";
} // namespace

// Each rem length is turned into pixels once here; unlike the pixel constructor, this one also
// zeroes the layout's contents margins.
UIKitButtonGroup::UIKitButtonGroup(Direction direction, double fontRemSz,
                                   const QSizeF &buttonRemSize, UIKitButtonGroup::Mode mode,
                                   double remSpacing, QWidget *parent)
    : QWidget(parent), mode(mode)
{
    initLayout(direction);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(LenConverter::remToPx(remSpacing));
    buttonSize = QSize(LenConverter::remToPx(buttonRemSize.width()),
                       LenConverter::remToPx(buttonRemSize.height()));
    fontPxSz = LenConverter::remToPx(fontRemSz);
    initButtonGroup();
}

UIKitButtonGroup::UIKitButtonGroup(Direction direction, int fontPxSz, const QSize &buttonPxSize,
                                   UIKitButtonGroup::Mode mode, int pxSpacing, QWidget *parent)
    : QWidget(parent), mode(mode)
{
    initLayout(direction);
    boxLayout->setSpacing(pxSpacing);
    buttonSize = buttonPxSize;
    this->fontPxSz = fontPxSz;
    initButtonGroup();
}

void UIKitButtonGroup::initLayout(Direction direction)
{
    if (direction == HORIZONTAL)
        boxLayout = new QHBoxLayout;
    else
        boxLayout = new QVBoxLayout;
    boxLayout->setAlignment(Qt::AlignCenter);
    setLayout(boxLayout);
}

void UIKitButtonGroup::initButtonGroup()
{
    buttonGroup = new QButtonGroup(this);
    // A mode outside the two leaves QButtonGroup's default, which is exclusive.
    if (mode == SingleChoice)
        buttonGroup->setExclusive(true);
    else if (mode == MultipleChoice)
        buttonGroup->setExclusive(false);
    connect(buttonGroup, &QButtonGroup::idClicked, this, &UIKitButtonGroup::onButtonClicked);
}

UIKitButton *UIKitButtonGroup::appendButton(UIKitButton *button)
{
    boxLayout->addWidget(button);
    // The id is the count before the increment, so ids run 0, 1, 2 in order of adding and nothing
    // here reuses one.
    buttonGroup->addButton(button, count);
    ++count;
    // A size with either side zero or negative, such as a pixel size of (0, 30), leaves the button
    // its own size.
    if (buttonSize.width() > 0 && buttonSize.height() > 0)
        button->setFixedSize(buttonSize);
    return button;
}

UIKitButton *UIKitButtonGroup::addIconButton(const QString &base)
{
    return addIconButton(IconTool::constructIcon(base, iconSize));
}

UIKitButton *UIKitButtonGroup::addIconButton(const QIcon &icon)
{
    return appendButton(new UIKitButton(icon, iconSize, UIKitButton::Toggle));
}

UIKitButton *UIKitButtonGroup::addTextButton(const QString &text)
{
    UIKitButton *button = appendButton(new UIKitButton(text, UIKitButton::Toggle));
    button->setFontPxSz(fontPxSz);
    // The count includes this button and any icon buttons, so with zero spacing every text button
    // after the very first button drops its left border; spacing changed later does not restyle
    // buttons already added.
    if (boxLayout->spacing() == 0 && buttonGroup->buttons().size() > 1)
        button->setStyleSheet(button->styleSheet() + sharedBorderRule);
    return button;
}

void UIKitButtonGroup::setRemSpacing(double spacing)
{
    boxLayout->setSpacing(LenConverter::remToPx(spacing));
}

void UIKitButtonGroup::setPxSpacing(int spacing)
{
    boxLayout->setSpacing(spacing);
}

// The pixel size as it stands: not converted back to rem.
QSizeF UIKitButtonGroup::iconRemSz() const
{
    return QSizeF(iconSize);
}

void UIKitButtonGroup::setIconRemSz(const QSizeF &size)
{
    iconSize = QSize(LenConverter::remToPx(size.width()), LenConverter::remToPx(size.height()));
}

void UIKitButtonGroup::setIconPxSz(const QSize &size)
{
    iconSize = size;
}

void UIKitButtonGroup::setAlignment(Qt::Alignment alignment)
{
    boxLayout->setAlignment(alignment);
}

int UIKitButtonGroup::checkedId()
{
    return buttonGroup->checkedId();
}

// An id the group does not hold is ignored.
void UIKitButtonGroup::setCheckedId(int id)
{
    if (QAbstractButton *button = buttonGroup->button(id))
        button->setChecked(true);
}

bool UIKitButtonGroup::isNoButtonChecked()
{
    const QList<QAbstractButton *> buttons = buttonGroup->buttons();
    // Also true for a group with no buttons.
    return std::none_of(buttons.begin(), buttons.end(),
                        [](const QAbstractButton *b) { return b->isChecked(); });
}

void UIKitButtonGroup::onButtonClicked(int id)
{
    // Example: click 2 checks it and stores 2; click 2 again clears it, stores -1 and emits -1; a
    // third click checks it again. setCheckedId does not touch lastClickedId, so after it the
    // first click on that button keeps it checked.
    if (mode == SingleChoice && m_isUncheckable && id == lastClickedId) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted for the
        // one call.
        buttonGroup->setExclusive(false);
        buttonGroup->button(id)->setChecked(false);
        buttonGroup->setExclusive(true);
        lastClickedId = -1;
        emit buttonClicked(-1);
        return;
    }
    if (mode == SingleChoice && m_isUncheckable)
        lastClickedId = id;
    emit buttonClicked(id);
}

void UIKitButtonGroup::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
