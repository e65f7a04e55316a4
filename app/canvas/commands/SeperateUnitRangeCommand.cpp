/*
 * Applies each _UnitRange by calling setUnitRange from a lambda; no registry is passed, so
 * geometry is never resynced afterwards.
 */
#include "SeperateUnitRangeCommand.h"

SeperateUnitRangeCommand::SeperateUnitRangeCommand(ControlObjSeperateEdit *obj,
                                                   const _UnitRange &oldValue,
                                                   const _UnitRange &newValue, QUndoCommand *parent)
    : PropertyCommand(
          obj, oldValue, newValue,
          [](ControlObjSeperateEdit *o, const _UnitRange &range) { o->setUnitRange(range); },
          parent)
{}
