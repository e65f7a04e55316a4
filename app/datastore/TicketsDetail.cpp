#include "TicketsDetail.h"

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
