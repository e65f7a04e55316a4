#ifndef CHECKBOXSECTION_H
#define CHECKBOXSECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The section of a check box: ticked by default, the look of its box and its
// exclusive group. Check boxes with one non-empty group text exclude each
// other; the group is set directly, outside the undo stack.
class CheckBoxSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit CheckBoxSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    QCheckBox *presetChckBx() const { return m_presetChckBx; }
    QComboBox *styleCmbx() const { return m_styleCmbx; }
    QLineEdit *groupEdit() const { return m_groupEdit; }

public slots:
    void syncChckBxParamFromObj();
    void onPresetCheckChanged();
    void onCheckStyleChanged();
    void onCheckGroupIdChanged();

private:
    QCheckBox *m_presetChckBx = nullptr;
    QComboBox *m_styleCmbx = nullptr;
    QLineEdit *m_groupEdit = nullptr;
};

#endif // CHECKBOXSECTION_H
