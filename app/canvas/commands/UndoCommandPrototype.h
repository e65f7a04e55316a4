#ifndef UNDOCOMMANDPROTOTYPE_H
#define UNDOCOMMANDPROTOTYPE_H

#include <QUndoCommand>

class ControlObjPrototype;

// Base of the design's undo commands: one small command per kind of change,
// holding the object and the values before and after. A command never owns
// its object; undo applies the old value, redo the new one, each through the
// object's setter (see PropertyCommand). No command has a text, and none
// refreshes a view: views follow the registry's designChanged signal.
//
// A command made by one step of an edit in a number box joins that edit (a
// number that the box gives each of its edits): the steps of one edit fold
// into one undo step, which brings back the value from before the edit.
class UndoCommandPrototype : public QUndoCommand
{
public:
    explicit UndoCommandPrototype(ControlObjPrototype *obj, QUndoCommand *parent = nullptr)
        : QUndoCommand(parent), m_obj(obj)
    {}

    ControlObjPrototype *obj() const { return m_obj; }
    void setObj(ControlObjPrototype *obj) { m_obj = obj; }
    // 0: the command stands alone.
    void joinEdit(int edit) { m_edit = edit; }
    int edit() const { return m_edit; }

private:
    ControlObjPrototype *m_obj;
    int m_edit = 0;
};

#endif // UNDOCOMMANDPROTOTYPE_H
