/*
 * Holds the fixed schema text of the control table and two lookups for reading controls from the
 * older version: the old column names in reading order, and the old control-type names mapped to
 * ObjType numbers.
 */
#include "TicketsDetail.h"

// SQLite keeps this text exactly as given in sqlite_master, so any change, spacing included, shows
// in every file created after it. The column order here is also the order that the fields of
// TicketsDetail follow.
QString TicketsDetail::createTableStatement()
{
    // Two blanks stand before the type of relevanceGroup in stored files.
    return QStringLiteral(
        "CREATE TABLE TicketsDetail( id INTEGER PRIMARY KEY AUTOINCREMENT,ticketName "
        "VARCHAR(30),widgetName VARCHAR(20),widgetType VARCHAR(20),displayMarginLeft "
        "DECIMAL(10,2),displayMarginTop DECIMAL(10,2),displayWidth DECIMAL(10,2),displayHeight "
        "DECIMAL(10,2),displayFont VARCHAR(30),displayFontColor INTEGER,displayBorderColor "
        "INTEGER,displayBackgroundColor INTEGER,displayForceColor INTEGER,isDisplayBorder "
        "BOOLEAN,displayBackgroundStyle INTEGER,defaultValue VARCHAR(30),isLocked "
        "BOOLEAN,isOnlyRead BOOLEAN,isVisible BOOLEAN,isUsed BOOLEAN,isRequired BOOLEAN,reserve1 "
        "VARCHAR(30),reserve2 VARCHAR(30),reserve3 VARCHAR(30),reserve4 VARCHAR(30),reserve5 "
        "VARCHAR(30),reserve6 VARCHAR(30),reserve7 VARCHAR(30),reserve8 VARCHAR(30),reserve9 "
        "VARCHAR(30),reserve10 VARCHAR(30),reserve11 VARCHAR(30),reserve12 VARCHAR(30),reserve13 "
        "VARCHAR(30),reserve14 VARCHAR(30),reserve15 VARCHAR(30),reserve16 VARCHAR(30),reserve17 "
        "VARCHAR(30),reserve18 VARCHAR(30),reserve19 VARCHAR(30),reserve20 VARCHAR(30),picture "
        "BLOB,memo VARCHAR(30),isPrint BOOLEAN,textControl INTEGER,printFont "
        "VARCHAR(30),printFontColor INTEGER,printWordSpacing DECIMAL(10,2),printFontOrientation "
        "INTEGER,printWidth DECIMAL(10,2),printHeight DECIMAL(10,2),printMarginTop "
        "DECIMAL(10,2),printMarginLeft DECIMAL(10,2),relevanceTable VARCHAR(30),relevanceColumn "
        "VARCHAR(30),isDefaultGroup BOOLEAN,relevanceGroup  VARCHAR(30),tab INTEGER,zOrder "
        "INTEGER,isEnterToNext BOOLEAN,isResetOnNewTicket BOOLEAN,code VARCHAR(30),isShow "
        "BOOLEAN,columnWidth DECIMAL(10,2),sort INTEGER,isClassify BOOLEAN)");
}

QStringList TicketsDetail::oldColumnNames()
{
    // These 21 names pair by position with id through isRequired, the old key first.
    QStringList names = {
        QStringLiteral("模板明细ID"), QStringLiteral("票据模板名称"), QStringLiteral("控件名称"),
        QStringLiteral("M控件类型"),  QStringLiteral("M左边距"),      QStringLiteral("M顶边距"),
        QStringLiteral("M宽度"),      QStringLiteral("M高度"),        QStringLiteral("M字体"),
        QStringLiteral("M字体颜色"),  QStringLiteral("M边框颜色"),    QStringLiteral("M背景颜色"),
        QStringLiteral("M焦点颜色"),  QStringLiteral("M显示边框"),    QStringLiteral("M背景样式"),
        QStringLiteral("M预置数据"),  QStringLiteral("M加锁"),        QStringLiteral("M只读"),
        QStringLiteral("M可见"),      QStringLiteral("M启用"),        QStringLiteral("M必填")};
    // MT1 to MT20 pair with reserve1 to reserve20.
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("MT%1").arg(i);
    // These 24 pair with picture through sort, which brings the total to 65; isClassify, the last
    // column, has no old name.
    names << QStringLiteral("MImage") << QStringLiteral("Mmemo") << QStringLiteral("p是否打印")
          << QStringLiteral("p文本控制") << QStringLiteral("p字体") << QStringLiteral("P字体颜色")
          << QStringLiteral("p字符间隔") << QStringLiteral("p文字方向") << QStringLiteral("p宽度")
          << QStringLiteral("p高度") << QStringLiteral("p顶边距") << QStringLiteral("p左边距")
          << QStringLiteral("关联表名") << QStringLiteral("关联列名") << QStringLiteral("默认分组")
          << QStringLiteral("分组") << QStringLiteral("TAB") << QStringLiteral("ZOrder")
          << QStringLiteral("回车转下一控件") << QStringLiteral("新开票重置")
          << QStringLiteral("运行代码") << QStringLiteral("显示") << QStringLiteral("列宽")
          << QStringLiteral("排序");
    return names;
}

int TicketsDetail::objTypeOfOldName(const QString &oldName)
{
    // Built once, on the first call; a name's position plus one is its type number.
    static const QStringList names = {
        QStringLiteral("直线"),     QStringLiteral("矩形"),   QStringLiteral("编辑框"),
        QStringLiteral("金额明细"), QStringLiteral("间隔框"), QStringLiteral("检查框"),
        QStringLiteral("标签"),     QStringLiteral("下拉框"), QStringLiteral("日期"),
        QStringLiteral("图片"),     QStringLiteral("二维码"), QStringLiteral("表格")};
    const int index = names.indexOf(oldName);
    // The first name gives 1 and the twelfth gives 12. A name not in the list gives 11, and so
    // does the eleventh name; matching is on the whole string, so a stray blank makes a name
    // unknown.
    return index < 0 ? 11 : index + 1;
}
