#ifndef EDITSECTION_H
#define EDITSECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The section of an edit box: preset, prefix, display format, custom format,
// zero clearing, the user's regular expression and the placeholder. A label
// is an edit box underneath; its section shows the first four rows only.
class EditSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit EditSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    QLineEdit *presetEdit() const { return m_presetEdit; }
    QComboBox *prefixCmbx() const { return m_prefixCmbx; }
    QComboBox *formatCmbx() const { return m_formatCmbx; }
    QLineEdit *customFormatEdit() const { return m_customFormatEdit; }
    QCheckBox *clearZeroChckBx() const { return m_clearZeroChckBx; }
    QLineEdit *usrRegExpEdit() const { return m_usrRegExpEdit; }
    QLineEdit *placeholderEdit() const { return m_placeholderEdit; }

public slots:
    void syncEditParamFromObj();
    void onPresetEditChanged();
    void onPrefixCmbxChanged();
    void onFormatCmbxChanged();
    void onClearZeroChckBxChanged();
    void onUsrRegExpChanged();
    void onCustomFormatChanged();
    void onPlaceholderChanged();

protected:
    // A label's section: the rows of preset, prefix, format and custom format.
    EditSection(const QString &title, int servedType, QWidget *parent);

private:
    void buildRows(bool allRows);
    void updateCustomFormatRow();

    int m_servedType;
    QLineEdit *m_presetEdit = nullptr;
    QComboBox *m_prefixCmbx = nullptr;
    QComboBox *m_formatCmbx = nullptr;
    QLineEdit *m_customFormatEdit = nullptr;
    QCheckBox *m_clearZeroChckBx = nullptr;
    QLineEdit *m_usrRegExpEdit = nullptr;
    QLineEdit *m_placeholderEdit = nullptr;
};

#endif // EDITSECTION_H
