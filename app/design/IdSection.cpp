#include "IdSection.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "DataStoreHelpers.h"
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

void IdSection::onIdEditFinished()
{
    ControlObjPrototype *object = obj();
    if (!object || !controlManage())
        return;
    // Blocked until the end, boxes included: the focus change a box causes
    // must not run this handler again.
    blockEditorSignals(true);
    const QString oldId = object->controlObjID();
    const QString newId = validatedName(m_idEdit->text());
    if (newId.isEmpty()) {
        showTip(tr("ID should contain Chinese characters, \nEnglish letters, Digits, and "
                   "underline only !"));
        m_idEdit->setText(oldId);
    } else if (newId != oldId && !controlManage()->renameObjId(newId, object)) {
        m_idEdit->setText(oldId);
        showTip(tr("The ID is already exist!"));
    }
    blockEditorSignals(false);
}
