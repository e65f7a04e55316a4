#include "UIKitFontFamilyComboBox.h"

#include <QCompleter>
#include <QFontDatabase>

UIKitFontFamilyComboBox::UIKitFontFamilyComboBox(QWidget *parent)
    : UIKitComboBox(UIKitComboBox::Editable, parent)
{
    initFontFamilies();
}

// May run again to refresh the list; the completer of the previous run (or
// the editable box's default one) is replaced. The completer belongs to the
// box, so it goes with it.
void UIKitFontFamilyComboBox::initFontFamilies()
{
    clear();
    const QStringList families = QFontDatabase().families();
    addItems(families);
    auto *completer = new QCompleter(families, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    delete this->completer();
    setCompleter(completer);
    setInsertPolicy(QComboBox::NoInsert);
}
