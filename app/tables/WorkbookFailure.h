#ifndef WORKBOOKFAILURE_H
#define WORKBOOKFAILURE_H

#include <QString>

class OLEDBConnection;

// How the importers tell a workbook the reader could not read (a text file
// under a workbook's name, a cut-off or damaged archive) from a file that was
// refused before it was read (missing, read-only, held by another program):
// the first is refused with the reader's own reason, the second keeps the
// importer's own box.
namespace WorkbookFailure {
// The reader's reason after open() of connection failed; empty when the file
// was refused before the reader was asked.
QString readerReason(const OLEDBConnection &connection);
} // namespace WorkbookFailure

#endif // WORKBOOKFAILURE_H
