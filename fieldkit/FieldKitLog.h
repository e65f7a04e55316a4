#ifndef FIELDKITLOG_H
#define FIELDKITLOG_H

#include <QLoggingCategory>

// The log of the shared object library.
Q_DECLARE_LOGGING_CATEGORY(lcFieldKit)

#endif // FIELDKITLOG_H
