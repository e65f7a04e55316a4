/*
 * Wraps a LegacySource in a DatabaseConnection for Excel, Access and SQL Server sources. open()
 * first asks refusalOf for a reason not to try, then opens the source. Every later read goes
 * through guardedQuery, which connects the source's exception signal for the length of one call,
 * collects its text in m_lastError and closes the connection on a fault. Values reach callers as
 * text through valueText; only byte-array columns keep their own type. m_lastError holds the
 * message shown to callers, while m_failureReason holds the source's own error text.
 */
#include "OLEDBConnection.h"

#include "legacy/LegacySource.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QString excelType = QStringLiteral("Microsoft Excel");
const QString accessType = QStringLiteral("Microsoft Access");
const QString sqlServerType = QStringLiteral("Microsoft SQL Server");

// Date-times get a fixed "yyyy-MM-dd HH:mm:ss" text, whatever the locale; every other type uses
// toString.
QString valueText(const QVariant &value)
{
    if (value.type() == QVariant::DateTime) {
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return value.toString();
}

} // namespace

OLEDBConnection::OLEDBConnection(QObject *parent)
    : DatabaseConnection(parent), m_axConnection(new LegacySource(this))
{}

OLEDBConnection::~OLEDBConnection() = default;

void OLEDBConnection::setImex(const QString &imex)
{
    m_imex = imex;
}

QString OLEDBConnection::connectionString(const QString &path, bool header) const
{
    // An empty path gives an empty string, which refusalOf reports as an unsupported type.
    if (path.isEmpty()) {
        return QString();
    }
    const QString hdr = header ? QStringLiteral("YES") : QStringLiteral("NO");
    if (type == excelType) {
        // Only a trailing 'x' picks ACE 12 ("book.xlsx"). Any other ending, ".xlsm" included,
        // takes the JET 4 branch.
        if (path.endsWith(QLatin1Char('x'))) {
            return QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=") + path +
                   QStringLiteral(";Extended Properties=\"Excel 12.0 Xml;HDR=") + hdr +
                   QStringLiteral(";IMEX=") + m_imex + QLatin1Char('"');
        }
        return QStringLiteral("Provider='Microsoft.JET.OLEDB.4.0';Data Source=") + path +
               QStringLiteral(";Extended Properties=\"Excel 8.0;HDR=") + hdr +
               QStringLiteral(";IMEX=") + m_imex + QLatin1Char('"');
    }
    if (type == accessType) {
        // ".accdb" selects ACE; every other extension uses JET. The password is always appended,
        // even when empty.
        const QString provider = path.endsWith(QLatin1String(".accdb"))
                                     ? QStringLiteral("'Microsoft.ACE.OLEDB.12.0'")
                                     : QStringLiteral("'Microsoft.JET.OLEDB.4.0'");
        return QStringLiteral("Provider=") + provider + QStringLiteral(";Data Source=") + path +
               QStringLiteral(";Jet OLEDB:Database Password=") + password;
    }
    if (type == sqlServerType) {
        // With integrated security the Windows login is used and no user or password is sent. The
        // path serves as the catalog, and hostName as the server.
        if (integratedSecurity) {
            return QStringLiteral("Provider=SQLOLEDB;Data Source=%1;Initial Catalog=%2;Integrated "
                                  "Security=SSPI;")
                .arg(hostName)
                .arg(path);
        }
        return QStringLiteral(
                   "Provider=SQLOLEDB;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
            .arg(hostName)
            .arg(path)
            .arg(userName)
            .arg(password);
    }
    // Any other type gives an empty string and is refused as unsupported.
    return QString();
}

// Why open() cannot even try, or an empty text. A missing file is reported, never created.
QString OLEDBConnection::refusalOf() const
{
    // SQL Server is refused before any other check, so open() never reaches its connection string.
    if (type == sqlServerType) {
        return tr("Microsoft SQL Server databases are not supported on this system.");
    }
    if (connectionString(databaseName, true).isEmpty()) {
        return tr("The database type \"%1\" is not supported.").arg(type);
    }
    if (!QFileInfo(databaseName).isFile()) {
        return tr("Cannot Open Database File\nThe file does not exist.");
    }
    // The file must be writable as well, as it must be for the providers the old files were
    // made for: a file without write permission counts as read-only even for the superuser.
    QFile file(databaseName);
    // Both conditions must hold. The open uses ExistingOnly so the check cannot create a file; the
    // QFile closes when it goes out of scope.
    if (!(file.permissions() & QFileDevice::WriteOwner) ||
        !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        return tr("Cannot Open Database File\nPlease Close Database File and Retry,\nor change "
                  "the database file property to not read-only.");
    }
    return QString();
}

QString OLEDBConnection::open()
{
    // A refusal fills both fields with the same text.
    m_lastError = m_failureReason = refusalOf();
    if (!m_lastError.isEmpty()) {
        return m_lastError;
    }
    // The signal is connected during open, so an exception reported there lands in m_lastError. If
    // that happens even on a successful open, opened stays false.
    attachSource();
    if (!m_axConnection->open(databaseName, password)) {
        m_failureReason = m_axConnection->lastError();
        // A fault gives a fixed message, while m_failureReason keeps the source's own text.
        if (m_axConnection->lastCallFaulted()) {
            m_lastError = tr("Ole db exception fault");
            qCritical("ADODB.Connection.open raise a exception!");
        } else {
            m_lastError = m_axConnection->lastError();
        }
    }
    detachSource();
    opened = m_lastError.isEmpty();
    return m_lastError;
}

void OLEDBConnection::close()
{
    // Only an opened source is closed, but the parameters are reset in every case.
    if (opened) {
        m_axConnection->close();
    }
    resetParameters();
}

QStringList OLEDBConnection::tables()
{
    if (!opened) {
        return QStringList();
    }
    return guardedQuery(QStringList(), "ADO raise a exception 0 !", [this] {
        QStringList names;
        const bool workbook = type == excelType;
        for (const LegacySource::TableInfo &table : m_axConnection->tables()) {
            QString name = table.name;
            // Quoted names lose their first and last character: "'Sheet1$'" becomes "Sheet1$".
            if (name.startsWith(QLatin1Char('\''))) {
                name = name.mid(1, name.size() - 2);
            }
            const QString kind = table.type.toUpper();
            // A workbook keeps every entry. Other types keep only kinds reading TABLE or VIEW,
            // ignoring case.
            if (workbook || kind == QLatin1String("TABLE") || kind == QLatin1String("VIEW")) {
                names.append(name);
            }
        }
        return names;
    });
}

QList<QPair<QString, QVariant::Type>> OLEDBConnection::columnTypes(const QString &table)
{
    using Pairs = QList<QPair<QString, QVariant::Type>>;
    if (!opened || table.isEmpty()) {
        return Pairs();
    }
    return guardedQuery(Pairs(), "ADO raise a exception  1", [&] {
        Pairs pairs;
        for (const LegacySource::ColumnInfo &column : m_axConnection->columns(table)) {
            // Only long binaries keep a type of their own; everything else reads as text.
            pairs.append(qMakePair(column.name, column.type == QVariant::ByteArray
                                                    ? QVariant::ByteArray
                                                    : QVariant::String));
        }
        return pairs;
    });
}

QStringList OLEDBConnection::columns(const QString &table)
{
    QStringList names;
    // Byte-array columns are left out, so only the columns readable as text are listed.
    for (const auto &pair : columnTypes(table)) {
        if (pair.second == QVariant::String) {
            names.append(pair.first);
        }
    }
    return names;
}

QStringList OLEDBConnection::readColumn(const QString &table, const QString &column,
                                        const int &count)
{
    if (!opened || table.isEmpty()) {
        return QStringList();
    }
    return guardedQuery(QStringList(), "ADO raise a exception  1", [&] {
        QStringList values;
        // A count of 0 or less reads nothing. The handler returns false once count values are
        // collected, which stops readRows.
        if (count > 0) {
            m_axConnection->readRows(table, {column}, {}, [&](const QVariantList &row) {
                values.append(valueText(row.first()));
                return values.size() < count;
            });
        }
        return values;
    });
}

QList<QStringList> OLEDBConnection::readColumns(const QString &table, const QStringList &columns)
{
    if (!opened || table.isEmpty() || columns.isEmpty()) {
        return QList<QStringList>();
    }
    return guardedQuery(QList<QStringList>(), "ADO raise a exception  1", [&] {
        QList<QStringList> values;
        // One list per requested column is created up front, so the result is by column: values[i]
        // holds column i top down.
        for (int i = 0; i < columns.size(); ++i) {
            values.append(QStringList());
        }
        const bool read =
            m_axConnection->readRows(table, columns, {}, [&](const QVariantList &row) {
                // Bounded by both sizes, so a row with more or fewer values than requested columns
                // stays in range.
                for (int i = 0; i < row.size() && i < values.size(); ++i) {
                    values[i].append(valueText(row.at(i)));
                }
                return true;
            });
        // A failed read gives an empty list instead of partial columns.
        return read ? values : QList<QStringList>();
    });
}

bool OLEDBConnection::streamColumns(const QString &table, const QStringList &columns,
                                    const std::function<bool(const QStringList &row)> &handler)
{
    // Returns here without guardedQuery, so the source is never called.
    if (!opened) {
        m_lastError = m_failureReason = tr("Operation is not allowed when the object is closed.");
        return false;
    }
    return guardedQuery(false, "ADO raise a exception  1", [&] {
        QStringList texts;
        // texts is reused for every row, so the handler's reference is valid only during its call.
        // A false return from the handler stops the read.
        return m_axConnection->readRows(table, columns, {}, [&](const QVariantList &row) {
            texts.clear();
            for (const QVariant &value : row) {
                texts.append(valueText(value));
            }
            return handler(texts);
        });
    });
}

// Counts records, as a count of a constant would: the column itself is not looked at.
int OLEDBConnection::valueCount(const QString &table, const QString &column)
{
    Q_UNUSED(column)
    return guardedQuery(0, "ADO raise a exception  2",
                        [&] { return m_axConnection->rowCount(table); });
}

int OLEDBConnection::rowCount(const QString &table)
{
    return guardedQuery(0, "ADO raise a exception  2",
                        [&] { return m_axConnection->rowCount(table); });
}

QStringList OLEDBConnection::columnValues(const QString &table, const QString &column)
{
    if (!opened || table.isEmpty()) {
        return QStringList();
    }
    // Two passes: first the row count, then a read of exactly that many values.
    const int count = valueCount(table, column);
    return readColumn(table, column, count);
}

void OLEDBConnection::onAxObjException(int code, const QString &source, const QString &description,
                                       const QString &help)
{
    // Only the description is kept; the code, source and help are dropped.
    Q_UNUSED(code)
    Q_UNUSED(source)
    Q_UNUSED(help)
    m_lastError = description;
}

// The frame of every query: errors of the source arrive through its exception signal; a
// fault (a damaged file) closes the connection, whose later queries then find it closed.
template <typename T, typename Call>
T OLEDBConnection::guardedQuery(T empty, const char *faultLog, Call call)
{
    // Cleared first, so only exceptions raised during this call count against it.
    m_lastError.clear();
    attachSource();
    T result = call();
    m_failureReason = m_lastError;
    if (m_axConnection->lastCallFaulted()) {
        m_failureReason = m_axConnection->lastError();
        close();
        m_lastError = tr("Ole db exception fault");
        qCritical("%s", faultLog);
    }
    detachSource();
    // Any error, whether signalled or a fault, discards the result and returns the given empty
    // value.
    return m_lastError.isEmpty() ? result : empty;
}

void OLEDBConnection::attachSource()
{
    // Each attach must be paired with detachSource. Qt allows duplicate connections, so a second
    // attach would make the slot run twice.
    connect(m_axConnection, &LegacySource::exception, this, &OLEDBConnection::onAxObjException);
}

void OLEDBConnection::detachSource()
{
    // Exceptions raised outside a guarded call then no longer overwrite m_lastError.
    disconnect(m_axConnection, &LegacySource::exception, this, &OLEDBConnection::onAxObjException);
}
