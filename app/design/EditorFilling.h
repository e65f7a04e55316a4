#ifndef EDITORFILLING_H
#define EDITORFILLING_H

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// Filling an editor from an object only where it shows another value: a refill
// that runs while the user types (after each command, or when the object's
// geometry follows a command) must neither move the cursor nor reformat what is
// being typed ("5" into "5.00").
namespace EditorFilling {
void setText(QLineEdit *edit, const QString &text);
void setValue(QSpinBox *spin, int value);
void setValue(QDoubleSpinBox *spin, double value);
void setIndex(QComboBox *combo, int index);
void setChecked(QCheckBox *box, bool checked);

// The names of the client-information tables in tab order, and the user
// columns of one of them (without the table's own "id" row).
QStringList infoTableNames();
QStringList userColumns(const QString &table);
// Clears the combo box, puts the names in and fits its list to its size hint.
void fillNames(QComboBox *combo, const QStringList &names);
} // namespace EditorFilling

#endif // EDITORFILLING_H
