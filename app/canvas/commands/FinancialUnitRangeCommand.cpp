/*
 * Unit-range undo step built on PropertyCommand.
 */
#include "FinancialUnitRangeCommand.h"

// Hands the base a lambda that forwards the _UnitRange to setUnitRange, not a member pointer as
// the sibling steps do; no ControlManage.
FinancialUnitRangeCommand::FinancialUnitRangeCommand(ControlObjFinancialEdit *obj,
                                                     const _UnitRange &oldValue,
                                                     const _UnitRange &newValue,
                                                     QUndoCommand *parent)
    : PropertyCommand(
          obj, oldValue, newValue,
          [](ControlObjFinancialEdit *o, const _UnitRange &range) { o->setUnitRange(range); },
          parent)
{}
