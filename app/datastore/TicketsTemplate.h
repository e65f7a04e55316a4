/*
 * Declares the value type for one template row: getters and setters over twenty fields, one for
 * each column of createTableStatement, in the same order. The object holds no database link and
 * runs no checks; defaults set at declaration apply until a caller fills a field.
 */
#ifndef TICKETSTEMPLATE_H
#define TICKETSTEMPLATE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// One ticket template: one row of table TicketsTemplate, one field per column
// in column order. Sizes and offsets are millimetres.
class TicketsTemplate
{
public:
    TicketsTemplate() = default;

    // The column names of the older program's template table, in field order.
    static QStringList oldColumnNames();
    // The exact CREATE TABLE text of TicketsTemplate; stored files carry it.
    static QString createTableStatement();

    // No accessor checks or converts a value, so range rules rest with the code that fills the
    // object.
    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString folderName() const { return m_folderName; }
    void setFolderName(const QString &value) { m_folderName = value; }
    QString ticketName() const { return m_ticketName; }
    void setTicketName(const QString &value) { m_ticketName = value; }
    // Raw bytes for a BLOB column; empty by default.
    QByteArray backgroundPicture() const { return m_backgroundPicture; }
    void setBackgroundPicture(const QByteArray &value) { m_backgroundPicture = value; }
    bool isPrintBackground() const { return m_isPrintBackground; }
    void setIsPrintBackground(bool value) { m_isPrintBackground = value; }
    QByteArray iconPicture() const { return m_iconPicture; }
    void setIconPicture(const QByteArray &value) { m_iconPicture = value; }
    bool isBlankBackground() const { return m_isBlankBackground; }
    void setIsBlankBackground(bool value) { m_isBlankBackground = value; }
    // Unsigned in the object, while the column is a plain INTEGER; SQLite integers hold up to 64
    // bits, so any quint32 fits.
    quint32 backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(quint32 value) { m_backgroundColor = value; }
    double ticketWidth() const { return m_ticketWidth; }
    void setTicketWidth(const double &value) { m_ticketWidth = value; }
    double ticketHeight() const { return m_ticketHeight; }
    void setTicketHeight(const double &value) { m_ticketHeight = value; }
    double moveLeft() const { return m_moveLeft; }
    void setMoveLeft(const double &value) { m_moveLeft = value; }
    double moveDown() const { return m_moveDown; }
    void setMoveDown(const double &value) { m_moveDown = value; }
    bool isLandscape() const { return m_isLandscape; }
    void setIsLandscape(bool value) { m_isLandscape = value; }
    QString printScheme() const { return m_printScheme; }
    void setPrintScheme(const QString &value) { m_printScheme = value; }
    QString paperSize() const { return m_paperSize; }
    void setPaperSize(const QString &value) { m_paperSize = value; }
    int feedPosition() const { return m_feedPosition; }
    void setFeedPosition(int value) { m_feedPosition = value; }
    QString ticketFormula() const { return m_ticketFormula; }
    void setTicketFormula(const QString &value) { m_ticketFormula = value; }
    int frozenColumn() const { return m_frozenColumn; }
    void setFrozenColumn(int value) { m_frozenColumn = value; }
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int value) { m_rowHeight = value; }
    QString ticketVersion() const { return m_ticketVersion; }
    void setTicketVersion(const QString &value) { m_ticketVersion = value; }

private:
    // SQLite row ids from AUTOINCREMENT start at 1, so the default -1 never equals a stored
    // template's id.
    int m_id = -1;
    QString m_folderName;
    QString m_ticketName;
    QByteArray m_backgroundPicture;
    bool m_isPrintBackground = false;
    QByteArray m_iconPicture;
    bool m_isBlankBackground = false;
    quint32 m_backgroundColor = 0xFFFFFF;
    // Width and height start at -1 until set.
    double m_ticketWidth = -1.0;
    double m_ticketHeight = -1.0;
    double m_moveLeft = 0.0;
    double m_moveDown = 0.0;
    // A new template is landscape unless set otherwise.
    bool m_isLandscape = true;
    QString m_printScheme;
    QString m_paperSize;
    // Feed position, frozen column and row height all start at -1.
    int m_feedPosition = -1;
    QString m_ticketFormula;
    int m_frozenColumn = -1;
    int m_rowHeight = -1;
    QString m_ticketVersion;
};

#endif // TICKETSTEMPLATE_H
