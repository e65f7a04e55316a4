#ifndef UIKITFONTFAMILYCOMBOBOX_H
#define UIKITFONTFAMILYCOMBOBOX_H

#include "UIKitComboBox.h"

// An editable combo box of the installed font families that completes typed
// text against them regardless of case and never adds typed text as an item.
class WIDGETRY_EXPORT UIKitFontFamilyComboBox : public UIKitComboBox
{
    Q_OBJECT

public:
    explicit UIKitFontFamilyComboBox(QWidget *parent = nullptr);

    void initFontFamilies();
};

#endif // UIKITFONTFAMILYCOMBOBOX_H
