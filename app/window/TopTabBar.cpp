/*
 * Builds a fixed-height, styled tab bar whose tab 0 is the home tab and whose later tabs each
 * stand for one open ticket. It turns QTabBar's index-based signals into signals that carry folder
 * and ticket names. Each close button is bound to its tab's index by a lambda, so every removal or
 * move rebinds all buttons.
 */
#include "TopTabBar.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QVariant>

TopTabBar::TopTabBar(QWidget *parent) : QTabBar(parent)
{
    setFixedHeight(scaledPx(50));
    setExpanding(false);
    setMovable(false);
    setElideMode(Qt::ElideMiddle);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(1.0, -2.0);
    shadow->setColor(QColor(QStringLiteral("#DBDCDC")));
    setGraphicsEffect(shadow);

    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    setFontHinting(this);
    applyStyle();

    // Added before the signals are connected, so the switch to index 0 that the first tab brings
    // reaches no slot and emits no homeTabClicked.
    addTab(tr("Management"));

    connect(this, &QTabBar::tabMoved, this, &TopTabBar::onTabMoved);
    connect(this, &QTabBar::currentChanged, this, &TopTabBar::onTabChanged);
    connect(this, &QTabBar::tabCloseRequested, this, &TopTabBar::onTabCloseRequested);
}

void TopTabBar::applyStyle()
{
    const int barHeight = scaledPx(50);
    const int tabWidth = scaledPx(215);
    const int tabHeight = scaledPx(35);
    const int fontSize = scaledFontPx(16);
    // margin-top is the bar height less the tab height, which sets each tab on the bottom edge:
    // with 50 and 35 it is 15px. Equal min and max widths make every tab the same width.
    setStyleSheet(
        QStringLiteral("TopTabBar{font-size: ") + QString::number(fontSize) +
        QStringLiteral("px;background-color: #F0F2F5;border: none;}TopTabBar::tab{min-width: ") +
        QString::number(tabWidth) + QStringLiteral("px;max-width: ") + QString::number(tabWidth) +
        QStringLiteral("px;height: ") + QString::number(tabHeight) +
        QStringLiteral("px;margin-top: ") + QString::number(barHeight - tabHeight) +
        QStringLiteral("px;margin-bottom: 0px;margin-left: 2px; margin-right: 2px;padding-top: "
                       "0px; padding-bottom: 0px;padding-left: 1px; padding-right: "
                       "1px;border-top-left-radius: 4px;border-top-right-radius: 4px;color: "
                       "#8C8C8C;background-color: #F0F2F5;border: 1px solid "
                       "#DADADA;}TopTabBar::tab:selected, TopTabBar::tab:hover{border: "
                       "none;background-color: #FFFFFF;color: #0E77CA;}"));
}

int TopTabBar::addTicketTab(const QString &folderName, const QString &ticketName)
{
    // The name is listed before the tab exists: making the tab current below
    // emits tabClicked, whose receivers already find the ticket open.
    m_openTicketNames.append(ticketName);
    const int index = addTab(ticketName);
    setTabToolTip(index, ticketName);
    setTabData(index, folderName);

    // At least 12px square, so a scale that shrinks 14px to 10 still gets 12.
    const int side = qMax(12, scaledPx(14));
    QPushButton *close = createPushButton(side, side, QString());
    setImageButtonStyle(close, QStringLiteral(":/common/Images/close_grey.svg"),
                        QStringLiteral(":/common/Images/close.svg"),
                        QStringLiteral(":/common/Images/close.svg"), 0, 0);
    setTabButton(index, QTabBar::RightSide, close);
    connectCloseButton(close, index);

    setCurrentIndex(index);
    return index;
}

void TopTabBar::connectCloseButton(QWidget *button, int index)
{
    auto *push = qobject_cast<QPushButton *>(button);
    if (!push)
        return;
    // Drops the button's earlier binding, or after a rebind one click would report two indices.
    disconnect(push, nullptr, this, nullptr);
    connect(push, &QPushButton::clicked, this, [this, index] { emit tabCloseRequested(index); });
}

void TopTabBar::removeTicketTab(const QString &ticketName)
{
    // The name leaves the list even when no tab carries it. Only the first of duplicate names
    // goes.
    m_openTicketNames.removeOne(ticketName);
    const int index = ticketTabIndex(ticketName);
    // Skips -1, and since ticketTabIndex starts at 1, the home tab is never removed.
    if (index > 0)
        removeTab(index);
    // Later tabs shift down by one: with home, A and B, removing A puts B at 1 while its button
    // still reports 2.
    reconnectCloseButtons();
}

int TopTabBar::reconnectCloseButtons()
{
    const int tabs = count();
    for (int i = 0; i < tabs; ++i)
        connectCloseButton(tabButton(i, QTabBar::RightSide), i);
    return tabs;
}

bool TopTabBar::containsTicket(const QString &ticketName) const
{
    return m_openTicketNames.contains(ticketName);
}

QStringList TopTabBar::openTicketNames() const
{
    return m_openTicketNames;
}

int TopTabBar::ticketTabIndex(const QString &ticketName) const
{
    // With duplicate names the leftmost ticket tab is the one found.
    for (int i = 1; i < count(); ++i) {
        if (tabText(i) == ticketName)
            return i;
    }
    return -1;
}

void TopTabBar::selectTicketTab(const QString &ticketName)
{
    const int index = ticketTabIndex(ticketName);
    if (index > 0)
        setCurrentIndex(index);
}

void TopTabBar::selectHomeTab()
{
    // Already at index 0, this emits no currentChanged and so no homeTabClicked.
    setCurrentIndex(0);
}

void TopTabBar::onTabChanged(int index)
{
    // Index -1 (no tab current) emits nothing.
    if (index == 0)
        emit homeTabClicked();
    else if (index > 0)
        emit tabClicked(tabData(index).toString(), tabText(index));
}

void TopTabBar::onTabCloseRequested(int index)
{
    // The text is read at the reported index, which stays correct only because buttons are rebound
    // after every shift.
    emit tabAboutToClose(tabText(index));
}

void TopTabBar::onTabMoved()
{
    reconnectCloseButtons();
}
