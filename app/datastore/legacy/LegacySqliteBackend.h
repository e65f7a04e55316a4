#pragma once

#include "LegacyBackend.h"

#include <QSqlDatabase>

class QSqlQuery;

// SQLite files read as old databases (the tests and the old-database import build them
// with the old table names). Opened read-only on a connection of its own.
class LegacySqliteBackend : public LegacyBackend
{
public:
    explicit LegacySqliteBackend(const QString &path);
    ~LegacySqliteBackend() override;

    QList<LegacySource::TableInfo> tables() override;
    QList<LegacySource::ColumnInfo> columns(const QString &table) override;
    int rowCount(const QString &table) override;
    void readRows(const QString &table, const QVector<int> &columns,
                  const LegacySource::RowHandler &handler) override;

private:
    QSqlQuery run(const QString &statement, const QVariantList &values = QVariantList());

    QString m_connectionName;
    QSqlDatabase m_database;
};
