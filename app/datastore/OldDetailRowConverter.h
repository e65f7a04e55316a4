#ifndef OLDDETAILROWCONVERTER_H
#define OLDDETAILROWCONVERTER_H

#include "TicketsDetail.h"

#include <QVariant>

// Turns a row of the older version's control table into a TicketsDetail:
// values are matched by the old column's name, then the fields whose coding
// differs between the versions are converted.
class OldDetailRowConverter
{
public:
    // The record with the one field of the old column set; other names change
    // nothing.
    static TicketsDetail applyOldColumn(const QString &oldName, const QVariant &value,
                                        TicketsDetail record);
    // Cleans the control name and converts formats, unit places, sizes and
    // separators by kind; "<无>" bindings become no binding.
    static void convertOldRow(TicketsDetail &record);

private:
    static void convertTextFormat(TicketsDetail &record);
    static void convertFinancialEdit(TicketsDetail &record);
    static void convertSeperateEdit(TicketsDetail &record);
    static void convertRelevance(TicketsDetail &record);
};

#endif // OLDDETAILROWCONVERTER_H
