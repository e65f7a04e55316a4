#ifndef SPINBOXSTYLE_H
#define SPINBOXSTYLE_H

#include <QString>

// The style fields the two spin boxes share and the sheet built from them;
// only the type selector differs between the two classes. Internal to the kit.
struct SpinboxStyle
{
    QString fontPxSz;
    QString textColor = "#404040";
    QString disabledTextColor = "#e0e0e0";
    QString bgColor = "#ffffff";
    QString selectionBgColor = "#13b585";
    QString buttonBgColor = "#c2c2c2";
    QString buttonHoverBgColor = "#13b585";
    QString buttonPressBgColor = "#138765";
    QString borderColor = "#d3d3d3";
    QString hoverBorderColor = "#108ee9";
    QString pressBorderColor = "#108ee9";
    QString borderWidth = "1";
    QString hoverBorderWidth = "1";
    QString pressBorderWidth = "2";

    QString sheet(const QString &className) const;
};

#endif // SPINBOXSTYLE_H
