#include "CheckBoxSection.h"

#include "CheckStyleCommand.h"
#include "ControlManage.h"
#include "ControlObjCheckBox.h"
#include "PresetDataCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
ControlObjCheckBox *checkOf(ControlObjPrototype *obj)
{
    return static_cast<ControlObjCheckBox *>(obj);
}
} // namespace

CheckBoxSection::CheckBoxSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addCheckBoxRow(tr("Preset"), m_presetChckBx);
    addComboBoxRow(tr("Style"), m_styleCmbx);
    addLineEditRow(tr("Group"), m_groupEdit);
    m_styleCmbx->addItems({tr("Empty √"), tr("× √"), tr("Empty ○"), tr("× ○")});
    connect(m_presetChckBx, &QCheckBox::toggled, this, &CheckBoxSection::onPresetCheckChanged);
    connect(m_styleCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CheckBoxSection::onCheckStyleChanged);
    connect(m_groupEdit, &QLineEdit::editingFinished, this,
            &CheckBoxSection::onCheckGroupIdChanged);
}

void CheckBoxSection::setObj(ControlObjPrototype *obj)
{
    // Dropped like in the other sections: a hidden section never acts on a
    // check box deleted meanwhile (focus leaving "Group" still reaches it).
    const bool served = obj && obj->objType() == OBJ_CHECKBOX;
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncChckBxParamFromObj();
}

void CheckBoxSection::blockEditorSignals(bool block)
{
    m_presetChckBx->blockSignals(block);
    m_styleCmbx->blockSignals(block);
    m_groupEdit->blockSignals(block);
}

void CheckBoxSection::syncChckBxParamFromObj()
{
    ControlObjCheckBox *check = checkOf(obj());
    if (!check)
        return;
    blockEditorSignals(true);
    m_presetChckBx->setChecked(check->presetData().toInt() == Qt::Checked);
    m_styleCmbx->setCurrentIndex(int(check->checkStyle()));
    m_groupEdit->setText(check->checkGroupId());
    blockEditorSignals(false);
}

void CheckBoxSection::onPresetCheckChanged()
{
    if (!obj() || !controlManage())
        return;
    // An int, as a stored ticket gives it back: old and new values compare
    // alike whether the preset came from the store or from this box.
    const int state = m_presetChckBx->isChecked() ? Qt::Checked : Qt::Unchecked;
    controlManage()->pushUndoCommand(
        new PresetDataCommand(obj(), obj()->presetData(), QVariant(state)));
}

void CheckBoxSection::onCheckStyleChanged()
{
    ControlObjCheckBox *check = checkOf(obj());
    if (!check || !controlManage() || m_styleCmbx->currentIndex() < 0)
        return;
    controlManage()->pushUndoCommand(new CheckStyleCommand(
        check, check->checkStyle(), Check_Style(m_styleCmbx->currentIndex())));
}

void CheckBoxSection::onCheckGroupIdChanged()
{
    ControlObjCheckBox *check = checkOf(obj());
    if (!check || !controlManage())
        return;
    const QString newGroup = m_groupEdit->text();
    if (!check->checkGroupId().isEmpty())
        controlManage()->removeCheckGroup(check);
    check->setCheckGroupId(newGroup);
    // Set outside the undo stack: without this the group is never saved.
    check->setIsModified(true);
    if (!newGroup.isEmpty())
        controlManage()->addToCheckGroup(check);
}
