#ifndef OLDTABLEREADER_H
#define OLDTABLEREADER_H

#include <QMetaObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

class DAOProtocol;
class LegacySource;

// Reads tables of an older version's database through the legacy source of a
// data-access object. While the reader lives, errors of the source are kept
// as the object's last error text.
class OldTableReader
{
public:
    // Receives one row: the values of the requested columns, in their order.
    using RowHandler = std::function<void(const QVariantList &row)>;

    explicit OldTableReader(DAOProtocol *dao);
    ~OldTableReader();
    OldTableReader(const OldTableReader &) = delete;
    OldTableReader &operator=(const OldTableReader &) = delete;

    // Hands every row of the table to the handler; false when the source is
    // missing or the table or a column cannot be read.
    bool read(const QString &table, const QStringList &columns, const RowHandler &handler);
    // The table's column names in the file's order; empty when it cannot be read.
    QStringList columnNames(const QString &table);

private:
    LegacySource *m_source = nullptr;
    QMetaObject::Connection m_connection;
};

#endif // OLDTABLEREADER_H
