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
#include "TicketFileCheck.h"
#include "TicketFileDatabase.h"
#include "TicketFolder.h"
#include "TopTabBar.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

// The text is taken as entered: a folder name is not held to the name rule.
void MainWidgetController::onCreateNewFolderRequested()
{
    // The input box is shown again after each refusal, until the user cancels or gives a new
    // non-empty name.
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
        // A duplicate is refused before anything changes, so no second folder of the same name is
        // added.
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
    // Acts on the folder tab now selected.
    onRenameFolderRequested(m_folderTabs->currentIndex());
}

void MainWidgetController::onRenameFolderRequested(int index)
{
    TicketFolder *page = m_folderTabs->folderAt(index);
    // A missing folder, or one that holds an open ticket, stops the rename. The warning is shown
    // inside the check.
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
        // An empty result means the text broke the name rule, which the message below describes.
        const QString name = validatedName(input.text);
        if (name.isEmpty()) {
            showBox(tr("Failed to rename folder!"),
                    tr("Folder name should contain Chinese characters, \nEnglish letters, "
                       "Digits, underline only, \nand not be empty!"),
                    Warning);
            continue;
        }
        // The duplicate check uses the validated name, the same string that is stored.
        if (m_picker->folderExists(name)) {
            showBox(tr("Folder name already exist."), QString(), Warning);
            continue;
        }
        // The rename goes by tab index, so the folder is the one picked above even if another
        // folder has the same old name.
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
    // The folder is deleted only when the user confirms.
    if (askBox(tr("Delete %1 ?").arg(page->folderName()),
               tr("After deleting the ticket folder, the ticket folder \ncannot be recovered!")))
        m_picker->deleteFolder(index);
}

// Ticket buttons carry the ticket name as object name.
bool MainWidgetController::warnIfFolderHasOpenTicket(TicketFolder *folder)
{
    // A ticket button can sit anywhere in the folder's widget tree, and findChild searches
    // recursively by object name.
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
    // Nothing is exported when no ticket is selected.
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
    // An empty name means no folder exists yet, and the import stops before any file is picked.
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
    // The version result is kept, but the file path is tested first, so a cancelled file choice is
    // reported as no file rather than as a version problem.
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
    // Reading the template also records any file fault, which is checked before the replace
    // question.
    const TicketsTemplate record = handle.readFileTemplate();
    if (refuseTicketFile(handle.fileFault(), handle.faultName()))
        return;
    bool ok = false;
    // An id of -1 means the ticket does not exist yet, so it is imported under the file's own name
    // with nothing to replace.
    if (record.id() == -1) {
        ok = handle.importTicket(folder, QString());
    } else {
        if (!confirmReplaceTicket(record.ticketName()))
            return;
        ok = handle.importTicket(folder, record.ticketName());
        // The old buttons are removed only after a successful replacement. A failed import leaves
        // them, and the add below does not create a second button.
        if (ok)
            removeTicketButtons(record.ticketName());
    }
    if (!ok) {
        showBox(failed, selectFile, Warning);
        return;
    }
    showBox(tr("Ticket imported successfully."), QString(), Correct);
    // A ticket with a blank background uses its icon as the thumbnail, and any other ticket uses
    // its background picture.
    const QPixmap thumbnail = pixmapFromBytes(
        record.isBlankBackground() ? record.iconPicture() : record.backgroundPicture());
    TicketFolder *page = m_folderTabs->currentFolder();
    // The new button goes into the current folder, the same folder the ticket was imported into.
    if (page)
        m_picker->scrollToTicketLater(page->addTicket(record.ticketName(), thumbnail));
}

// Replacing a ticket that is open for filling in would pull its template
// from under the open tab. The user's no leaves everything as it was.
bool MainWidgetController::confirmReplaceTicket(const QString &ticketName)
{
    // An open ticket is refused before its row counts are read or any question is asked.
    if (m_tabBar->containsTicket(ticketName)) {
        showBox(tr("%1 is opened!").arg(ticketName),
                tr("Close its tab first, then import the ticket file again."), Tips);
        return false;
    }
    // first is the number of print records and second the number of batch rows, as the message
    // below shows them.
    const QPair<int, int> counts = FileDataStreamHandle::replacedRowCounts(ticketName);
    if (askBox(tr("Ticket %1 existed,replace it?").arg(ticketName),
               tr("Replacing it deletes its print records (%1) \nand batch rows (%2), which cannot "
                  "\nbe recovered!")
                   .arg(counts.first)
                   .arg(counts.second)))
        return true;
    showBox(tr("Nothing was imported."), tr("%1 was kept as it was.").arg(ticketName), Tips);
    return false;
}

// A file refused by its template read is told why, before any question.
bool MainWidgetController::refuseTicketFile(int fault, const QString &name)
{
    const QString failed = tr("Ticket import failed.");
    const QString nothing = tr("Nothing was imported.");
    QString detail;
    switch (fault) {
    case TicketFileDatabase::DamagedFile:
        detail = tr("The ticket file is damaged or incomplete.");
        break;
    case TicketFileDatabase::OversizedFile:
        // Integer division gives whole megabytes. A limit of 15,728,640 bytes would show as 15.
        detail = tr("The ticket file is damaged or incomplete:\nno ticket is larger than %1 MB.")
                     .arg(TicketFileCheck::maxFileBytes / (1024 * 1024));
        break;
    case TicketFileDatabase::RefusedName:
        detail = tr("The ticket name in the file holds a control \ncharacter or a line break.");
        break;
    case TicketFileDatabase::TakenName:
        detail = tr("%1 already exists.").arg(name);
        break;
    case TicketFileDatabase::DuplicateControl:
        detail = tr("The ticket file holds more than one control \nnamed %1.").arg(name);
        break;
    case TicketFileDatabase::RefusedControl:
        detail =
            tr("The control name %1 in the ticket file \nis not allowed: it should contain Chinese "
               "\ncharacters, English letters, Digits, \nunderline only, and not be a "
               "reserved word.")
                .arg(name);
        break;
    default:
        return false;
    }
    // The fault detail and the nothing-imported note are shown together in one warning.
    showBox(failed, detail + QLatin1Char('\n') + nothing, Warning);
    return true;
}

void MainWidgetController::removeTicketButtons(const QString &ticketName)
{
    // Every folder tab is scanned, because the replaced ticket's button may be in a folder other
    // than the current one.
    for (int i = 0; i < m_folderTabs->count(); ++i) {
        TicketFolder *page = m_folderTabs->folderAt(i);
        if (page && page->findTicket(ticketName))
            page->removeTicket(ticketName);
    }
}

// The book is handed to the desktop's handler. A book that is not there, or
// that no program opens, is said so: the command would seem dead otherwise.
void MainWidgetController::onOpenInstructionBook()
{
    QString fileName;
    // Options 0 to 2 pick a fixed book. Any other value builds the name from the system locale's
    // language, so German gives /SW_German.chm.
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
    // fileName already starts with a slash, so the path has a doubled separator. cleanPath removes
    // it from the text shown to the user.
    const QString path = appDirPath + QStringLiteral("/instructions/") + fileName;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(path));
    // Checking the file first means a missing book gets its own message, naming the expected file,
    // instead of a launch failure.
    if (!QFileInfo(path).isFile()) {
        showBox(tr("The help book is not installed."), tr("It would be the file\n%1").arg(shown),
                Tips);
        return;
    }
    // A false result means the launch failed, which is reported as no program for the file.
    if (!Launcher::openUrl(QUrl::fromLocalFile(path)))
        showBox(tr("The help book cannot be opened."),
                tr("No program on this system opens the file\n%1").arg(shown), Warning);
}

void MainWidgetController::onShowAboutDialog()
{
    // The dialog lives on the stack, so execDialog must be finished with it before this method
    // returns.
    AboutDialog dialog;
    PromptLayer::execDialog(&dialog);
}
