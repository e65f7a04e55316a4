/*
 * Builds the ticket management home page: a fixed caption row above a scroll area whose single
 * column holds the history record, a gap and the folder tabs. It also carries out the folder and
 * template commands. Each command opens its own facade for the one call, changes the database
 * first, and updates tabs and history only when that call returned true. Both selection sources
 * feed onCurrentSelectChanged, which keeps history and tabs from both showing a checked ticket and
 * records the pick in m_currentTicket. Tickets added by create or paste are selected later through
 * one restartable 200 ms timer.
 */
#include "PickupTicketWidget.h"

#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "FolderOrderFacade.h"
#include "FolderTabWidget.h"
#include "HistoryRecord.h"
#include "MessageBoxes.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "Ticket.h"
#include "TicketFolder.h"
#include "TicketsTemplateFacade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <memory>

namespace {

// Evaluated once, when the file's statics are initialized; every command that writes a new row
// passes it as the target database.
const QString mainDb = mainDatabaseName();

// A blank-background template shows its icon picture, any other its background picture;
// createTicket applies the same rule to the pixmaps it has before they are stored.
QPixmap thumbnailOf(const TicketsTemplate &row)
{
    return pixmapFromBytes(row.isBlankBackground() ? row.iconPicture() : row.backgroundPicture());
}

// Styles only the vertical bar: 12 px wide, and the step buttons collapse to zero height, so only
// the track and handle take space.
QString scrollBarStyle()
{
    return QStringLiteral(
        "QScrollBar:vertical{background: #EEEEEE;border: none;width: 12px;padding-top: 2px;}"
        "QScrollBar::handle:vertical{background: #D9D9D9;}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{border: none;background: "
        "none;height: 0px;}"
        "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical{width: 3px;height: "
        "3px;background: white;border: 1px solid grey;}");
}

} // namespace

PickupTicketWidget::PickupTicketWidget(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("PickupTicketWidget{background-color: #F0F3F5;}"));
    setFontHinting(this);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(28, 0, 28, 0);
    // Added before the scroll area, so the caption stays in place while the content column scrolls
    // under it.
    m_layout->addWidget(buildCaptionRow());

    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    m_contentWidget->setStyleSheet(
        QStringLiteral("QWidget#m_contentWidget{background-color: #F0F3F5;}"));
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);

    m_historyRecord = new HistoryRecord;
    m_historyRecord->refresh();
    m_contentLayout->addWidget(m_historyRecord);
    // The history's selectChanged and the tabs' ticketSelected go to one slot, which tells them
    // apart by sender().
    connect(m_historyRecord, &HistoryRecord::selectChanged, this,
            &PickupTicketWidget::onCurrentSelectChanged);
    m_contentLayout->addSpacing(scaledPx(33));
    m_folderTabs = new FolderTabWidget;
    m_contentLayout->addWidget(m_folderTabs);
    connect(m_folderTabs, &FolderTabWidget::ticketSelected, this,
            &PickupTicketWidget::onCurrentSelectChanged);

    // Needs m_contentWidget already built, since it becomes the scroll area's widget; the scroll
    // area is added below the caption row.
    buildScrollArea();
    // Forwarded signal-to-signal, as each folder's ticketSignalDelegate is in addFolderPage, so
    // listeners receive requests from history and folders through one signal.
    connect(m_historyRecord, &HistoryRecord::recordSelected, this,
            &PickupTicketWidget::ticketRequestedDelegate);
    connect(m_historyRecord, &HistoryRecord::emptyRecordClicked, this,
            &PickupTicketWidget::onEmptyRecordClicked);
    connect(m_historyRecord, &HistoryRecord::historyRecordUnexpanded, this,
            &PickupTicketWidget::onHistoryRecordUnexpanded);
    // Runs last, after m_folderTabs exists and the history connections are made.
    loadFolders();
}

QWidget *PickupTicketWidget::buildCaptionRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    auto *icon = new QLabel;
    icon->setFixedSize(20, 20);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/ticketFolder/Images/management.svg")));
    layout->addWidget(icon);
    auto *caption = new QLabel(tr("Management"));
    setFontHinting(caption);
    setLabelStyle(caption, 12, QStringLiteral("#8C8C8C"));
    layout->addWidget(caption);
    layout->addStretch();
    return row;
}

void PickupTicketWidget::buildScrollArea()
{
    m_scrollArea = new QScrollArea;
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_contentWidget);
    m_scrollArea->setAlignment(Qt::AlignHCenter);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{background-color: white; border: none;}"));
    m_scrollArea->verticalScrollBar()->setStyleSheet(scrollBarStyle());
    m_layout->addWidget(m_scrollArea);
}

// Positions that are not 0..n-1 (an older database after its import may
// start at 1 or have gaps) are renumbered once in their order, so that tab i
// is the row at position i again.
void PickupTicketWidget::renumberFoldersIfNeeded(const QStringList &names)
{
    // Checks position i against tab i, in order; the first mismatch of order or name rewrites all
    // positions from names in a single reorderFolders call and stops. Example: A, B, C stored at
    // 1, 2, 3 fail at i = 0 and are renumbered once; a list already at 0, 1, 2 causes no write,
    // and an empty list checks nothing.
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    for (int i = 0; i < names.size(); ++i) {
        const FolderOrder row = facade->folderByOrder(i);
        if (row.orderOfFolder() != i || row.folderName() != names.at(i)) {
            facade->reorderFolders(names);
            return;
        }
    }
}

void PickupTicketWidget::loadFolders()
{
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    // The order of these names is the order of the tabs.
    const QStringList names = facade->folderNames();
    renumberFoldersIfNeeded(names);
    // Only the folder shown builds its buttons now; the others when first
    // shown (or asked about), so that start-up does not grow with them.
    for (const QString &name : names) {
        auto *folder = new TicketFolder(name);
        addFolderPage(folder);
        // The loader captures this and is handed the folder it fills, so one lambda serves every
        // page.
        folder->setTicketLoader([this](TicketFolder *loaded) { loadFolderTickets(loaded); });
    }
}

// Read by the folder's name at the time the page is first shown.
void PickupTicketWidget::loadFolderTickets(TicketFolder *folder)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    // One ticket button per template row, in the order the facade returns them.
    for (const TicketsTemplate &row : facade->templatesOfFolder(folder->folderName()))
        folder->addTicket(row.ticketName(), thumbnailOf(row));
}

int PickupTicketWidget::addFolderPage(TicketFolder *folder)
{
    // Connected before the page is added, so the folder's requests are forwarded from the moment
    // it is in the tabs.
    connect(folder, &TicketFolder::ticketSignalDelegate, this,
            &PickupTicketWidget::ticketRequestedDelegate);
    // The returned index is what addFolder makes current.
    return m_folderTabs->addFolder(folder);
}

FolderTabWidget *PickupTicketWidget::folderTabWidget() const
{
    return m_folderTabs;
}

HistoryRecord *PickupTicketWidget::historyRecord() const
{
    return m_historyRecord;
}

QScrollArea *PickupTicketWidget::scrollArea() const
{
    return m_scrollArea;
}

Ticket *PickupTicketWidget::currentTicket() const
{
    return m_currentTicket;
}

QString PickupTicketWidget::currentTicketName() const
{
    // m_currentTicket is a QPointer, so a ticket deleted since it was picked reads as null here
    // and gives an empty name.
    return m_currentTicket ? m_currentTicket->ticketName() : QString();
}

void PickupTicketWidget::onCurrentSelectChanged()
{
    // Both sides are silenced while the other side's selection is cleared, so those clears do not
    // emit back into this slot. The earlier blocked states are restored afterwards, so a caller
    // that had blocked one side keeps it blocked.
    const bool historyBlocked = m_historyRecord->blockSignals(true);
    const bool tabsBlocked = m_folderTabs->blockSignals(true);
    if (sender() == m_historyRecord) {
        m_folderTabs->clearTicketSelection();
        m_currentTicket = m_historyRecord->checkedTicket();
    } else if (sender() == m_folderTabs) {
        m_historyRecord->clearTicketSelection();
        m_currentTicket = m_folderTabs->currentTicket();
    } else {
        // A direct call, or any other sender, leaves no current ticket.
        m_currentTicket = nullptr;
    }
    m_folderTabs->blockSignals(tabsBlocked);
    m_historyRecord->blockSignals(historyBlocked);
}

void PickupTicketWidget::onHistoryRecordUnexpanded()
{
    // Value 0 is the top, so after the history collapses the view starts at its first row again.
    m_scrollArea->verticalScrollBar()->setValue(0);
}

void PickupTicketWidget::onEmptyRecordClicked()
{
    scrollToFolderTabs();
}

void PickupTicketWidget::scrollToFolderTabs()
{
    const QRect area = m_historyRecord->geometry();
    // bottom - top + 1 is the history's height; for a history spanning y 0 to 239 the value is
    // 240, which scrolls the history just out of view.
    m_scrollArea->verticalScrollBar()->setValue(area.bottom() - area.top() + 1);
}

void PickupTicketWidget::scrollToTicket(Ticket *ticket)
{
    if (!ticket)
        return;
    // A history item is not on any folder page; for a folder ticket, its page is shown first so
    // ensureWidgetVisible can reach it, with 50 px margins.
    if (!ticket->isHistoryItem())
        m_folderTabs->showFolder(ticket->folderName());
    m_scrollArea->ensureWidgetVisible(ticket, 50, 50);
}

void PickupTicketWidget::scrollToTicketLater(Ticket *ticket)
{
    // Each call replaces the pending ticket and restarts the timer, so of several calls within 200
    // ms only the last ticket is selected.
    m_pendingTicket = ticket;
    if (m_pendingTimerId)
        killTimer(m_pendingTimerId);
    m_pendingTimerId = startTimer(200, Qt::CoarseTimer);
}

void PickupTicketWidget::timerEvent(QTimerEvent *event)
{
    // Other timer ids are ignored; the pending timer is killed on its first tick, which makes it
    // single-shot.
    QWidget::timerEvent(event);
    if (!m_pendingTimerId || event->timerId() != m_pendingTimerId)
        return;
    killTimer(m_pendingTimerId);
    m_pendingTimerId = 0;
    // QPointer: a ticket deleted during the wait reads as null and nothing is selected.
    if (m_pendingTicket) {
        m_folderTabs->selectTicket(m_pendingTicket->folderName(), m_pendingTicket->ticketName());
        m_pendingTicket = nullptr;
    }
}

void PickupTicketWidget::selectTicket(const QString &folderName, const QString &ticketName)
{
    m_folderTabs->selectTicket(folderName, ticketName);
}

bool PickupTicketWidget::addFolder(const QString &folderName)
{
    FolderOrder row;
    // The new folder takes position count(), just past the last tab, which keeps tab i equal to
    // the row at position i.
    row.setOrderOfFolder(m_folderTabs->count());
    row.setFolderName(folderName);
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    if (!facade->addFolder(row, mainDb))
        return false;
    // The page is added and made current only after the database row exists.
    m_folderTabs->setCurrentIndex(addFolderPage(new TicketFolder(folderName)));
    return true;
}

// The folder row and its templates' folder names change in one transaction:
// were they to part, the templates would vanish at the next start.
bool PickupTicketWidget::renameFolder(int index, const QString &newName)
{
    // The old name is read before anything changes; the database rename and the history update
    // both need it.
    const QString oldName = m_folderTabs->folderNameAt(index);
    FolderOrder row;
    row.setOrderOfFolder(index);
    row.setFolderName(newName);
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    if (!facade->renameFolderWithTemplates(row, oldName))
        return false;
    m_folderTabs->renameFolder(index, newName);
    // With no page at index only the tab label changes. Otherwise each shown ticket takes the new
    // folder name, and any ticket with a history button has its entry moved from oldName to
    // newName in memory.
    if (TicketFolder *folder = m_folderTabs->folderAt(index)) {
        for (Ticket *ticket : folder->tickets()) {
            ticket->setFolderName(newName);
            if (m_historyRecord->containsTicket(ticket->ticketName()))
                m_historyRecord->replaceRecord(ticket->ticketName(), oldName, ticket->ticketName(),
                                               newName);
        }
    }
    return true;
}

bool PickupTicketWidget::deleteFolder(int index)
{
    const QString name = m_folderTabs->folderNameAt(index);
    // The other folders in tab order, skipping index; with three tabs and index 1 this is tab 0
    // then tab 2.
    QStringList remaining;
    for (int i = 0; i < m_folderTabs->count(); ++i) {
        if (i != index)
            remaining << m_folderTabs->folderNameAt(i);
    }
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    if (!facade->deleteFolderWithTemplates(name, remaining))
        return false;
    m_folderTabs->removeFolder(index);
    // The history is rebuilt after the tab is gone; when it then counts no items, the stored
    // entries are wiped with clearHistory and the widget is refreshed once more.
    m_historyRecord->refresh();
    if (m_historyRecord->recordItemCount() == 0) {
        m_historyRecord->clearHistory();
        m_historyRecord->refresh();
    }
    return true;
}

bool PickupTicketWidget::folderExists(const QString &folderName)
{
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    // An order of -1 is what marks a name with no folder row.
    return facade->folderByName(folderName).orderOfFolder() != -1;
}

bool PickupTicketWidget::ticketExists(const QString &ticketName)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    return facade->templateExists(ticketName);
}

bool PickupTicketWidget::createTicket(const TicketProperty &property)
{
    TicketsTemplate row;
    row.setFolderName(property.folderName);
    row.setTicketName(property.ticketName);
    row.setIsBlankBackground(property.isBlankBackground);
    // Both pictures are stored as PNG bytes, whether or not the background is blank.
    row.setBackgroundPicture(pixmapToPngBytes(property.backgroundPicture));
    row.setIsPrintBackground(property.isPrintBackground);
    row.setBackgroundColor(property.backgroundColor);
    row.setIconPicture(pixmapToPngBytes(property.iconPicture));
    row.setTicketWidth(property.ticketWidth);
    row.setTicketHeight(property.ticketHeight);
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    if (!facade->addTemplate(row, mainDb))
        return false;
    TicketFolder *folder = m_folderTabs->currentFolder();
    // With no current page the database row exists anyway, so the command still reports success.
    if (!folder)
        return true;
    const QPixmap thumbnail =
        property.isBlankBackground ? property.iconPicture : property.backgroundPicture;
    // The button goes to the page currently shown and is selected later through the timer.
    scrollToTicketLater(folder->addTicket(property.ticketName, thumbnail));
    return true;
}

bool PickupTicketWidget::deleteTicket(const QString &ticketName)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    if (!facade->deleteTemplate(ticketName))
        return false;
    // The database row is gone first; the button is then removed from the current page, and from
    // the history when one is shown there.
    if (TicketFolder *folder = m_folderTabs->currentFolder())
        folder->removeTicket(ticketName);
    if (m_historyRecord->containsTicket(ticketName))
        m_historyRecord->removeTicket(ticketName);
    return true;
}

void PickupTicketWidget::setClipboardTicket(const TicketClipboard &clipboard)
{
    m_clipboard = clipboard;
}

TicketClipboard PickupTicketWidget::clipboardTicket() const
{
    return m_clipboard;
}

void PickupTicketWidget::clearClipboardTicket()
{
    // A default TicketClipboard replaces the stored one.
    m_clipboard = TicketClipboard();
}

void PickupTicketWidget::showTips(const QString &headline, const QString &detail, int icon)
{
    // The int icon, 0 by default, is cast to MessageIconKind.
    showMessageBox(headline, detail, MessageIconKind(icon), false, StandardBoxSize);
}

// The entered name once it passes the name rule and is unused; empty when the
// user cancelled. Repeats its box until then.
QString PickupTicketWidget::askPastedName(bool sameFolder)
{
    // sameFolder only picks which of two input boxes is shown; the checks after it are the same. A
    // failed check shows a tip and asks again; only Cancel or an accepted name ends the loop.
    // Example: pasting into the same folder and keeping the source name finds it exists, so the
    // user is told and asked again.
    for (;;) {
        const InputBoxResult result =
            sameFolder ? showInputBox(QStringLiteral(":/common/Images/Commen_Paste.svg"),
                                      tr("Paste"), tr("Ticket Name"), m_clipboard.ticketName)
                       : showInputBox(QStringLiteral(":/common/Images/Commen_Paste.svg"),
                                      tr("Name:"), m_clipboard.ticketName, QString());
        if (!result.accepted)
            return QString();
        // An empty result here means the text failed the name rule.
        const QString name = validatedName(result.text);
        if (name.isEmpty()) {
            showTips(tr("Failed to paste ticket !"),
                     tr("Ticket name should contain Chinese characters, \nEnglish letters, "
                        "Digits, underline only, \nand not be empty!"),
                     Warning);
        } else if (ticketExists(name)) {
            showTips(tr("%1 already exists.").arg(name));
        } else {
            return name;
        }
    }
}

void PickupTicketWidget::pasteCopiedTicket()
{
    // The source template must still exist before any name is asked for.
    if (!ticketExists(m_clipboard.ticketName)) {
        showTips(tr("Cannot access the source template."));
        return;
    }
    const QString target = m_folderTabs->currentFolderName();
    const bool sameFolder = m_clipboard.folderName == target;
    for (;;) {
        const QString name = askPastedName(sameFolder);
        if (name.isEmpty())
            return;
        std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
        // The source row is read again on every pass. If it is missing (id -1) or the copy fails,
        // the user is asked for a name again, with no message.
        TicketsTemplate row = facade->findTemplate(m_clipboard.folderName, m_clipboard.ticketName);
        if (row.id() == -1)
            continue;
        // The copy keeps every other field of the source row and takes the new name and the
        // current folder.
        row.setTicketName(name);
        row.setFolderName(target);
        if (!facade->copyTemplate(row, mainDb))
            continue;
        if (TicketFolder *folder = m_folderTabs->currentFolder())
            scrollToTicketLater(folder->addTicket(name, m_clipboard.thumbnail));
        return;
    }
}

void PickupTicketWidget::pasteCutTicket()
{
    if (!ticketExists(m_clipboard.ticketName)) {
        showTips(tr("Cannot access source template."));
        return;
    }
    TicketFolder *source = m_folderTabs->folderByName(m_clipboard.folderName);
    TicketFolder *target = m_folderTabs->currentFolder();
    // Both pages must be found; the source page is looked up by the folder name held in the
    // clipboard.
    if (!source || !target)
        return;
    const QString ticketName = m_clipboard.ticketName;
    const QString sourceName = source->folderName();
    const QString targetName = target->folderName();
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    // The ticket keeps its name. The database move comes first; the buttons, the history entry and
    // the scroll follow only if it succeeded.
    if (!facade->moveTemplate(ticketName, sourceName, targetName)) {
        showTips(tr("Failed to Paste."));
        return;
    }
    source->removeTicket(ticketName);
    Ticket *ticket = target->addTicket(ticketName, m_clipboard.thumbnail);
    if (m_historyRecord->containsTicket(ticketName))
        m_historyRecord->replaceRecord(ticketName, sourceName, ticketName, targetName);
    scrollToTicketLater(ticket);
}

// A plain QWidget subclass draws its style sheet background, here the one set in the constructor,
// only when it paints PE_Widget itself.
void PickupTicketWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
