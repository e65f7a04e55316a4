/*
 * Supplies the two static texts of TicketsTemplate: the old program's column names in field order
 * and the CREATE TABLE text.
 */
#include "TicketsTemplate.h"

QStringList TicketsTemplate::oldColumnNames()
{
    // Twenty names, one for each column of TicketsTemplate from id to ticketVersion, so position i
    // matches column i of the new table.
    return {
        QStringLiteral("票据模板ID"), QStringLiteral("票据种类"),   QStringLiteral("票据模板名称"),
        QStringLiteral("背景图片"),   QStringLiteral("打印背景"),   QStringLiteral("模板图标"),
        QStringLiteral("空白背景"),   QStringLiteral("背景颜色"),   QStringLiteral("页宽"),
        QStringLiteral("页高"),       QStringLiteral("右移"),       QStringLiteral("下移"),
        QStringLiteral("侧向"),       QStringLiteral("打印机名称"), QStringLiteral("纸张大小"),
        QStringLiteral("进纸位置"),   QStringLiteral("模板公式"),   QStringLiteral("冻结列"),
        QStringLiteral("行高"),       QStringLiteral("模板版本")};
}

QString TicketsTemplate::createTableStatement()
{
    // SQLite does not enforce the VARCHAR and DECIMAL sizes here; with AUTOINCREMENT it never
    // reuses the id of a deleted row.
    return QStringLiteral(
        "CREATE TABLE TicketsTemplate( id INTEGER PRIMARY KEY AUTOINCREMENT,folderName "
        "VARCHAR(20),ticketName VARCHAR(30),backgroundPicture BLOB,isPrintBackground "
        "BOOLEAN,iconPicture BLOB,isBlankBackground BOOLEAN,backgroundColor INTEGER,ticketWidth "
        "DECIMAL(10,2),ticketHeight DECIMAL(10,2),moveLeft DECIMAL(10,2),moveDown "
        "DECIMAL(10,2),isLandscape BOOLEAN,printScheme VARCHAR(20),paperSize "
        "VARCHAR(30),feedPosition INTEGER,ticketFormula VARCHAR(50),frozenColumn "
        "INTEGER,rowHeight INTEGER,ticketVersion VARCHAR(10))");
}
