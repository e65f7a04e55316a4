/*
 * Opens an outside file by picking a backend from the file's first bytes, then routes every public
 * call through guarded(), which clears the last error, refuses calls on a closed source and turns
 * anything thrown into a report. report() stores the description and emits the exception signal; a
 * fault also drops the backend, so every later call reports the source closed until open()
 * succeeds again. Table and column names given by the caller are matched against the backend's own
 * lists before a backend sees them, and condition filtering is done here on values the backend
 * reads.
 */
#include "LegacySource.h"

#include "LegacyAccessBackend.h"
#include "LegacyBackend.h"
#include "LegacyError.h"
#include "LegacySqliteBackend.h"
#include "LegacyXlsBackend.h"
#include "LegacyXlsxBackend.h"

#include <QFile>
#include <new>

namespace {

// Passed as the source text of every exception signal.
const char *const sourceName = "LegacySource";

// Compares as texts, ignoring case: "abc" and "ABC" match. Values of other types match when their
// texts do.
bool sameValue(const QVariant &value, const QVariant &wanted)
{
    return value.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
}

} // namespace

LegacySource::LegacySource(QObject *parent) : QObject(parent) {}

LegacySource::~LegacySource() = default;

// A file that cannot be opened, or one whose first 32 bytes match none of the heads below, is
// Unknown; an empty file is Unknown too.
LegacySource::Format LegacySource::detectFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Format::Unknown;
    }
    const QByteArray head = file.read(32);
    if (head.startsWith("PK\x03\x04")) {
        return Format::Xlsx;
    }
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        return Format::Xls;
    }
    if (head.startsWith(QByteArray("SQLite format 3\0", 16))) {
        return Format::SQLite;
    }
    // The Access name is looked for in the 15 bytes starting at offset 4.
    const QByteArray signature = head.mid(4, 15);
    if (signature == "Standard Jet DB" || signature == "Standard ACE DB") {
        return Format::Access;
    }
    return Format::Unknown;
}

// close() runs first, so a failed open leaves the source closed even if another file was open
// before.
bool LegacySource::open(const QString &path, const QString &password)
{
    Q_UNUSED(password)
    close();
    m_lastError.clear();
    m_faulted = false;
    const Format format = detectFormat(path);
    try {
        switch (format) {
        case Format::Access:
            m_backend = std::make_unique<LegacyAccessBackend>(path);
            break;
        case Format::Xlsx:
            m_backend = std::make_unique<LegacyXlsxBackend>(path);
            break;
        case Format::Xls:
            m_backend = std::make_unique<LegacyXlsBackend>(path);
            break;
        case Format::SQLite:
            m_backend = std::make_unique<LegacySqliteBackend>(path);
            break;
        case Format::Unknown:
            // Thrown inside the try so that it is reported like a backend's error: a plain error,
            // not a fault.
            throw LegacyError::error(tr("Unrecognized database format '%1'.").arg(path));
        }
    } catch (const LegacyError &error) {
        report(error);
    } catch (const std::exception &error) {
        report(LegacyError::fault(QString::fromLocal8Bit(error.what())));
    }
    // The format is kept only when a backend was made; a failed open reads back as Unknown.
    m_format = m_backend ? format : Format::Unknown;
    return m_backend != nullptr;
}

// Leaves lastError() as it was, so a fault's description can still be read after the source closed
// itself.
void LegacySource::close()
{
    m_backend.reset();
    m_format = Format::Unknown;
}

bool LegacySource::isOpen() const
{
    return m_backend != nullptr;
}

LegacySource::Format LegacySource::format() const
{
    return m_format;
}

bool LegacySource::isWorkbook() const
{
    return m_format == Format::Xlsx || m_format == Format::Xls;
}

QString LegacySource::lastError() const
{
    return m_lastError;
}

bool LegacySource::lastCallFaulted() const
{
    return m_faulted;
}

QList<LegacySource::TableInfo> LegacySource::tables()
{
    return guarded(QList<TableInfo>(), [this] { return m_backend->tables(); });
}

QList<LegacySource::ColumnInfo> LegacySource::columns(const QString &table)
{
    return guarded(QList<ColumnInfo>(), [&] { return m_backend->columns(resolvedTable(table)); });
}

int LegacySource::rowCount(const QString &table)
{
    return guarded(0, [&] { return m_backend->rowCount(resolvedTable(table)); });
}

// The counter adds each row's width, and reading stops at the first row that pushes the total past
// maxWholeReadValues. With 3 columns, rows 1 to 1,666,666 hold 4,999,998 values; row 1,666,667
// makes 5,000,001, so it is dropped and the read ends.
QList<QVariantList> LegacySource::rows(const QString &table, const QStringList &columns,
                                       const Conditions &conditions)
{
    QList<QVariantList> result;
    qint64 values = 0;
    bool tooLarge = false;
    const bool ok = readRows(table, columns, conditions, [&](const QVariantList &row) {
        values += row.size();
        tooLarge = values > maxWholeReadValues;
        if (!tooLarge) {
            result.append(row);
        }
        return !tooLarge;
    });
    // Stopping early still counts as a finished read, so the refusal is reported here as a plain
    // error that leaves the source open. A failed read was already reported by readRows and its
    // partial rows are thrown away.
    if (ok && tooLarge) {
        report(LegacyError::error(
            tr("Table '%1' holds more values than can be read at once.").arg(table)));
    }
    return ok && !tooLarge ? result : QList<QVariantList>();
}

bool LegacySource::readRows(const QString &table, const QStringList &columns,
                            const Conditions &conditions, const RowHandler &handler)
{
    return guarded(false, [&] {
        streamRows(table, columns, conditions, handler);
        return true;
    });
}

void LegacySource::streamRows(const QString &table, const QStringList &columns,
                              const Conditions &conditions, const RowHandler &handler)
{
    if (columns.isEmpty()) {
        throw LegacyError::error(tr("No column was named for table '%1'.").arg(table));
    }
    const QString name = resolvedTable(table);
    const QList<ColumnInfo> known = m_backend->columns(name);
    const QStringList keys = conditions.keys();
    // Condition keys are looked up along with the requested columns, so an unknown condition
    // column fails before any row is read.
    const QVector<int> indexes = resolvedColumns(known, columns + keys, name);
    if (keys.isEmpty()) {
        m_backend->readRows(name, indexes, handler);
        return;
    }
    // The condition columns travel behind the requested ones and are cut off again.
    const int wanted = columns.size();
    m_backend->readRows(name, indexes, [&](const QVariantList &row) {
        for (int i = 0; i < keys.size(); ++i) {
            if (!sameValue(row.at(wanted + i), conditions.value(keys.at(i)))) {
                // A mismatching row is skipped and reading goes on; only the caller's handler can
                // stop the read.
                return true;
            }
        }
        return handler(row.mid(0, wanted));
    });
}

QString LegacySource::resolvedTable(const QString &table) const
{
    QString name = table;
    // A name wrapped in single quotes loses them: "'Sheet1$'" becomes "Sheet1$".
    if (name.size() >= 2 && name.startsWith(QLatin1Char('\'')) &&
        name.endsWith(QLatin1Char('\''))) {
        name = name.mid(1, name.size() - 2);
    }
    const QList<TableInfo> known = m_backend->tables();
    // An exact match wins over one that differs only in case; otherwise the first case-insensitive
    // match in the backend's order is taken.
    for (const TableInfo &info : known) {
        if (info.name == name) {
            return info.name;
        }
    }
    for (const TableInfo &info : known) {
        if (info.name.compare(name, Qt::CaseInsensitive) == 0) {
            return info.name;
        }
    }
    // The message names the table as the caller wrote it, quotes included.
    throw LegacyError::error(tr("The table '%1' does not exist.").arg(table));
}

// Returns one index per wanted name, in the same order. A name asked for twice yields the same
// index twice, and as with tables an exact match comes before a case-insensitive one.
QVector<int> LegacySource::resolvedColumns(const QList<ColumnInfo> &known,
                                           const QStringList &wanted, const QString &table) const
{
    QVector<int> indexes;
    indexes.reserve(wanted.size());
    for (const QString &name : wanted) {
        int found = -1;
        for (int i = 0; i < known.size() && found < 0; ++i) {
            if (known.at(i).name == name) {
                found = i;
            }
        }
        for (int i = 0; i < known.size() && found < 0; ++i) {
            if (known.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
                found = i;
            }
        }
        if (found < 0) {
            throw LegacyError::error(
                tr("The column '%1' does not exist in table '%2'.").arg(name, table));
        }
        indexes.append(found);
    }
    return indexes;
}

// The last error is cleared on every call, so lastError() and lastCallFaulted() describe only the
// latest call.
template <typename T, typename Call> T LegacySource::guarded(T fallback, Call &&call)
{
    m_lastError.clear();
    m_faulted = false;
    if (!m_backend) {
        report(LegacyError::error(tr("Operation is not allowed when the object is closed.")));
        return fallback;
    }
    try {
        return call();
    } catch (const LegacyError &error) {
        report(error);
    } catch (const std::bad_alloc &) {
        // Running out of memory while reading counts as a fault, so the source closes.
        report(LegacyError::fault(tr("Not enough memory to read the file.")));
    } catch (const std::exception &error) {
        report(LegacyError::fault(QString::fromLocal8Bit(error.what())));
    }
    return fallback;
}

// A fault closes the source before the signal goes out, so a receiver already finds isOpen()
// false. The help text is always empty.
void LegacySource::report(const LegacyError &error)
{
    m_lastError = error.description();
    m_faulted = error.isFault();
    if (m_faulted) {
        close();
    }
    emit exception(m_faulted ? FaultCode : ErrorCode, QString::fromLatin1(sourceName), m_lastError,
                   QString());
}
