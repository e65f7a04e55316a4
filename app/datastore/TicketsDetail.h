/*
 * Holds one control row as plain fields, each with a getter and a setter; the only logic is in the
 * static helpers defined in TicketsDetail.cpp. The fields follow the column order of
 * createTableStatement, so code that binds or reads a row by position can walk them in this order,
 * and oldColumnNames follows the same order without isClassify. A default-made object holds the
 * initial values given with the fields below, with id -1.
 */
#ifndef TICKETSDETAIL_H
#define TICKETSDETAIL_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// One control object of a template: one row of table TicketsDetail, one field
// per column in column order. widgetName names the control's data column in
// the template's batch and print-record tables.
class TicketsDetail
{
public:
    // Every field either has an initializer or is an empty Qt value, so a default-made object is
    // fully defined.
    TicketsDetail() = default;

    // The exact CREATE TABLE text of TicketsDetail; stored files carry it.
    static QString createTableStatement();
    // The 65 columns read from the older version's control table, in reading
    // order: its key, then one per column of this table but isClassify.
    static QStringList oldColumnNames();
    // The ObjType number of an old control-type name; unknown names are
    // barcodes (11).
    static int objTypeOfOldName(const QString &oldName);

    // setId takes any value unchecked, 0 and negative numbers included.
    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString ticketName() const { return m_ticketName; }
    void setTicketName(const QString &value) { m_ticketName = value; }
    // This text is used as a column name in other tables; SQLite does not enforce the VARCHAR(20)
    // of its column, so nothing here bounds its length.
    QString widgetName() const { return m_widgetName; }
    void setWidgetName(const QString &value) { m_widgetName = value; }
    // objTypeOfOldName returns 1 to 12 for old type names.
    int widgetType() const { return m_widgetType; }
    void setWidgetType(int value) { m_widgetType = value; }
    // The display and print geometry values are doubles kept in DECIMAL(10,2) columns, which
    // SQLite stores with numeric affinity rather than as fixed two-place decimals.
    double displayMarginLeft() const { return m_displayMarginLeft; }
    void setDisplayMarginLeft(const double &value) { m_displayMarginLeft = value; }
    double displayMarginTop() const { return m_displayMarginTop; }
    void setDisplayMarginTop(const double &value) { m_displayMarginTop = value; }
    double displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(const double &value) { m_displayWidth = value; }
    double displayHeight() const { return m_displayHeight; }
    void setDisplayHeight(const double &value) { m_displayHeight = value; }
    // Fonts are kept as one text of comma-separated key=value pairs, in the form of the default
    // below; the setter accepts any text unchecked.
    QString displayFont() const { return m_displayFont; }
    void setDisplayFont(const QString &value) { m_displayFont = value; }
    // Colors are INTEGER columns held here as plain ints; the setters accept any value.
    int displayFontColor() const { return m_displayFontColor; }
    void setDisplayFontColor(int value) { m_displayFontColor = value; }
    int displayBorderColor() const { return m_displayBorderColor; }
    void setDisplayBorderColor(int value) { m_displayBorderColor = value; }
    int displayBackgroundColor() const { return m_displayBackgroundColor; }
    void setDisplayBackgroundColor(int value) { m_displayBackgroundColor = value; }
    int displayForceColor() const { return m_displayForceColor; }
    void setDisplayForceColor(int value) { m_displayForceColor = value; }
    // Flags are BOOLEAN columns, which SQLite stores with numeric affinity.
    bool isDisplayBorder() const { return m_isDisplayBorder; }
    void setIsDisplayBorder(bool value) { m_isDisplayBorder = value; }
    int displayBackgroundStyle() const { return m_displayBackgroundStyle; }
    void setDisplayBackgroundStyle(int value) { m_displayBackgroundStyle = value; }
    QString defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QString &value) { m_defaultValue = value; }
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool value) { m_isLocked = value; }
    bool isOnlyRead() const { return m_isOnlyRead; }
    void setIsOnlyRead(bool value) { m_isOnlyRead = value; }
    bool isVisible() const { return m_isVisible; }
    void setIsVisible(bool value) { m_isVisible = value; }
    bool isUsed() const { return m_isUsed; }
    void setIsUsed(bool value) { m_isUsed = value; }
    bool isRequired() const { return m_isRequired; }
    void setIsRequired(bool value) { m_isRequired = value; }
    // The twenty reserve columns are free text with no fixed use in this class; oldColumnNames
    // reads MT1 to MT20 into them.
    QString reserve1() const { return m_reserve1; }
    void setReserve1(const QString &value) { m_reserve1 = value; }
    QString reserve2() const { return m_reserve2; }
    void setReserve2(const QString &value) { m_reserve2 = value; }
    QString reserve3() const { return m_reserve3; }
    void setReserve3(const QString &value) { m_reserve3 = value; }
    QString reserve4() const { return m_reserve4; }
    void setReserve4(const QString &value) { m_reserve4 = value; }
    QString reserve5() const { return m_reserve5; }
    void setReserve5(const QString &value) { m_reserve5 = value; }
    QString reserve6() const { return m_reserve6; }
    void setReserve6(const QString &value) { m_reserve6 = value; }
    QString reserve7() const { return m_reserve7; }
    void setReserve7(const QString &value) { m_reserve7 = value; }
    QString reserve8() const { return m_reserve8; }
    void setReserve8(const QString &value) { m_reserve8 = value; }
    QString reserve9() const { return m_reserve9; }
    void setReserve9(const QString &value) { m_reserve9 = value; }
    QString reserve10() const { return m_reserve10; }
    void setReserve10(const QString &value) { m_reserve10 = value; }
    QString reserve11() const { return m_reserve11; }
    void setReserve11(const QString &value) { m_reserve11 = value; }
    QString reserve12() const { return m_reserve12; }
    void setReserve12(const QString &value) { m_reserve12 = value; }
    QString reserve13() const { return m_reserve13; }
    void setReserve13(const QString &value) { m_reserve13 = value; }
    QString reserve14() const { return m_reserve14; }
    void setReserve14(const QString &value) { m_reserve14 = value; }
    QString reserve15() const { return m_reserve15; }
    void setReserve15(const QString &value) { m_reserve15 = value; }
    QString reserve16() const { return m_reserve16; }
    void setReserve16(const QString &value) { m_reserve16 = value; }
    QString reserve17() const { return m_reserve17; }
    void setReserve17(const QString &value) { m_reserve17 = value; }
    QString reserve18() const { return m_reserve18; }
    void setReserve18(const QString &value) { m_reserve18 = value; }
    QString reserve19() const { return m_reserve19; }
    void setReserve19(const QString &value) { m_reserve19 = value; }
    QString reserve20() const { return m_reserve20; }
    void setReserve20(const QString &value) { m_reserve20 = value; }
    // This is the only BLOB column; read through a connection limited by
    // TicketFileCheck::limitValueSize, a picture over maxValueBytes fails the read instead of
    // loading.
    QByteArray picture() const { return m_picture; }
    void setPicture(const QByteArray &value) { m_picture = value; }
    QString memo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }
    bool isPrint() const { return m_isPrint; }
    void setIsPrint(bool value) { m_isPrint = value; }
    int textControl() const { return m_textControl; }
    void setTextControl(int value) { m_textControl = value; }
    QString printFont() const { return m_printFont; }
    void setPrintFont(const QString &value) { m_printFont = value; }
    int printFontColor() const { return m_printFontColor; }
    void setPrintFontColor(int value) { m_printFontColor = value; }
    double printWordSpacing() const { return m_printWordSpacing; }
    void setPrintWordSpacing(const double &value) { m_printWordSpacing = value; }
    int printFontOrientation() const { return m_printFontOrientation; }
    void setPrintFontOrientation(int value) { m_printFontOrientation = value; }
    double printWidth() const { return m_printWidth; }
    void setPrintWidth(const double &value) { m_printWidth = value; }
    double printHeight() const { return m_printHeight; }
    void setPrintHeight(const double &value) { m_printHeight = value; }
    double printMarginTop() const { return m_printMarginTop; }
    void setPrintMarginTop(const double &value) { m_printMarginTop = value; }
    double printMarginLeft() const { return m_printMarginLeft; }
    void setPrintMarginLeft(const double &value) { m_printMarginLeft = value; }
    // relevanceTable and relevanceColumn are names kept as text; nothing here checks that such a
    // table or column exists.
    QString relevanceTable() const { return m_relevanceTable; }
    void setRelevanceTable(const QString &value) { m_relevanceTable = value; }
    QString relevanceColumn() const { return m_relevanceColumn; }
    void setRelevanceColumn(const QString &value) { m_relevanceColumn = value; }
    bool isDefaultGroup() const { return m_isDefaultGroup; }
    void setIsDefaultGroup(bool value) { m_isDefaultGroup = value; }
    QString relevanceGroup() const { return m_relevanceGroup; }
    void setRelevanceGroup(const QString &value) { m_relevanceGroup = value; }
    // tab, zOrder and sort are INTEGER columns; this class keeps no uniqueness or range among
    // controls.
    int tab() const { return m_tab; }
    void setTab(int value) { m_tab = value; }
    int zOrder() const { return m_zOrder; }
    void setZOrder(int value) { m_zOrder = value; }
    bool isEnterToNext() const { return m_isEnterToNext; }
    void setIsEnterToNext(bool value) { m_isEnterToNext = value; }
    bool isResetOnNewTicket() const { return m_isResetOnNewTicket; }
    void setIsResetOnNewTicket(bool value) { m_isResetOnNewTicket = value; }
    // Like the other VARCHAR(30) columns, this is free text that SQLite does not cut at 30
    // characters.
    QString code() const { return m_code; }
    void setCode(const QString &value) { m_code = value; }
    bool isShow() const { return m_isShow; }
    void setIsShow(bool value) { m_isShow = value; }
    double columnWidth() const { return m_columnWidth; }
    void setColumnWidth(const double &value) { m_columnWidth = value; }
    int sort() const { return m_sort; }
    void setSort(int value) { m_sort = value; }
    // This is the one column without an entry in oldColumnNames.
    bool isClassify() const { return m_isClassify; }
    void setIsClassify(bool value) { m_isClassify = value; }

private:
    // Stored ids come from AUTOINCREMENT and start at 1, so -1 matches no stored row until setId
    // runs.
    int m_id = -1;
    QString m_ticketName;
    QString m_widgetName;
    // This lies outside 1 to 12, the range objTypeOfOldName returns.
    int m_widgetType = -2;
    double m_displayMarginLeft = 0.0;
    double m_displayMarginTop = 0.0;
    double m_displayWidth = 0.0;
    double m_displayHeight = 0.0;
    // The display and print fonts start from the same text.
    QString m_displayFont = QStringLiteral(
        "Bold=False,Underline=False,Strikethrough=False,Italic=False,Name=宋体,Size=9");
    int m_displayFontColor = 0;
    int m_displayBorderColor = 0xD5A554;
    int m_displayBackgroundColor = 0xFFFFFF;
    int m_displayForceColor = 0xFFFFFF;
    // isDisplayBorder, isVisible, isUsed, isPrint, isDefaultGroup, isResetOnNewTicket and isShow
    // start true; all other flags start false.
    bool m_isDisplayBorder = true;
    int m_displayBackgroundStyle = 0;
    QString m_defaultValue;
    bool m_isLocked = false;
    bool m_isOnlyRead = false;
    bool m_isVisible = true;
    bool m_isUsed = true;
    bool m_isRequired = false;
    QString m_reserve1;
    QString m_reserve2;
    QString m_reserve3;
    QString m_reserve4;
    QString m_reserve5;
    QString m_reserve6;
    QString m_reserve7;
    QString m_reserve8;
    QString m_reserve9;
    QString m_reserve10;
    QString m_reserve11;
    QString m_reserve12;
    QString m_reserve13;
    QString m_reserve14;
    QString m_reserve15;
    QString m_reserve16;
    QString m_reserve17;
    QString m_reserve18;
    QString m_reserve19;
    QString m_reserve20;
    QByteArray m_picture;
    QString m_memo;
    bool m_isPrint = true;
    int m_textControl = 0;
    // This is the same text as m_displayFont, but it is a separate field, so changing one leaves
    // the other as it was.
    QString m_printFont = QStringLiteral(
        "Bold=False,Underline=False,Strikethrough=False,Italic=False,Name=宋体,Size=9");
    int m_printFontColor = 0;
    double m_printWordSpacing = 0.0;
    int m_printFontOrientation = 0;
    // The four print values start at 20.0 each, unlike the display geometry, which starts at 0.0.
    double m_printWidth = 20.0;
    double m_printHeight = 20.0;
    double m_printMarginTop = 20.0;
    double m_printMarginLeft = 20.0;
    QString m_relevanceTable;
    QString m_relevanceColumn;
    bool m_isDefaultGroup = true;
    QString m_relevanceGroup;
    int m_tab = 0;
    int m_zOrder = -1;
    bool m_isEnterToNext = false;
    bool m_isResetOnNewTicket = true;
    QString m_code;
    bool m_isShow = true;
    double m_columnWidth = 100.0;
    int m_sort = 0;
    // This is the last field, as isClassify is the last column of createTableStatement; keeping
    // the two orders equal keeps positional reads aligned.
    bool m_isClassify = false;
};

#endif // TICKETSDETAIL_H
