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
#include <QVariantList>

// A fresh main database in a temporary application folder, with helpers to
// add templates and read tables back. A test of the schema itself asks for
// the database without it.
class DataStoreFixture
{
public:
    enum Schema
    {
        WithSchema,
        WithoutSchema
    };

    explicit DataStoreFixture(Schema schema = WithSchema)
    {
        appDirPath = dir.path();
        opened = dir.isValid() && openMainDatabase().isEmpty() &&
                 (schema == WithoutSchema || ensureMainSchema());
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

    static QStringList columnNamesOf(const QString &table)
    {
        QStringList columns;
        const QSqlRecord record = mainConnection.database().record(table);
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i);
        return columns;
    }

    // Every row of the table as "id|value|value...", in id order.
    static QStringList rowsOf(const QString &table)
    {
        return rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY id").arg(table));
    }

    // Every row read as its values joined by "|"; a statement that fails
    // gives one entry that says so.
    static QStringList rows(const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery query(mainConnection.database());
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            return {QStringLiteral("failed: ") + statement};
        QStringList result;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            result << fields.join('|');
        }
        return result;
    }

    static bool exec(const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery query(mainConnection.database());
        if (!query.prepare(statement))
            return false;
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    }

    QTemporaryDir dir;
    bool opened = false;
};

#endif // DATASTOREFIXTURE_H
