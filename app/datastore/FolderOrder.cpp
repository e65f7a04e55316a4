/*
 * Lists the older folder table's three column names in reading order.
 */
#include "FolderOrder.h"

QStringList FolderOrder::oldColumnNames()
{
    return {QStringLiteral("ID"), QStringLiteral("排序"), QStringLiteral("票据种类")};
}
