#ifndef INFOSUMMARYFACADE_H
#define INFOSUMMARYFACADE_H

#include "InfoSummaryDAO.h"

// Tells a table's page which data table shows an information table.
class InfoSummaryFacade
{
public:
    InfoSummaryFacade() = default;

    // "Info_" followed by the id of the table's own row; "Info_" alone when
    // there is no such table.
    QString dataTableName(const QString &infoName);

private:
    InfoSummaryDAO m_dao;
};

#endif // INFOSUMMARYFACADE_H
