/*
 * Exports the library's classes when it is built with FIELDKIT_LIBRARY defined, and imports them
 * everywhere else.
 */
#ifndef FIELDKITGLOBAL_H
#define FIELDKITGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(FIELDKIT_LIBRARY)
#define FIELDKIT_EXPORT Q_DECL_EXPORT
#else
#define FIELDKIT_EXPORT Q_DECL_IMPORT
#endif

#endif // FIELDKITGLOBAL_H
