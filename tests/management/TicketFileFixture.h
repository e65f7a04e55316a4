#ifndef TICKETFILEFIXTURE_H
#define TICKETFILEFIXTURE_H

#include "datastore/DataStoreFixture.h"
#include "datastore/OldDatabaseFixture.h"

#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// Templates in the main database, ticket files opened beside it and old
// ticket files, for the ticket-file tests.
namespace TicketFileFixture {

// A template in the folder with a picture, a formula and controls of several
// kinds, one of them named "2024", and a print record and a batch row.
inline int addSlip(const QString &folder, const QString &ticket)
{
    TicketsTemplate slip;
    slip.setFolderName(folder);
    slip.setTicketName(ticket);
    slip.setBackgroundPicture(QByteArray("\x89PNG\0\x01\xff", 7));
    slip.setTicketWidth(210.5);
    slip.setTicketHeight(99);
    slip.setIsLandscape(true);
    slip.setTicketFormula("[total]=[price]*2");
    if (!TicketsTemplateDAO().addTemplate(slip, "GGJQ.cr2"))
        return -1;
    QList<TicketsDetail> controls;
    controls << DataStoreFixture::control(ticket, "price", 4)
             << DataStoreFixture::control(ticket, "total", 3)
             << DataStoreFixture::control(ticket, "2024", 9)
             << DataStoreFixture::control(ticket, "paid", 6)
             << DataStoreFixture::control(ticket, "stamp", 10);
    controls[0].setDisplayFont("SimSun,12");
    controls[0].setDisplayWidth(40.25);
    controls[4].setPicture(QByteArray("GIF\0\x02", 5));
    if (!TicketsDetailDAO().insertDetailsWithDataColumnsInTransaction(controls, "GGJQ.cr2"))
        return -1;
    const int id = TicketsTemplateDAO().templateIdByName(ticket, "GGJQ.cr2").toInt();
    const QString n = QString::number(id);
    if (!DataStoreFixture::exec("INSERT INTO Query_" + n +
                                " (price, \"2024\") VALUES ('9', 'x')") ||
        !DataStoreFixture::exec("INSERT INTO Batch_" + n + " (total) VALUES ('1')"))
        return -1;
    return id;
}

// Every row of the statement, each value as text (blobs in hex) joined by "|".
inline QStringList rows(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement))
        return {QStringLiteral("failed: ") + statement};
    QStringList result;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            fields << (value.type() == QVariant::ByteArray ? value.toByteArray().toHex()
                                                           : value.toString());
        }
        result << fields.join('|');
    }
    return result;
}

// The schema and every row of every table, to tell whether anything changed.
inline QStringList snapshot(const QSqlDatabase &db)
{
    QStringList all = rows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
    for (const QString &table : rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "ORDER BY name"))
        all << table + ":" << rows(db, "SELECT * FROM \"" + table + "\"");
    return all;
}

inline QStringList mainRows(const QString &statement)
{
    return rows(mainConnection.database(), statement);
}

// A ticket file (or any SQLite file) opened on a connection of its own.
class FileDatabase
{
public:
    explicit FileDatabase(const QString &path)
    {
        static int counter = 0;
        m_name = QStringLiteral("TicketFileFixture%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~FileDatabase()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    QStringList rows(const QString &statement) const
    {
        return TicketFileFixture::rows(db(), statement);
    }
    bool exec(const QString &statement) const { return QSqlQuery(db()).exec(statement); }

private:
    QString m_name;
};

inline QVariantMap oldControl(const QString &ticket, const QString &name)
{
    return {{"票据模板名称", ticket}, {"控件名称", name}, {"M控件类型", "编辑框"}};
}

// An old ticket file holding the named templates, two controls each.
inline bool makeOldTicketFile(const QString &path, const QStringList &tickets)
{
    OldDatabaseFixture old(path);
    if (!old.createTables())
        return false;
    for (const QString &ticket : tickets) {
        if (!old.insert("票据模板表", {{"票据种类", "Theirs"},
                                       {"票据模板名称", ticket},
                                       {"页宽", 180.5},
                                       {"模板图标", QByteArray("\0icon", 5)}}) ||
            !old.insert("模板明细表", oldControl(ticket, "payee")) ||
            !old.insert("模板明细表", oldControl(ticket, "sum 1#")))
            return false;
    }
    return true;
}

} // namespace TicketFileFixture

#endif // TICKETFILEFIXTURE_H
