#include "BatchRowWindow.h"

#include "InfoTableService.h"
#include "SqlFailureLog.h"

#include <QtGlobal>

BatchRowWindow::BatchRowWindow(const QString &table, const QStringList &columns, int windowSize)
    : m_table(table), m_columns(columns), m_windowSize(qMax(1, windowSize))
{}

bool BatchRowWindow::values(int row, QStringList *values)
{
    if (row >= 0 && (row < m_first || row >= m_first + m_span) && !readAround(row))
        return false;
    const int read = row - m_first;
    if (row < 0 || read < 0 || read >= m_rows.size()) {
        values->clear();
        for (int i = 0; i < m_columns.size(); ++i)
            *values << QStringLiteral("");
        return true;
    }
    *values = m_rows.at(read);
    while (values->size() < m_columns.size())
        *values << QString();
    return true;
}

// A row below the last window is read with the rows before it, since a batch
// counting down asks for those next. A failed read leaves no window, so the
// next row is read anew.
bool BatchRowWindow::readAround(int row)
{
    const bool down = m_span > 0 && row < m_first;
    m_first = down ? qMax(0, row - m_windowSize + 1) : row;
    m_span = m_windowSize;
    clearLastFailure();
    bool read = false;
    m_rows = InfoTableService().rowsValuesOfTable(m_table, m_columns, m_first, m_span, &read);
    if (read)
        return true;
    m_error = lastFailureText();
    m_span = 0;
    m_rows.clear();
    return false;
}
