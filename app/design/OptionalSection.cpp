/*
 * Shows seven check boxes for an object's flags and turns each toggle into one undo command
 * through pushFlag. Filling from the object runs with the boxes' signals blocked, then hides the
 * rows the object's kind does not keep. checkBox maps a Row value to its box, and isRowShown
 * decides per kind which rows appear.
 */
#include "OptionalSection.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "IsLockedCommand.h"
#include "IsObjEnableCommand.h"
#include "IsObjVisibleCommand.h"
#include "IsPrintCommand.h"
#include "IsReadOnlyCommand.h"
#include "IsRequiredCommand.h"
#include "IsResetAtRenewCommand.h"

#include <QCheckBox>

namespace {

// Each toggle is one command; toggled() fires only on a real change and the
// filling runs blocked, so old and new need no comparison.
template <typename Command>
void pushFlag(const SectionPrototype *section, bool (ControlObjPrototype::*getter)() const,
              const QCheckBox *box)
{
    ControlObjPrototype *obj = section->obj();
    // With no object or no registry the toggle is not recorded, and the box stays as the user left
    // it.
    if (!obj || !section->controlManage())
        return;
    // The old value is read through the getter when the command is made, the new one from the box:
    // unticking Print gives old true, new false.
    section->controlManage()->pushUndoCommand(new Command(obj, (obj->*getter)(), box->isChecked()));
}

} // namespace

OptionalSection::OptionalSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    // Rows are added in the same order as the Row enum.
    addCheckBoxRow(tr("Print"), m_printChck);
    addCheckBoxRow(tr("Lock"), m_lockChck);
    addCheckBoxRow(tr("Visible"), m_visibleChck);
    addCheckBoxRow(tr("Enable"), m_enableChck);
    addCheckBoxRow(tr("Required"), m_requiredChck);
    addCheckBoxRow(tr("Read Only"), m_readOnlyChck);
    addCheckBoxRow(tr("Reset At Renew"), m_resetAtRenewChck);
    connect(m_printChck, &QCheckBox::toggled, this, &OptionalSection::onPrintChckChanged);
    connect(m_lockChck, &QCheckBox::toggled, this, &OptionalSection::onLockChckChanged);
    connect(m_visibleChck, &QCheckBox::toggled, this, &OptionalSection::onVisibleChckChanged);
    connect(m_enableChck, &QCheckBox::toggled, this, &OptionalSection::onEnableChckChanged);
    connect(m_requiredChck, &QCheckBox::toggled, this, &OptionalSection::onRequiredChckChanged);
    connect(m_readOnlyChck, &QCheckBox::toggled, this, &OptionalSection::onReadOnlyChckChanged);
    connect(m_resetAtRenewChck, &QCheckBox::toggled, this,
            &OptionalSection::onResetAtRenewChckChanged);
}

QCheckBox *OptionalSection::checkBox(Row row) const
{
    // The array lists the boxes in Row order, which differs from the members' declaration order;
    // row indexes it directly, so it has to be one of the seven Row values.
    const QCheckBox *const rows[] = {m_printChck,       m_lockChck,     m_visibleChck,
                                     m_enableChck,      m_requiredChck, m_readOnlyChck,
                                     m_resetAtRenewChck};
    // The const_cast is needed because the array holds pointers to const while the method returns
    // a non-const pointer.
    return const_cast<QCheckBox *>(rows[row]);
}

bool OptionalSection::isRowShown(int objType, Row row)
{
    // Print, Lock and Visible are offered for every kind; this test relies on them coming first in
    // the enum.
    if (row <= VisibleRow)
        return true;
    switch (objType) {
    case OBJ_EDIT:
    case OBJ_FINANCIAL_EDIT:
    case OBJ_SEPERATE_EDIT:
    case OBJ_COMBX:
    case OBJ_TABLE:
        return true;
    case OBJ_CHECKBOX: // the stored row keeps only the reset flag
        // For a check box, RequiredRow gives false and ResetRow true, so it shows Print, Lock,
        // Visible and Reset At Renew.
        return row == ResetRow;
    case OBJ_DATETIME: // the stored row keeps enable and read-only
        return row == EnableRow || row == ReadOnlyRow;
    default: // labels and the kinds without a value keep none
        return false;
    }
}

void OptionalSection::setObj(ControlObjPrototype *obj)
{
    SectionPrototype::setObj(obj);
    // With no object the boxes keep what they showed last.
    if (obj)
        syncOptionalsFromObj();
}

void OptionalSection::blockEditorSignals(bool block)
{
    for (int row = PrintRow; row <= ResetRow; ++row)
        checkBox(Row(row))->blockSignals(block);
}

void OptionalSection::syncOptionalsFromObj()
{
    ControlObjPrototype *object = obj();
    if (!object)
        return;
    // Blocked so setChecked does not run the handlers and push commands for values that came from
    // the object.
    blockEditorSignals(true);
    m_printChck->setChecked(object->isPrint());
    m_lockChck->setChecked(object->isLocked());
    m_visibleChck->setChecked(object->isObjVisible());
    m_enableChck->setChecked(object->isObjEnabled());
    m_requiredChck->setChecked(object->isRequired());
    m_readOnlyChck->setChecked(object->isReadOnly());
    m_resetAtRenewChck->setChecked(object->isResetAtRenew());
    blockEditorSignals(false);
    // Runs after the null check above, which applyRowVisibility needs since it reads obj() without
    // one.
    applyRowVisibility();
}

void OptionalSection::applyRowVisibility()
{
    for (int row = PrintRow; row <= ResetRow; ++row)
        setRowVisible(row, isRowShown(obj()->objType(), Row(row)));
}

void OptionalSection::onPrintChckChanged()
{
    pushFlag<IsPrintCommand>(this, &ControlObjPrototype::isPrint, m_printChck);
}

void OptionalSection::onLockChckChanged()
{
    pushFlag<IsLockedCommand>(this, &ControlObjPrototype::isLocked, m_lockChck);
}

void OptionalSection::onVisibleChckChanged()
{
    pushFlag<IsObjVisibleCommand>(this, &ControlObjPrototype::isObjVisible, m_visibleChck);
}

void OptionalSection::onEnableChckChanged()
{
    pushFlag<IsObjEnableCommand>(this, &ControlObjPrototype::isObjEnabled, m_enableChck);
}

void OptionalSection::onRequiredChckChanged()
{
    pushFlag<IsRequiredCommand>(this, &ControlObjPrototype::isRequired, m_requiredChck);
}

void OptionalSection::onReadOnlyChckChanged()
{
    pushFlag<IsReadOnlyCommand>(this, &ControlObjPrototype::isReadOnly, m_readOnlyChck);
}

void OptionalSection::onResetAtRenewChckChanged()
{
    pushFlag<IsResetAtRenewCommand>(this, &ControlObjPrototype::isResetAtRenew, m_resetAtRenewChck);
}
