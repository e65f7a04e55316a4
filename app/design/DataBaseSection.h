#ifndef DATABASESECTION_H
#define DATABASESECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;

// The section that binds an object to a column of a client-information table.
// The binding lives on the object; the section reads it each time it fills.
class DataBaseSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit DataBaseSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    // Re-reads the table names and the first table's columns.
    void refreshTableList();
    void setTableAndColumnLists(const QStringList &tables, const QStringList &columns);
    // The columns of the table "Table" shows; callers block the signals.
    void updateColumnCmbx();

    QCheckBox *bindChckBx() const { return m_bindChckBx; }
    QComboBox *tableCmbx() const { return m_tableCmbx; }
    QComboBox *columnCmbx() const { return m_columnCmbx; }

public slots:
    void syncDBparamFromObj();
    void syncObjDBparam();
    void onToggledBindCheckBx(bool checked);
    void onTableCmbxChanged();
    void onColumnCmbxChanged();

private:
    void setCombosEnabled(bool enabled);

    QCheckBox *m_bindChckBx = nullptr;
    QComboBox *m_tableCmbx = nullptr;
    QComboBox *m_columnCmbx = nullptr;
};

#endif // DATABASESECTION_H
