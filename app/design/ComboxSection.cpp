/*
 * Edits a combo-box object's preset and where its options come from. The options are either a
 * typed list split on ';' or a table and column supplied by EditorFilling. setObj accepts only
 * OBJ_COMBX objects and fills the editors from the object with their signals blocked, so filling
 * pushes nothing. After that, each editor change becomes an undo command pushed through
 * controlManage(). The From DB checkbox decides whether the options edit or the table and column
 * combos are enabled.
 */
#include "ComboxSection.h"

#include "ControlManage.h"
#include "ControlObjCombx.h"
#include "EditorFilling.h"
#include "IsOptionsFromDbCommand.h"
#include "OptionListCommand.h"
#include "PresetDataCommand.h"
#include "TableColumnNameCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
// Joins the option list for display and splits the typed text back; since split keeps empty parts,
// "a;b;" gives three entries, the last one empty.
const QChar optionSeparator(';');

ControlObjCombx *combxOf(ControlObjPrototype *obj)
{
    // The cast is unchecked, so it relies on setObj having let through only OBJ_COMBX objects; for
    // anything else obj() is null.
    return static_cast<ControlObjCombx *>(obj);
}
} // namespace

ComboxSection::ComboxSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addLineEditRow(tr("Preset"), m_presetEdit);
    addCheckBoxRow(tr("From DB"), m_fromDbChckBx);
    addLineEditRow(tr("Options"), m_optionsEdit);
    addComboBoxRow(tr("Table"), m_tableCmbx);
    addComboBoxRow(tr("Column"), m_columnCmbx);
    refreshTableList();
    connect(m_presetEdit, &QLineEdit::textChanged, this, &ComboxSection::onPresetChanged);
    connect(m_fromDbChckBx, &QCheckBox::toggled, this, &ComboxSection::onOptionFromDbChckBxChanged);
    connect(m_optionsEdit, &QLineEdit::textChanged, this, &ComboxSection::onOptionsEditChanged);
    connect(m_tableCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ComboxSection::onDBTableCmbxChanged);
    connect(m_columnCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ComboxSection::onDBColumnCmbxChanged);
}

void ComboxSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_COMBX;
    // Other object types leave the section with a null object, so the obj() guards in the handlers
    // make them do nothing.
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncCmbxParamFromObj();
}

void ComboxSection::blockEditorSignals(bool block)
{
    m_presetEdit->blockSignals(block);
    m_fromDbChckBx->blockSignals(block);
    m_optionsEdit->blockSignals(block);
    m_tableCmbx->blockSignals(block);
    m_columnCmbx->blockSignals(block);
}

void ComboxSection::refreshTableList()
{
    const QStringList tables = EditorFilling::infoTableNames();
    // With no tables the column list is emptied too; otherwise it holds the columns of the first
    // table.
    setTableAndColumnLists(tables, tables.isEmpty() ? QStringList()
                                                    : EditorFilling::userColumns(tables.first()));
}

void ComboxSection::setTableAndColumnLists(const QStringList &tables, const QStringList &columns)
{
    blockEditorSignals(true);
    EditorFilling::fillNames(m_tableCmbx, tables);
    EditorFilling::fillNames(m_columnCmbx, columns);
    blockEditorSignals(false);
}

void ComboxSection::updateColumnCmbx()
{
    // Callers block this combo's signals first, because clear and addItems change its current
    // index.
    m_columnCmbx->clear();
    m_columnCmbx->addItems(EditorFilling::userColumns(m_tableCmbx->currentText()));
}

void ComboxSection::setFromDbState(bool fromDb)
{
    m_optionsEdit->setEnabled(!fromDb);
    m_tableCmbx->setEnabled(fromDb);
    m_columnCmbx->setEnabled(fromDb);
}

void ComboxSection::syncCmbxParamFromObj()
{
    ControlObjCombx *combx = combxOf(obj());
    if (!combx)
        return;
    blockEditorSignals(true);
    EditorFilling::setText(m_presetEdit, combx->presetData().toString());
    EditorFilling::setChecked(m_fromDbChckBx, combx->isOptionsFromDB());
    EditorFilling::setText(m_optionsEdit, combx->optionList().join(optionSeparator));
    // A table or column that the lists don't hold leaves the combo's selection where it was
    // instead of clearing it.
    const int table = m_tableCmbx->findText(combx->tableDB());
    if (table >= 0)
        m_tableCmbx->setCurrentIndex(table);
    // Runs after the table is chosen, so the column is looked up among that table's columns.
    updateColumnCmbx();
    const int column = m_columnCmbx->findText(combx->columnDB());
    if (column >= 0)
        m_columnCmbx->setCurrentIndex(column);
    setFromDbState(combx->isOptionsFromDB());
    blockEditorSignals(false);
}

void ComboxSection::onPresetChanged()
{
    if (!obj() || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new PresetDataCommand(obj(), obj()->presetData(), QVariant(m_presetEdit->text())));
}

void ComboxSection::onOptionFromDbChckBxChanged()
{
    ControlObjCombx *combx = combxOf(obj());
    if (!combx || !controlManage())
        return;
    // Editors stay blocked while the macro is built, so updates made in between push no commands
    // of their own.
    blockEditorSignals(true);
    const bool fromDb = m_fromDbChckBx->isChecked();
    setFromDbState(fromDb);
    // The flag and the binding are children of one parent command, so one undo restores both;
    // turning From DB off sets table and column to empty strings.
    auto *macro = new QUndoCommand;
    new IsOptionsFromDbCommand(combx, combx->isOptionsFromDB(), fromDb, macro);
    new TableColumnNameCommand(combx, combx->tableDB(),
                               fromDb ? m_tableCmbx->currentText() : QString(), combx->columnDB(),
                               fromDb ? m_columnCmbx->currentText() : QString(), macro);
    controlManage()->pushUndoCommand(macro);
    blockEditorSignals(false);
}

void ComboxSection::onOptionsEditChanged()
{
    ControlObjCombx *combx = combxOf(obj());
    if (!combx || !controlManage())
        return;
    // Every keystroke pushes its own command holding the whole split list, e.g. typing "b" after
    // "a;" pushes ["a","b"].
    controlManage()->pushUndoCommand(new OptionListCommand(
        combx, combx->optionList(), m_optionsEdit->text().split(optionSeparator)));
}

void ComboxSection::pushBinding()
{
    // Pushes the table and column both combos show as one binding; the callers check obj() and
    // controlManage() first.
    controlManage()->pushUndoCommand(
        new TableColumnNameCommand(obj(), obj()->tableDB(), m_tableCmbx->currentText(),
                                   obj()->columnDB(), m_columnCmbx->currentText()));
}

void ComboxSection::onDBTableCmbxChanged()
{
    if (!obj() || !controlManage())
        return;
    // Blocked so that refilling the columns doesn't fire onDBColumnCmbxChanged and push a second
    // binding.
    m_columnCmbx->blockSignals(true);
    m_columnCmbx->clear();
    // An empty table name leaves the column list empty, so the pushed binding holds an empty
    // column.
    if (!m_tableCmbx->currentText().isEmpty())
        updateColumnCmbx();
    pushBinding();
    m_columnCmbx->blockSignals(false);
}

void ComboxSection::onDBColumnCmbxChanged()
{
    if (!obj() || !controlManage())
        return;
    pushBinding();
}
