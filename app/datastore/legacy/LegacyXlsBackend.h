#pragma once

#include "LegacyBackend.h"

#include <QHash>

// .xls workbooks (BIFF) through freexl, with the same rules as the .xlsx backend: sheets
// as "Name$", the first non-empty row as the column names, every value as text.
class LegacyXlsBackend : public LegacyBackend
{
public:
    explicit LegacyXlsBackend(const QString &path);
    ~LegacyXlsBackend() override;

    QList<LegacySource::TableInfo> tables() override;
    QList<LegacySource::ColumnInfo> columns(const QString &table) override;
    int rowCount(const QString &table) override;
    void readRows(const QString &table, const QVector<int> &columns,
                  const LegacySource::RowHandler &handler) override;

private:
    struct SheetInfo
    {
        int headerRow = -1;
        int lastRow = -1;
        int firstColumn = 0;
        QStringList names;
    };

    int selectSheet(const QString &table);
    const SheetInfo &sheetInfo(int sheet);
    QString cellText(unsigned row, unsigned short column) const;

    const void *m_handle = nullptr;
    QStringList m_sheets;
    QHash<int, SheetInfo> m_info;
};
