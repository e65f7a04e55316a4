#ifndef TEXTFILLINGCOMMAND_H
#define TEXTFILLINGCOMMAND_H

#include "ControlObjText.h"
#include "PropertyCommand.h"

// How a text that does not fit is fitted.
class TextFillingCommand : public PropertyCommand<ControlObjText, Text_Filling_Rule>
{
public:
    TextFillingCommand(ControlObjText *obj, const Text_Filling_Rule &oldValue,
                       const Text_Filling_Rule &newValue, QUndoCommand *parent = nullptr);
};

#endif // TEXTFILLINGCOMMAND_H
