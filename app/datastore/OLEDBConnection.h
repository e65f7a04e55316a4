#ifndef OLEDBCONNECTION_H
#define OLEDBCONNECTION_H

#include "DatabaseConnection.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <functional>

class LegacySource;

// The connection to outside files: Excel workbooks ("Microsoft Excel"), an older
// version's Access databases and ticket files ("Microsoft Access"). It reads them through
// its LegacySource, which the old-database import and the old-ticket-file reader hand to
// their DAOs. Table and column names go to the source as data. "Microsoft SQL Server" is
// not available on this system. Created, used and destroyed on one thread.
//
// A query that fails returns its empty value and leaves the reason in
// lastError(), empty after every query that succeeded: callers that must not
// take a damaged file for an empty one look there.
class OLEDBConnection : public DatabaseConnection
{
    Q_OBJECT

public:
    explicit OLEDBConnection(QObject *parent = nullptr);
    ~OLEDBConnection() override;

    LegacySource *adoConnection() const { return m_axConnection; }
    QString imex() const { return m_imex; }
    void setImex(const QString &imex);
    QString lastError() const { return m_lastError; }
    // Why the last query failed, in the reader's words: for a damaged file
    // what was found damaged (lastError() then says only that the reader
    // faulted); otherwise lastError() itself.
    QString failureReason() const { return m_failureReason; }
    // The provider text for the path; kept for callers that show or compare it. It may
    // carry the database password, so it is never logged.
    QString connectionString(const QString &path, bool header) const;

    QString open() override;
    void close() override;
    QStringList columns(const QString &table) override;
    QStringList tables() override;
    int rowCount(const QString &table) override;
    QStringList columnValues(const QString &table, const QString &column) override;

    QList<QPair<QString, QVariant::Type>> columnTypes(const QString &table);
    int valueCount(const QString &table, const QString &column);
    QStringList readColumn(const QString &table, const QString &column, const int &count);
    // The texts of the named columns, one list per column, all read in one
    // pass over the table (a workbook's sheet is streamed once, not once per
    // column). Empty when the read failed or no column was named.
    QList<QStringList> readColumns(const QString &table, const QStringList &columns);
    // Hands the texts of the named columns to handler row by row, in sheet
    // order, without holding the table; handler returns false to stop. False
    // when the read failed, with the reason in lastError(): rows handed over
    // before the failure are no complete read.
    bool streamColumns(const QString &table, const QStringList &columns,
                       const std::function<bool(const QStringList &row)> &handler);

public slots:
    void onAxObjException(int code, const QString &source, const QString &description,
                          const QString &help);

private:
    QString refusalOf() const;
    template <typename T, typename Call> T guardedQuery(T empty, const char *faultLog, Call call);
    void attachSource();
    void detachSource();

    LegacySource *m_axConnection = nullptr;
    QString m_lastError;
    QString m_failureReason;
    QString m_imex = QStringLiteral("1");
};

#endif // OLEDBCONNECTION_H
