/*
 * A folder page that keeps its ticket buttons in one exclusive QButtonGroup and lays them out
 * three to a row, with m_row and m_column marking the next free grid cell. Buttons are built
 * lazily: a stored loader runs once, on first show or on the first call that asks about the
 * buttons, so nearly every member calls loadTickets first. Removal and search both empty the grid
 * with takeGridWidgets and place the remaining or matching buttons again in order; endSearch puts
 * back every button of the group.
 */
#include "TicketFolder.h"

#include "SearchTicketResultTopTip.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "Ticket.h"
#include "WidgetFactories.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

TicketFolder::TicketFolder(const QString &folderName, QWidget *parent)
    : QWidget(parent), m_folderName(folderName)
{
    setStyleSheet(QStringLiteral("TicketFolder{background-color: white;border-top: 1px solid "
                                 "#ECECEC;border-left: none;border-right: none;border-bottom: "
                                 "none;}"));
    m_layout = new QVBoxLayout;
    setLayout(m_layout);
    m_grid = new QGridLayout;
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_grid->setHorizontalSpacing(scaledPx(143));
    m_layout->addLayout(m_grid);
    // The footer sits under the grid and the stretch below it keeps both at the top of the page.
    m_footer = buildFooter();
    m_layout->addWidget(m_footer);
    m_layout->addStretch();
    // Exclusive, so at most one ticket is checked; currentTicket reads that one.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
}

QWidget *TicketFolder::buildFooter()
{
    auto *footer = new QWidget;
    footer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(footer);
    // Called twice, so each side of the caption gets its own separator label.
    const auto line = [] {
        QLabel *label = createLabel(QString(), 250, 50);
        label->setPixmap(QPixmap(QStringLiteral(":/common/Images/vSeperateLine.svg")));
        return label;
    };
    layout->addStretch();
    layout->addWidget(line());
    QLabel *text = createLabel(tr("No More"), 150, 50);
    setLabelStyle(text, 22, QStringLiteral("#8C8C8C"));
    text->setAlignment(Qt::AlignCenter);
    growFixedWidthToText(text, text->text());
    layout->addWidget(text);
    layout->addWidget(line());
    layout->addStretch();
    return footer;
}

void TicketFolder::setTicketLoader(std::function<void(TicketFolder *)> loader)
{
    m_loader = std::move(loader);
    // A page already visible gets no further showEvent to start loading, so it loads here.
    if (isVisible())
        loadTickets();
}

// The buttons are part of what the page shows, so loading them on a const
// question is no change a caller could notice.
void TicketFolder::loadTickets() const
{
    if (!m_loader)
        return;
    auto *self = const_cast<TicketFolder *>(this);
    // The loader is moved out and cleared before it runs, so it runs once, and its own addTicket
    // calls, which call loadTickets again, find no loader and return at once.
    const std::function<void(TicketFolder *)> loader = std::move(self->m_loader);
    self->m_loader = nullptr;
    loader(self);
}

void TicketFolder::showEvent(QShowEvent *event)
{
    // Loading before the base handling means the buttons exist when the page first appears.
    loadTickets();
    QWidget::showEvent(event);
}

QString TicketFolder::folderName() const
{
    return m_folderName;
}

void TicketFolder::setFolderName(const QString &name)
{
    m_folderName = name;
    for (Ticket *ticket : tickets())
        ticket->setFolderName(name);
}

// Made as the page's child, so that the button is styled once, where it
// stays.
Ticket *TicketFolder::addTicket(const QString &ticketName, const QPixmap &thumbnail)
{
    loadTickets();
    // Names are compared exactly, case included; the existing button is returned unchanged.
    if (Ticket *existing = findTicket(ticketName))
        return existing;
    auto *ticket = new Ticket(ticketName, m_folderName, thumbnail, 0, this);
    addTicketButton(ticket);
    return ticket;
}

void TicketFolder::addTicketButton(Ticket *ticket)
{
    // Loading first places the loader's buttons ahead of this one in the grid.
    loadTickets();
    m_group->addButton(ticket);
    ticket->setFolderName(m_folderName);
    placeInGrid(ticket);
    connect(ticket, &Ticket::ticketSignal, this,
            [this](const QString &folder, const QString &name, Ticket_Context_Option option) {
                emit ticketSignalDelegate(folder, name, int(option));
            });
    connect(ticket, &Ticket::clicked, this, &TicketFolder::ticketSelected);
}

void TicketFolder::placeInGrid(QWidget *widget)
{
    // The column wraps after three cells: with m_column 3 the fourth button goes to row 1, column
    // 0.
    if (m_column == 3) {
        m_column = 0;
        ++m_row;
    }
    m_grid->addWidget(widget, m_row, m_column);
    ++m_column;
}

QList<QWidget *> TicketFolder::takeGridWidgets()
{
    QList<QWidget *> widgets;
    // Each layout item is deleted but its widget is kept and returned in grid order; the counters
    // then restart at cell 0,0.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (item->widget())
            widgets << item->widget();
        delete item;
    }
    m_row = 0;
    m_column = 0;
    return widgets;
}

void TicketFolder::removeTicket(const QString &ticketName)
{
    loadTickets();
    Ticket *ticket = findTicket(ticketName);
    if (!ticket)
        return;
    // The remaining widgets are placed again so the removed button leaves no gap.
    QList<QWidget *> widgets = takeGridWidgets();
    widgets.removeAll(ticket);
    m_group->removeButton(ticket);
    ticket->hide();
    ticket->deleteLater();
    for (QWidget *widget : widgets)
        placeInGrid(widget);
}

QList<Ticket *> TicketFolder::tickets() const
{
    loadTickets();
    QList<Ticket *> result;
    // The group only ever holds Ticket buttons, added by addTicketButton, which the static_cast
    // relies on.
    for (QAbstractButton *button : m_group->buttons())
        result << static_cast<Ticket *>(button);
    return result;
}

// Only buttons of the group count: a removed button waits for its deletion
// outside it.
Ticket *TicketFolder::findTicket(const QString &ticketName) const
{
    for (Ticket *ticket : tickets()) {
        if (ticket->ticketName() == ticketName)
            return ticket;
    }
    return nullptr;
}

bool TicketFolder::containsTicket(const QString &ticketName) const
{
    return findTicket(ticketName) != nullptr;
}

Ticket *TicketFolder::clickTicket(const QString &ticketName)
{
    Ticket *ticket = findTicket(ticketName);
    // click emits clicked, which the connection made in addTicketButton passes on as
    // ticketSelected; an unknown name clicks nothing and returns null.
    if (ticket)
        ticket->click();
    return ticket;
}

Ticket *TicketFolder::currentTicket() const
{
    // Null when no button is checked.
    return static_cast<Ticket *>(m_group->checkedButton());
}

void TicketFolder::uncheckCurrentTicket()
{
    Ticket::uncheckAll(m_group);
}

void TicketFolder::setPasteEnabled(bool enabled)
{
    m_pasteEnabled = enabled;
}

void TicketFolder::clearCutMarks()
{
    for (Ticket *ticket : tickets())
        ticket->setCutEffectEnabled(false);
}

void TicketFolder::searchTickets(const QString &keyword)
{
    // An empty keyword leaves the current view as it is.
    if (keyword.isEmpty())
        return;
    for (QWidget *widget : takeGridWidgets()) {
        if (qobject_cast<Ticket *>(widget))
            widget->hide();
    }
    m_searchView = true;
    QStringList names;
    for (Ticket *ticket : tickets())
        names << ticket->ticketName();
    // A substring match ignoring case: the keyword "bus" matches both "City Bus" and "BUSINESS".
    const QStringList matches = names.filter(keyword, Qt::CaseInsensitive);
    showSearchResultTip(matches.isEmpty());
    // Matching buttons are shown and placed in group order, from the first cell.
    for (Ticket *ticket : tickets()) {
        if (matches.contains(ticket->ticketName())) {
            ticket->show();
            placeInGrid(ticket);
        }
    }
}

void TicketFolder::showSearchResultTip(bool notFound)
{
    // The tip is built once and put above the grid; later searches only update its not-found
    // state.
    if (!m_searchTip) {
        m_searchTip = new SearchTicketResultTopTip;
        m_layout->insertWidget(0, m_searchTip);
        m_searchTip->show();
        connect(m_searchTip, &SearchTicketResultTopTip::backClicked, this,
                &TicketFolder::endSearch);
    }
    m_searchTip->setNotFound(notFound);
}

// The header goes later: Back, whose click is still being delivered, is one
// of its children.
void TicketFolder::endSearch()
{
    if (!m_searchView)
        return;
    if (m_searchTip) {
        m_layout->removeWidget(m_searchTip);
        m_searchTip->hide();
        m_searchTip->deleteLater();
        m_searchTip = nullptr;
    }
    // The selection made in the search view is dropped before every button comes back.
    uncheckCurrentTicket();
    // The returned list is not needed: every group button is placed again below, in group order.
    takeGridWidgets();
    for (Ticket *ticket : tickets()) {
        ticket->show();
        placeInGrid(ticket);
    }
    m_searchView = false;
}

bool TicketFolder::isSearchView() const
{
    return m_searchView;
}

SearchTicketResultTopTip *TicketFolder::searchResultTip() const
{
    return m_searchTip;
}

QGridLayout *TicketFolder::grid() const
{
    loadTickets();
    return m_grid;
}

QMenu *TicketFolder::createContextMenu()
{
    // The menu has no parent; contextMenuEvent deletes it after use, and another caller must too.
    auto *menu = new QMenu;
    setFontHinting(menu);
    QAction *paste = menu->addAction(tr("Paste"));
    paste->setEnabled(m_pasteEnabled);
    connect(paste, &QAction::triggered, this, &TicketFolder::pasteTicket);
    return menu;
}

void TicketFolder::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    // exec blocks until the menu closes, so deleting it right after is possible.
    menu->exec(event->globalPos());
    delete menu;
}

// A QWidget subclass draws no style-sheet background by itself; drawing PE_Widget makes the
// constructor's white fill and top border appear.
void TicketFolder::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
