/*
 * Table-driven checks of two free functions. The first assembles an INSERT, UPDATE or SELECT for a
 * data table from a list of controls. The second rewrites names inside square brackets of a
 * formula. Each _data slot lists input rows with exact expected text, and the matching slot
 * fetches one row and compares the function's output with it.
 */
#include "SqlStatementBuilder.h"

#include <QtTest>

namespace {

// The controls differ only in widget name and all carry null values, so the expected SQL depends
// on the names alone.
WIDGET_DATA controls(const QStringList &names)
{
    WIDGET_DATA items;
    for (const QString &name : names) {
        TicketsDetail detail;
        detail.setWidgetName(name);
        items << WidgetDataItem(detail, QVariant());
    }
    return items;
}

} // namespace

class TestSqlStatementBuilder : public QObject
{
    Q_OBJECT

private slots:
    void recordStatement_data();
    void recordStatement();
    void sanitised_data();
    void sanitised();
};

void TestSqlStatementBuilder::recordStatement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("where");
    QTest::addColumn<QString>("expected");
    // Kind picks the statement: 2 gives INSERT, 4 gives UPDATE and 0 gives SELECT, while kinds 1,
    // 3 and -1 expect an empty string. Every identifier is double-quoted, and each control and
    // each where column adds one ? placeholder, so two controls give "?,?". Several where columns
    // are joined with AND.
    const QStringList two{"Edit1", "Check1"};
    QTest::newRow("insert") << 2 << two << QStringList{"id"}
                            << "INSERT INTO \"Query_7\" ( \"Edit1\",\"Check1\" )VALUES( ?,? )";
    QTest::newRow("update") << 4 << two << QStringList{"id"}
                            << "UPDATE \"Query_7\" SET \"Edit1\"= ? ,\"Check1\"= ?  WHERE "
                               "\"Query_7\".\"id\" = ? ";
    QTest::newRow("select") << 0 << two << QStringList{"id"}
                            << "SELECT \"Query_7\".\"Edit1\",\"Query_7\".\"Check1\" FROM "
                               "\"Query_7\"  WHERE \"Query_7\".\"id\" = ? ";
    QTest::newRow("two where columns")
        << 0 << QStringList{"2024"} << QStringList{"a", "b"}
        << "SELECT \"Query_7\".\"2024\" FROM \"Query_7\"  WHERE \"Query_7\".\"a\" = ?  AND "
           "\"Query_7\".\"b\" = ? ";
    QTest::newRow("empty insert") << 2 << QStringList() << QStringList()
                                  << "INSERT INTO \"Query_7\" (  )VALUES(  )";
    QTest::newRow("empty select") << 0 << QStringList() << QStringList()
                                  << "SELECT  FROM \"Query_7\" ";
    QTest::newRow("kind 1") << 1 << two << QStringList() << "";
    QTest::newRow("kind 3") << 3 << two << QStringList() << "";
    QTest::newRow("kind -1") << -1 << two << QStringList() << "";
}

void TestSqlStatementBuilder::recordStatement()
{
    QFETCH(int, kind);
    QFETCH(QStringList, names);
    QFETCH(QStringList, where);
    QFETCH(QString, expected);
    QCOMPARE(buildRecordStatement(kind, "Query_7", controls(names), where), expected);
}

void TestSqlStatementBuilder::sanitised_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // These rows pin the replacement rules. Inside brackets, a blank, a '-' or a stray '[' becomes
    // '_'. Text without a complete bracket pair comes back unchanged, but once a pair exists, a
    // '-' outside it is replaced as well.
    QTest::newRow("blank") << "[Total amount]*2"
                           << "[Total_amount]*2";
    QTest::newRow("outside brackets") << "[a-b]+a-b"
                                      << "[a_b]+a_b";
    QTest::newRow("nested bracket") << "[a[b]"
                                    << "[a_b]";
    QTest::newRow("clean") << "[Amount1]*[Rate]"
                           << "[Amount1]*[Rate]";
    QTest::newRow("chinese") << "[金额]+1"
                             << "[金额]+1";
    QTest::newRow("no brackets") << "a-b"
                                 << "a-b";
    QTest::newRow("empty brackets") << "[]"
                                    << "[]";
    QTest::newRow("unclosed") << "[x y"
                              << "[x y";
}

void TestSqlStatementBuilder::sanitised()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(sanitisedBracketNames(text), expected);
}

QTEST_MAIN(TestSqlStatementBuilder)
#include "tst_sqlstatementbuilder.moc"
