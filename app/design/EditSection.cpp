/*
 * Builds and drives the property rows of an edit box, or of the type given to the protected
 * constructor, which gets only the first four rows. setObj accepts only objects whose objType
 * equals the served type. syncEditParamFromObj then fills the editors with their signals blocked.
 * Each editor's slot turns a user change into an undo command pushed onto the ControlManage. The
 * custom format row is visible only while the format combo is on "Customize".
 */
#include "EditSection.h"

#include "ControlManage.h"
#include "ControlObjEdit.h"
#include "EditCustomFormatCommand.h"
#include "EditFormatTypeCommand.h"
#include "EditIsZeroClearCommand.h"
#include "EditPlaceholderCommand.h"
#include "EditPrefixCommand.h"
#include "EditUsrRegExpCommand.h"
#include "EditorFilling.h"
#include "PresetDataCommand.h"
#include "WidgetFactories.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
// customFormatRow is the row index of Custom Format, counting Preset as 0. customizeIndex is the
// position of "Customize" in the format list, the last of its eleven entries (0 to 10).
const int customFormatRow = 3;
const int customizeIndex = 10;
} // namespace

EditSection::EditSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent), m_servedType(OBJ_EDIT)
{
    // The public constructor serves OBJ_EDIT and builds all seven rows.
    buildRows(true);
}

EditSection::EditSection(const QString &title, int servedType, QWidget *parent)
    : SectionPrototype(title, parent), m_servedType(servedType)
{
    // With only four rows, the clear-zero, regexp and placeholder editors stay null;
    // blockEditorSignals and syncEditParamFromObj test for that.
    buildRows(false);
}

void EditSection::buildRows(bool allRows)
{
    // The order of the add calls fixes the row indices: Preset 0, Prefix 1, Format 2, Custom
    // Format 3. setRowVisible depends on that through customFormatRow.
    addLineEditRow(tr("Preset"), m_presetEdit);
    addComboBoxRow(tr("Prefix"), m_prefixCmbx);
    addComboBoxRow(tr("Format"), m_formatCmbx);
    addLineEditRow(tr("Custom Format"), m_customFormatEdit);
    if (allRows) {
        addCheckBoxRow(tr("Clear Zero"), m_clearZeroChckBx);
        addLineEditRow(tr("User RegExp"), m_usrRegExpEdit);
        addLineEditRow(tr("Placeholder"), m_placeholderEdit);
    }
    // The combo is editable, so any prefix can be typed. Entry 0, "<None>", stands for an empty
    // prefix.
    m_prefixCmbx->setEditable(true);
    m_prefixCmbx->addItems({tr("<None>"), tr("人民币"), tr("美元"), tr("港元"), tr("日元"),
                            tr("欧元"), tr("英镑"), tr("USD"), tr("HKD"), tr("US DOLLARS"),
                            QStringLiteral("¥"), QStringLiteral("$"), QStringLiteral("£"),
                            QStringLiteral("€")});
    m_prefixCmbx->view()->setFixedWidth(200);
    // The entries follow Input_Format's order. The combo index is cast to Input_Format when a
    // change is pushed and filled from int(formatType()), so reordering the list breaks both
    // directions.
    m_formatCmbx->addItems(
        {tr("Text"), tr("Digit"), tr("Money Format CN 1"), tr("Money Format CN 2"),
         tr("Money Format CN 3"), tr("Money Format CN 4 USD"), tr("Money Format CN 5"),
         tr("Money Format EN"), tr("Serial Num"), tr("Remark"), tr("Customize")});
    fixListWidthToItems(m_formatCmbx);

    connect(m_presetEdit, &QLineEdit::textChanged, this, &EditSection::onPresetEditChanged);
    // Both typed text and list picks reach onPrefixCmbxChanged. That slot compares with the
    // object's prefix, so a change arriving through both signals pushes at most one command.
    connect(m_prefixCmbx->lineEdit(), &QLineEdit::textChanged, this,
            &EditSection::onPrefixCmbxChanged);
    connect(m_prefixCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditSection::onPrefixCmbxChanged);
    connect(m_formatCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditSection::onFormatCmbxChanged);
    // textEdited fires only on the user's typing, never on setText.
    connect(m_customFormatEdit, &QLineEdit::textEdited, this, &EditSection::onCustomFormatChanged);
    // A four-row section ends here; the editors below were never created.
    if (!allRows)
        return;
    connect(m_clearZeroChckBx, &QCheckBox::stateChanged, this,
            &EditSection::onClearZeroChckBxChanged);
    connect(m_usrRegExpEdit, &QLineEdit::textChanged, this, &EditSection::onUsrRegExpChanged);
    connect(m_placeholderEdit, &QLineEdit::textChanged, this, &EditSection::onPlaceholderChanged);
}

void EditSection::setObj(ControlObjPrototype *obj)
{
    // An object of another type, or null, leaves the section without an object, so every slot then
    // returns at its null test.
    const bool served = obj && obj->objType() == m_servedType;
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncEditParamFromObj();
}

void EditSection::blockEditorSignals(bool block)
{
    // Null editors, those of a four-row section, are skipped.
    for (QWidget *editor :
         QList<QWidget *>{m_presetEdit, m_prefixCmbx, m_formatCmbx, m_customFormatEdit,
                          m_clearZeroChckBx, m_usrRegExpEdit, m_placeholderEdit}) {
        if (editor)
            editor->blockSignals(block);
    }
}

void EditSection::syncEditParamFromObj()
{
    // The static_cast relies on setObj having admitted only objects of the served type.
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit)
        return;
    // Signals are blocked so that filling the editors pushes no undo commands.
    blockEditorSignals(true);
    EditorFilling::setText(m_presetEdit, edit->presetData().toString());
    // The prefix field's own line edit is not blocked; the prefix slot finds
    // the object's prefix shown and pushes nothing.
    if (edit->prefix().isEmpty())
        m_prefixCmbx->setCurrentIndex(0);
    else if (m_prefixCmbx->currentText() != edit->prefix())
        m_prefixCmbx->setEditText(edit->prefix());
    // The object's format value is used directly as the combo index, matching the list order built
    // above.
    EditorFilling::setIndex(m_formatCmbx, int(edit->formatType()));
    EditorFilling::setText(m_customFormatEdit, edit->customizedFormat());
    // Only a seven-row section has these editors.
    if (m_clearZeroChckBx) {
        EditorFilling::setChecked(m_clearZeroChckBx, edit->isZeroClear());
        EditorFilling::setText(m_usrRegExpEdit, edit->usrRegExpPattern());
        EditorFilling::setText(m_placeholderEdit, edit->placeholder());
    }
    // Row visibility follows the format just filled in.
    updateCustomFormatRow();
    blockEditorSignals(false);
}

void EditSection::updateCustomFormatRow()
{
    setRowVisible(customFormatRow, m_formatCmbx->currentIndex() == customizeIndex);
}

void EditSection::onPresetEditChanged()
{
    if (!obj() || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new PresetDataCommand(obj(), obj()->presetData(), QVariant(m_presetEdit->text())));
}

void EditSection::onPrefixCmbxChanged()
{
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit || !controlManage())
        return;
    const QString text = m_prefixCmbx->currentText();
    // The translated "<None>" maps to an empty prefix, whether it was picked from the list or
    // typed.
    const QString prefix = text == tr("<None>") ? QString() : text;
    // A command is pushed only on a real difference. For example, if the object's prefix is "$"
    // and "$" is picked, nothing is pushed.
    if (edit->prefix() != prefix)
        controlManage()->pushUndoCommand(new EditPrefixCommand(edit, edit->prefix(), prefix));
}

void EditSection::onFormatCmbxChanged()
{
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit || !controlManage())
        return;
    // The index becomes the new Input_Format. Picking "Customize" (10) shows the custom format row
    // right after the push.
    controlManage()->pushUndoCommand(new EditFormatTypeCommand(
        edit, edit->formatType(), Input_Format(m_formatCmbx->currentIndex())));
    updateCustomFormatRow();
}

void EditSection::onClearZeroChckBxChanged()
{
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new EditIsZeroClearCommand(edit, edit->isZeroClear(), m_clearZeroChckBx->isChecked()));
}

void EditSection::onUsrRegExpChanged()
{
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new EditUsrRegExpCommand(edit, edit->usrRegExpPattern(), m_usrRegExpEdit->text()));
}

void EditSection::onCustomFormatChanged()
{
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new EditCustomFormatCommand(edit, edit->customizedFormat(), m_customFormatEdit->text()));
}

void EditSection::onPlaceholderChanged()
{
    auto *edit = static_cast<ControlObjEdit *>(obj());
    if (!edit || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new EditPlaceholderCommand(edit, edit->placeholder(), m_placeholderEdit->text()));
}
