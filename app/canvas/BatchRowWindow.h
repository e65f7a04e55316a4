#ifndef BATCHROWWINDOW_H
#define BATCHROWWINDOW_H

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a batch table as a batch print asks for them, one after the
// other counting up or down: each read takes a window of rows, so that a
// batch reads its table in a few queries instead of one per row. A row gives
// one text per column: a null text for a NULL cell and for a column the
// table lacks (nobody filled them), "" for every column of a row the table
// does not have. A read that fails gives no row at all: a row that cannot be
// read is never taken for an empty one. Made for one batch: the table must
// not change while it is in use.
class BatchRowWindow
{
public:
    BatchRowWindow(const QString &table, const QStringList &columns, int windowSize = 256);

    QString table() const { return m_table; }
    QStringList columns() const { return m_columns; }
    // The zero-based row's values, in the order of the columns; false when
    // the table could not be read (then errorText() says why).
    bool values(int row, QStringList *values);
    // The database's words for the last read that failed.
    QString errorText() const { return m_error; }

private:
    bool readAround(int row);

    QString m_table;
    QStringList m_columns;
    int m_windowSize;
    // The rows of the last read: the ones asked for, and those the table had.
    int m_first = 0;
    int m_span = 0;
    QList<QStringList> m_rows;
    QString m_error;
};

#endif // BATCHROWWINDOW_H
