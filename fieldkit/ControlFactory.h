#ifndef CONTROLFACTORY_H
#define CONTROLFACTORY_H

#include "FieldKitGlobal.h"
#include "FieldKitTypes.h"

class ControlObjPrototype;

// Makes a new control object of a stored kind. The only place where kinds
// are mapped to classes.
class FIELDKIT_EXPORT ControlFactory
{
public:
    ControlFactory() = default;

    // A new object with its class's defaults, without parent item and owned
    // by the caller; null for a number that names no kind.
    static ControlObjPrototype *factory(ObjType type);
};

#endif // CONTROLFACTORY_H
