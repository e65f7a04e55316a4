#ifndef DATASTOREHELPERS_H
#define DATASTOREHELPERS_H

#include <QString>
#include <QStringList>

// The file name of the main database in the application folder, which is
// also the name the data-access objects take it by.
QString mainDatabaseName();

// Names the data tables: kind 0 "Info_", 1 "Batch_", 2 "Query_" followed by
// the text (the decimal id of the owning row); any other kind gives "".
QString tableNameOf(int kind, const QString &text);

// The name rule for tickets, folders, tables and columns: the name itself when
// it consists of ASCII letters, digits, "_" and the ideographs U+4E00..U+9FA5
// and is no SQLite keyword (any case); otherwise an empty text.
QString validatedName(const QString &name);

// Why a name cannot be a control id, which becomes a column name of its
// ticket's data tables (SQLite compares those ignoring case).
enum class ControlIdFault
{
    None,
    // empty, or a character outside the name rule
    NameRule,
    // an SQLite keyword, the data tables' key "id", or a name by which SQLite
    // reaches every table's key ("rowid", "oid", "_rowid_"), in any case
    ReservedWord
};
ControlIdFault controlIdFault(const QString &id);

// True for the names of the data tables: "Info_", "Batch_" or "Query_"
// followed by decimal digits only.
bool isDataTableName(const QString &name);

// The one quoting of table and column names put into SQL text: the name in
// double quotes, an embedded double quote doubled.
QString quotedName(const QString &name);

// A column named with its table, both quoted. SQLite reads a double-quoted
// name that is no column as a text constant, which would yield the name as
// every value; named with its table, a missing column fails the statement.
QString qualifiedName(const QString &table, const QString &column);

// The statements that make, copy and rebuild data tables. The two CREATE
// forms differ in how the key is written; both are stored in the database
// file as they are.

// "CREATE TABLE <table> ( id INTEGER PRIMARY KEY AUTOINCREMENT )": a new data
// table with its key alone.
QString createEmptyDataTableStatement(const QString &table);

// "CREATE TABLE <table> ( "id" INTEGER PRIMARY KEY AUTOINCREMENT" followed by
// the column definitions (each ","<name>" <type>") and ")".
QString createDataTableStatement(const QString &table, const QString &columnDefinitions);

// Copies the columns' values of every source row into a new row of target,
// in id order, the key first as NULL so that the rows are numbered anew. The
// columns are read by qualifiedName.
QString copyRenumberedStatement(const QString &target, const QString &source,
                                const QStringList &columns);

// Rebuilds table through scratch with the column definitions, keeping the
// values of the listed columns; the rows are numbered 1, 2, 3 ... again.
QStringList rebuildRenumberedStatements(const QString &table, const QString &scratch,
                                        const QString &columnDefinitions,
                                        const QStringList &columns);

// Rebuilds table through scratch with the column definitions, keeping every
// row's id; the values move by position, so the definitions must follow the
// table's columns in their order.
QStringList rebuildByPositionStatements(const QString &table, const QString &scratch,
                                        const QString &columnDefinitions);

// The stored form of a login password: Base64 of the Keccak-512 digest of the
// UTF-8 password followed by the fixed salt; always 88 characters.
QString hashPassword(const QString &password);

#endif // DATASTOREHELPERS_H
