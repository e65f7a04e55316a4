#ifndef SEPERATEEDITSECTION_H
#define SEPERATEEDITSECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QUndoCommand;

// The section of a separated digit box: preset, mode, editable cells, the
// width of the separators and, in monetary mode, the units and prefixes. The
// rows follow the mode; the section refills after each of its commands and
// on every geometry change of the shown box.
class SeperateEditSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit SeperateEditSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    QLineEdit *presetEdit() const { return m_presetEdit; }
    QComboBox *modeCmbx() const { return m_modeCmbx; }
    QSpinBox *numEditableSpin() const { return m_numEditableSpin; }
    QDoubleSpinBox *widthOfLabelSpin() const { return m_widthOfLabelSpin; }
    QComboBox *unitMaxCmbx() const { return m_unitMaxCmbx; }
    QComboBox *unitMinCmbx() const { return m_unitMinCmbx; }
    QCheckBox *unitChckBx() const { return m_unitChckBx; }
    QCheckBox *prefixAllChckBx() const { return m_prefixAllChckBx; }
    QComboBox *prefixCmbx() const { return m_prefixCmbx; }

public slots:
    void syncSeperateParamFromObj();
    void onPresetChanged();
    void onNumOfEditableChanged();
    void onSeperateModeChanged();
    void onUnitRangeChanged();
    void onWidthOfSeperatorChanged();
    void onUnitChckChanged();
    void onPrefixAllChanged();
    void onPrefixModeChanged();

private:
    void push(QUndoCommand *command);

    QLineEdit *m_presetEdit = nullptr;
    QComboBox *m_modeCmbx = nullptr;
    QSpinBox *m_numEditableSpin = nullptr;
    QDoubleSpinBox *m_widthOfLabelSpin = nullptr;
    QComboBox *m_unitMaxCmbx = nullptr;
    QComboBox *m_unitMinCmbx = nullptr;
    QCheckBox *m_unitChckBx = nullptr;
    QCheckBox *m_prefixAllChckBx = nullptr;
    QComboBox *m_prefixCmbx = nullptr;
};

#endif // SEPERATEEDITSECTION_H
