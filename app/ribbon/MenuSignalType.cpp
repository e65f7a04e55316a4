/*
 * Registers the ribbon command enum once; the function-local static makes repeated calls free.
 */
#include "MenuSignalType.h"

void registerMenuSignalType()
{
    static const int id = qRegisterMetaType<MENU_SIGNAL_TYPE>("MENU_SIGNAL_TYPE");
    Q_UNUSED(id)
}
