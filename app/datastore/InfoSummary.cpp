/*
 * Supplies InfoSummary's two fixed texts: the older program's column names and the CREATE TABLE
 * statement of InfoSummary.
 */
#include "InfoSummary.h"

QStringList InfoSummary::oldColumnNames()
{
    // Ten names, matching one to one and in order the ten columns of createTableStatement, from id
    // to isClassify.
    return {QStringLiteral("ID"),   QStringLiteral("表名"),   QStringLiteral("列名"),
            QStringLiteral("显示"), QStringLiteral("无重复"), QStringLiteral("列宽"),
            QStringLiteral("排序"), QStringLiteral("保护"),   QStringLiteral("表排序"),
            QStringLiteral("分类")};
}

QString InfoSummary::createTableStatement()
{
    return QStringLiteral(
        "CREATE TABLE InfoSummary( id INTEGER PRIMARY KEY AUTOINCREMENT,infoName "
        "VARCHAR(20),columnName VARCHAR(20),isShow BOOLEAN,isReiterated BOOLEAN,columnWidth "
        "DECIMAL(10,2),columnSort INTEGER,isProtected BOOLEAN,tableSort INTEGER,isClassify "
        "BOOLEAN)");
}
