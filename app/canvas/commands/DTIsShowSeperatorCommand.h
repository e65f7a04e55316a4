/*
 * Declares the separator-visibility undo step as a PropertyCommand over bool.
 */
#ifndef DTISSHOWSEPERATORCOMMAND_H
#define DTISSHOWSEPERATORCOMMAND_H

#include "ControlObjDatetime.h"
#include "PropertyCommand.h"

// Whether the separators are shown.
class DTIsShowSeperatorCommand : public PropertyCommand<ControlObjDatetime, bool>
{
public:
    // Takes both flags plus a ControlManage, the only date step that takes one.
    DTIsShowSeperatorCommand(ControlObjDatetime *obj, bool oldValue, bool newValue,
                             ControlManage *manage, QUndoCommand *parent = nullptr);
};

#endif // DTISSHOWSEPERATORCOMMAND_H
