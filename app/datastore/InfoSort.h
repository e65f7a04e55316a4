#ifndef INFOSORT_H
#define INFOSORT_H

#include <QString>

// One row of table InfoSort. The rows belong to the information table named
// by infoName; they are only stored, copied with their table and deleted
// with it.
class InfoSort
{
public:
    InfoSort() = default;

    // The exact CREATE TABLE text of InfoSort; stored databases carry it.
    static QString createTableStatement()
    {
        return QStringLiteral("CREATE TABLE InfoSort( id INTEGER PRIMARY KEY "
                              "AUTOINCREMENT,infoName VARCHAR(20),columnID INTEGER,sortStatement "
                              "VARCHAR(20))");
    }

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString infoName() const { return m_infoName; }
    void setInfoName(const QString &value) { m_infoName = value; }
    int columnID() const { return m_columnID; }
    void setColumnID(int value) { m_columnID = value; }
    QString sortStatement() const { return m_sortStatement; }
    void setSortStatement(const QString &value) { m_sortStatement = value; }

private:
    int m_id = -1;
    QString m_infoName;
    int m_columnID = -1;
    QString m_sortStatement;
};

#endif // INFOSORT_H
