/*
 * Checks that switchPage turns each page code into a stack index: codes 0, 1 and 2 go to indices
 * 0, 2 and 1, both report codes 3 and 4 go to index 3, and codes outside 0 to 4 leave the page as
 * it was.
 */
#include "ManagementFixture.h"
#include "PickupTicketWidget.h"
#include "TicketManagementWidget.h"

#include <QStackedWidget>
#include <QTest>

class TestTicketManagementWidget : public QObject
{
    Q_OBJECT

private slots:
    void switchPage_data();
    void switchPage();
};

void TestTicketManagementWidget::switchPage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("picker") << 0 << 0;
    QTest::newRow("design") << 1 << 2;
    QTest::newRow("fill-in") << 2 << 1;
    QTest::newRow("batch report") << 3 << 3;
    QTest::newRow("print-record report") << 4 << 3;
    QTest::newRow("5 keeps the page") << 5 << 2;
    QTest::newRow("-1 keeps the page") << -1 << 2;
}

void TestTicketManagementWidget::switchPage()
{
    QFETCH(int, code);
    QFETCH(int, index);
    ManagementFixture db;
    TicketManagementWidget widget;
    QCOMPARE(widget.stack()->currentWidget(), widget.pickupTicketWidget());
    // Moves to the design page first, so an ignored code shows up as index 2.
    widget.switchPage(DesignPage);
    widget.switchPage(Management_Page(code));
    QCOMPARE(widget.stack()->currentIndex(), index);
}

QTEST_MAIN(TestTicketManagementWidget)
#include "tst_ticketmanagementwidget.moc"
