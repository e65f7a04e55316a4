#ifndef MAINSCHEMA_H
#define MAINSCHEMA_H

// Creates every fixed table that the main database lacks, each with the
// CREATE text of its data-access object, so that a fresh installation works
// without an old-database import. Idempotent; run right after the main
// database opens. True when every fixed table exists afterwards.
bool ensureMainSchema();

// Gives an empty SystemLogin table its first user: the default user of the
// settings with the hash of the default password (never stored in the
// clear). Run right after ensureMainSchema(). True when the table holds a
// user afterwards.
bool ensureDefaultLogin();

#endif // MAINSCHEMA_H
