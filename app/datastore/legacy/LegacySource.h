#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class LegacyBackend;
class LegacyError;

// Read-only access to the outside files the program imports from: an older version's
// Access databases and ticket files, Excel workbooks (.xlsx, .xls) and SQLite files that
// stand in for old databases. The kind of file is told by its first bytes, not its name.
//
// Names (tables, columns) are data here: they are looked up in the file's own schema and
// never become statement text. Errors are reported through lastError() and the exception
// signal; a fault (a damaged file) also closes the source, so later calls find it closed.
// A LegacySource is created, used and destroyed on one thread.
class LegacySource : public QObject
{
    Q_OBJECT
public:
    enum class Format
    {
        Unknown,
        Access,
        Xlsx,
        Xls,
        SQLite
    };
    // Codes carried by the exception signal.
    enum
    {
        ErrorCode = 1,
        FaultCode = 2
    };

    struct TableInfo
    {
        QString name; // sheets of a workbook as "Name$"
        QString type; // "TABLE", "VIEW" or "SYSTEM TABLE"
    };
    struct ColumnInfo
    {
        QString name;
        QVariant::Type type;
    };
    using Conditions = QHash<QString, QVariant>;
    // Receives one row, values in the order of the requested columns; false stops the read.
    using RowHandler = std::function<bool(const QVariantList &row)>;

    explicit LegacySource(QObject *parent = nullptr);
    ~LegacySource() override;

    static Format detectFormat(const QString &path);

    // The password of old Access files is accepted for the caller's sake: reading needs none.
    bool open(const QString &path, const QString &password = QString());
    void close();
    bool isOpen() const;
    Format format() const;
    bool isWorkbook() const;

    QString lastError() const;
    bool lastCallFaulted() const;

    QList<TableInfo> tables();
    QList<ColumnInfo> columns(const QString &table);
    // Workbooks: the data rows below the header row, up to the last non-empty row.
    int rowCount(const QString &table);
    // Values of the named columns; only rows whose values equal every condition (texts
    // compared without regard to case, as the old databases did) are delivered. A table
    // of more than maxWholeReadValues values (rows x columns) is refused with an error:
    // read it row by row with readRows.
    static constexpr qint64 maxWholeReadValues = 5000000;
    QList<QVariantList> rows(const QString &table, const QStringList &columns,
                             const Conditions &conditions = Conditions());
    bool readRows(const QString &table, const QStringList &columns, const Conditions &conditions,
                  const RowHandler &handler);

signals:
    void exception(int code, const QString &source, const QString &description,
                   const QString &help);

private:
    template <typename T, typename Call> T guarded(T fallback, Call &&call);
    void report(const LegacyError &error);
    QString resolvedTable(const QString &table) const;
    QVector<int> resolvedColumns(const QList<ColumnInfo> &known, const QStringList &wanted,
                                 const QString &table) const;
    void streamRows(const QString &table, const QStringList &columns, const Conditions &conditions,
                    const RowHandler &handler);

    std::unique_ptr<LegacyBackend> m_backend;
    Format m_format = Format::Unknown;
    QString m_lastError;
    bool m_faulted = false;
};
