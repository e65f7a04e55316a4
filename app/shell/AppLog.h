#ifndef APPLOG_H
#define APPLOG_H

#include <QLoggingCategory>

// The log of the program's pages and tasks (the data store has its own).
Q_DECLARE_LOGGING_CATEGORY(lcApp)

#endif // APPLOG_H
