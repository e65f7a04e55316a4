#include "BatchRowWindow.h"
#include "FieldKitTypes.h"
#include "WorkSpaceFixture.h"

#include <QtTest>

// The rows of a batch table read a window at a time give what a read of each
// row alone gives, whichever way the batch runs through them.
class TestBatchRowWindow : public QObject
{
    Q_OBJECT

private slots:
    void rowsAcrossWindows_data();
    void rowsAcrossWindows();
    void failedReadGivesNoRow();
};

namespace {

bool addRows(WorkSpaceFixture &fixture, int count)
{
    if (!fixture.opened ||
        !fixture.addSlip({WorkSpaceFixture::row("Amount", OBJ_EDIT, QRectF(10, 10, 40, 8)),
                          WorkSpaceFixture::row("Payee", OBJ_LABEL, QRectF(10, 20, 40, 8))}))
        return false;
    for (int row = 0; row < count; ++row) {
        if (!DataStoreFixture::exec(
                QStringLiteral("INSERT INTO \"%1\" (Amount, Payee) VALUES (?, ?)")
                    .arg(fixture.batchTable()),
                {QStringLiteral("A%1").arg(row), QStringLiteral("P%1").arg(row)}))
            return false;
    }
    return true;
}

} // namespace

void TestBatchRowWindow::rowsAcrossWindows_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("counting up") << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("counting down") << QList<int>{4, 3, 2, 1, 0};
    QTest::newRow("past the end") << QList<int>{3, 4, 5, 6, 4};
    QTest::newRow("negative") << QList<int>{-1, 0, -1};
    QTest::newRow("jumps") << QList<int>{4, 0, 2, 1};
}

void TestBatchRowWindow::rowsAcrossWindows()
{
    QFETCH(QList<int>, rows);
    WorkSpaceFixture fixture;
    QVERIFY(addRows(fixture, 5));

    // "Loose" is a column the table lacks.
    BatchRowWindow window(fixture.batchTable(), {"Payee", "Loose", "Amount"}, 2);
    for (int row : rows) {
        const bool inTable = row >= 0 && row < 5;
        const QStringList expected{inTable ? QStringLiteral("P%1").arg(row) : QString(), QString(),
                                   inTable ? QStringLiteral("A%1").arg(row) : QString()};
        QStringList values;
        QVERIFY(window.values(row, &values));
        QCOMPARE(values, expected);
        // A column the table lacks reads as a cell nobody filled; a row the
        // table lacks gives empty texts.
        QCOMPARE(values.at(1).isNull(), inTable);
        QVERIFY(!values.at(0).isNull());
    }
}

// A table that can no longer be read gives no row at all, not the empty row
// of one beyond its end, and is asked again for the next row.
void TestBatchRowWindow::failedReadGivesNoRow()
{
    WorkSpaceFixture fixture;
    QVERIFY(addRows(fixture, 5));
    BatchRowWindow window(fixture.batchTable(), {"Payee", "Amount"}, 2);
    QStringList values;
    QVERIFY(window.values(0, &values));
    QVERIFY(DataStoreFixture::exec(
        QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"Gone\"").arg(fixture.batchTable())));
    QVERIFY(window.values(1, &values));
    QCOMPARE(values, QStringList({"P1", "A1"}));
    values = QStringList{"untouched"};
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVERIFY(!window.values(2, &values));
        QCOMPARE(values, QStringList{"untouched"});
        QVERIFY2(window.errorText().contains(fixture.batchTable()), qPrintable(window.errorText()));
    }
}

QTEST_MAIN(TestBatchRowWindow)
#include "tst_batchrowwindow.moc"
