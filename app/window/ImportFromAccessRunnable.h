#ifndef IMPORTFROMACCESSRUNNABLE_H
#define IMPORTFROMACCESSRUNNABLE_H

#include "RunnablePrototype.h"

#include <QString>

// The old-database import as a background task. Before anything is replaced
// it keeps a second name on the current main database; once the imported
// database has taken the place of "GGJQ.cr2", that name becomes
// "GGJQ.cr2.bak" (only the newest is kept), so the user's data made since
// installing survives the import. A failed import leaves "GGJQ.cr2" and any
// earlier "GGJQ.cr2.bak" as they were.
class ImportFromAccessRunnable : public RunnablePrototype
{
public:
    ImportFromAccessRunnable();

    void setFilePath(const QString &filePath);

protected:
    void work() override;

private:
    bool prepareBackup();
    void settleBackup(bool imported);

    QString m_filePath;
};

#endif // IMPORTFROMACCESSRUNNABLE_H
