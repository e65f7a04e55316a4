/*
 * Binds an object of one of eight types to a table and column, pushing each change as an undo
 * command through controlManage(). setObj lets only those types through and reloads the checkbox
 * and combos from the object's binding with signals blocked. The Bind checkbox enables the combos,
 * and unchecking it pushes an empty table and column.
 */
#include "DataBaseSection.h"

#include "ColumnNameCommand.h"
#include "ControlManage.h"
#include "EditorFilling.h"
#include "TableColumnNameCommand.h"

#include <QCheckBox>
#include <QComboBox>

DataBaseSection::DataBaseSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addCheckBoxRow(tr("Bind"), m_bindChckBx);
    addComboBoxRow(tr("Table"), m_tableCmbx);
    addComboBoxRow(tr("Column"), m_columnCmbx);
    refreshTableList();
    // Starts unchecked with the combos disabled until setObj loads an object's binding.
    m_bindChckBx->setChecked(false);
    setCombosEnabled(false);
    connect(m_bindChckBx, &QCheckBox::toggled, this, &DataBaseSection::onToggledBindCheckBx);
    connect(m_tableCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataBaseSection::onTableCmbxChanged);
    connect(m_columnCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataBaseSection::onColumnCmbxChanged);
}

void DataBaseSection::setObj(ControlObjPrototype *obj)
{
    // A null object counts as OBJ_NONE, which none of the listed types matches.
    const int type = obj ? obj->objType() : OBJ_NONE;
    const bool served = type == OBJ_EDIT || type == OBJ_FINANCIAL_EDIT ||
                        type == OBJ_SEPERATE_EDIT || type == OBJ_CHECKBOX || type == OBJ_LABEL ||
                        type == OBJ_DATETIME || type == OBJ_PICTURE || type == OBJ_BARCODE;
    SectionPrototype::setObj(served ? obj : nullptr);
    // Runs even when the object is refused; with a null obj() it returns at once and leaves the
    // editors as they were.
    syncDBparamFromObj();
}

void DataBaseSection::blockEditorSignals(bool block)
{
    m_bindChckBx->blockSignals(block);
    m_tableCmbx->blockSignals(block);
    m_columnCmbx->blockSignals(block);
}

void DataBaseSection::refreshTableList()
{
    const QStringList tables = EditorFilling::infoTableNames();
    // No tables leaves the column list empty as well.
    setTableAndColumnLists(tables, tables.isEmpty() ? QStringList()
                                                    : EditorFilling::userColumns(tables.first()));
}

void DataBaseSection::setTableAndColumnLists(const QStringList &tables, const QStringList &columns)
{
    blockEditorSignals(true);
    EditorFilling::fillNames(m_tableCmbx, tables);
    EditorFilling::fillNames(m_columnCmbx, columns);
    blockEditorSignals(false);
}

void DataBaseSection::updateColumnCmbx()
{
    m_columnCmbx->clear();
    m_columnCmbx->addItems(EditorFilling::userColumns(m_tableCmbx->currentText()));
}

void DataBaseSection::setCombosEnabled(bool enabled)
{
    m_tableCmbx->setEnabled(enabled);
    m_columnCmbx->setEnabled(enabled);
}

void DataBaseSection::syncDBparamFromObj()
{
    if (!obj())
        return;
    blockEditorSignals(true);
    const bool bound = obj()->isBindingToDB();
    m_bindChckBx->setChecked(bound);
    setCombosEnabled(bound);
    // An unbound object keeps the combos' previous selection, only disabled.
    if (bound) {
        const int table = m_tableCmbx->findText(obj()->tableDB());
        if (table >= 0)
            m_tableCmbx->setCurrentIndex(table);
        updateColumnCmbx();
        const int column = m_columnCmbx->findText(obj()->columnDB());
        if (column >= 0)
            m_columnCmbx->setCurrentIndex(column);
    }
    blockEditorSignals(false);
}

void DataBaseSection::syncObjDBparam()
{
    if (!obj() || !controlManage())
        return;
    // The old values come from the object and the new ones from whatever the two combos show.
    controlManage()->pushUndoCommand(
        new TableColumnNameCommand(obj(), obj()->tableDB(), m_tableCmbx->currentText(),
                                   obj()->columnDB(), m_columnCmbx->currentText()));
}

void DataBaseSection::onToggledBindCheckBx(bool checked)
{
    if (!obj() || !controlManage())
        return;
    setCombosEnabled(checked);
    if (checked) {
        // Checking binds at once to the table and column currently shown, without waiting for a
        // selection.
        syncObjDBparam();
        return;
    }
    controlManage()->pushUndoCommand(new TableColumnNameCommand(obj(), obj()->tableDB(), QString(),
                                                                obj()->columnDB(), QString()));
}

void DataBaseSection::onTableCmbxChanged()
{
    if (!obj() || !controlManage())
        return;
    // Blocked so that the refill doesn't trigger onColumnCmbxChanged; the binding is pushed once
    // below.
    m_columnCmbx->blockSignals(true);
    updateColumnCmbx();
    m_columnCmbx->blockSignals(false);
    // The object takes the new table together with the column now shown, so
    // that "Column" never shows another column than the one the object keeps.
    syncObjDBparam();
}

void DataBaseSection::onColumnCmbxChanged()
{
    if (!obj() || !controlManage())
        return;
    const QString oldColumn = obj()->columnDB();
    // The object is bound before the command is pushed; the command records the old column read
    // just above, so undo can restore it.
    obj()->bindToDB(m_tableCmbx->currentText(), m_columnCmbx->currentText());
    controlManage()->pushUndoCommand(
        new ColumnNameCommand(obj(), oldColumn, m_columnCmbx->currentText()));
}
