/*
 * Builds the data-table name from the DAO's id for an information name.
 */
#include "InfoSummaryFacade.h"

#include "DataStoreHelpers.h"

QString InfoSummaryFacade::dataTableName(const QString &infoName)
{
    return tableNameOf(0, m_dao.dataTableId(infoName));
}
