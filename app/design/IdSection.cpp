#include "IdSection.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "MessageBoxes.h"

#include <QLineEdit>

namespace {
void showTip(const QString &headline)
{
    showMessageBox(headline, QString(), Tips, false, StandardBoxSize);
}
} // namespace

IdSection::IdSection(const QString &title, QWidget *parent) : SectionPrototype(title, parent)
{
    addLineEditRow(tr("ID"), m_idEdit);
    connect(m_idEdit, &QLineEdit::editingFinished, this, &IdSection::onIdEditFinished);
    connect(this, &SectionPrototype::focusOut, this, &IdSection::onIdEditFinished);
}

void IdSection::setObj(ControlObjPrototype *obj)
{
    SectionPrototype::setObj(obj);
    if (!obj)
        return;
    blockEditorSignals(true);
    m_idEdit->setText(obj->controlObjID());
    blockEditorSignals(false);
}

void IdSection::blockEditorSignals(bool block)
{
    m_idEdit->blockSignals(block);
    // The section's own focusOut reaches the handler too.
    blockSignals(block);
}

// Each reason for a refused rename has its own answer; none for a rename
// that took place.
QString IdSection::refusalOf(ControlManage::RenameOutcome outcome, const QString &newId) const
{
    switch (outcome) {
    case ControlManage::BreaksNameRule:
        return tr("ID should contain Chinese characters, \nEnglish letters, Digits, and "
                  "underline only !");
    case ControlManage::ReservedWord:
        return tr("\"%1\" is a reserved word and cannot be an ID!").arg(newId);
    case ControlManage::IdInUse:
        return tr("The ID is already exist!");
    case ControlManage::Renamed:
    case ControlManage::NotRegistered:
        break;
    }
    return QString();
}

void IdSection::onIdEditFinished()
{
    ControlObjPrototype *object = obj();
    if (!object || !controlManage())
        return;
    // Blocked until the end, boxes included: the focus change a box causes
    // must not run this handler again.
    blockEditorSignals(true);
    const QString oldId = object->controlObjID();
    const QString newId = m_idEdit->text();
    if (newId != oldId) {
        const QString refusal = refusalOf(controlManage()->renameObjId(newId, object), newId);
        if (!refusal.isEmpty()) {
            m_idEdit->setText(oldId);
            showTip(refusal);
        }
    }
    blockEditorSignals(false);
}
