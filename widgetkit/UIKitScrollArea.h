#ifndef UIKITSCROLLAREA_H
#define UIKITSCROLLAREA_H

#include "WidgetryGlobal.h"

#include <QScrollArea>

// A scroll area with a border and background, the kit's thin vertical scroll
// bar and no horizontal one. Only its width is set in rem: the "rem" height
// operations take device pixels, as callers have always passed them.
class WIDGETRY_EXPORT UIKitScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    UIKitScrollArea(const QString &borderWidth, const QString &borderColor, const QString &bgColor,
                    QWidget *parent = nullptr);

    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSz(double w, double h);
};

#endif // UIKITSCROLLAREA_H
