#pragma once

#include "LegacyBackend.h"

#include <QHash>
#include <memory>

class XlsxReader;

// .xlsx workbooks: every worksheet is a table "Name$"; the first non-empty row gives the
// column names (blank ones between them become "F1", "F2", ... by position) and the rows
// below it, up to the last non-empty one, are the data; every value is text.
class LegacyXlsxBackend : public LegacyBackend
{
public:
    explicit LegacyXlsxBackend(const QString &path);
    ~LegacyXlsxBackend() override;

    QList<LegacySource::TableInfo> tables() override;
    QList<LegacySource::ColumnInfo> columns(const QString &table) override;
    int rowCount(const QString &table) override;
    void readRows(const QString &table, const QVector<int> &columns,
                  const LegacySource::RowHandler &handler) override;

private:
    struct SheetInfo
    {
        int headerRow = -1;        // -1: the sheet is empty
        QVector<int> sheetColumns; // the sheet column of each table column
        QStringList names;
        int lastRow = -1; // -1: not counted yet
    };

    int sheetIndex(const QString &table) const;
    const SheetInfo &sheetInfo(int sheet);
    void scanSheet(int sheet, SheetInfo &info);

    static constexpr int maxSpannedColumns = 255;

    std::unique_ptr<XlsxReader> m_reader;
    QStringList m_sheets;
    QHash<int, SheetInfo> m_info;
};
