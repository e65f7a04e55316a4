/*
 * Reads legacy .xls workbooks through freexl and presents each worksheet as a table named with a
 * trailing "$", with every cell value as text. The constructor first opens the file in a child
 * process, then opens it for real and records the sheet names in freexl's order, so a name's
 * position is its worksheet number. Each query selects the named sheet on the one shared handle
 * before reading. Each sheet's used range is computed once and cached in m_info, and cell reads
 * apply to whichever sheet was selected last.
 */
#include "LegacyXlsBackend.h"

#include "ChildTrial.h"
#include "LegacyError.h"
#include "XlsxCellFormatter.h"

#include <QCoreApplication>
#include <QFile>
#include <freexl.h>

namespace {

// Any freexl status other than FREEXL_OK becomes a LegacyError naming the failed step and the
// status code.
void check(int result, const char *what)
{
    if (result != FREEXL_OK) {
        throw LegacyError::fault(
            QCoreApplication::translate("LegacyXlsBackend",
                                        "The workbook cannot be read: %1 (error %2).")
                .arg(what)
                .arg(result));
    }
}

// freexl trusts the offsets inside the file, and some damaged workbooks make it crash while
// opening. It parses the whole workbook when it opens it, so a trial open in a child process
// shows whether the real one is safe.
bool opensWithoutCrash(const QByteArray &path)
{
    // The lambda returns true whether or not freexl accepts the file, so an ordinary open error is
    // left to the real open below, which reports it through check.
    return succeedsInChild(
        [&path] {
            const void *handle = nullptr;
            if (freexl_open(path.constData(), &handle) == FREEXL_OK) {
                freexl_close(handle);
            }
            return true;
        },
        30000, qint64(1) << 30);
}

} // namespace

LegacyXlsBackend::LegacyXlsBackend(const QString &path)
{
    if (!opensWithoutCrash(QFile::encodeName(path))) {
        throw LegacyError::fault(QCoreApplication::translate(
            "LegacyXlsBackend", "The workbook is damaged and cannot be read."));
    }
    const int opened = freexl_open(QFile::encodeName(path).constData(), &m_handle);
    if (opened != FREEXL_OK) {
        // A failed open may still have set the handle, so it is closed and cleared here, because a
        // constructor that throws never runs the destructor.
        if (m_handle) {
            freexl_close(m_handle);
        }
        m_handle = nullptr;
        check(opened, "open");
    }
    unsigned int count = 0;
    check(freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count), "sheet count");
    // Sheet i of freexl is stored at index i, which selectSheet relies on when it maps a table
    // name back to a sheet number.
    for (unsigned int i = 0; i < count; ++i) {
        const char *name = nullptr;
        check(freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name),
              "sheet name");
        m_sheets.append(QString::fromUtf8(name));
    }
}

LegacyXlsBackend::~LegacyXlsBackend()
{
    if (m_handle) {
        freexl_close(m_handle);
    }
}

QList<LegacySource::TableInfo> LegacyXlsBackend::tables()
{
    QList<LegacySource::TableInfo> result;
    for (const QString &sheet : qAsConst(m_sheets)) {
        // Each sheet name gains a "$", so sheet Data becomes table Data$, and selectSheet strips
        // that last character again.
        result.append({sheet + QLatin1Char('$'), QStringLiteral("TABLE")});
    }
    return result;
}

QList<LegacySource::ColumnInfo> LegacyXlsBackend::columns(const QString &table)
{
    QList<LegacySource::ColumnInfo> result;
    for (const QString &name : sheetInfo(selectSheet(table)).names) {
        result.append({name, QVariant::String});
    }
    return result;
}

int LegacyXlsBackend::rowCount(const QString &table)
{
    const SheetInfo &info = sheetInfo(selectSheet(table));
    // The header row is excluded: with the header at row 2 and the last filled row at 7, the count
    // is 5, and a sheet with no filled cell gives 0.
    return info.headerRow < 0 ? 0 : info.lastRow - info.headerRow;
}

void LegacyXlsBackend::readRows(const QString &table, const QVector<int> &columns,
                                const LegacySource::RowHandler &handler)
{
    // selectSheet runs first because sheetInfo and cellText read whichever sheet is active on the
    // handle.
    const SheetInfo info = sheetInfo(selectSheet(table));
    QVariantList values;
    // Rows after the header up to the last filled one are read, and blank rows inside that range
    // come through as empty texts. Requested column indexes count from the used range's first
    // column, and a handler returning false stops the read.
    for (int row = info.headerRow + 1; info.headerRow >= 0 && row <= info.lastRow; ++row) {
        values.clear();
        for (const int column : columns) {
            values.append(cellText(row, static_cast<unsigned short>(info.firstColumn + column)));
        }
        if (!handler(values)) {
            return;
        }
    }
}

int LegacyXlsBackend::selectSheet(const QString &table)
{
    const int sheet = m_sheets.indexOf(table.left(table.size() - 1));
    check(freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(sheet)),
          "select sheet");
    return sheet;
}

// The used range of the selected sheet: its first non-empty row is the header.
const LegacyXlsBackend::SheetInfo &LegacyXlsBackend::sheetInfo(int sheet)
{
    // Results are cached per sheet index. On a miss, every cell of the active sheet is read once
    // to find the first and last filled rows and the leftmost and rightmost filled columns over
    // all rows, not only the header.
    auto found = m_info.find(sheet);
    if (found != m_info.end()) {
        return *found;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    check(freexl_worksheet_dimensions(m_handle, &rows, &columns), "dimensions");
    SheetInfo info;
    int first = columns;
    int last = -1;
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            if (cellText(row, column).isEmpty()) {
                continue;
            }
            info.headerRow = info.headerRow < 0 ? int(row) : info.headerRow;
            info.lastRow = int(row);
            first = qMin(first, int(column));
            last = qMax(last, int(column));
        }
    }
    info.firstColumn = qMax(0, first);
    for (int column = first; info.headerRow >= 0 && column <= last; ++column) {
        const QString name = cellText(info.headerRow, static_cast<unsigned short>(column));
        // A blank header cell is named by its position within the range: with filled columns 2 to
        // 5 and column 4 blank in the header, that column becomes F3.
        info.names.append(name.isEmpty() ? QStringLiteral("F%1").arg(column - first + 1) : name);
    }
    return *m_info.insert(sheet, info);
}

QString LegacyXlsBackend::cellText(unsigned row, unsigned short column) const
{
    FreeXL_CellValue value;
    check(freexl_get_cell_value(m_handle, row, column, &value), "cell");
    // Integers print as decimals and doubles go through XlsxCellFormatter::numberToText. Text and
    // the date and time kinds come as freexl's UTF-8 text, and any other type yields an empty
    // string, which sheetInfo treats as a blank cell.
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return XlsxCellFormatter::numberToText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(value.value.text_value);
    default:
        return QString();
    }
}
