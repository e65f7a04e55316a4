#ifndef FOLDERORDER_H
#define FOLDERORDER_H

#include <QString>
#include <QStringList>

// One row of table FolderOrder: a folder of templates and the position of its
// tab (0 for the first). Templates name their folder by the same text.
class FolderOrder
{
public:
    FolderOrder() = default;

    // The columns of the older program's folder table, in reading order.
    static QStringList oldColumnNames();

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    int orderOfFolder() const { return m_orderOfFolder; }
    void setOrderOfFolder(int value) { m_orderOfFolder = value; }
    QString folderName() const { return m_folderName; }
    void setFolderName(const QString &value) { m_folderName = value; }

private:
    int m_id = -1;
    int m_orderOfFolder = -1;
    QString m_folderName;
};

#endif // FOLDERORDER_H
