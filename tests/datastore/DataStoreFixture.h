#ifndef DATASTOREFIXTURE_H
#define DATASTOREFIXTURE_H

#include "MainDatabase.h"
#include "MainSchema.h"
#include "TicketsBatchDAO.h"
#include "TicketsDetail.h"
#include "TicketsQueryDAO.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A fresh main database in a temporary application folder, with helpers to
// add templates and read tables back.
class DataStoreFixture
{
public:
    DataStoreFixture()
    {
        appDirPath = dir.path();
        opened = openMainDatabase().isEmpty() && ensureMainSchema();
    }
    ~DataStoreFixture() { closeMainDatabase(); }

    // A template row with both data tables; returns its id.
    QString addTemplate(const QString &ticketName)
    {
        QSqlQuery query(mainConnection.database());
        query.prepare("INSERT INTO TicketsTemplate (ticketName) VALUES (?)");
        query.addBindValue(ticketName);
        if (!query.exec())
            return QString();
        const QString id = query.lastInsertId().toString();
        TicketsBatchDAO().createDataTable(id, "GGJQ.cr2");
        TicketsQueryDAO().createDataTable(id, "GGJQ.cr2");
        return id;
    }

    static TicketsDetail control(const QString &ticket, const QString &name, int type = 3)
    {
        TicketsDetail detail;
        detail.setTicketName(ticket);
        detail.setWidgetName(name);
        detail.setWidgetType(type);
        return detail;
    }

    // "name TYPE" per column, in table order.
    static QStringList columnsOf(const QString &table)
    {
        QStringList columns;
        QSqlQuery query(mainConnection.database());
        query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (query.next())
            columns << query.value(1).toString() + ' ' + query.value(2).toString();
        return columns;
    }

    // Every row as "id|value|value...", in id order.
    static QStringList rowsOf(const QString &table)
    {
        QStringList rows;
        QSqlQuery query(mainConnection.database());
        query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY id").arg(table));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join('|');
        }
        return rows;
    }

    static bool exec(const QString &statement)
    {
        return QSqlQuery(mainConnection.database()).exec(statement);
    }

    QTemporaryDir dir;
    bool opened = false;
};

#endif // DATASTOREFIXTURE_H
