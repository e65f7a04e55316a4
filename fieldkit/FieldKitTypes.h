#ifndef FIELDKITTYPES_H
#define FIELDKITTYPES_H

// Enumerations and small types shared by every control object and by the
// program that stores and edits them. All enumerations are stored as int;
// they have a fixed underlying type so that any stored number (also one
// outside the named values) can be held without undefined behaviour.

#include <QMetaType>
#include <QPair>
#include <QString>

// Kind of a control object; stored in the database as a number.
// 0 and every other value denote no kind.
enum ObjType : int
{
    OBJ_NONE = 0,
    OBJ_LINE = 1,
    OBJ_RECT = 2,
    OBJ_EDIT = 3,
    OBJ_FINANCIAL_EDIT = 4,
    OBJ_SEPERATE_EDIT = 5,
    OBJ_CHECKBOX = 6,
    OBJ_LABEL = 7,
    OBJ_COMBX = 8,
    OBJ_DATETIME = 9,
    OBJ_PICTURE = 10,
    OBJ_BARCODE = 11,
    OBJ_TABLE = 12
};

// How a control object draws itself.
enum Paint_Mode : int
{
    PAINT_DESIGN = 0, // editing the template
    PAINT_INPUT = 1,  // filling in a ticket on screen
    PAINT_PRINT = 2   // drawing onto the printer or a print image
};

// Position of a resize handle on an object's bounding rectangle.
enum HandleDirect : int
{
    HANDLE_TOP_LEFT = 0,
    HANDLE_TOP = 1,
    HANDLE_TOP_RIGHT = 2,
    HANDLE_RIGHT = 3,
    HANDLE_BOTTOM_RIGHT = 4,
    HANDLE_BOTTOM = 5,
    HANDLE_BOTTOM_LEFT = 6,
    HANDLE_LEFT = 7,
    HANDLE_CENTER = 8,
    HANDLE_NONE = 9 // no handle under the point
};

// The design tool chosen in the design tool bar: the selector, a kind of
// object to create, or zoom by dragging. The tool bar's order is not the
// ObjType order (3 is the label, 4 the edit box ...); the workspace maps
// tools to kinds.
enum Tools : int
{
    TOOL_SELECTOR = 0,
    TOOL_LINE = 1,
    TOOL_RECT = 2,
    TOOL_LABEL = 3,
    TOOL_EDIT = 4,
    TOOL_DATETIME = 5,
    TOOL_COMBOBOX = 6,
    TOOL_MONEY = 7,
    TOOL_SEPERATOR = 8,
    TOOL_CHECKBOX = 9,
    TOOL_BARCODE = 10,
    TOOL_PICTURE = 11,
    TOOL_ZOOM = 12
};

// Visibility state of the resize handles; 1 and 2 both show them, any other
// value is stored but leaves the visibility as it is.
enum SelectionHandleState : int
{
    SelectionHandleOff = 0,
    SelectionHandleInactive = 1,
    SelectionHandleActive = 2
};

// Visibility state of the dashed selection outline; same values as above.
enum SelectionDashRectState : int
{
    SelectionDashRectOff = 0,
    SelectionDashRectInactive = 1,
    SelectionDashRectActive = 2
};

// Binding of an object to a client-information column:
// first the table name, then the column name.
using _Database_Table_Col = QPair<QString, QString>;

Q_DECLARE_METATYPE(ObjType)
Q_DECLARE_METATYPE(Paint_Mode)
Q_DECLARE_METATYPE(HandleDirect)
Q_DECLARE_METATYPE(Tools)
Q_DECLARE_METATYPE(SelectionHandleState)
Q_DECLARE_METATYPE(SelectionDashRectState)

#endif // FIELDKITTYPES_H
