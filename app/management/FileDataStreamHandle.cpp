/*
 * Drives the import and export of ticket files for the management page. Export asks for a target
 * path, makes it end in ".sw" and hands the path, folder and ticket to a TicketFileHandleRunnable.
 * Import first keeps the chosen path in m_filePath, which readFileTemplate and importTicket later
 * read, so selectImportFile must run before them. Each file job runs on the global thread pool
 * while a modal wait dialog blocks the caller until the dialog closes.
 */
#include "FileDataStreamHandle.h"

#include "DataStoreHelpers.h"
#include "InfoTableHelper.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "TicketFileDatabase.h"
#include "TicketFileHandleRunnable.h"
#include "TicketsTemplateDAO.h"
#include "WaitProgressDlg.h"

#include <QThreadPool>

namespace {

// A ticket name may come from an imported file: as a proposed file name it
// must not reach into another folder.
QString proposedFileName(const QString &ticketName)
{
    // Each slash or backslash becomes an underscore, so "a/b\c" is proposed as "a_b_c" next to the
    // desktop location.
    QString name = ticketName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

// The save dialog adds no suffix of its own here, and a ticket name such as
// "v1.2" already looks like one.
QString withTicketFileSuffix(const QString &path)
{
    // The test ignores case: "x.SW" stays as it is, while "v1.2" becomes "v1.2.sw".
    return path.endsWith(QLatin1String(".sw"), Qt::CaseInsensitive) ? path
                                                                    : path + QStringLiteral(".sw");
}

} // namespace

FileDataStreamHandle::FileDataStreamHandle(QObject *parent) : QObject(parent) {}

bool FileDataStreamHandle::runTask(TicketFileHandleRunnable *task)
{
    // The dialog is created before the task is started, and only a result of 1 from exec() counts
    // as success; any other result is reported as failure.
    WaitProgressDlg dialog(task);
    QThreadPool::globalInstance()->start(task, 0);
    return dialog.exec() == 1;
}

bool FileDataStreamHandle::exportTicket(const QString &folderName, const QString &ticketName)
{
    const QString path = PromptLayer::getSaveFileName(nullptr, tr("Export Ticket"),
                                                      desktopLocation() + QStringLiteral("/") +
                                                          proposedFileName(ticketName),
                                                      tr("Ticket File(*.sw )"));
    // An empty path ends the export with false and starts no task.
    if (path.isEmpty())
        return false;
    return runTask(
        new TicketFileHandleRunnable(withTicketFileSuffix(path), folderName, ticketName, 1));
}

bool FileDataStreamHandle::selectImportFile()
{
    const QString path = PromptLayer::getOpenFileName(
        nullptr, tr("Import Ticket"), desktopLocation(), tr("Ticket Files(*.sw *.S16 *.S17 )"));
    if (path.isEmpty())
        return false;
    // Old ticket files carry no data version.
    const bool supported = TicketFileDatabase::isOldTicketFile(path) ||
                           TicketFileDatabase(path, QString(), QString()).checkFileVersion();
    m_filePath = path;
    return supported;
}

TicketsTemplate FileDataStreamHandle::readFileTemplate()
{
    // Without a chosen file, a default template comes back and the fault fields keep their
    // previous values.
    if (m_filePath.isEmpty())
        return TicketsTemplate();
    TicketFileDatabase file(m_filePath, QString(), QString());
    const TicketsTemplate ticket = TicketFileDatabase::isOldTicketFile(m_filePath)
                                       ? file.readOldFileTemplate()
                                       : file.readFileTemplate();
    // Each read replaces the fault and its name, so they describe only this file.
    m_fileFault = file.fault();
    m_faultName = file.faultName();
    return ticket;
}

QPair<int, int> FileDataStreamHandle::replacedRowCounts(const QString &ticketName)
{
    const QString id = TicketsTemplateDAO().templateIdByName(ticketName, mainDatabaseName());
    // No stored template has that name, so nothing would be replaced.
    if (id.isEmpty())
        return {0, 0};
    return {countRows(tableNameOf(2, id)), countRows(tableNameOf(1, id))};
}

bool FileDataStreamHandle::importTicket(const QString &folderName, const QString &ticketName)
{
    return runTask(new TicketFileHandleRunnable(m_filePath, folderName, ticketName, 0));
}
