/*
 * Maps each stored object kind to a newly allocated control object of the matching class, built
 * with no parent item and its class's defaults, so the caller must add it to a scene or delete it.
 */
#include "ControlFactory.h"

#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjLabel.h"
#include "ControlObjLine.h"
#include "ControlObjPicture.h"
#include "ControlObjRect.h"
#include "ControlObjSeperateEdit.h"
#include "ControlObjTable.h"

ControlObjPrototype *ControlFactory::factory(ObjType type)
{
    switch (static_cast<int>(type)) {
    case OBJ_LINE:
        return new ControlObjLine(nullptr);
    case OBJ_RECT:
        return new ControlObjRect(nullptr);
    case OBJ_EDIT:
        return new ControlObjEdit(nullptr);
    case OBJ_FINANCIAL_EDIT:
        return new ControlObjFinancialEdit(nullptr);
    case OBJ_SEPERATE_EDIT:
        return new ControlObjSeperateEdit(nullptr);
    case OBJ_CHECKBOX:
        return new ControlObjCheckBox(nullptr);
    case OBJ_LABEL:
        return new ControlObjLabel(nullptr);
    case OBJ_COMBX:
        return new ControlObjCombx(nullptr);
    case OBJ_DATETIME:
        return new ControlObjDatetime(nullptr);
    case OBJ_PICTURE:
        return new ControlObjPicture(nullptr);
    case OBJ_BARCODE:
        return new ControlObjBarcode(nullptr);
    case OBJ_TABLE:
        return new ControlObjTable(nullptr);
    // Any other value gives null, so a caller reading kinds from stored data has to check the
    // result before using it.
    default:
        return nullptr;
    }
}
