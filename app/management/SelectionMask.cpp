/*
 * Draws a translucent dark overlay holding two tool buttons: a small Design button in a row at the
 * top left, and a larger Print button centred below it. Each button's picture and caption are
 * child labels in the button's own layout, and growToLayout fixes each button's size from its
 * designed size and what that layout needs. Clicks are forwarded as printRequested and
 * designRequested. showButtons and hideButtons change only the two buttons, so whoever owns the
 * overlay shows or hides the overlay itself.
 */
#include "SelectionMask.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

SelectionMask::SelectionMask(QWidget *parent) : QWidget(parent)
{
    // The semi-transparent black set here paints only because paintEvent draws the style's widget
    // primitive.
    setStyleSheet(QStringLiteral("SelectionMask{background-color: rgba(0, 0, 0, 55%);}"));
    auto *layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setLayout(layout);

    m_designButton = createDesignButton();
    m_printButton = createPrintButton();
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(m_designButton);
    // The stretch after the Design button keeps it at the left edge of the row.
    topRow->addStretch();
    layout->addLayout(topRow);
    layout->addWidget(m_printButton, 0, Qt::AlignHCenter);

    connect(m_printButton, &QToolButton::clicked, this, &SelectionMask::printRequested);
    connect(m_designButton, &QToolButton::clicked, this, &SelectionMask::designRequested);
}

void SelectionMask::showButtons()
{
    m_printButton->show();
    m_designButton->show();
}

void SelectionMask::hideButtons()
{
    m_printButton->hide();
    m_designButton->hide();
}

QToolButton *SelectionMask::printButton() const
{
    return m_printButton;
}

QToolButton *SelectionMask::designButton() const
{
    return m_designButton;
}

// A plain QWidget subclass does not paint its style-sheet background by itself. Drawing PE_Widget
// with an option taken from this widget lets the rgba background from the constructor show.
void SelectionMask::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

QToolButton *SelectionMask::createPrintButton()
{
    // The button's own text stays empty; its caption is a child QLabel in its layout, so the icon
    // size, the gap and the caption font can be set separately.
    QToolButton *button = createToolButton(123, 93, QString(), Qt::ToolButtonTextUnderIcon);
    button->setStyleSheet(QStringLiteral(
        "QToolButton{color: #FFFFFF;background: transparent;border: none;}QToolButton:hover{"
        "background-color: rgba(201, 231, 253, 15%);}"));
    auto *layout = new QVBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignHCenter);
    layout->addStretch();
    QLabel *icon = createScaledLabel(QString(), 42, 42);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/selectionMask/Images/print.svg")));
    // The icon and caption clear their border and background so the button's hover tint shows
    // through them.
    icon->setStyleSheet(QStringLiteral("QLabel{border: none;background: transparent;}"));
    layout->addWidget(icon);
    layout->addSpacing(scaledPx(10));
    auto *text = new QLabel(tr("Print"));
    setMaskLabelStyle(text, 21);
    layout->addWidget(text);
    layout->addStretch();
    growToLayout(button);
    return button;
}

QToolButton *SelectionMask::createDesignButton()
{
    // Unlike Print, Design lays its icon and caption side by side in a horizontal layout with no
    // spacing of its own.
    QToolButton *button = createToolButton(80, 37, QString(), Qt::ToolButtonTextUnderIcon);
    button->setStyleSheet(QStringLiteral("QToolButton{background: transparent;border: "
                                         "none;}QToolButton:hover{background-color: rgba(201, "
                                         "231, 253, 15%);}"));
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    QLabel *icon = createScaledLabel(QString(), 27, 27);
    icon->setStyleSheet(QStringLiteral("QLabel{border: none;background: transparent;}"));
    icon->setPixmap(QPixmap(QStringLiteral(":/selectionMask/Images/design.svg")));
    icon->setScaledContents(true);
    layout->addWidget(icon);
    layout->addSpacing(2);
    auto *text = new QLabel(tr("Design"));
    setFontHinting(text);
    setMaskLabelStyle(text, 12);
    layout->addWidget(text);
    layout->addStretch();
    growToLayout(button);
    return button;
}

// The designed size is the least; the picture and a longer caption (a
// translation, or the font at a small scale) widen or heighten the button.
void SelectionMask::growToLayout(QToolButton *button)
{
    // totalMinimumSize counts the layout's zero margins plus its children's minimum sizes.
    const QSize needed = button->layout()->totalMinimumSize();
    // expandedTo keeps the larger value of each dimension. For example, a minimum of 80x37 against
    // a layout that needs 95x30 gives a fixed 95x37. Fixing the size stops the button from
    // stretching with the overlay.
    button->setFixedSize(button->minimumSize().expandedTo(needed));
}

void SelectionMask::setMaskLabelStyle(QLabel *label, int px)
{
    // Only the font size is scaled; the caption is always white on a transparent background.
    label->setStyleSheet(
        QStringLiteral("QLabel{border: none;color: #FFFFFF;text-align: left;font-size: ") +
        QString::number(scaledFontPx(px)) + QStringLiteral("px;background: transparent;}"));
}
