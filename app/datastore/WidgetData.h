#ifndef WIDGETDATA_H
#define WIDGETDATA_H

#include "TicketsDetail.h"

#include <QList>
#include <QVariant>

// One control object of a filled-in ticket: its row and its content value.
struct WidgetDataItem
{
    WidgetDataItem() = default;
    WidgetDataItem(const TicketsDetail &detail, const QVariant &value)
        : detail(detail), value(value)
    {}

    TicketsDetail detail;
    QVariant value;
};

// The values of one filled-in ticket, one item per control object.
typedef QList<WidgetDataItem> WIDGET_DATA;

#endif // WIDGETDATA_H
