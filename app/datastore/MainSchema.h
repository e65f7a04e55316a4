#ifndef MAINSCHEMA_H
#define MAINSCHEMA_H

// Creates every fixed table that the main database lacks, each with the
// CREATE text of its data-access object, so that a fresh installation works
// without an old-database import. Idempotent; run right after the main
// database opens. True when every fixed table exists afterwards.
bool ensureMainSchema();

#endif // MAINSCHEMA_H
