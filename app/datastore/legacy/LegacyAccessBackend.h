#pragma once

#include "LegacyBackend.h"

#include <QByteArray>
#include <memory>

// Access databases (.mdb and the older version's .P16/.P17/.S16/.S17/.S18 files) through
// libmdb, read-only, with typed values; long binary columns (pictures) come whole.
class LegacyAccessBackend : public LegacyBackend
{
public:
    explicit LegacyAccessBackend(const QString &path);
    ~LegacyAccessBackend() override;

    QList<LegacySource::TableInfo> tables() override;
    QList<LegacySource::ColumnInfo> columns(const QString &table) override;
    int rowCount(const QString &table) override;
    void readRows(const QString &table, const QVector<int> &columns,
                  const LegacySource::RowHandler &handler) override;

private:
    struct Private;

    static bool opensInChild(const QByteArray &path);

    std::unique_ptr<Private> d;
};
