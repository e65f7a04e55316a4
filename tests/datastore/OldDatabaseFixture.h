/*
 * Builds an SQLite file that carries an older database's table and column names, so tests can fill
 * it with old-style rows. The constructor registers and opens a connection under its own name in
 * m_name, and every other method goes through that name. createTables lays down every table empty
 * by calling create, insert adds one row from a map of column names to values, and exec runs any
 * statement. The destructor closes the connection and removes its registration.
 */
#ifndef OLDDATABASEFIXTURE_H
#define OLDDATABASEFIXTURE_H

#include "TicketsDetail.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

// An older version's database, written as an SQLite file with the old table
// and column names; the legacy source reads it like an Access file.
class OldDatabaseFixture
{
public:
    explicit OldDatabaseFixture(const QString &path)
    {
        // The counter gives each fixture its own connection name, so two fixtures alive at once,
        // or one made after another, never share a registration.
        static int counter = 0;
        m_name = QStringLiteral("OldDatabaseFixture%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~OldDatabaseFixture()
    {
        // The false keeps database() from opening the connection again; the temporary handle is
        // gone before removeDatabase runs, so no live handle is left on the name.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    // Every old table, empty.
    bool createTables()
    {
        QStringList details;
        // The detail table takes its column names from TicketsDetail; only MImage gets a type,
        // BLOB, and every other column is created without one.
        for (const QString &name : TicketsDetail::oldColumnNames())
            details << name + (name == QLatin1String("MImage") ? " BLOB" : "");
        return create("系统登陆表", {"ID INTEGER", "用户名 TEXT", "密码 TEXT"}) &&
               create("票据种类表", {"ID INTEGER", "排序 INTEGER", "票据种类 TEXT"}) &&
               create("票据模板表", {"票据模板ID INTEGER", "票据种类 TEXT",    "票据模板名称 TEXT",
                                     "背景图片 BLOB",      "打印背景 BOOLEAN", "模板图标 BLOB",
                                     "空白背景 BOOLEAN",   "背景颜色 INTEGER", "页宽 REAL",
                                     "页高 REAL",          "右移 REAL",        "下移 REAL",
                                     "侧向 BOOLEAN",       "打印机名称 TEXT",  "纸张大小 TEXT",
                                     "进纸位置 INTEGER",   "模板公式 TEXT",    "冻结列 INTEGER",
                                     "行高 INTEGER",       "模板版本 TEXT"}) &&
               create("模板明细表", details) &&
               create("资料总表", {"ID INTEGER", "表名 TEXT", "列名 TEXT", "显示 BOOLEAN",
                                   "无重复 BOOLEAN", "列宽 REAL", "排序 INTEGER", "保护 BOOLEAN",
                                   "表排序 INTEGER", "分类 BOOLEAN"}) &&
               create("资料排序", {"ID INTEGER", "表名 TEXT", "排序语句 TEXT"});
    }

    bool create(const QString &table, const QStringList &columns)
    {
        QStringList quoted;
        for (const QString &column : columns) {
            // Only the part before the first blank is quoted, so "ID INTEGER" becomes ID in double
            // quotes followed by " INTEGER", and a column with no blank is quoted whole.
            const int blank = column.indexOf(' ');
            quoted << '"' + column.left(blank < 0 ? column.size() : blank) + '"' +
                          (blank < 0 ? QString() : column.mid(blank));
        }
        return exec("CREATE TABLE \"" + table + "\" (" + quoted.join(',') + ")");
    }

    bool insert(const QString &table, const QVariantMap &values)
    {
        QStringList columns;
        // keys() and the loop over values below both follow QVariantMap's key order, so each
        // placeholder is bound to the value of its own column.
        for (const QString &column : values.keys())
            columns << '"' + column + '"';
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.prepare("INSERT INTO \"" + table + "\" (" + columns.join(',') + ") VALUES (" +
                      QString("?,").repeated(values.size()).chopped(1) + ")");
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    }

    bool exec(const QString &statement)
    {
        return QSqlQuery(QSqlDatabase::database(m_name)).exec(statement);
    }

private:
    QString m_name;
};

#endif // OLDDATABASEFIXTURE_H
