/*
 * Helpers that write a value into an editor only when the editor shows something else. It also
 * lists the client-information tables and their columns through an InfoTableService created for
 * each call.
 */
#include "EditorFilling.h"

#include "DAOFactory.h"
#include "InfoTableService.h"
#include "WidgetFactories.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtMath>
#include <memory>

namespace EditorFilling {

void setText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void setValue(QSpinBox *spin, int value)
{
    if (spin->value() != value)
        spin->setValue(value);
}

void setValue(QDoubleSpinBox *spin, double value)
{
    // The box keeps its own decimals: compare with what it would show.
    const double factor = qPow(10.0, spin->decimals());
    // Values are compared at the box's precision. With 2 decimals the factor is 100, so a box
    // showing 5.00 and a value of 5.001 both round to 500, and the box is left untouched.
    if (qRound64(spin->value() * factor) != qRound64(value * factor))
        spin->setValue(value);
}

void setIndex(QComboBox *combo, int index)
{
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(index);
}

void setChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() != checked)
        box->setChecked(checked);
}

QStringList infoTableNames()
{
    // The service is created for this call and released when unique_ptr goes out of scope on
    // return.
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    return service->infoTableNames();
}

QStringList userColumns(const QString &table)
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    QStringList columns = service->columnNames(table);
    // The first column, the table's id, is dropped. An empty column list is returned as it is.
    if (!columns.isEmpty())
        columns.removeFirst();
    return columns;
}

void fillNames(QComboBox *combo, const QStringList &names)
{
    // The combo is cleared first, so the names replace the old entries rather than being appended.
    combo->clear();
    combo->addItems(names);
    fixListWidthToItems(combo);
}

} // namespace EditorFilling
