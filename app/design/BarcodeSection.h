#ifndef BARCODESECTION_H
#define BARCODESECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The section of a barcode: the data it encodes, its symbology, the readable
// text, the QR version and error correction, and whether it keeps its size.
// The rows follow the symbology (QR rows for QR Code, "Readable" otherwise).
class BarcodeSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit BarcodeSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    void updateReadableRow();
    void updateQrRows();

    QLineEdit *presetEdit() const { return m_presetEdit; }
    QComboBox *symbologyCmbx() const { return m_symbologyCmbx; }
    QCheckBox *readableChckBx() const { return m_readableChckBx; }
    QComboBox *qrVersionCmbx() const { return m_qrVersionCmbx; }
    QComboBox *qrCorrectCmbx() const { return m_qrCorrectCmbx; }
    QCheckBox *keepSizeChckBx() const { return m_keepSizeChckBx; }

public slots:
    void syncBarcodeParamFromObj();
    void onPresetChanged();
    void onSymbolChanged();
    void onReadableChanged();
    void onQrVerChanged();
    void onQrCorrectChanged();
    void onKeepSzChanged();

private:
    bool isQrCode() const;

    QLineEdit *m_presetEdit = nullptr;
    QComboBox *m_symbologyCmbx = nullptr;
    QCheckBox *m_readableChckBx = nullptr;
    QComboBox *m_qrVersionCmbx = nullptr;
    QComboBox *m_qrCorrectCmbx = nullptr;
    QCheckBox *m_keepSizeChckBx = nullptr;
};

#endif // BARCODESECTION_H
