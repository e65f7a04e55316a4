#ifndef INFOSUMMARY_H
#define INFOSUMMARY_H

#include <QString>
#include <QStringList>

// One row of table InfoSummary, one field per column in column order. An
// information table has one row whose columnName is "id" (the table itself;
// its id numbers the data table "Info_<id>", its tableSort is the tab
// position) and one row per column of its data table.
class InfoSummary
{
public:
    InfoSummary() = default;

    // The column names of the older program's description table, in field order.
    static QStringList oldColumnNames();
    // The exact CREATE TABLE text of InfoSummary; stored databases carry it.
    static QString createTableStatement();

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString infoName() const { return m_infoName; }
    void setInfoName(const QString &value) { m_infoName = value; }
    QString columnName() const { return m_columnName; }
    void setColumnName(const QString &value) { m_columnName = value; }
    bool isShow() const { return m_isShow; }
    void setIsShow(bool value) { m_isShow = value; }
    bool isReiterated() const { return m_isReiterated; }
    void setIsReiterated(bool value) { m_isReiterated = value; }
    double columnWidth() const { return m_columnWidth; }
    void setColumnWidth(const double &value) { m_columnWidth = value; }
    int columnSort() const { return m_columnSort; }
    void setColumnSort(int value) { m_columnSort = value; }
    bool isProtected() const { return m_isProtected; }
    void setIsProtected(bool value) { m_isProtected = value; }
    int tableSort() const { return m_tableSort; }
    void setTableSort(int value) { m_tableSort = value; }
    bool isClassify() const { return m_isClassify; }
    void setIsClassify(bool value) { m_isClassify = value; }

private:
    int m_id = -1;
    QString m_infoName;
    QString m_columnName;
    bool m_isShow = false;
    bool m_isReiterated = false;
    double m_columnWidth = -1.0;
    int m_columnSort = -1;
    bool m_isProtected = true;
    int m_tableSort = -1;
    bool m_isClassify = false;
};

#endif // INFOSUMMARY_H
