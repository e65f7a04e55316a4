#ifndef DATABASEFILEHELPERS_H
#define DATABASEFILEHELPERS_H

#include <QString>
#include <QStringList>

class QTConnection;

// Called before the program opens, replaces or exports a database file. It
// does nothing; it marks the places where file access begins.
void beforeDatabaseFileAccess();

// Removes the file when it exists; true when it is gone afterwards (also when
// it never existed).
bool removeFileIfExists(const QString &path);

// Renames the file when it exists (never onto an existing file); true when it
// was renamed or did not exist.
bool renameFileIfExists(const QString &path, const QString &newPath);

// Where a write to path would land: the file a link points to, or, for a
// path that does not exist yet, the name in its resolved folder; empty when
// the folder does not exist.
QString resolvedPath(const QString &path);

// The program's own files in the application folder ("GGJQ.cr2",
// "SWDB_TMP.ac1", "Settings.ini", "history"), which no export may replace,
// also not through a link.
bool isProgramFile(const QString &path);

// An empty file beside target that an export fills before it takes the
// target's place; empty when none can be made. It gets the permissions of the
// file it replaces, or those of a new file a user may share.
QString createTemporaryFileBeside(const QString &target);

// Removes what workbook exports killed half way left in target's folder:
// files named like createTemporaryFileBeside names them for a workbook
// ("<name>.xlsx." and six letters or digits), untouched for a minute, that
// are no complete zip file (no end record), so that a complete workbook that
// merely happens to have such a name stays.
void removeLeftoverWorkbookTemporaries(const QString &target);

// Puts path in the place of target in one step: target keeps its old content
// until the new file is there, and any failure leaves both files as they were.
bool replaceFile(const QString &path, const QString &target);

// Writes what the system still holds of the file to the disk; false when the
// file cannot be opened or the write fails.
bool syncFileToDisk(const QString &path);

// Group 1: the template tables, group 2: the information-table tables; any
// other group gives an empty list.
QStringList tableNamesOfGroup(int group);

// Drops every table of the connection's database in one transaction; true
// after a successful commit.
bool dropAllTables(QTConnection &connection);

#endif // DATABASEFILEHELPERS_H
