/*
 * Property panel for barcode objects that fills its editors from the selected object and turns
 * each edit into an undo command pushed through the control manager. The keep-size flag is the
 * exception and is set directly. Editor signals are blocked while the panel is filled, so syncing
 * pushes no commands. Symbology choices come from one table whose row index matches the combo box
 * entry. Each row pairs a shown name with the object's symbology value and a sample preset. The
 * readable-text row and the QR rows are shown or hidden by whether the object's symbology is QR
 * Code.
 */
#include "BarcodeSection.h"

#include "BcHasReadableTextCommand.h"
#include "BcQrErrCorrectCommand.h"
#include "BcQrVersionCommand.h"
#include "BcSymbologyCommand.h"
#include "ControlManage.h"
#include "ControlObjBarcode.h"
#include "PresetDataCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QUndoCommand>
#include <iterator>

namespace {
// One combo entry: its label, the object's symbology value, and the preset data filled in when it
// is chosen.
struct Symbology
{
    const char *entry;
    int value;
    const char *preset;
};

// The values are the encoder's numbers for QR Code, Code 128 and Code 39; -1
// and -2 are the object's own for EAN-8 and EAN-13.
const Symbology symbologies[] = {{"QR Code", 58, "QR Code"},
                                 {"Code128", 20, "Code 128"},
                                 {"Code39", 8, "Code 39"},
                                 {"EAN 8", -1, "1234567"},
                                 {"EAN 13", -2, "123456789012"}};
// Must equal the value in the QR Code row of the table.
const int qrCodeValue = 58;
// These indices match the order of the rows added in the constructor, counted from 0: Preset,
// Symbology, Readable, QR Version, QR Correct.
const int readableRow = 2;
const int qrVersionRow = 3;
const int qrCorrectRow = 4;

// Linear search that returns -1 for a value missing from the table, which leaves the combo box
// with no current entry.
int indexOfSymbology(int value)
{
    for (int i = 0; i < int(std::size(symbologies)); ++i) {
        if (symbologies[i].value == value)
            return i;
    }
    return -1;
}

// Unchecked cast: setObj admits only OBJ_BARCODE objects, and a null pointer stays null.
ControlObjBarcode *barcodeOf(ControlObjPrototype *obj)
{
    return static_cast<ControlObjBarcode *>(obj);
}
} // namespace

BarcodeSection::BarcodeSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addLineEditRow(tr("Preset"), m_presetEdit);
    addComboBoxRow(tr("Symbology"), m_symbologyCmbx);
    addCheckBoxRow(tr("Readable"), m_readableChckBx);
    addComboBoxRow(tr("QR Version"), m_qrVersionCmbx);
    addComboBoxRow(tr("QR Correct"), m_qrCorrectCmbx);
    addCheckBoxRow(tr("Keep Size"), m_keepSizeChckBx);
    for (const Symbology &symbology : symbologies)
        m_symbologyCmbx->addItem(QString::fromUtf8(symbology.entry));
    m_qrVersionCmbx->addItem(tr("Auto"));
    // Index 0 is Auto and index n is version n, so the combo index and the object's version number
    // are used interchangeably.
    for (int version = 1; version <= 40; ++version)
        m_qrVersionCmbx->addItem(QStringLiteral("Ver %1").arg(version));
    // Entries 0 to 3 stand for the object's error-correction levels 1 to 4, hence the -1 when
    // syncing and the +1 when an entry is chosen.
    m_qrCorrectCmbx->addItems({tr("Low"), tr("Medium"), tr("Quartile"), tr("High")});

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_presetEdit, &QLineEdit::textChanged, this, &BarcodeSection::onPresetChanged);
    connect(m_symbologyCmbx, indexChanged, this, &BarcodeSection::onSymbolChanged);
    connect(m_readableChckBx, &QCheckBox::toggled, this, &BarcodeSection::onReadableChanged);
    connect(m_qrVersionCmbx, indexChanged, this, &BarcodeSection::onQrVerChanged);
    connect(m_qrCorrectCmbx, indexChanged, this, &BarcodeSection::onQrCorrectChanged);
    connect(m_keepSizeChckBx, &QCheckBox::toggled, this, &BarcodeSection::onKeepSzChanged);
}

void BarcodeSection::setObj(ControlObjPrototype *obj)
{
    // An object of any other type clears the section, so the handlers' null checks stop them from
    // acting on it.
    const bool served = obj && obj->objType() == OBJ_BARCODE;
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncBarcodeParamFromObj();
}

void BarcodeSection::blockEditorSignals(bool block)
{
    for (QWidget *editor : QList<QWidget *>{m_presetEdit, m_symbologyCmbx, m_readableChckBx,
                                            m_qrVersionCmbx, m_qrCorrectCmbx, m_keepSizeChckBx})
        editor->blockSignals(block);
}

bool BarcodeSection::isQrCode() const
{
    // Requires a current object; both callers check obj() first.
    return barcodeOf(obj())->symbology() == qrCodeValue;
}

void BarcodeSection::updateReadableRow()
{
    if (obj())
        setRowVisible(readableRow, !isQrCode());
}

void BarcodeSection::updateQrRows()
{
    if (!obj())
        return;
    setRowVisible(qrVersionRow, isQrCode());
    setRowVisible(qrCorrectRow, isQrCode());
}

void BarcodeSection::syncBarcodeParamFromObj()
{
    ControlObjBarcode *barcode = barcodeOf(obj());
    if (!barcode)
        return;
    blockEditorSignals(true);
    if (m_presetEdit->text() != barcode->presetData().toString())
        m_presetEdit->setText(barcode->presetData().toString());
    m_symbologyCmbx->setCurrentIndex(indexOfSymbology(barcode->symbology()));
    m_readableChckBx->setChecked(barcode->hasReadableTxt());
    m_qrVersionCmbx->setCurrentIndex(barcode->QRcodeVersion());
    // Level 1 selects entry 0, "Low".
    m_qrCorrectCmbx->setCurrentIndex(barcode->QRcodeErrCorrection() - 1);
    m_keepSizeChckBx->setChecked(barcode->isKeepRegionSz());
    blockEditorSignals(false);
    updateReadableRow();
    updateQrRows();
}

void BarcodeSection::onPresetChanged()
{
    if (!obj() || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new PresetDataCommand(obj(), obj()->presetData(), QVariant(m_presetEdit->text())));
    obj()->update();
}

void BarcodeSection::onSymbolChanged()
{
    ControlObjBarcode *barcode = barcodeOf(obj());
    const int index = m_symbologyCmbx->currentIndex();
    if (!barcode || !controlManage() || index < 0)
        return;
    // The index comes from the same table that filled the combo box, so it is in range once
    // negatives are ruled out.
    const Symbology &chosen = symbologies[index];
    const QString preset = QString::fromUtf8(chosen.preset);
    // Both commands are children of one parent command, so a single undo reverts the symbology and
    // the preset together.
    auto *macro = new QUndoCommand;
    new PresetDataCommand(barcode, barcode->presetData(), QVariant(preset), macro);
    new BcSymbologyCommand(barcode, barcode->symbology(), chosen.value, controlManage(), macro);
    controlManage()->pushUndoCommand(macro);
    // Blocked so the new preset text does not also push a separate PresetDataCommand through
    // onPresetChanged.
    m_presetEdit->blockSignals(true);
    m_presetEdit->setText(preset);
    m_presetEdit->blockSignals(false);
    // Placed after the push because isQrCode reads the symbology from the object itself.
    updateReadableRow();
    updateQrRows();
}

void BarcodeSection::onReadableChanged()
{
    ControlObjBarcode *barcode = barcodeOf(obj());
    if (!barcode || !controlManage())
        return;
    controlManage()->pushUndoCommand(new BcHasReadableTextCommand(
        barcode, barcode->hasReadableTxt(), m_readableChckBx->isChecked(), controlManage()));
}

void BarcodeSection::onQrVerChanged()
{
    ControlObjBarcode *barcode = barcodeOf(obj());
    if (!barcode || !controlManage() || m_qrVersionCmbx->currentIndex() < 0)
        return;
    controlManage()->pushUndoCommand(new BcQrVersionCommand(
        barcode, barcode->QRcodeVersion(), m_qrVersionCmbx->currentIndex(), controlManage()));
}

void BarcodeSection::onQrCorrectChanged()
{
    ControlObjBarcode *barcode = barcodeOf(obj());
    if (!barcode || !controlManage() || m_qrCorrectCmbx->currentIndex() < 0)
        return;
    controlManage()->pushUndoCommand(
        new BcQrErrCorrectCommand(barcode, barcode->QRcodeErrCorrection(),
                                  m_qrCorrectCmbx->currentIndex() + 1, controlManage()));
}

void BarcodeSection::onKeepSzChanged()
{
    ControlObjBarcode *barcode = barcodeOf(obj());
    if (!barcode)
        return;
    barcode->setIsKeepRegionSz(m_keepSizeChckBx->isChecked());
    // Set outside the undo stack: without this the flag is never saved.
    barcode->setIsModified(true);
    barcode->update();
}
