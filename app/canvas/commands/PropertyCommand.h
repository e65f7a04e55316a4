#ifndef PROPERTYCOMMAND_H
#define PROPERTYCOMMAND_H

#include "ControlManage.h"
#include "UndoCommandPrototype.h"

#include <functional>
#include <utility>

// One change of one property of one object: the values before and after and
// the setter that applies a value. Redo applies the new value, undo the old
// one; with the registry given, the object's scene geometry follows each
// change (for properties that change its drawn size). The views repaint from
// the registry's designChanged signal, never from here.
//
// Commands that set a merge id fold a run of changes of the same object into
// one step, keeping the first old value.
template <typename Obj, typename Value> class PropertyCommand : public UndoCommandPrototype
{
public:
    using Setter = std::function<void(Obj *, const Value &)>;

    PropertyCommand(Obj *obj, const Value &oldValue, const Value &newValue, Setter setter,
                    ControlManage *manage, QUndoCommand *parent)
        : UndoCommandPrototype(obj, parent), m_target(obj), m_manage(manage), m_oldValue(oldValue),
          m_newValue(newValue), m_setter(std::move(setter))
    {}
    PropertyCommand(Obj *obj, const Value &oldValue, const Value &newValue, Setter setter,
                    QUndoCommand *parent)
        : PropertyCommand(obj, oldValue, newValue, std::move(setter), nullptr, parent)
    {}

    void undo() override { apply(m_oldValue); }
    void redo() override { apply(m_newValue); }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const PropertyCommand *>(other);
        if (!next || next->m_target != m_target)
            return false;
        m_newValue = next->m_newValue;
        return true;
    }

    const Value &oldValue() const { return m_oldValue; }
    const Value &newValue() const { return m_newValue; }

protected:
    void setMergeId(int id) { m_mergeId = id; }

private:
    void apply(const Value &value)
    {
        m_setter(m_target, value);
        if (m_manage)
            m_manage->syncGeometryFromPhy(m_target);
    }

    Obj *m_target;
    ControlManage *m_manage;
    Value m_oldValue;
    Value m_newValue;
    Setter m_setter;
    int m_mergeId = -1;
};

#endif // PROPERTYCOMMAND_H
