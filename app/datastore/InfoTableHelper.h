#ifndef INFOTABLEHELPER_H
#define INFOTABLEHELPER_H

#include <QString>
#include <QStringList>

// Structure operations and reads on the data tables ("Info_<n>", and for the
// reads also "Batch_<n>" and "Query_<n>") of the main database. None opens a
// transaction: InfoSummaryDAO calls the changing ones inside its own and rolls
// back on false. A table name not of the data-table form gives false, an empty
// list or 0 without running any SQL. Table and column names are quoted, so a
// column named "2024" is a column, not a number.

// Adds the text column (VARCHAR(30)) to the table. The changing operations
// refuse a new column name that fails validatedName.
bool addInfoColumn(const QString &table, const QString &column);

// Creates the data table with all its text columns in one statement and
// inserts rowCount rows: values.at(c) holds the texts of column c, top down
// (a missing text is stored as NULL). Runs inside the caller's transaction.
bool createFilledInfoTable(const QString &table, const QStringList &columns,
                           const QList<QStringList> &values, int rowCount);

// Rebuilds the table with exactly the columns of the list after its first
// entry (which stands for id), keeping their values; the rows are renumbered
// 1, 2, 3 ... in id order.
bool keepInfoColumns(const QString &table, const QStringList &columns);

// Creates target with the columns of the list after its first entry and
// copies every row of source into it by column name, keeping the row ids.
bool copyInfoTableData(const QString &source, const QString &target, const QStringList &columns);

// Rebuilds the table with the columns of the list after its first entry,
// every entry equal to oldName written as newName; values move by position
// and rows keep their ids, so the list must name the table's columns in order.
bool renameInfoColumn(const QString &table, const QStringList &columns, const QString &oldName,
                      const QString &newName);

// Every value of the column as text, in id order.
QStringList selectColumnValues(const QString &table, const QString &column);

// The listed columns' values as text, in list order, of the row at that
// offset (0 = first) in id order; empty when there is no such row or the
// offset is negative.
QStringList selectRowValues(const QString &table, const QStringList &columns, int row);

// The same for up to count rows from that offset on, one list per row that
// exists. *ok, when given, is false when the rows could not be read (the
// list then holds the rows read before the failure, if any).
QList<QStringList> selectRowsValues(const QString &table, const QStringList &columns, int firstRow,
                                    int count, bool *ok = nullptr);

// The number of rows; 0 when the table is missing.
int countRows(const QString &table);

// Called at the start of every information-table operation; does nothing.
void beforeInfoTableAccess();

#endif // INFOTABLEHELPER_H
