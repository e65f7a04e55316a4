#ifndef UIKITCOMBOBOX_H
#define UIKITCOMBOBOX_H

#include "WidgetryGlobal.h"

#include <QComboBox>

// The kit's combo box, styled on three levels: the box, its own list view and
// that list's thin vertical scroll bar. Type 1 is editable, any other not.
class WIDGETRY_EXPORT UIKitComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum Type
    {
        Selectable = 0,
        Editable = 1
    };

    explicit UIKitComboBox(UIKitComboBox::Type type, QWidget *parent = nullptr);

    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSize(double w, double h);
    void setRemSize(const QSizeF &s);
    void setFontRemSz(double x);
    void updateStyleSheet();

private:
    QString boxSheet() const;
    QString listSheet() const;

    QString fontPxSz;
    QString textColor = "#404040";
    QString disabledTextColor = "#e0e0e0";
    QString bgColor = "#ffffff";
    QString selectionBgColor = "#49a9ee";
    QString selectedItemBgColor = "#108ee9";
    QString readOnlyBgColor = "#ffffff";
    QString dropDownBgColor = "#c2c2c2";
    QString dropDownHoverBgColor = "#13b585";
    QString dropDownDisabledBgColor = "#fafafa";
    QString borderColor = "#d3d3d3";
    QString hoverBorderColor = "#108ee9";
    QString disabledBorderColor = "#bfbfbf";
    QString borderWidth = "1";
    QString borderRadius = "0";
};

#endif // UIKITCOMBOBOX_H
