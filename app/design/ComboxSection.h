#ifndef COMBOXSECTION_H
#define COMBOXSECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The section of a combo box: preset, and its options either typed (";"
// between them) or taken from a column of a client-information table, which
// is the object's ordinary binding.
class ComboxSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit ComboxSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    // Re-reads the names of the client-information tables.
    void refreshTableList();
    void setTableAndColumnLists(const QStringList &tables, const QStringList &columns);

    QLineEdit *presetEdit() const { return m_presetEdit; }
    QCheckBox *fromDbChckBx() const { return m_fromDbChckBx; }
    QLineEdit *optionsEdit() const { return m_optionsEdit; }
    QComboBox *tableCmbx() const { return m_tableCmbx; }
    QComboBox *columnCmbx() const { return m_columnCmbx; }

public slots:
    void syncCmbxParamFromObj();
    void updateColumnCmbx();
    void onPresetChanged();
    void onOptionFromDbChckBxChanged();
    void onOptionsEditChanged();
    void onDBTableCmbxChanged();
    void onDBColumnCmbxChanged();

private:
    void setFromDbState(bool fromDb);
    void pushBinding();

    QLineEdit *m_presetEdit = nullptr;
    QCheckBox *m_fromDbChckBx = nullptr;
    QLineEdit *m_optionsEdit = nullptr;
    QComboBox *m_tableCmbx = nullptr;
    QComboBox *m_columnCmbx = nullptr;
};

#endif // COMBOXSECTION_H
