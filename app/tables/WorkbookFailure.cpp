#include "WorkbookFailure.h"

#include "OLEDBConnection.h"
#include "legacy/LegacySource.h"

// The connection asks its reader only when the file may be opened at all, and
// the reader starts every opening with no error of its own.
QString WorkbookFailure::readerReason(const OLEDBConnection &connection)
{
    const LegacySource *reader = connection.adoConnection();
    return reader ? reader->lastError() : QString();
}
