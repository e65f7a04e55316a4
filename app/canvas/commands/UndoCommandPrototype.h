#ifndef UNDOCOMMANDPROTOTYPE_H
#define UNDOCOMMANDPROTOTYPE_H

#include <QUndoCommand>

class ControlObjPrototype;

// Base of the design's undo commands: one small command per kind of change,
// holding the object and the values before and after. A command never owns
// its object; undo applies the old value, redo the new one, each through the
// object's setter (see PropertyCommand). No command has a text, and none
// refreshes a view: views follow the registry's designChanged signal.
class UndoCommandPrototype : public QUndoCommand
{
public:
    explicit UndoCommandPrototype(ControlObjPrototype *obj, QUndoCommand *parent = nullptr)
        : QUndoCommand(parent), m_obj(obj)
    {}

    ControlObjPrototype *obj() const { return m_obj; }
    void setObj(ControlObjPrototype *obj) { m_obj = obj; }

private:
    ControlObjPrototype *m_obj;
};

#endif // UNDOCOMMANDPROTOTYPE_H
