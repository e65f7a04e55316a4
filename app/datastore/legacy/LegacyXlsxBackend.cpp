#include "LegacyXlsxBackend.h"

#include "XlsxReader.h"

LegacyXlsxBackend::LegacyXlsxBackend(const QString &path)
    : m_reader(std::make_unique<XlsxReader>(path)), m_sheets(m_reader->sheetNames())
{}

LegacyXlsxBackend::~LegacyXlsxBackend() = default;

QList<LegacySource::TableInfo> LegacyXlsxBackend::tables()
{
    QList<LegacySource::TableInfo> result;
    for (const QString &sheet : qAsConst(m_sheets)) {
        result.append({sheet + QLatin1Char('$'), QStringLiteral("TABLE")});
    }
    return result;
}

QList<LegacySource::ColumnInfo> LegacyXlsxBackend::columns(const QString &table)
{
    QList<LegacySource::ColumnInfo> result;
    for (const QString &name : sheetInfo(sheetIndex(table)).names) {
        result.append({name, QVariant::String});
    }
    return result;
}

int LegacyXlsxBackend::rowCount(const QString &table)
{
    const int sheet = sheetIndex(table);
    sheetInfo(sheet);
    SheetInfo &info = m_info[sheet];
    if (info.headerRow >= 0 && info.lastRow < 0) {
        scanSheet(sheet, info);
    }
    return info.headerRow < 0 ? 0 : info.lastRow - info.headerRow;
}

void LegacyXlsxBackend::readRows(const QString &table, const QVector<int> &columns,
                                 const LegacySource::RowHandler &handler)
{
    const int sheet = sheetIndex(table);
    const SheetInfo info = sheetInfo(sheet);
    if (info.headerRow < 0) {
        return;
    }
    // One list serves every row: it is only reallocated when a handler keeps a copy.
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        values.append(QString());
    }
    int previous = info.headerRow;
    bool stopped = false;
    m_reader->readSheet(sheet, [&](int row, const QVector<QString> &cells) {
        if (row <= info.headerRow) {
            return true;
        }
        // Blank rows inside the data are rows of empty values.
        for (; previous + 1 < row; ++previous) {
            for (int i = 0; i < columns.size(); ++i) {
                values[i] = QString();
            }
            if (!handler(values)) {
                stopped = true;
                return false;
            }
        }
        previous = row;
        for (int i = 0; i < columns.size(); ++i) {
            values[i] = cells.value(info.sheetColumns.at(columns.at(i)));
        }
        stopped = !handler(values);
        return !stopped;
    });
    if (!stopped) {
        m_info[sheet].lastRow = previous;
    }
}

int LegacyXlsxBackend::sheetIndex(const QString &table) const
{
    return m_sheets.indexOf(table.left(table.size() - 1));
}

// The columns are the header row's own cells, whatever span the sheet records for
// itself: from its first to its last non-empty cell, a blank one inside named by its
// position, as long as that span is no wider than the old readers' 255 columns; the
// non-empty cells alone of a header whose cells lie further apart.
const LegacyXlsxBackend::SheetInfo &LegacyXlsxBackend::sheetInfo(int sheet)
{
    auto found = m_info.find(sheet);
    if (found != m_info.end()) {
        return *found;
    }
    SheetInfo info;
    QVector<QString> header;
    m_reader->readSheet(sheet, [&](int row, const QVector<QString> &cells) {
        info.headerRow = row;
        header = cells;
        return false;
    });
    QVector<int> named;
    for (int column = 0; column < header.size(); ++column) {
        if (!header.at(column).isEmpty()) {
            named.append(column);
        }
    }
    if (!named.isEmpty() && named.last() - named.first() < maxSpannedColumns) {
        for (int column = named.first(); column <= named.last(); ++column) {
            const QString &name = header.at(column);
            info.sheetColumns.append(column);
            info.names.append(name.isEmpty() ? QStringLiteral("F%1").arg(column - named.first() + 1)
                                             : name);
        }
    } else {
        for (const int column : qAsConst(named)) {
            info.sheetColumns.append(column);
            info.names.append(header.at(column));
        }
    }
    return *m_info.insert(sheet, info);
}

// Reads the whole sheet for its last non-empty row.
void LegacyXlsxBackend::scanSheet(int sheet, SheetInfo &info)
{
    m_reader->readSheet(sheet, [&](int row, const QVector<QString> &) {
        info.lastRow = row;
        return true;
    });
}
