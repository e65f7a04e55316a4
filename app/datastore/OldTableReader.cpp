/*
 * Reads old tables through the data-access object's legacy source. The constructor takes that
 * source and, when there is one, routes its exception signal to the object's onAxObjException for
 * as long as the reader lives. Both read and columnNames first check that the source is present
 * and open, and answer false or an empty list when it is not.
 */
#include "OldTableReader.h"

#include "DAOProtocol.h"
#include "legacy/LegacySource.h"

OldTableReader::OldTableReader(DAOProtocol *dao) : m_source(dao->adoConnection())
{
    if (m_source)
        m_connection = QObject::connect(m_source, &LegacySource::exception, dao,
                                        &DAOProtocol::onAxObjException);
}

OldTableReader::~OldTableReader()
{
    // When there was no source, the connection is empty and disconnecting it does nothing.
    QObject::disconnect(m_connection);
}

bool OldTableReader::read(const QString &table, const QStringList &columns,
                          const RowHandler &handler)
{
    if (!m_source || !m_source->isOpen())
        return false;
    return m_source->readRows(table, columns, LegacySource::Conditions(),
                              [&handler](const QVariantList &row) {
                                  // The handler cannot stop the read, since every row is answered
                                  // with true.
                                  handler(row);
                                  return true;
                              });
}

QStringList OldTableReader::columnNames(const QString &table)
{
    QStringList names;
    if (!m_source || !m_source->isOpen())
        return names;
    const QList<LegacySource::ColumnInfo> columns = m_source->columns(table);
    for (const LegacySource::ColumnInfo &column : columns)
        names << column.name;
    return names;
}
