/*
 * Keeps and shows the list of recently used templates. The list lives in m_entries as (ticket
 * name, folder name) pairs, newest first and at most 30. It is also stored in the file "history"
 * beside the program as a QDataStream of those pairs, and refresh reloads it from that file each
 * time, so any change meant to show must be saved before refresh runs. Entries become Ticket
 * buttons in an exclusive button group, three per grid row, showing only the first row or, when
 * expanded, all rows. An empty list shows a placeholder that asks for a new record.
 */
#include "HistoryRecord.h"

#include "DAOFactory.h"
#include "MainDatabase.h"
#include "MessageBoxes.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "Ticket.h"
#include "TicketsTemplateFacade.h"
#include "WidgetFactories.h"

#include <QButtonGroup>
#include <QDataStream>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyleOption>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <memory>

namespace {

// With three per row, a full list of 30 fills ten rows when expanded.
constexpr int maxEntries = 30;
constexpr int perRow = 3;

QLabel *styledLabel(const QString &text, int px, const QString &color)
{
    auto *label = new QLabel(text);
    setLabelStyle(label, px, color);
    setFontHinting(label);
    return label;
}

} // namespace

HistoryRecord::HistoryRecord(QWidget *parent)
    : QWidget(parent), m_path(appDirPath + QStringLiteral("/history"))
{
    setStyleSheet(QStringLiteral("HistoryRecord{background-color: #FFFFFF;}"));
    // The group is exclusive, so checking one record's button unchecks the one checked before.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    buildTitleBar();
    buildRecordArea();
    buildExpandBar();
    connect(m_expandButton, &QPushButton::clicked, this, &HistoryRecord::toggleExpanded);
    connect(m_clearButton, &QPushButton::clicked, this, &HistoryRecord::onClickedClearButton);
}

HistoryRecord::~HistoryRecord()
{
    // The list is saved once more on destruction, so in-memory changes not yet written reach the
    // file.
    save();
}

void HistoryRecord::buildTitleBar()
{
    m_titleBar = new QWidget;
    m_titleBar->setObjectName(QStringLiteral("m_titleBar"));
    m_titleBar->setFixedHeight(scaledPx(60));
    m_titleBar->setStyleSheet(QStringLiteral(
        "QWidget#m_titleBar{border-left: none;border-right: none;border-top: 1px solid "
        "#ECECEC;border-bottom: 1px solid #ECECEC;}"));
    setFontHinting(m_titleBar);
    auto *layout = new QHBoxLayout(m_titleBar);
    layout->setAlignment(Qt::AlignLeft);
    layout->addSpacing(int(20 * uiScaleFactor));
    layout->addWidget(styledLabel(tr("History"), 20, QStringLiteral("#404040")));
    layout->addSpacing(int(15 * uiScaleFactor));
    layout->addWidget(styledLabel(tr("total"), 16, QStringLiteral("#8C8C8C")));
    m_countLabel = styledLabel(QStringLiteral("0"), 16, QStringLiteral("#0E75CC"));
    layout->addWidget(m_countLabel);
    layout->addWidget(styledLabel(tr("ticket(s)"), 16, QStringLiteral("#8C8C8C")));
    layout->addSpacerItem(
        new QSpacerItem(100, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_clearButton = createPushButton(scaledPx(120), scaledPx(30), tr("Clear History"));
    m_clearButton->setCursor(Qt::PointingHandCursor);
    setFlatButtonStyle(m_clearButton, 16, QStringLiteral("#8C8C8C"), QStringLiteral("#FFFFFF"));
    growFixedWidthToText(m_clearButton, m_clearButton->text(), 8);
    growFixedHeightToText(m_clearButton, m_clearButton->text(), 4);
    layout->addWidget(m_clearButton);
    m_layout->addWidget(m_titleBar);
}

void HistoryRecord::buildRecordArea()
{
    m_recordArea = new QWidget;
    m_recordArea->setObjectName(QStringLiteral("m_recordWidget"));
    m_recordArea->setStyleSheet(
        QStringLiteral("QWidget#m_recordWidget{background-color: #FFFFFF;}"));
    m_grid = new QGridLayout(m_recordArea);
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_grid->setVerticalSpacing(scaledPx(84));
    m_grid->setHorizontalSpacing(scaledPx(143));
    m_recordArea->setFixedHeight(scaledPx(410));
    m_layout->addWidget(m_recordArea);
}

void HistoryRecord::buildExpandBar()
{
    m_expandBar = new QWidget;
    m_expandBar->setObjectName(QStringLiteral("m_expandBar"));
    m_expandBar->setFixedHeight(scaledPx(80));
    m_expandBar->setStyleSheet(QStringLiteral(
        "QWidget#m_expandBar{background-color: #FFFFFF;border-top: 1px solid #E8E8E8;}"));
    auto *layout = new QHBoxLayout(m_expandBar);
    layout->addStretch();
    m_expandButton = createPushButton(100, 80, tr("Expand"));
    setFlatButtonStyle(m_expandButton, scaledFontPx(18), QStringLiteral("#8C8C8C"),
                       QStringLiteral("#FFFFFF"));
    m_expandButton->setIcon(QIcon(QStringLiteral(":/common/Images/expand.svg")));
    // Wide enough for the longest of the captions it takes in turn.
    for (const QString &caption : {tr("Expand"), tr("Unexpand"), tr("No More")})
        growFixedWidthToText(m_expandButton, caption, m_expandButton->iconSize().width() + 12);
    layout->addWidget(m_expandButton);
    layout->addStretch();
    m_layout->addWidget(m_expandBar);
}

void HistoryRecord::buildEmptyState()
{
    m_emptyState = new QWidget;
    m_emptyState->setObjectName(QStringLiteral("m_emptyRecordWidget"));
    m_emptyState->setStyleSheet(
        QStringLiteral("QWidget#m_emptyRecordWidget{background-color: #FFFFFF;border: none;}"));
    auto *layout = new QVBoxLayout(m_emptyState);
    m_emptyStateButton = createPushButton(scaledPx(330), scaledPx(196), QString());
    m_emptyStateButton->setCursor(Qt::PointingHandCursor);
    m_emptyStateButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/ticketFolder/Images/emptyRecord.png);}"));
    layout->addWidget(m_emptyStateButton, 0, Qt::AlignHCenter);
    layout->addSpacing(scaledPx(60));
    QLabel *title = createLabel(tr("Add New Record"), scaledPx(330), scaledPx(32));
    title->setAlignment(Qt::AlignCenter);
    setLabelStyle(title, 22, QStringLiteral("#404040"));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(scaledPx(30));
    QLabel *hint = createLabel(tr("Add a new record right now ~~"), scaledPx(400), scaledPx(24));
    hint->setAlignment(Qt::AlignCenter);
    setLabelStyle(hint, 14, QStringLiteral("#8C8C8C"));
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    connect(m_emptyStateButton, &QPushButton::clicked, this, &HistoryRecord::onClickedAddButton);
}

void HistoryRecord::load()
{
    QFile file(m_path);
    // When the file cannot be opened, for instance before the first save, the list in memory stays
    // as it was.
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_entries.clear();
    QDataStream stream(&file);
    // Pairs are read in the order save wrote them: first the ticket name, then the folder name.
    while (!stream.atEnd()) {
        Entry entry;
        stream >> entry.first >> entry.second;
        m_entries << entry;
    }
}

// Written through a temporary file, so a failed write keeps the old list.
void HistoryRecord::save()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream stream(&file);
    for (const Entry &entry : qAsConst(m_entries))
        stream << entry.first << entry.second;
    file.commit();
}

void HistoryRecord::addRecord(const QString &folderName, const QString &ticketName)
{
    const Entry entry(ticketName, folderName);
    // Removing an entry that is already present makes it move to the front instead of appearing
    // twice. A new entry in a full list drops the last one, so 30 entries become 29 and then 30
    // again with the new one first.
    m_entries.removeOne(entry);
    if (m_entries.size() == maxEntries)
        m_entries.removeLast();
    m_entries.prepend(entry);
    save();
    refresh();
}

void HistoryRecord::removeTicket(const QString &ticketName)
{
    // Only a name that currently has a button can be removed; that button supplies the entry's
    // folder name.
    Ticket *ticket = shownTicket(ticketName);
    if (!ticket)
        return;
    m_entries.removeOne(Entry(ticket->ticketName(), ticket->folderName()));
    save();
    refresh();
}

void HistoryRecord::replaceRecord(const QString &oldTicket, const QString &oldFolder,
                                  const QString &newTicket, const QString &newFolder)
{
    Ticket *ticket = shownTicket(oldTicket);
    if (!ticket)
        return;
    // Renames the shown button and the matching entry in memory; nothing is written to the file
    // here.
    ticket->setTicketName(newTicket);
    ticket->setFolderName(newFolder);
    const int index = m_entries.indexOf(Entry(oldTicket, oldFolder));
    if (index >= 0)
        m_entries[index] = Entry(newTicket, newFolder);
}

void HistoryRecord::clearHistory()
{
    // The list and the file are emptied, but the shown buttons stay until the next refresh.
    m_entries.clear();
    save();
}

void HistoryRecord::refresh()
{
    // Rereads the file, so the shown list follows what was last saved.
    load();
    const int count = m_entries.size();
    // Zero entries show the placeholder. One to three entries fit a single row, so there is
    // nothing to expand. Above three, the current expanded state picks one row or all rows.
    if (count == 0) {
        showFirstRow();
        buildEmptyState();
        m_grid->addWidget(m_emptyState, 0, 0);
        m_expandButton->setText(tr("No More"));
    } else if (count <= perRow) {
        showFirstRow();
        m_expandButton->setText(tr("No More"));
    } else if (m_expanded) {
        m_expandButton->setText(tr("Unexpand"));
        showAllRows();
    } else {
        m_expandButton->setText(tr("Expand"));
        showFirstRow();
    }
    m_countLabel->setText(QString::number(m_entries.size()));
}

// A refresh may run inside a signal of one of these buttons (opening a
// template from the history puts it first), so they go later.
void HistoryRecord::clearRecordButtons()
{
    // After this the grid is refilled from position (0, 0).
    m_row = 0;
    m_column = 0;
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (auto *ticket = qobject_cast<Ticket *>(item->widget())) {
            m_group->removeButton(ticket);
            ticket->hide();
            ticket->deleteLater();
        }
        delete item;
    }
    // Each empty refresh builds a new placeholder, so the old one is dropped here.
    if (m_emptyState) {
        m_emptyState->hide();
        m_emptyState->deleteLater();
        m_emptyState = nullptr;
        m_emptyStateButton = nullptr;
    }
}

void HistoryRecord::addRecordButton(const Entry &entry)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    const TicketsTemplate row = facade->findTemplate(entry.second, entry.first);
    // An entry whose template no longer exists gets no button and leaves the list in memory; the
    // file changes only at the next save.
    if (row.ticketName().isEmpty()) {
        m_entries.removeOne(entry);
        return;
    }
    // After the third column the next button starts a new row, so the fourth entry lands at row 1,
    // column 0.
    if (m_column > perRow - 1) {
        m_column = 0;
        ++m_row;
    }
    // The thumbnail is the template's icon picture when its background is blank, and its
    // background picture otherwise.
    const QPixmap thumbnail =
        pixmapFromBytes(row.isBlankBackground() ? row.iconPicture() : row.backgroundPicture());
    auto *ticket = new Ticket(row.ticketName(), row.folderName(), thumbnail, 1, m_recordArea);
    m_grid->addWidget(ticket, m_row, m_column);
    m_group->addButton(ticket);
    // Listeners get the ticket's context option as an int, together with the folder and ticket
    // name.
    connect(ticket, &Ticket::ticketSignal, this,
            [this](const QString &folder, const QString &name, Ticket_Context_Option option) {
                emit recordSelected(folder, name, int(option));
            });
    connect(ticket, &Ticket::clicked, this, &HistoryRecord::selectChanged);
    ++m_column;
}

void HistoryRecord::showFirstRow()
{
    clearRecordButtons();
    // A copy is iterated because addRecordButton may remove entries from m_entries during the
    // loop.
    const QList<Entry> entries = m_entries;
    // Only the first three entries are tried; if one of them has lost its template, the row shows
    // fewer buttons.
    for (int i = 0; i < entries.size() && i < perRow; ++i)
        addRecordButton(entries.at(i));
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The height of one row: a record cell plus the vertical spacing, both scaled.
    m_recordArea->setFixedHeight(scaledPx(340) + scaledPx(84));
}

void HistoryRecord::showAllRows()
{
    clearRecordButtons();
    const QList<Entry> entries = m_entries;
    for (const Entry &entry : entries)
        addRecordButton(entry);
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // m_row is the last filled row, so seven entries give rows 0 to 2 and three times the height
    // of one row.
    m_recordArea->setFixedHeight((m_row + 1) * (scaledPx(340) + scaledPx(84)));
}

void HistoryRecord::toggleExpanded()
{
    // With three entries or fewer there is only one row, so the button does nothing.
    if (m_entries.size() <= perRow)
        return;
    clearRecordButtons();
    if (m_expanded) {
        m_expandButton->setText(tr("Expand"));
        m_expandButton->setIcon(QIcon(QStringLiteral(":/common/Images/expand.svg")));
        showFirstRow();
        // Only collapsing emits a signal; expanding does not.
        emit historyRecordUnexpanded();
    } else {
        m_expandButton->setText(tr("Unexpand"));
        m_expandButton->setIcon(QIcon(QStringLiteral(":/common/Images/unexpand.svg")));
        showAllRows();
    }
    // The flag flips after the view is rebuilt, so the branch above reads the state from before
    // the click.
    m_expanded = !m_expanded;
}

Ticket *HistoryRecord::shownTicket(const QString &ticketName) const
{
    // Searches the shown buttons by ticket name only; the first match wins, and a name without a
    // button gives null.
    for (Ticket *ticket : tickets()) {
        if (ticket->ticketName() == ticketName)
            return ticket;
    }
    return nullptr;
}

bool HistoryRecord::containsTicket(const QString &ticketName) const
{
    return shownTicket(ticketName) != nullptr;
}

void HistoryRecord::setTicketThumbnail(const QString &ticketName, const QPixmap &pixmap)
{
    if (Ticket *ticket = shownTicket(ticketName))
        ticket->setThumbnail(pixmap);
}

Ticket *HistoryRecord::checkedTicket() const
{
    // Every button in the group is a Ticket added by addRecordButton, so the cast holds; the
    // result is null when none is checked.
    return static_cast<Ticket *>(m_group->checkedButton());
}

void HistoryRecord::clearTicketSelection()
{
    Ticket::uncheckAll(m_group);
}

int HistoryRecord::recordItemCount() const
{
    // Counts grid items, so when the list is empty the placeholder counts as one.
    return m_grid->count();
}

QList<HistoryRecord::Entry> HistoryRecord::entries() const
{
    return m_entries;
}

QList<Ticket *> HistoryRecord::tickets() const
{
    QList<Ticket *> result;
    for (QAbstractButton *button : m_group->buttons())
        result << static_cast<Ticket *>(button);
    return result;
}

QWidget *HistoryRecord::recordArea() const
{
    return m_recordArea;
}

QPushButton *HistoryRecord::expandButton() const
{
    return m_expandButton;
}

QPushButton *HistoryRecord::clearButton() const
{
    return m_clearButton;
}

QLabel *HistoryRecord::countLabel() const
{
    return m_countLabel;
}

QPushButton *HistoryRecord::emptyStateButton() const
{
    return m_emptyStateButton;
}

void HistoryRecord::onClickedClearButton()
{
    // With nothing in the grid there is nothing to clear, and no question is asked.
    if (m_grid->count() == 0)
        return;
    if (!showMessageBox(tr("Do you want to clear all history?"),
                        tr("After clearing the history, the history cannot be \nrecovered!"), Tips,
                        true, StandardBoxSize))
        return;
    // After the user confirms, the emptied list is saved before refresh rereads it, so refresh
    // then shows the placeholder.
    m_entries.clear();
    save();
    refresh();
}

void HistoryRecord::onClickedAddButton()
{
    // A click within 300 ms of the last one restarts the wait, so rapid clicks give a single
    // emptyRecordClicked.
    if (m_addTimerId)
        killTimer(m_addTimerId);
    m_addTimerId = startTimer(300, Qt::CoarseTimer);
}

void HistoryRecord::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    // Only this class's own timer id emits; the signal goes out before the timer is stopped.
    if (m_addTimerId && event->timerId() == m_addTimerId) {
        emit emptyRecordClicked();
        killTimer(m_addTimerId);
        m_addTimerId = 0;
    }
}

void HistoryRecord::paintEvent(QPaintEvent *)
{
    // Drawing PE_Widget with the style paints the white background that the style sheet sets for
    // this subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
