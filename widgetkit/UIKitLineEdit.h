#ifndef UIKITLINEEDIT_H
#define UIKITLINEEDIT_H

#include "WidgetryGlobal.h"

#include <QLineEdit>

// A line edit with the kit's field look and a content type: free text, whole
// number, number with one or two decimals (re-formatted when editing ends,
// silently) or a hex colour code of at most six digits. setContent formats a
// value by type and emits textChanged as usual.
class WIDGETRY_EXPORT UIKitLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Type
    {
        Text = 0,
        Integer = 1,
        OneDecimal = 2,
        TwoDecimals = 3,
        HexColor = 4
    };

    UIKitLineEdit(const QString &placeholder, Qt::Alignment alignment, UIKitLineEdit::Type type,
                  QWidget *parent = nullptr);
    UIKitLineEdit(const QString &placeholder, UIKitLineEdit::Type type, Qt::Alignment alignment,
                  QWidget *parent = nullptr);

    void initValidator();
    void updateStyleSheet();
    void setContent(const QString &content);
    void setContent(int content);
    void setContent(double content);
    void setIntRange(int bottom, int top);
    void setFontRemSz(double x);
    void setFontPxSz(int px);
    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSize(double w, double h);
    void setRemSize(const QSizeF &s);

private:
    int decimals() const;
    void reformat();

    Type type;
    QString fontPxSz;
};

#endif // UIKITLINEEDIT_H
