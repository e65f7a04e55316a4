/*
 * Builds one checkable navigation button whose face is a row of labels: spacing, icon, white text,
 * a right-aligned arrow and spacing. Both arrow pictures are loaded once, and onToggled swaps them
 * on every toggled signal, so the arrow follows the check state. A double click is first handled
 * by the base class and then emitted as doubleClicked.
 */
#include "NavigationButton.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>

NavigationButton::NavigationButton(const QString &text, const QString &iconPath, QWidget *parent)
    : QToolButton(parent)
{
    // Checkable, so that the bar's button group can keep one button checked. The :checked rule
    // gives that button the darker background.
    setCheckable(true);
    setStyleSheet(QStringLiteral("NavigationButton{background-color: #0E75CC; border: "
                                 "none;}NavigationButton:hover{background-color: "
                                 "#1E81FF;}NavigationButton:pressed{background-color: #1971BA; "
                                 "color: rgba(255, 255, 255, 80%);}NavigationButton:checked{"
                                 "background-color: #1971BA; color: rgba(255, 255, 255, 80%);}"));
    // Width and height are scaled like the bar, whose fixed width is the same 282.
    setFixedSize(scaledPx(282), scaledPx(89));
    buildContent(text, iconPath);
    connect(this, &QToolButton::toggled, this, &NavigationButton::onToggled);
}

void NavigationButton::buildContent(const QString &text, const QString &iconPath)
{
    auto *layout = new QHBoxLayout(this);
    layout->addSpacing(scaledPx(38));

    m_iconLabel = new QLabel;
    m_iconLabel->setPixmap(QPixmap(iconPath));
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(scaledPx(30), scaledPx(30));
    layout->addWidget(m_iconLabel);
    layout->addSpacing(scaledPx(10));

    m_textLabel = new QLabel(text);
    setFontHinting(m_textLabel);
    // The navigation text follows the screen without the 12-pixel floor of
    // other fonts.
    m_textLabel->setStyleSheet(
        QStringLiteral("QLabel{font-size: %1px; color: #FFFFFF;}").arg(scaledPx(20)));
    layout->addWidget(m_textLabel);

    m_arrowLabel = new QLabel;
    m_arrowLabel->setScaledContents(true);
    m_arrowLabel->setFixedSize(scaledPx(16), scaledPx(16));
    m_selectedArrow.load(QStringLiteral(":/navigationBar/Images/selectedArrow.svg"));
    m_unselectedArrow.load(QStringLiteral(":/navigationBar/Images/unselectedArrow.svg"));
    // Starts unselected. The bar's later toggle() emits toggled, which shows the selected arrow on
    // the Tickets button.
    m_arrowLabel->setPixmap(m_unselectedArrow);
    layout->addWidget(m_arrowLabel, 0, Qt::AlignRight);
    layout->addSpacing(scaledPx(26));
}

void NavigationButton::onToggled(bool checked)
{
    m_arrowLabel->setPixmap(checked ? m_selectedArrow : m_unselectedArrow);
}

void NavigationButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Base handling runs before the signal, so the double click is also treated as a normal press
    // and release.
    QToolButton::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
