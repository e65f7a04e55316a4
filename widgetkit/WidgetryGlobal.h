/*
 * Defines WIDGETRY_EXPORT as export when WIDGETRY_LIBRARY is defined and as import otherwise.
 */
#ifndef WIDGETRYGLOBAL_H
#define WIDGETRYGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(WIDGETRY_LIBRARY)
#define WIDGETRY_EXPORT Q_DECL_EXPORT
#else
#define WIDGETRY_EXPORT Q_DECL_IMPORT
#endif

#endif // WIDGETRYGLOBAL_H
