/*
 * Writes an .xlsx workbook through libxlsxwriter, loaded at run time and reached through function
 * pointers looked up by name. open checks the target, clears old temporaries and starts the
 * workbook in a temporary file beside it. addSheet and addRow fill one current sheet, and close
 * finishes, syncs and renames the file over the target. Any failure sets m_failed, which lasts
 * until the next open, so close then discards the temporary and leaves the target alone.
 */
#include "ExcelWriter.h"

#include "DatabaseFileHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <xlsxwriter.h>

namespace {

// The writer library's zip code and QuaZip (linked by the workbook reader)
// export the same symbol names with other signatures; whichever is found
// first would serve both and crash the other. So the writer library is loaded
// here, once, with its own symbols (and those of its zip library) ahead of the
// process's, and its few functions are looked up by name.
struct WriterLibrary
{
    decltype(&workbook_new_opt) newWorkbook = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&workbook_close) closeWorkbook = nullptr;
    decltype(&lxw_strerror) errorText = nullptr;

    bool isLoaded() const
    {
        // All five pointers must be found; a single missing symbol makes the library count as not
        // installed.
        return newWorkbook && addWorksheet && writeString && closeWorkbook && errorText;
    }
};

template <typename Function> void lookUp(void *handle, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(dlsym(handle, name));
}

const WriterLibrary &writerLibrary()
{
    // The static is initialised once, even under concurrent first calls; a failed dlopen is kept
    // and never retried.
    static const WriterLibrary library = [] {
        WriterLibrary loaded;
        // RTLD_DEEPBIND makes the library resolve its own symbols before the process's, and
        // RTLD_LOCAL keeps them out of lookups made for other libraries.
        void *handle = dlopen(SW_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
        if (!handle)
            return loaded;
        lookUp(handle, "workbook_new_opt", &loaded.newWorkbook);
        lookUp(handle, "workbook_add_worksheet", &loaded.addWorksheet);
        lookUp(handle, "worksheet_write_string", &loaded.writeString);
        lookUp(handle, "workbook_close", &loaded.closeWorkbook);
        lookUp(handle, "lxw_strerror", &loaded.errorText);
        return loaded;
    }();
    return library;
}

// Excel keeps sheet names to 31 characters.
const int sheetNameLength = LXW_SHEETNAME_MAX;

QString translated(const char *text)
{
    return QCoreApplication::translate("ExcelWriter", text);
}

} // namespace

ExcelWriter::ExcelWriter() = default;

ExcelWriter::~ExcelWriter()
{
    abandon();
}

bool ExcelWriter::open(const QString &path)
{
    abandon();
    m_error.clear();
    m_failed = false;
    // The checks run from the cheapest up to the one that loads the library, and all of them come
    // before any file is made or removed, so a refused path leaves the folder untouched.
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return fail(
            translated(QT_TRANSLATE_NOOP("ExcelWriter", "Only .xlsx workbooks can be written.")));
    if (isProgramFile(path))
        return fail(translated(
            QT_TRANSLATE_NOOP("ExcelWriter", "The program's own files cannot be replaced.")));
    if (resolvedPath(path).isEmpty())
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "The folder does not exist.")));
    if (!writerLibrary().isLoaded())
        return fail(
            translated(QT_TRANSLATE_NOOP("ExcelWriter", "The workbook writer is not installed.")));
    removeLeftoverWorkbookTemporaries(path);
    m_temporary = createTemporaryFileBeside(path);
    if (m_temporary.isEmpty())
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "The folder cannot be written.")));
    // Zero-initialised, so every option not set here keeps the library's default.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows go to the file as they come
    options.use_zip64 = LXW_TRUE;
    m_workbook = writerLibrary().newWorkbook(QFile::encodeName(m_temporary).constData(), &options);
    // The temporary file is removed and forgotten, which leaves abandon nothing to clean.
    if (!m_workbook) {
        removeFileIfExists(m_temporary);
        m_temporary.clear();
        return fail(
            translated(QT_TRANSLATE_NOOP("ExcelWriter", "The workbook cannot be created.")));
    }
    m_target = path;
    return true;
}

bool ExcelWriter::addSheet(const QString &name, const QStringList &columnNames)
{
    if (!m_workbook)
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "No workbook is open.")));
    if (columnNames.isEmpty())
        return fail(
            translated(QT_TRANSLATE_NOOP("ExcelWriter", "A sheet needs at least one column.")));
    const QString sheetName = uniqueSheetName(name);
    m_sheet = writerLibrary().addWorksheet(m_workbook, sheetName.toUtf8().constData());
    if (!m_sheet)
        return fail(
            translated(QT_TRANSLATE_NOOP("ExcelWriter", "The sheet name is not accepted: ")) +
            sheetName);
    m_sheetKeys.insert(sheetName.toCaseFolded());
    // The column names become row 0, and the first addRow after this writes row 1.
    m_row = 0;
    return addRow(columnNames);
}

bool ExcelWriter::addRow(const QStringList &values)
{
    if (!m_sheet)
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "No sheet to write to.")));
    for (int column = 0; column < values.size(); ++column) {
        const QString &value = values.at(column);
        // An empty value leaves its cell blank, but the column index still advances, so later
        // values keep their columns.
        if (value.isEmpty())
            continue;
        const lxw_error result = writerLibrary().writeString(
            m_sheet, lxw_row_t(m_row), lxw_col_t(column), value.toUtf8().constData(), nullptr);
        if (result != LXW_NO_ERROR)
            return fail(QString::fromUtf8(writerLibrary().errorText(result)));
    }
    ++m_row;
    return true;
}

bool ExcelWriter::close()
{
    if (!m_workbook)
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "No workbook is open.")));
    const lxw_error result = writerLibrary().closeWorkbook(m_workbook);
    // Both pointers are cleared before the result is checked, since the workbook may not be used
    // after closeWorkbook.
    m_workbook = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR)
        fail(QString::fromUtf8(writerLibrary().errorText(result)));
    // The order matters: an earlier failure skips the sync, and the rename runs only after the
    // data is on disk, so only a complete, synced file ever replaces the target.
    const bool sound =
        !m_failed && syncFileToDisk(m_temporary) && replaceFile(m_temporary, m_target);
    if (!sound) {
        removeFileIfExists(m_temporary);
        // A failed sync or rename sets no message of its own, so a general one is given here.
        if (m_error.isEmpty())
            m_error = translated(
                QT_TRANSLATE_NOOP("ExcelWriter", "The workbook cannot take the target's place."));
    }
    m_temporary.clear();
    m_target.clear();
    m_sheetKeys.clear();
    return sound;
}

void ExcelWriter::abandon()
{
    if (m_workbook) {
        // Closing is the library's only way to free a workbook; what it writes
        // goes to the temporary file, which is removed.
        writerLibrary().closeWorkbook(m_workbook);
        m_workbook = nullptr;
    }
    if (!m_temporary.isEmpty())
        removeFileIfExists(m_temporary);
    m_sheet = nullptr;
    m_temporary.clear();
    m_target.clear();
    m_sheetKeys.clear();
}

QString ExcelWriter::errorText() const
{
    return m_error;
}

bool ExcelWriter::fail(const QString &why)
{
    // Only the first message is kept; later failures do not overwrite it, but each one sets the
    // flag.
    m_failed = true;
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

QString ExcelWriter::uniqueSheetName(const QString &name) const
{
    QString candidate = name.left(sheetNameLength);
    // Names are compared case-folded: with "sales" taken, "Sales" becomes "Sales_2". A
    // 40-character name is cut to 31, and if that is taken, to 29 plus "_2", so the result stays
    // within 31 characters.
    for (int number = 2; m_sheetKeys.contains(candidate.toCaseFolded()); ++number) {
        const QString ending = QStringLiteral("_%1").arg(number);
        candidate = name.left(sheetNameLength - ending.size()) + ending;
    }
    return candidate;
}
