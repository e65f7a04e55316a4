// The folder, ticket-file and help commands of the main widget controller.

#include "MainWidgetController.h"

#include "AboutDialog.h"
#include "FileDataStreamHandle.h"
#include "FolderTabWidget.h"
#include "Launcher.h"
#include "MessageBoxes.h"
#include "PickupTicketWidget.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "Ticket.h"
#include "TicketFileDatabase.h"
#include "TicketFolder.h"
#include "TopTabBar.h"

#include <QLocale>
#include <QUrl>

// The text is taken as entered: a folder name is not held to the name rule.
void MainWidgetController::onCreateNewFolderRequested()
{
    for (;;) {
        const InputBoxResult input =
            showInputBox(QStringLiteral(":/TicketManagement/Start/Images/"
                                        "TicketManagement_NewFolder.svg"),
                         tr("Create folder"), tr("Folder Name"), QString());
        if (!input.accepted)
            return;
        if (input.text.isEmpty()) {
            showBox(tr("Folder name must not be empty."), QString(), Warning);
            continue;
        }
        if (m_picker->folderExists(input.text)) {
            showBox(tr("Folder name already exist."), QString(), Warning);
            continue;
        }
        m_picker->addFolder(input.text);
        return;
    }
}

void MainWidgetController::onRenameCurrentFolderRequested()
{
    onRenameFolderRequested(m_folderTabs->currentIndex());
}

void MainWidgetController::onRenameFolderRequested(int index)
{
    TicketFolder *page = m_folderTabs->folderAt(index);
    if (!page || warnIfFolderHasOpenTicket(page))
        return;
    const QString oldName = page->folderName();
    m_picker->scrollToFolderTabs();
    for (;;) {
        const InputBoxResult input =
            showInputBox(QStringLiteral(":/TicketManagement/Start/Images/"
                                        "TicketManagement_RenameFolder.svg"),
                         tr("Rename Folder"), tr("Folder Name"), oldName);
        if (!input.accepted)
            return;
        const QString name = validatedName(input.text);
        if (name.isEmpty()) {
            showBox(tr("Failed to rename folder!"),
                    tr("Folder name should contain Chinese characters, \nEnglish letters, "
                       "Digits, underline only, \nand not be empty!"),
                    Warning);
            continue;
        }
        if (m_picker->folderExists(name)) {
            showBox(tr("Folder name already exist."), QString(), Warning);
            continue;
        }
        m_picker->renameFolder(index, name);
        return;
    }
}

void MainWidgetController::onDeleteCurrentFolderRequested()
{
    onDeleteFolderRequested(m_folderTabs->currentIndex());
}

void MainWidgetController::onDeleteFolderRequested(int index)
{
    TicketFolder *page = m_folderTabs->folderAt(index);
    if (!page || warnIfFolderHasOpenTicket(page))
        return;
    m_picker->scrollToFolderTabs();
    if (askBox(tr("Delete %1 ?").arg(page->folderName()),
               tr("After deleting the ticket folder, the ticket folder \ncannot be recovered!")))
        m_picker->deleteFolder(index);
}

// Ticket buttons carry the ticket name as object name.
bool MainWidgetController::warnIfFolderHasOpenTicket(TicketFolder *folder)
{
    for (const QString &name : m_tabBar->openTicketNames()) {
        if (folder->findChild<QObject *>(name)) {
            showBox(tr("%1 contains %2 which is opened!").arg(folder->folderName(), name),
                    QString(), Tips);
            return true;
        }
    }
    return false;
}

// An open ticket may be exported.
void MainWidgetController::onExportTicketRequested()
{
    Ticket *ticket = m_picker->currentTicket();
    if (!ticket)
        return;
    m_picker->scrollToTicket(ticket);
    FileDataStreamHandle handle;
    if (handle.exportTicket(ticket->folderName(), ticket->ticketName()))
        showBox(tr("Ticket exported successfully."), QString(), Correct);
    else
        showBox(tr("Ticket export failed."),
                tr("Please select the target ticket and then \nclick export."), Warning);
}

void MainWidgetController::onImportTicketRequested()
{
    FileDataStreamHandle handle;
    const QString folder = m_folderTabs->currentFolderName();
    m_picker->scrollToFolderTabs();
    const QString failed = tr("Ticket import failed.");
    const QString selectFile = tr("Please select SW format and press import.");
    if (folder.isEmpty()) {
        showBox(failed,
                tr("There is no ticket folder currently.\nPlease create a new ticket folder."),
                Tips);
        return;
    }
    const bool versionOk = handle.selectImportFile();
    if (handle.filePath().isEmpty()) {
        showBox(failed, selectFile, Warning);
        return;
    }
    if (!versionOk) {
        showBox(failed,
                tr("Slipwright version is too low.\nPlease install latest version to import it"),
                Warning);
        return;
    }
    const TicketsTemplate record = handle.readFileTemplate();
    if (refuseTicketFile(handle.fileFault(), record.ticketName()))
        return;
    bool ok = false;
    if (record.id() == -1) {
        ok = handle.importTicket(folder, QString());
    } else {
        // Replacing a ticket that is open for filling in would pull its
        // template from under the open tab.
        if (warnIfTicketOpen(record.ticketName()))
            return;
        if (!askBox(tr("Ticket %1 existed,replace it?").arg(record.ticketName()), QString())) {
            showBox(failed, selectFile, Warning);
            return;
        }
        ok = handle.importTicket(folder, record.ticketName());
        if (ok)
            removeTicketButtons(record.ticketName());
    }
    if (!ok) {
        showBox(failed, selectFile, Warning);
        return;
    }
    showBox(tr("Ticket imported successfully."), QString(), Correct);
    const QPixmap thumbnail = pixmapFromBytes(
        record.isBlankBackground() ? record.iconPicture() : record.backgroundPicture());
    TicketFolder *page = m_folderTabs->currentFolder();
    if (page)
        m_picker->scrollToTicketLater(page->addTicket(record.ticketName(), thumbnail));
}

// A file refused by its template read is told why, before any question.
bool MainWidgetController::refuseTicketFile(int fault, const QString &ticketName)
{
    const QString failed = tr("Ticket import failed.");
    switch (fault) {
    case TicketFileDatabase::DamagedFile:
        showBox(failed, tr("The ticket file is damaged or incomplete.\nNothing was imported."),
                Warning);
        return true;
    case TicketFileDatabase::RefusedName:
        showBox(failed,
                tr("Ticket name should contain Chinese characters, \nEnglish letters, Digits, "
                   "underline only, \nand not be empty!"),
                Warning);
        return true;
    case TicketFileDatabase::TakenName:
        showBox(failed, tr("%1 already exists.").arg(ticketName), Warning);
        return true;
    default:
        return false;
    }
}

void MainWidgetController::removeTicketButtons(const QString &ticketName)
{
    for (int i = 0; i < m_folderTabs->count(); ++i) {
        TicketFolder *page = m_folderTabs->folderAt(i);
        if (page && page->findTicket(ticketName))
            page->removeTicket(ticketName);
    }
}

// The book is handed to the desktop's handler; its result is not reported.
void MainWidgetController::onOpenInstructionBook()
{
    QString fileName;
    switch (languageOption) {
    case 0:
        fileName = QStringLiteral("/SW_Chinese.chm");
        break;
    case 1:
        fileName = QStringLiteral("/SW_Enlish.chm");
        break;
    case 2:
        fileName = QStringLiteral("/SW_Japanese.chm");
        break;
    default:
        fileName = QStringLiteral("/SW_") + QLocale::languageToString(QLocale().language()) +
                   QStringLiteral(".chm");
        break;
    }
    Launcher::openUrl(
        QUrl::fromLocalFile(appDirPath + QStringLiteral("/instructions/") + fileName));
}

void MainWidgetController::onShowAboutDialog()
{
    AboutDialog dialog;
    PromptLayer::execDialog(&dialog);
}
