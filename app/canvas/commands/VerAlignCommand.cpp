/*
 * Applies each alignment through setVerAlign; with no registry passed, geometry is never resynced.
 */
#include "VerAlignCommand.h"

VerAlignCommand::VerAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                                 const Qt::Alignment &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjText::setVerAlign, parent)
{}
