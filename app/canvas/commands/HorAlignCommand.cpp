/*
 * Applies each alignment through setHorAlign; with no registry passed, geometry is never resynced.
 */
#include "HorAlignCommand.h"

HorAlignCommand::HorAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                                 const Qt::Alignment &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjText::setHorAlign, parent)
{}
