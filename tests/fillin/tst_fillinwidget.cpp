#include "Batch_Query_Report.h"
#include "FillInFixture.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "ReportTableModel.h"

#include <QPushButton>
#include <QtTest>

// The fill-in page: saving its values as print records, its buttons and its
// repaint timer.
class TestFillInWidget : public QObject
{
    Q_OBJECT

private slots:
    void save_data();
    void save();
    void closeAsksTheReceiver();
    void repaintTimerOnlyWhileShown();
};

void TestFillInWidget::save_data()
{
    QTest::addColumn<QVariant>("stored"); // the record double-clicked first; none when invalid
    QTest::addColumn<int>("answer");      // to the Insert / Update / Cancel question; -1: none
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("modified");

    QTest::newRow("filling in adds") << QVariant() << -1 << false << QStringList{"NEW"} << false;
    QTest::newRow("filling in, store fails")
        << QVariant() << -1 << true << QStringList{"failed"} << true;
    QTest::newRow("blank record overwritten")
        << QVariant("") << -1 << false << QStringList{"NEW"} << false;
    QTest::newRow("record, Insert")
        << QVariant("OLD") << 0 << false << QStringList({"OLD", "NEW"}) << false;
    QTest::newRow("record, Update") << QVariant("OLD") << 1 << false << QStringList{"NEW"} << false;
    QTest::newRow("record, Cancel") << QVariant("OLD") << 2 << false << QStringList{"OLD"} << false;
    QTest::newRow("record, Update fails")
        << QVariant("OLD") << 1 << true << QStringList{"failed"} << true;
}

void TestFillInWidget::save()
{
    QFETCH(QVariant, stored);
    QFETCH(int, answer);
    QFETCH(bool, failing);
    QFETCH(QStringList, records);
    QFETCH(bool, modified);
    FillInFixture f;
    QVERIFY(f.ready);
    FillInWidget *page = f.page;
    if (stored.isValid()) {
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Name) VALUES (?)").arg(f.queryTable()),
            {stored.toString()}));
        page->queryWidget()->refreshReport();
        Batch_Query_Report *report = page->queryWidget()->report();
        report->onDoubleClicked(report->tableModel()->index(0, 1));
        QCOMPARE(page->workSpace()->workMode(), 2);
    }
    f.setValue("Name", "NEW");
    QVERIFY(page->isModified());
    if (failing)
        QVERIFY(DataStoreFixture::exec(QStringLiteral("DROP TABLE \"%1\"").arg(f.queryTable())));

    PromptAnswerer answers;
    if (answer >= 0)
        answers.enqueue(answer);
    if (failing)
        answers.enqueue(true);
    f.area->onSaveCurrentWorkSpaceRequested();

    const QList<PromptRequest> asked = answers.requests();
    QCOMPARE(asked.size(), int(answer >= 0) + int(failing));
    if (answer >= 0)
        QCOMPARE(asked.first().kind, PromptRequest::RecordAction);
    if (failing) {
        QCOMPARE(asked.last().headline, QStringLiteral("Save modified data error!"));
        QCOMPARE(asked.last().icon, int(Warning));
    }
    const QStringList names = DataStoreFixture::rows(
        QStringLiteral("SELECT Name FROM \"%1\" ORDER BY id").arg(f.queryTable()));
    QCOMPARE(names.size(), records.size());
    if (!failing)
        QCOMPARE(names, records);
    QCOMPARE(page->isModified(), modified);
}

void TestFillInWidget::closeAsksTheReceiver()
{
    FillInFixture f;
    QVERIFY(f.ready);
    QSignalSpy closing(f.area.get(), &FillInWorkSpace::fillInWidgetClosedRequested);
    QTest::mouseClick(f.page->closeButton(), Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.first().first().toString(), QStringLiteral("Slip"));
    QCOMPARE(f.area->currentFillInWidget(), f.page);
}

void TestFillInWidget::repaintTimerOnlyWhileShown()
{
    FillInFixture f;
    QVERIFY(f.ready);
    QVERIFY(!f.page->isRepaintTimerRunning());
    f.area->show();
    QVERIFY(f.page->isRepaintTimerRunning());
    f.area->hide();
    QVERIFY(!f.page->isRepaintTimerRunning());
}

QTEST_MAIN(TestFillInWidget)
#include "tst_fillinwidget.moc"
