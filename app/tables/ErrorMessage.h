#ifndef ERRORMESSAGE_H
#define ERRORMESSAGE_H

// The numeric results of the table pages' commands and of the Excel tasks;
// 0 is success.
namespace ErrorMessage {
enum ErrMessage
{
    NoError = 0,
    ExportOpenFailed = 10,     // a workbook did not open for export
    ImportInvalidName = 11,    // a sheet or column name of a workbook fails the name rule
    ImportOpenFailed = 12,     // a workbook was refused before it was read, or lists no sheets
    ImportTooManyColumns = 13, // a sheet has more columns than a table can hold
    ImportRepeatedName = 14,   // a sheet names one column twice
    ImportReadFailed = 15,     // the reader could not read a workbook (no workbook, damaged)
    NothingCopied = 17,        // no cell was selected to copy
    NoCurrentTable = 18,       // no table, cancelled, or a row or column command failed
    SaveOrCommandFailed = 20,  // a save, a tab move, a rename or a lock failed
    DeleteFailed = 21          // a deletion was cancelled or failed
};
}

#endif // ERRORMESSAGE_H
