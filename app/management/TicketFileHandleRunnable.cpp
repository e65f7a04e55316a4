/*
 * Runs one ticket-file export or import as a background task: work builds a TicketFileDatabase,
 * sets the step total and points m_progress at the database's step counter for the wait dialog,
 * calls the base work, then runs the operation and stores whether it failed.
 */
#include "TicketFileHandleRunnable.h"

#include "TicketFileDatabase.h"

#include <memory>

TicketFileHandleRunnable::TicketFileHandleRunnable(const QString &filePath,
                                                   const QString &folderName,
                                                   const QString &ticketName, int mode)
    : m_filePath(filePath), m_folderName(folderName), m_ticketName(ticketName), m_mode(mode)
{}

void TicketFileHandleRunnable::work()
{
    std::unique_ptr<TicketFileDatabase> file(
        createTicketFileDatabase(m_filePath, m_folderName, m_ticketName));
    // Export counts one step per table; import counts 2 steps, or 3 when a ticket is to be
    // replaced.
    m_total = m_mode == 1 ? file->exportStepCount() : file->importStepCount();
    m_progress.store(&file->doneSteps(), std::memory_order_release);
    RunnablePrototype::work();
    m_failed.store(!runOperation(*file), std::memory_order_release);
    // The dialog may read the progress until the task has finished.
    keepFinalProgress();
    // The database, which owns the counter m_progress points at, is destroyed only after
    // keepFinalProgress.
    file.reset();
}

bool TicketFileHandleRunnable::runOperation(TicketFileDatabase &file)
{
    if (m_mode == 1)
        return file.exportToFile() == 0;
    // Any mode other than 0 or 1 fails without touching the file.
    if (m_mode != 0)
        return false;
    // Old Access files are told apart by extension alone, compared case-sensitively.
    return TicketFileDatabase::isOldTicketFile(m_filePath) ? file.importFromOldFile()
                                                           : file.importFromFile();
}
