#include "ExcelWriter.h"

#include "DatabaseFileHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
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
        return newWorkbook && addWorksheet && writeString && closeWorkbook && errorText;
    }
};

template <typename Function> void lookUp(void *handle, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(dlsym(handle, name));
}

const WriterLibrary &writerLibrary()
{
    static const WriterLibrary library = [] {
        WriterLibrary loaded;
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

// The workbook is built in "<target>.sw-export-" and six letters or digits,
// created anew and locked (flock) for as long as its writer lives. A process
// that is killed loses its lock with its life, so any file of that name that
// nobody holds is what an export killed half way left. Nothing else makes
// such names, so a user's file that merely looks similar ("book.xlsx.backup")
// never matches.
const char temporaryMark[] = ".sw-export-";

QString randomLetters(int count)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return text;
}

// The temporary file made and locked; its descriptor holds the lock until it
// is closed. It gets the permissions of the file it replaces, or those of a
// new file a user may share.
int createLockedTemporary(const QString &target, QString *name)
{
    struct stat existing;
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &existing) == 0
                            ? (existing.st_mode & 0777)
                            : mode_t(0644);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = target + QLatin1String(temporaryMark) + randomLetters(6);
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        ::flock(fd, LOCK_EX | LOCK_NB);
        ::fchmod(fd, mode);
        *name = candidate;
        return fd;
    }
    return -1;
}

// Whether a writer may still be building the file: it holds the lock, or the
// file cannot be judged (a folder whose file system has no locks: then only
// a file untouched for an hour counts as left over).
bool isTemporaryInUse(const QFileInfo &file)
{
    const int fd = ::open(QFile::encodeName(file.filePath()).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return true;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    const int why = errno;
    ::close(fd);
    if (!locked)
        return false;
    if (why == EWOULDBLOCK)
        return true;
    return file.lastModified() > QDateTime::currentDateTime().addSecs(-3600);
}

void removeUnusedTemporaries(const QString &target)
{
    static const QRegularExpression ours(QStringLiteral("^.+\\.xlsx\\.sw-export-[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QFileInfoList files = QFileInfo(target).absoluteDir().entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (ours.match(file.fileName()).hasMatch() && !isTemporaryInUse(file))
            QFile::remove(file.filePath());
    }
}

// Excel keeps sheet names to 31 characters.
const int sheetNameLength = LXW_SHEETNAME_MAX;

// Every text is marked where it is used, so that the translation tools find
// it.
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
    // Leftovers of older versions' exports, then of killed ones.
    removeLeftoverWorkbookTemporaries(path);
    removeUnusedTemporaries(path);
    m_temporaryLock = createLockedTemporary(path, &m_temporary);
    if (m_temporaryLock < 0)
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "The folder cannot be written.")));
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows go to the file as they come
    options.use_zip64 = LXW_TRUE;
    m_workbook = writerLibrary().newWorkbook(QFile::encodeName(m_temporary).constData(), &options);
    if (!m_workbook) {
        dropTemporary();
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
    m_row = 0;
    return addRow(columnNames);
}

bool ExcelWriter::addRow(const QStringList &values)
{
    if (!m_sheet)
        return fail(translated(QT_TRANSLATE_NOOP("ExcelWriter", "No sheet to write to.")));
    for (int column = 0; column < values.size(); ++column) {
        const QString &value = values.at(column);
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
    m_workbook = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR)
        fail(QString::fromUtf8(writerLibrary().errorText(result)));
    const bool sound =
        !m_failed && syncFileToDisk(m_temporary) && replaceFile(m_temporary, m_target);
    if (sound) {
        m_temporary.clear(); // it is the target now
    } else if (m_error.isEmpty()) {
        m_error = translated(
            QT_TRANSLATE_NOOP("ExcelWriter", "The workbook cannot take the target's place."));
    }
    dropTemporary();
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
    dropTemporary();
    m_sheet = nullptr;
    m_target.clear();
    m_sheetKeys.clear();
}

// The file goes while still locked, so that no other export takes it for a
// leftover of its own meanwhile; then the lock goes with the descriptor.
void ExcelWriter::dropTemporary()
{
    if (!m_temporary.isEmpty())
        removeFileIfExists(m_temporary);
    m_temporary.clear();
    if (m_temporaryLock >= 0)
        ::close(m_temporaryLock);
    m_temporaryLock = -1;
}

QString ExcelWriter::errorText() const
{
    return m_error;
}

bool ExcelWriter::fail(const QString &why)
{
    m_failed = true;
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

QString ExcelWriter::uniqueSheetName(const QString &name) const
{
    QString candidate = name.left(sheetNameLength);
    for (int number = 2; m_sheetKeys.contains(candidate.toCaseFolded()); ++number) {
        const QString ending = QStringLiteral("_%1").arg(number);
        candidate = name.left(sheetNameLength - ending.size()) + ending;
    }
    return candidate;
}
