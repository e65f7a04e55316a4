// The ticket commands of the main widget controller: create, rename, delete,
// copy, cut and paste a template; design, restore and leave its design.

#include "MainWidgetController.h"

#include "DAOFactory.h"
#include "DesignWorkSpace.h"
#include "FolderTabWidget.h"
#include "HistoryRecord.h"
#include "MessageBoxes.h"
#include "PickupTicketWidget.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "Ticket.h"
#include "TicketFolder.h"
#include "TicketProperty.h"
#include "TicketPropertyDlg.h"
#include "TicketsTemplateFacade.h"
#include "TopTabBar.h"
#include "WorkSpace.h"

#include <memory>

// Returns true, after showing a tip, when the top tab bar already holds a tab for this ticket
// name. Callers stop their command on true, so an open ticket is not renamed, deleted, cut or
// opened for design again.
bool MainWidgetController::warnIfTicketOpen(const QString &ticketName)
{
    if (!m_tabBar->containsTicket(ticketName))
        return false;
    showBox(tr("%1 is opened!").arg(ticketName), QString(), Tips);
    return true;
}

// Only emptiness and uniqueness are asked of a new name.
void MainWidgetController::onCreateNewTicketRequested()
{
    // An empty name means no folder page is current, so there is nowhere to create the ticket.
    const QString folder = m_folderTabs->currentFolderName();
    if (folder.isEmpty()) {
        showBox(tr("There is no ticket folder currently.\nPlease create a new ticket folder."),
                QString(), Tips);
        return;
    }
    // Each rejected name asks again. The loop ends on cancel, or once the property dialog has run,
    // whether or not it was accepted.
    for (;;) {
        const InputBoxResult input =
            showInputBox(QStringLiteral(":/TicketManagement/Start/Images/"
                                        "TicketManagement_NewTicket.svg"),
                         tr("Create ticket"), tr("Ticket Name"), QString());
        if (!input.accepted)
            return;
        if (input.text.isEmpty()) {
            showBox(tr("Ticket name must not be empty."), QString(), Tips);
            continue;
        }
        // The text is checked as typed. Rename passes its text through validatedName first.
        if (m_picker->ticketExists(input.text)) {
            showBox(tr("%1 already exists.").arg(input.text), QString(), Tips);
            continue;
        }
        // On cancel, askTicketProperty returns the prefilled property, and createTicket runs only
        // when isAccepted is set.
        TicketProperty property = askTicketProperty(folder, input.text);
        if (property.isAccepted)
            m_picker->createTicket(property);
        return;
    }
}

// Prefills folder and ticket name into the dialog. Returns the dialog's edited property on
// acceptance, otherwise the prefilled one unchanged.
TicketProperty MainWidgetController::askTicketProperty(const QString &folderName,
                                                       const QString &ticketName)
{
    TicketProperty property;
    property.folderName = folderName;
    property.ticketName = ticketName;
    TicketPropertyDlg dialog;
    dialog.setTicketProperty(property);
    if (PromptLayer::execDialog(&dialog) == QDialog::Accepted)
        return dialog.ticketProperty();
    return property;
}

void MainWidgetController::onRenameTicketRequested()
{
    Ticket *ticket = m_picker->currentTicket();
    if (!ticket)
        return;
    // Brings the ticket into view in the picker before the input box opens.
    m_picker->scrollToTicket(ticket);
    const QString folder = ticket->folderName();
    const QString oldName = ticket->ticketName();
    // Read before the rename, because the branch after a successful rename depends on whether the
    // ticket is a history item.
    const bool fromHistory = ticket->isHistoryItem();
    // The open check comes first, so an open ticket always gets its tip, even when folder or name
    // is empty.
    if (warnIfTicketOpen(oldName) || folder.isEmpty() || oldName.isEmpty())
        return;
    for (;;) {
        const InputBoxResult input =
            showInputBox(QStringLiteral(":/TicketManagement/Start/Images/"
                                        "TicketManagement_RenameTicket.svg"),
                         tr("Rename Ticket"), tr("Ticket Name"), oldName);
        if (!input.accepted)
            return;
        // validatedName yields an empty string for a rejected name, and the warning below lists
        // the accepted characters.
        const QString name = validatedName(input.text);
        if (name.isEmpty()) {
            showBox(tr("Failed to rename ticket!"),
                    tr("Ticket name should contain Chinese characters, \nEnglish letters, Digits, "
                       "underline only, \nand not be empty!"),
                    Warning);
            continue;
        }
        if (m_picker->ticketExists(name)) {
            showBox(tr("%1 already exists.").arg(name), QString(), Tips);
            continue;
        }
        // The stored template is renamed first. If that fails, the method returns without a
        // message, and buttons and history stay unchanged.
        std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
        if (!facade->renameTemplate(oldName, folder, name))
            return;
        // A history item leads to the folder-page button with the old name. Otherwise the button
        // itself is renamed, and a history record of the old name moves to the new name in the
        // same folder.
        if (fromHistory) {
            renameTicketButtons(oldName, folder, name);
        } else {
            ticket->setTicketName(name);
            if (m_history->containsTicket(oldName))
                m_history->replaceRecord(oldName, folder, name, folder);
        }
        // The folder tabs' completer is rebuilt so that it offers the new name.
        m_folderTabs->refreshCompleter();
        return;
    }
}

// A ticket renamed from the history panel: the first folder page, in tab
// order, that holds its button renames it, and only then the history entry.
void MainWidgetController::renameTicketButtons(const QString &oldName, const QString &folderName,
                                               const QString &newName)
{
    // Null pages and pages without the button are skipped. When no page matches, neither button
    // nor history changes.
    for (int i = 0; i < m_folderTabs->count(); ++i) {
        TicketFolder *page = m_folderTabs->folderAt(i);
        Ticket *button = page ? page->findTicket(oldName) : nullptr;
        if (button) {
            button->setTicketName(newName);
            m_history->replaceRecord(oldName, folderName, newName, folderName);
            return;
        }
    }
}

void MainWidgetController::onDeleteTicketRequested()
{
    // Delete, copy and cut act on the selected ticket of the current folder page. Rename uses the
    // picker's current ticket.
    TicketFolder *page = m_folderTabs->currentFolder();
    Ticket *ticket = page ? page->currentTicket() : nullptr;
    if (!ticket)
        return;
    m_picker->scrollToTicket(ticket);
    const QString name = ticket->ticketName();
    if (warnIfTicketOpen(name))
        return;
    // The picker deletes by name only when the user confirms.
    if (askBox(tr("Delete %1 ?").arg(name),
               tr("After deleting the ticket, the ticket cannot be \nrecovered!")))
        m_picker->deleteTicket(name);
}

// An open ticket may be copied.
void MainWidgetController::onCopyTicketRequested()
{
    TicketFolder *page = m_folderTabs->currentFolder();
    Ticket *ticket = page ? page->currentTicket() : nullptr;
    if (!ticket)
        return;
    // Clears an earlier cut mark, since the clipboard now holds a copy and the cut ticket will no
    // longer move.
    m_folderTabs->clearCutMarks();
    // Fields in order: cut flag, source folder, ticket name, thumbnail.
    m_picker->setClipboardTicket(
        {false, ticket->folderName(), ticket->ticketName(), ticket->thumbnail()});
    m_folderTabs->setPasteEnabled(true);
}

void MainWidgetController::onCutTicketRequested()
{
    TicketFolder *page = m_folderTabs->currentFolder();
    Ticket *ticket = page ? page->currentTicket() : nullptr;
    if (!ticket || warnIfTicketOpen(ticket->ticketName()))
        return;
    m_folderTabs->clearCutMarks();
    // The cut ticket stays marked until a paste of the cut, or another copy or cut, clears the
    // marks.
    ticket->setCutEffectEnabled(true);
    m_picker->setClipboardTicket(
        {true, ticket->folderName(), ticket->ticketName(), ticket->thumbnail()});
    m_folderTabs->setPasteEnabled(true);
}

// A copy stays on the clipboard so that it can be pasted again; a moved
// ticket empties it.
void MainWidgetController::onPasteTicketRequested()
{
    const TicketClipboard clipboard = m_picker->clipboardTicket();
    // An empty folder or name means nothing has been copied or cut yet.
    if (clipboard.folderName.isEmpty() || clipboard.ticketName.isEmpty())
        return;
    if (!clipboard.isCut) {
        m_picker->pasteCopiedTicket();
        return;
    }
    // Moving a ticket into its own folder is refused, and both the clipboard and the cut mark
    // stay.
    if (m_folderTabs->currentFolderName() == clipboard.folderName) {
        showBox(tr("Source template name conflicts with the destination."), QString(), Tips);
        return;
    }
    m_picker->pasteCutTicket();
    // After the move, the clipboard is emptied and paste is disabled, so the same ticket cannot be
    // moved twice.
    m_picker->clearClipboardTicket();
    m_folderTabs->clearCutMarks();
    m_folderTabs->setPasteEnabled(false);
}

void MainWidgetController::onAboutToDesign(const QString &folderName, const QString &ticketName)
{
    if (!warnIfTicketOpen(ticketName))
        openDesignPage(folderName, ticketName);
}

// Cancel, or a save that failed, keeps the design view.
void MainWidgetController::onQuitDesignRequested()
{
    if (m_designPage->quitDesign())
        showHome();
}

// Restoring drops every unsaved edit, which undo cannot bring back.
void MainWidgetController::onRestoreDesignRequested()
{
    // The question is asked only for an existing workspace with unsaved changes. With no
    // workspace, or a saved one, restore runs at once.
    const WorkSpace *workSpace = m_designPage->workSpace();
    if (workSpace && !workSpace->isSaved() &&
        !askBox(tr("Restore %1 ?").arg(m_designPage->ticketName()),
                tr("After restoring the ticket, its unsaved changes \ncannot be recovered!")))
        return;
    m_designPage->onRestoreDesignWorkSpace();
}

// A failed update is reported and leaves the buttons and the open design as
// they were.
void MainWidgetController::onUpdateTicketPropertyRequested()
{
    const QString folder = m_designPage->folderName();
    const QString ticket = m_designPage->ticketName();
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    // The stored template fills the dialog. Pictures are stored as bytes and turned into pixmaps
    // for editing.
    TicketsTemplate record = facade->findTemplate(folder, ticket);
    TicketProperty property;
    property.folderName = folder;
    property.ticketName = ticket;
    property.isBlankBackground = record.isBlankBackground();
    property.backgroundPicture = pixmapFromBytes(record.backgroundPicture());
    property.isPrintBackground = record.isPrintBackground();
    property.backgroundColor = record.backgroundColor();
    property.iconPicture = pixmapFromBytes(record.iconPicture());
    property.ticketWidth = record.ticketWidth();
    property.ticketHeight = record.ticketHeight();
    TicketPropertyDlg dialog;
    dialog.setTicketProperty(property);
    if (PromptLayer::execDialog(&dialog) != QDialog::Accepted)
        return;
    property = dialog.ticketProperty();
    // The edits go back into the same record, so fields the dialog lacks keep their stored values.
    // Pixmaps are stored as PNG bytes.
    record.setIsBlankBackground(property.isBlankBackground);
    record.setBackgroundPicture(pixmapToPngBytes(property.backgroundPicture));
    record.setIsPrintBackground(property.isPrintBackground);
    record.setBackgroundColor(property.backgroundColor);
    record.setIconPicture(pixmapToPngBytes(property.iconPicture));
    record.setTicketWidth(property.ticketWidth);
    record.setTicketHeight(property.ticketHeight);
    if (!facade->updateTemplateProperties(record)) {
        showBox(tr("Failed to save the ticket properties!"), saveFailureDetail(), Warning);
        return;
    }
    // Only after a successful save do the button's thumbnail and the open workspace take the new
    // properties.
    showNewThumbnail(folder, ticket, property);
    m_designPage->onUpdateDesignWorkSpaceRequest(record);
}

void MainWidgetController::showNewThumbnail(const QString &folderName, const QString &ticketName,
                                            const TicketProperty &property)
{
    // A missing folder page or button leaves every thumbnail unchanged, the history's included.
    TicketFolder *page = m_folderTabs->folderByName(folderName);
    Ticket *button = page ? page->findTicket(ticketName) : nullptr;
    if (!button)
        return;
    // The background picture is used when it is not null. A null background falls back to the icon
    // picture.
    button->setThumbnail(property.backgroundPicture.isNull() ? property.iconPicture
                                                             : property.backgroundPicture);
    // The history entry takes the button's thumbnail, so both show the same picture.
    if (m_history->containsTicket(ticketName))
        m_history->setTicketThumbnail(ticketName, button->thumbnail());
}
