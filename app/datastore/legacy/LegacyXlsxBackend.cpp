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
        scanSheet(sheet, info, false);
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
            values[i] = cells.value(info.firstColumn + columns.at(i));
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

// The header row and the column span come from the start of the sheet and the span the
// sheet records; only a sheet that records none is read to its end for them.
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
    if (info.headerRow >= 0) {
        int first = 0;
        while (header.at(first).isEmpty()) {
            ++first;
        }
        int last = header.size() - 1;
        while (header.at(last).isEmpty()) {
            --last;
        }
        const QPair<int, int> recorded = m_reader->recordedColumns(sheet);
        if (recorded.first < 0) {
            scanSheet(sheet, info, true);
        }
        first = qMin(first, recorded.first < 0 ? info.firstColumn : recorded.first);
        last = qMax(last, recorded.second < 0 ? int(info.names.size()) - 1 : recorded.second);
        info.firstColumn = first;
        info.names.clear();
        for (int column = first; column <= last; ++column) {
            const QString name = header.value(column);
            info.names.append(name.isEmpty() ? QStringLiteral("F%1").arg(column - first + 1)
                                             : name);
        }
    }
    return *m_info.insert(sheet, info);
}

// Reads the whole sheet for its last non-empty row and, when asked, its column span
// (left in firstColumn and as the size of names).
void LegacyXlsxBackend::scanSheet(int sheet, SheetInfo &info, bool needSpan)
{
    int first = XlsxReader::maxColumns;
    int last = -1;
    m_reader->readSheet(sheet, [&](int row, const QVector<QString> &cells) {
        info.lastRow = row;
        if (needSpan) {
            for (int column = 0; column < cells.size(); ++column) {
                if (!cells.at(column).isEmpty()) {
                    first = qMin(first, column);
                    last = qMax(last, column);
                }
            }
        }
        return true;
    });
    if (needSpan && last >= 0) {
        info.firstColumn = first;
        info.names = QStringList();
        for (int column = 0; column <= last; ++column) {
            info.names.append(QString());
        }
    }
}
