#ifndef MAINDATABASE_H
#define MAINDATABASE_H

#include "QTConnection.h"

#include <QSqlDatabase>
#include <QString>

// The application folder without a trailing slash; every file the program
// reads or writes lives under it. Start-up sets it before the main database
// opens; tests point it at a temporary folder.
extern QString appDirPath;

// The one connection to the main database "GGJQ.cr2" in the application folder.
extern QTConnection mainConnection;

// Opens "GGJQ.cr2" (created empty when missing) through mainConnection.
// Returns an empty text on success, else the driver's error text.
QString openMainDatabase();

// Closes mainConnection and resets its parameters; harmless when never opened.
void closeMainDatabase();

// The main database as the calling thread must use it: on a background
// task's thread the task's own connection (TaskConnection), on the GUI
// thread mainConnection's database, on any other thread no (an invalid)
// database. Every data-store access to "GGJQ.cr2" goes
// through here.
QSqlDatabase mainDatabase();

#endif // MAINDATABASE_H
