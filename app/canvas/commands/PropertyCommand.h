#ifndef PROPERTYCOMMAND_H
#define PROPERTYCOMMAND_H

#include "ControlManage.h"
#include "UndoCommandPrototype.h"

#include <functional>
#include <typeinfo>
#include <utility>

// One change of one property of one object: the values before and after and
// the setter that applies a value. Redo applies the new value, undo the old
// one; with the registry given, the object's scene geometry follows each
// change (for properties that change its drawn size). The views repaint from
// the registry's designChanged signal, never from here.
//
// The steps of one edit of the same object fold into one step that keeps the
// first old value; commands outside an edit never merge.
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
    int id() const override { return edit() != 0 ? EditStepId : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        if (typeid(*other) != typeid(*this))
            return false;
        const auto *next = static_cast<const PropertyCommand *>(other);
        if (next->m_target != m_target || next->edit() != edit())
            return false;
        m_newValue = next->m_newValue;
        return true;
    }

    const Value &oldValue() const { return m_oldValue; }
    const Value &newValue() const { return m_newValue; }

private:
    // One id for every edit step: the stack asks mergeWith, which compares
    // the edit, the object and the kind of command.
    static constexpr int EditStepId = 1;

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
};

#endif // PROPERTYCOMMAND_H
