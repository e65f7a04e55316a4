/*
 * Tab widget whose pages are TicketFolder widgets and whose tab texts are the folder names that
 * every lookup by name reads. Folder signals and four window-wide shortcuts are re-emitted as this
 * widget's own signals for the owner to handle. Switching tabs rebuilds the search completer from
 * the new page's ticket names and ends any search on that page. The corner search field searches
 * the current page only, while bulk methods such as setPasteEnabled and clearCutMarks walk every
 * page and skip pages that are not TicketFolder.
 */
#include "FolderTabWidget.h"

#include "FolderTabBar.h"
#include "InputSearchWidget.h"
#include "StyleHelpers.h"
#include "Ticket.h"
#include "TicketFolder.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QStyleOption>

FolderTabWidget::FolderTabWidget(QWidget *parent) : QTabWidget(parent)
{
    m_tabBar = new FolderTabBar(this);
    setTabBar(m_tabBar);
    setTabPosition(QTabWidget::North);
    setStyleSheet(styleSheet() +
                  QStringLiteral("FolderTabWidget{background-color: #FFFFFF;border: none;}"));
    setFontHinting(this);

    m_searchField = new InputSearchWidget(0, tr("Please Enter The Keyword"), tr("Search"));
    connect(this, &QTabWidget::currentChanged, this, &FolderTabWidget::onCurrentChanged);
    connect(m_searchField, &InputSearchWidget::dosSearch, this,
            &FolderTabWidget::onFuzzySearchConfirmed);
    // Both the search widget's signal and Return in its line edit start the same search.
    connect(m_searchField->lineEdit(), &QLineEdit::returnPressed, this,
            &FolderTabWidget::onFuzzySearchConfirmed);

    // The corner widget holds the search field, with a 10 px spacer to its right.
    m_corner = new QWidget;
    auto *cornerLayout = new QHBoxLayout(m_corner);
    cornerLayout->addWidget(m_searchField);
    cornerLayout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    cornerLayout->setAlignment(Qt::AlignVCenter);
    setCornerWidget(m_corner, Qt::TopRightCorner);

    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_C), &FolderTabWidget::copyTicketRequested);
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_X), &FolderTabWidget::cutTicketRequested);
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_V), &FolderTabWidget::pasteTicketRequested);
    addShortcut(QKeySequence(Qt::Key_Delete), &FolderTabWidget::deleteTicketRequested);
}

void FolderTabWidget::addShortcut(const QKeySequence &keys, void (FolderTabWidget::*signal)())
{
    auto *shortcut = new QShortcut(keys, this);
    // With WindowShortcut, the keys work while any widget in this window has focus, not only the
    // tab widget.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, signal);
}

int FolderTabWidget::addFolder(TicketFolder *folder)
{
    connect(folder, &TicketFolder::ticketSelected, this, &FolderTabWidget::onSelectChanged);
    connect(folder, &TicketFolder::pasteTicket, this, &FolderTabWidget::pasteTicketRequested);
    // Returns the new tab's index; the tab text is the folder's own name.
    return addTab(folder, folder->folderName());
}

void FolderTabWidget::removeFolder(int index)
{
    QWidget *page = widget(index);
    if (!page)
        return;
    removeTab(index);
    // removeTab only detaches the page, so the page is deleted here; an index without a page does
    // nothing.
    delete page;
}

void FolderTabWidget::renameFolder(int index, const QString &name)
{
    // Both copies need the new name: lookups read the tab text, while the folder keeps its own
    // name.
    setTabText(index, name);
    if (TicketFolder *folder = folderAt(index))
        folder->setFolderName(name);
}

TicketFolder *FolderTabWidget::folderAt(int index) const
{
    return qobject_cast<TicketFolder *>(widget(index));
}

QString FolderTabWidget::folderNameAt(int index) const
{
    return tabText(index);
}

TicketFolder *FolderTabWidget::currentFolder() const
{
    return qobject_cast<TicketFolder *>(currentWidget());
}

QString FolderTabWidget::currentFolderName() const
{
    return tabText(currentIndex());
}

TicketFolder *FolderTabWidget::folderByName(const QString &name) const
{
    return folderAt(indexOfFolder(name));
}

int FolderTabWidget::indexOfFolder(const QString &name) const
{
    // The search runs from the last tab down, so when two tabs share a name the rightmost one is
    // found. It returns -1 when no tab matches, and folderAt turns that into a null folder.
    for (int i = count() - 1; i >= 0; --i) {
        if (tabText(i) == name)
            return i;
    }
    return -1;
}

bool FolderTabWidget::setCurrentFolder(const QString &name)
{
    const int index = indexOfFolder(name);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void FolderTabWidget::showFolder(const QString &name)
{
    if (TicketFolder *folder = folderByName(name))
        setCurrentWidget(folder);
}

Ticket *FolderTabWidget::currentTicket() const
{
    TicketFolder *folder = currentFolder();
    return folder ? folder->currentTicket() : nullptr;
}

void FolderTabWidget::clearTicketSelection()
{
    for (int i = 0; i < count(); ++i) {
        if (TicketFolder *folder = folderAt(i))
            folder->uncheckCurrentTicket();
    }
}

void FolderTabWidget::setPasteEnabled(bool enabled)
{
    for (int i = 0; i < count(); ++i) {
        if (TicketFolder *folder = folderAt(i))
            folder->setPasteEnabled(enabled);
    }
}

void FolderTabWidget::clearCutMarks()
{
    for (int i = 0; i < count(); ++i) {
        if (TicketFolder *folder = folderAt(i))
            folder->clearCutMarks();
    }
}

void FolderTabWidget::selectTicket(const QString &folderName, const QString &ticketName)
{
    setCurrentFolder(folderName);
    TicketFolder *folder = currentFolder();
    if (!folder)
        return;
    // Any running search on the page is ended before the ticket is clicked.
    folder->endSearch();
    Ticket *ticket = folder->clickTicket(ticketName);
    if (!ticket)
        return;
    // The nearest enclosing QScrollArea scrolls the ticket into view with 50 px margins; without
    // such an ancestor nothing scrolls.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *scrollArea = qobject_cast<QScrollArea *>(ancestor)) {
            scrollArea->ensureWidgetVisible(ticket, 50, 50);
            break;
        }
    }
}

void FolderTabWidget::refreshCompleter()
{
    TicketFolder *folder = currentFolder();
    if (!folder)
        return;
    // The field is cleared on each rebuild, which includes every tab switch through
    // onCurrentChanged.
    m_searchField->lineEdit()->clear();
    QStringList names;
    for (Ticket *ticket : folder->tickets())
        names << ticket->ticketName();
    auto *completer = new QCompleter(names, this);
    setFontHinting(completer->popup());
    // Matching ignores case and finds the typed text anywhere in a name, so typing "ket" offers
    // "Ticket1".
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    m_searchField->lineEdit()->setCompleter(completer);
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &FolderTabWidget::onCompleterTipSelected);
    // The line edit does not own its completer. The previous one goes later:
    // choosing one of its entries may switch the tab and so land here.
    if (m_completer)
        m_completer->deleteLater();
    m_completer = completer;
}

FolderTabBar *FolderTabWidget::folderTabBar() const
{
    return m_tabBar;
}

InputSearchWidget *FolderTabWidget::searchField() const
{
    return m_searchField;
}

void FolderTabWidget::onCurrentChanged()
{
    refreshCompleter();
    if (TicketFolder *folder = currentFolder())
        folder->endSearch();
}

void FolderTabWidget::onCompleterTipSelected(const QString &ticket)
{
    if (TicketFolder *folder = currentFolder())
        folder->endSearch();
    selectTicket(currentFolderName(), ticket);
}

void FolderTabWidget::onSelectChanged()
{
    TicketFolder *current = currentFolder();
    for (int i = 0; i < count(); ++i) {
        TicketFolder *folder = folderAt(i);
        // Pages other than the current one lose their checked ticket before the signal goes out.
        if (folder && folder != current)
            folder->uncheckCurrentTicket();
    }
    emit ticketSelected();
}

void FolderTabWidget::onFuzzySearchConfirmed()
{
    if (TicketFolder *folder = currentFolder())
        folder->searchTickets(m_searchField->lineEdit()->text());
}

QMenu *FolderTabWidget::createTabMenu(int index)
{
    auto *menu = new QMenu;
    // Each action's lambda holds the tab index as it was when the menu was made.
    connect(menu->addAction(tr("Rename")), &QAction::triggered, this,
            [this, index] { emit folderNameRenameClicked(index); });
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this,
            [this, index] { emit folderDeleteClicked(index); });
    return menu;
}

void FolderTabWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The event position is in this widget's coordinates, so it is mapped into the bar's
    // coordinates before tabAt, which gives -1 outside any tab.
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, event->pos()));
    if (index >= 0) {
        QMenu *menu = createTabMenu(index);
        menu->exec(event->globalPos());
        // exec() blocks until the menu closes, so the menu is deleted only after any chosen action
        // has run.
        delete menu;
    }
    // The base handler runs in every case, also after a menu was shown.
    QTabWidget::contextMenuEvent(event);
}

void FolderTabWidget::paintEvent(QPaintEvent *event)
{
    {
        // Drawing PE_Widget first lets the style sheet's background colour show behind the tabs
        // and page before the base class paints them.
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    QTabWidget::paintEvent(event);
}
