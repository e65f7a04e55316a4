#ifndef TICKETSDETAILCOLUMNS_H
#define TICKETSDETAILCOLUMNS_H

#include "TicketsDetail.h"

#include <QVariant>
#include <vector>

// One of the 65 data columns of TicketsDetail (all but id), with the record
// field it reads from and writes to, each in the field's own type.
struct TicketsDetailColumn
{
    const char *name;
    QVariant (*value)(const TicketsDetail &);
    void (*setValue)(TicketsDetail &, const QVariant &);
};

// The data columns in table order.
const std::vector<TicketsDetailColumn> &ticketsDetailColumns();

#endif // TICKETSDETAILCOLUMNS_H
