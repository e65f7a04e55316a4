#ifndef FINANCIALEDITSECTION_H
#define FINANCIALEDITSECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// The section of an amount box: preset, unit range, unit names, zero, currency
// sign and the height of the unit row. It follows the shown box's geometry, so
// a resize or move with the mouse refills it.
class FinancialEditSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit FinancialEditSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    // The twelve units, from the smallest.
    static QStringList unitNames();

    QLineEdit *presetEdit() const { return m_presetEdit; }
    QComboBox *unitMaxCmbx() const { return m_unitMaxCmbx; }
    QComboBox *unitMinCmbx() const { return m_unitMinCmbx; }
    QCheckBox *drawUnitChckBx() const { return m_drawUnitChckBx; }
    QCheckBox *showZeroChckBx() const { return m_showZeroChckBx; }
    QComboBox *currencyCmbx() const { return m_currencyCmbx; }
    QDoubleSpinBox *unitHeightSpin() const { return m_unitHeightSpin; }

public slots:
    void syncFinancialParamFromObj();
    void onPresetChanged();
    void onUnitMaxMinChanged();
    void onDrawUnitChckChanged();
    void onShowZeroChkChanged();
    void onCurrencySignChanged();
    void onUnitHeightChanged();

private:
    QLineEdit *m_presetEdit = nullptr;
    QComboBox *m_unitMaxCmbx = nullptr;
    QComboBox *m_unitMinCmbx = nullptr;
    QCheckBox *m_drawUnitChckBx = nullptr;
    QCheckBox *m_showZeroChckBx = nullptr;
    QComboBox *m_currencyCmbx = nullptr;
    QDoubleSpinBox *m_unitHeightSpin = nullptr;
};

#endif // FINANCIALEDITSECTION_H
