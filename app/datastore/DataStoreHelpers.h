#ifndef DATASTOREHELPERS_H
#define DATASTOREHELPERS_H

#include <QString>

// Names the data tables: kind 0 "Info_", 1 "Batch_", 2 "Query_" followed by
// the text (the decimal id of the owning row); any other kind gives "".
QString tableNameOf(int kind, const QString &text);

// The name rule for tickets, folders, tables and columns: the name itself when
// it consists of ASCII letters, digits, "_" and the ideographs U+4E00..U+9FA5
// and is no SQLite keyword (any case); otherwise an empty text.
QString validatedName(const QString &name);

// True for the names of the data tables: "Info_", "Batch_" or "Query_"
// followed by decimal digits only.
bool isDataTableName(const QString &name);

// The one quoting of table and column names put into SQL text: the name in
// double quotes, an embedded double quote doubled.
QString quotedName(const QString &name);

// The stored form of a login password: Base64 of the Keccak-512 digest of the
// UTF-8 password followed by the fixed salt; always 88 characters.
QString hashPassword(const QString &password);

#endif // DATASTOREHELPERS_H
