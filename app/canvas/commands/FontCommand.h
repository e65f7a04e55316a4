#ifndef FONTCOMMAND_H
#define FONTCOMMAND_H

#include "ControlObjText.h"
#include "PropertyCommand.h"

#include <QFont>
#include <QPair>

// The text font. The size travels beside the QFont because objects keep it
// in points as a double; the QFont gives family and styles (bold above
// weight 57).
class FontCommand : public PropertyCommand<ControlObjText, QPair<QFont, double>>
{
public:
    FontCommand(ControlObjText *obj, ControlManage *manage, const QFont &oldFont, double oldPtSize,
                const QFont &newFont, double newPtSize, QUndoCommand *parent = nullptr);
};

#endif // FONTCOMMAND_H
