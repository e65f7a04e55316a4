/*
 * Builds the property section for a separated digit box and turns each editor change into an undo
 * command on that box. The constructor lays out nine form rows in a fixed order, which the row
 * constants below rely on, and wires each editor to its own slot. Each slot reads the box's
 * current value as the old value and pushes a command through the registry's undo stack. It then
 * refills every editor from the box with signals blocked, which also shows or hides the monetary
 * rows by mode. The two number boxes fold the steps of one edit into one undo step.
 */
#include "SeperateEditSection.h"

#include "ControlManage.h"
#include "ControlObjSeperateEdit.h"
#include "EditorFilling.h"
#include "FinancialEditSection.h"
#include "MessageBoxes.h"
#include "PresetDataCommand.h"
#include "SeperateIsDrawUnitCommand.h"
#include "SeperateIsPrefixAllCommand.h"
#include "SeperateModeCommand.h"
#include "SeperateNumOfEditCommand.h"
#include "SeperatePrefixModeCommand.h"
#include "SeperateUnitRangeCommand.h"
#include "SeperatorWidthCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {
// Form row indices follow the add order in the constructor: 0 preset, 1 mode, 2 editable cells, 3
// separator width, and 4 to 8 the unit and prefix rows, so adding or moving a row shifts them.
const int numEditableRow = 2;
const int firstMonetaryRow = 4;
const int lastMonetaryRow = 8;
// The box takes no highest unit below 元.
const int lowestUnitMax = 2;

// A plain cast with no type check: it relies on the section holding an object only when setObj
// found it served, and a null object stays null.
ControlObjSeperateEdit *boxOf(ControlObjPrototype *obj)
{
    return static_cast<ControlObjSeperateEdit *>(obj);
}
} // namespace

SeperateEditSection::SeperateEditSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addLineEditRow(tr("Preset"), m_presetEdit);
    addComboBoxRow(tr("Mode"), m_modeCmbx);
    addSpinBoxRow(tr("Num Editable"), m_numEditableSpin);
    addDoubleSpinBoxRow(tr("Width Of Label"), m_widthOfLabelSpin);
    addComboBoxRow(tr("Unit Max"), m_unitMaxCmbx);
    addComboBoxRow(tr("Unit Min"), m_unitMinCmbx);
    addCheckBoxRow(tr("Unit"), m_unitChckBx);
    addCheckBoxRow(tr("Prefix all"), m_prefixAllChckBx);
    addComboBoxRow(tr("Prefix"), m_prefixCmbx);
    // The box never keeps fewer than one cell.
    m_numEditableSpin->setRange(1, 99);
    m_widthOfLabelSpin->setRange(0, 1000);
    // A step of one with two decimals: the arrows move the width by whole units while a typed
    // value keeps hundredths.
    m_widthOfLabelSpin->setSingleStep(1);
    m_widthOfLabelSpin->setDecimals(2);
    // The item order is the order of SeperateMode values, since the mode slot casts the index
    // straight to the enum; the prefix list is cast to Prefix_Mode the same way.
    m_modeCmbx->addItems({tr("Monetary"), tr("ID Card"), tr("Post Num"), tr("Custom")});
    m_unitMaxCmbx->addItems(FinancialEditSection::unitNames());
    m_unitMinCmbx->addItems(FinancialEditSection::unitNames());
    m_prefixCmbx->addItems({tr("No Prefix"), tr("X"), tr("Zero")});

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_presetEdit, &QLineEdit::textChanged, this, &SeperateEditSection::onPresetChanged);
    connect(m_modeCmbx, indexChanged, this, &SeperateEditSection::onSeperateModeChanged);
    connect(m_numEditableSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SeperateEditSection::onNumOfEditableChanged);
    connect(m_widthOfLabelSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SeperateEditSection::onWidthOfSeperatorChanged);
    connect(m_unitMaxCmbx, indexChanged, this, &SeperateEditSection::onUnitRangeChanged);
    connect(m_unitMinCmbx, indexChanged, this, &SeperateEditSection::onUnitRangeChanged);
    connect(m_unitChckBx, &QCheckBox::toggled, this, &SeperateEditSection::onUnitChckChanged);
    connect(m_prefixAllChckBx, &QCheckBox::toggled, this, &SeperateEditSection::onPrefixAllChanged);
    connect(m_prefixCmbx, indexChanged, this, &SeperateEditSection::onPrefixModeChanged);
}

void SeperateEditSection::setObj(ControlObjPrototype *obj)
{
    // Any other kind, or none, leaves the section without an object, and each slot's null check
    // then stops it from pushing.
    setObjFollowingBounds(obj, obj && obj->objType() == OBJ_SEPERATE_EDIT,
                          [this] { syncSeperateParamFromObj(); });
}

void SeperateEditSection::blockEditorSignals(bool block)
{
    for (QWidget *editor : QList<QWidget *>{m_presetEdit, m_modeCmbx, m_numEditableSpin,
                                            m_widthOfLabelSpin, m_unitMaxCmbx, m_unitMinCmbx,
                                            m_unitChckBx, m_prefixAllChckBx, m_prefixCmbx})
        editor->blockSignals(block);
}

void SeperateEditSection::syncSeperateParamFromObj()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box)
        return;
    // Blocked so that filling the editors reaches none of the slots below and pushes no command.
    blockEditorSignals(true);
    // The registry syncs the box's physical rectangle before any value is read, so the values
    // shown come after that sync.
    if (controlManage())
        controlManage()->syncObjPhyRect(box);
    EditorFilling::setText(m_presetEdit, box->presetData().toString());
    EditorFilling::setIndex(m_modeCmbx, int(box->seperateMode()));
    EditorFilling::setValue(m_numEditableSpin, box->numOfEditable());
    EditorFilling::setValue(m_widthOfLabelSpin, box->phyWidthOfSeperator());
    EditorFilling::setIndex(m_unitMaxCmbx, box->unitEnd());
    EditorFilling::setIndex(m_unitMinCmbx, box->unitStart());
    EditorFilling::setChecked(m_unitChckBx, box->isDrawMonetaryUnit());
    EditorFilling::setChecked(m_prefixAllChckBx, box->isPrefixAll());
    EditorFilling::setIndex(m_prefixCmbx, int(box->prefixMode()));
    blockEditorSignals(false);

    // Monetary mode hides the editable-cell row and shows the unit and prefix rows, and every
    // other mode does the reverse; since this runs on each refill, a mode set by undo or redo also
    // updates the rows.
    const bool monetary = box->seperateMode() == SeperateMonetary;
    setRowVisible(numEditableRow, !monetary);
    for (int row = firstMonetaryRow; row <= lastMonetaryRow; ++row)
        setRowVisible(row, monetary);
}

void SeperateEditSection::push(QUndoCommand *command)
{
    // Callers check controlManage first. Refilling after the push shows the box's state once the
    // command has run, including rows that a mode change shows or hides.
    controlManage()->pushUndoCommand(command);
    syncSeperateParamFromObj();
}

void SeperateEditSection::onPresetChanged()
{
    if (!obj() || !controlManage())
        return;
    // textChanged fires for each character, so each keystroke becomes a command of its own, with
    // the box's previous preset as the old value.
    push(new PresetDataCommand(obj(), obj()->presetData(), QVariant(m_presetEdit->text())));
}

void SeperateEditSection::onNumOfEditableChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box || !controlManage())
        return;
    auto *command =
        new SeperateNumOfEditCommand(box, box->numOfEditable(), m_numEditableSpin->value());
    // Steps from the arrows or the wheel within one edit, which lasts until Return or the loss of
    // focus, join into one undo step.
    command->joinEdit(editOf(m_numEditableSpin));
    push(command);
}

void SeperateEditSection::onSeperateModeChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    // An index below zero means no item is selected, and there is no mode to map it to.
    if (!box || !controlManage() || m_modeCmbx->currentIndex() < 0)
        return;
    push(new SeperateModeCommand(box, box->seperateMode(), SeperateMode(m_modeCmbx->currentIndex()),
                                 controlManage()));
}

void SeperateEditSection::onUnitRangeChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box || !controlManage())
        return;
    const int max = m_unitMaxCmbx->currentIndex();
    const int min = m_unitMinCmbx->currentIndex();
    // Example: max 3 with min 4 fails because the highest unit is below the lowest, and max 1 with
    // min 0 fails because it is below lowestUnitMax. Each combo fires on its own, so a new choice
    // is checked against the other combo's current value.
    if (max < min || max < lowestUnitMax) {
        showMessageBox(tr("Invalid Unit Limit!"), QString(), Tips, false, StandardBoxSize);
        // Refilling with signals blocked puts both combos back to the box's stored range without
        // calling this slot again.
        syncSeperateParamFromObj();
        return;
    }
    push(new SeperateUnitRangeCommand(box, box->unitRange(), _UnitRange{min, max}));
}

void SeperateEditSection::onWidthOfSeperatorChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box || !controlManage())
        return;
    auto *command = new SeperatorWidthCommand(box, box->phyWidthOfSeperator(),
                                              m_widthOfLabelSpin->value(), controlManage());
    // As with the cell count, the steps of one edit share one undo step.
    command->joinEdit(editOf(m_widthOfLabelSpin));
    push(command);
}

void SeperateEditSection::onUnitChckChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box || !controlManage())
        return;
    push(new SeperateIsDrawUnitCommand(box, box->isDrawMonetaryUnit(), m_unitChckBx->isChecked()));
}

void SeperateEditSection::onPrefixAllChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box || !controlManage())
        return;
    push(new SeperateIsPrefixAllCommand(box, box->isPrefixAll(), m_prefixAllChckBx->isChecked()));
}

void SeperateEditSection::onPrefixModeChanged()
{
    ControlObjSeperateEdit *box = boxOf(obj());
    if (!box || !controlManage() || m_prefixCmbx->currentIndex() < 0)
        return;
    push(new SeperatePrefixModeCommand(box, box->prefixMode(),
                                       Prefix_Mode(m_prefixCmbx->currentIndex())));
}
