#ifndef MENUSIGNALTYPE_H
#define MENUSIGNALTYPE_H

#include <QMetaType>

// The code of one ribbon command. Ribbon pages and ribbon menus emit it through
// their signalType signal; the main widget's controller carries it out. The
// value is what matters (it is int-sized and passed by value); codes without a
// name here carry no command and are ignored by the dispatcher.
enum MENU_SIGNAL_TYPE : int
{
    // start page
    MENU_PASTE_TICKET = 0,
    MENU_CUT_TICKET = 1,
    MENU_COPY_TICKET = 2,
    MENU_CREATE_FOLDER = 3,
    MENU_DELETE_FOLDER = 4,
    MENU_RENAME_FOLDER = 5,
    MENU_CREATE_TICKET = 6,
    MENU_DELETE_TICKET = 7,
    MENU_RENAME_TICKET = 8,
    MENU_SEARCH_TICKETS = 9,
    MENU_EXPORT_TICKET = 12,
    MENU_IMPORT_TICKET = 13,

    // client-information page
    MENU_SAVE_TABLE = 15,
    MENU_REFRESH_TABLE = 16,
    MENU_CLEAR_TABLE = 17,
    MENU_IMPORT_BATCH_ROWS = 18,
    MENU_EXPORT_REPORT_TABLE = 19,
    MENU_IMPORT_INFO_TABLE = 20,
    MENU_EXPORT_INFO_TABLE = 21,
    MENU_PRINT_BATCH_ROWS = 22,
    MENU_LOCK_INFO_TABLE = 32,
    MENU_FIND_REPLACE = 44,
    MENU_BACK_FROM_TABLE = 45,

    // table menu
    MENU_CREATE_INFO_TABLE = 28,
    MENU_COPY_INFO_TABLE = 29,
    MENU_DELETE_INFO_TABLE = 30,
    MENU_RENAME_INFO_TABLE = 31,

    // column menu
    MENU_CREATE_COLUMN = 33,
    MENU_MODIFY_COLUMN = 34,
    MENU_DELETE_COLUMN = 35,

    // row menu
    MENU_CREATE_ROW = 37,
    MENU_PASTE_ROW = 38,
    MENU_COPY_ROW = 39,
    MENU_DELETE_ROW = 40,

    // design page
    MENU_TICKET_PROPERTIES = 46,
    MENU_TICKET_FORMULA = 47,
    MENU_SAVE_DESIGN = 48,
    MENU_RESTORE_DESIGN = 49,
    MENU_PASTE_OBJECTS = 50,
    MENU_CUT_OBJECTS = 51,
    MENU_COPY_OBJECTS = 52,
    MENU_DELETE_OBJECTS = 53,
    MENU_UNDO = 54,
    MENU_REDO = 55,
    MENU_ZOOM_RESET = 56,
    MENU_ZOOM_IN = 57,
    MENU_ZOOM_OUT = 58,
    MENU_QUIT_DESIGN = 59,

    // print page
    MENU_CLEAN_TICKET = 60,
    MENU_SAVE_TICKET = 61,
    MENU_PRINT_TICKET = 62,
    MENU_BATCH_PRINT = 63,
    MENU_PREVIEW_TICKET = 64,
    MENU_CLOSE_TICKET = 74,

    // start, system and print pages
    MENU_HELP = 75,
    MENU_ABOUT = 76
};

Q_DECLARE_METATYPE(MENU_SIGNAL_TYPE)

// Registers MENU_SIGNAL_TYPE with Qt's meta-type system (idempotent), so that
// queued connections and signal spies can carry it. Every emitter calls it
// when it is built.
void registerMenuSignalType();

#endif // MENUSIGNALTYPE_H
