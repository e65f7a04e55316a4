#include "EditPlaceholderCommand.h"

EditPlaceholderCommand::EditPlaceholderCommand(ControlObjEdit *obj, const QString &oldValue,
                                               const QString &newValue, QUndoCommand *parent)
    : PropertyCommand(
          obj, oldValue, newValue,
          [](ControlObjEdit *o, const QString &text) {
              o->setPlaceholder(text);
              // The object's setter leaves the modified flag alone;
              // without it a changed placeholder would never be saved.
              o->setIsModified(true);
          },
          parent)
{}
