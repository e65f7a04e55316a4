/*
 * Builds and drives the property rows of an amount box. setObj serves only OBJ_FINANCIAL_EDIT,
 * through setObjFollowingBounds, and passes syncFinancialParamFromObj as the refill. That refill
 * fills the editors with their signals blocked. Each editor's slot pushes an undo command onto the
 * ControlManage. The unit range is checked before any command is pushed, and the unit height goes
 * through pushEditStep.
 */
#include "FinancialEditSection.h"

#include "ControlManage.h"
#include "ControlObjFinancialEdit.h"
#include "EditorFilling.h"
#include "FinancialCurrencySignCommand.h"
#include "FinancialDrawUnitCommand.h"
#include "FinancialShowZeroCommand.h"
#include "FinancialUnitHeightCommand.h"
#include "FinancialUnitRangeCommand.h"
#include "MessageBoxes.h"
#include "PresetDataCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

FinancialEditSection::FinancialEditSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addLineEditRow(tr("Preset"), m_presetEdit);
    addComboBoxRow(tr("Unit Max"), m_unitMaxCmbx);
    addComboBoxRow(tr("Unit Min"), m_unitMinCmbx);
    addCheckBoxRow(tr("Unit"), m_drawUnitChckBx);
    addCheckBoxRow(tr("Show Zero"), m_showZeroChckBx);
    addComboBoxRow(tr("Currency"), m_currencyCmbx);
    addDoubleSpinBoxRow(tr("Unit Height"), m_unitHeightSpin);
    m_unitHeightSpin->setSuffix(QStringLiteral(" mm"));
    m_unitHeightSpin->setSingleStep(0.1);
    // Both lists run from the smallest unit, so a combo index is the unit number itself: 0 is 分
    // and 11 is 十亿. unitStart and unitEnd are filled directly as indices.
    m_unitMaxCmbx->addItems(unitNames());
    m_unitMinCmbx->addItems(unitNames());
    // The combo index is cast to Currency, so this order must match that enum. Entry 0 is a blank.
    m_currencyCmbx->addItems({QStringLiteral(" "), QStringLiteral("¥"), QStringLiteral("$"),
                              QStringLiteral("£"), QStringLiteral("￠"), QStringLiteral("USD")});

    connect(m_presetEdit, &QLineEdit::textChanged, this, &FinancialEditSection::onPresetChanged);
    connect(m_unitMaxCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FinancialEditSection::onUnitMaxMinChanged);
    connect(m_unitMinCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FinancialEditSection::onUnitMaxMinChanged);
    connect(m_drawUnitChckBx, &QCheckBox::toggled, this,
            &FinancialEditSection::onDrawUnitChckChanged);
    connect(m_showZeroChckBx, &QCheckBox::toggled, this,
            &FinancialEditSection::onShowZeroChkChanged);
    connect(m_currencyCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FinancialEditSection::onCurrencySignChanged);
    connect(m_unitHeightSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &FinancialEditSection::onUnitHeightChanged);
}

QStringList FinancialEditSection::unitNames()
{
    return {QStringLiteral("分"),   QStringLiteral("角"),   QStringLiteral("元"),
            QStringLiteral("十"),   QStringLiteral("百"),   QStringLiteral("千"),
            QStringLiteral("万"),   QStringLiteral("十万"), QStringLiteral("百万"),
            QStringLiteral("千万"), QStringLiteral("亿"),   QStringLiteral("十亿")};
}

void FinancialEditSection::setObj(ControlObjPrototype *obj)
{
    // The lambda is the refill used for the shown box.
    setObjFollowingBounds(obj, obj && obj->objType() == OBJ_FINANCIAL_EDIT,
                          [this] { syncFinancialParamFromObj(); });
}

void FinancialEditSection::blockEditorSignals(bool block)
{
    // All seven editors always exist here, so none is tested for null.
    for (QWidget *editor :
         QList<QWidget *>{m_presetEdit, m_unitMaxCmbx, m_unitMinCmbx, m_drawUnitChckBx,
                          m_showZeroChckBx, m_currencyCmbx, m_unitHeightSpin})
        editor->blockSignals(block);
}

void FinancialEditSection::syncFinancialParamFromObj()
{
    auto *box = static_cast<ControlObjFinancialEdit *>(obj());
    if (!box)
        return;
    blockEditorSignals(true);
    // The box's physical rect is synced before any value is read from it.
    if (controlManage())
        controlManage()->syncObjPhyRect(box);
    EditorFilling::setText(m_presetEdit, box->presetData().toString());
    EditorFilling::setIndex(m_unitMaxCmbx, box->unitEnd());
    EditorFilling::setIndex(m_unitMinCmbx, box->unitStart());
    EditorFilling::setChecked(m_drawUnitChckBx, box->isDrawMonetaryUnit());
    EditorFilling::setChecked(m_showZeroChckBx, box->isShowZero());
    EditorFilling::setIndex(m_currencyCmbx, int(box->currencySign()));
    // EditorFilling compares at the spin box's decimals, so a refill while the user types leaves
    // their text alone.
    EditorFilling::setValue(m_unitHeightSpin, box->unitRowPhyHeight());
    blockEditorSignals(false);
}

void FinancialEditSection::onPresetChanged()
{
    if (!obj() || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new PresetDataCommand(obj(), obj()->presetData(), QVariant(m_presetEdit->text())));
    // A preset change also repaints the box right away.
    obj()->update();
}

void FinancialEditSection::onUnitMaxMinChanged()
{
    auto *box = static_cast<ControlObjFinancialEdit *>(obj());
    if (!box || !controlManage())
        return;
    // Both combos are read together, so a change to either one validates the whole pair.
    const int max = m_unitMaxCmbx->currentIndex();
    const int min = m_unitMinCmbx->currentIndex();
    // The box itself takes no highest unit below 角: refused here, no command
    // is pushed that would change nothing.
    if (max < min || max < 1) {
        showMessageBox(tr("Invalid Unit Limit!"), QString(), Tips, false, StandardBoxSize);
        syncFinancialParamFromObj();
        return;
    }
    controlManage()->pushUndoCommand(
        new FinancialUnitRangeCommand(box, box->unitRange(), _UnitRange{min, max}));
}

void FinancialEditSection::onDrawUnitChckChanged()
{
    auto *box = static_cast<ControlObjFinancialEdit *>(obj());
    if (!box || !controlManage())
        return;
    controlManage()->pushUndoCommand(new FinancialDrawUnitCommand(box, box->isDrawMonetaryUnit(),
                                                                  m_drawUnitChckBx->isChecked()));
}

void FinancialEditSection::onShowZeroChkChanged()
{
    auto *box = static_cast<ControlObjFinancialEdit *>(obj());
    if (!box || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new FinancialShowZeroCommand(box, box->isShowZero(), m_showZeroChckBx->isChecked()));
}

void FinancialEditSection::onCurrencySignChanged()
{
    auto *box = static_cast<ControlObjFinancialEdit *>(obj());
    // An index of -1, an empty selection, pushes nothing.
    if (!box || !controlManage() || m_currencyCmbx->currentIndex() < 0)
        return;
    controlManage()->pushUndoCommand(new FinancialCurrencySignCommand(
        box, box->currencySign(), Currency(m_currencyCmbx->currentIndex())));
}

void FinancialEditSection::onUnitHeightChanged()
{
    auto *box = static_cast<ControlObjFinancialEdit *>(obj());
    if (!box || !controlManage())
        return;
    // The unit height command also takes the ControlManage, and is pushed through pushEditStep
    // together with the spin box.
    pushEditStep(m_unitHeightSpin,
                 new FinancialUnitHeightCommand(box, box->unitRowPhyHeight(),
                                                m_unitHeightSpin->value(), controlManage()));
}
