/*
 * Runs CalendarWidget's modal showWithDatetime with button clicks queued in advance, then checks
 * the result code, the date and time the dialog ends with, and the dateTimeSelected signal. The
 * clicks must be scheduled before the call because the call blocks until a button closes the
 * dialog. Every case starts from the same value at 13:45 on a leap day.
 */
#include "CalendarWidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Clicks the named buttons, in order, once the dialog's modal loop runs.
void clickWhenShown(CalendarWidget &dialog, const QStringList &buttons)
{
    // A zero-delay timer fires only once an event loop runs, here the dialog's modal loop, so the
    // buttons exist by the time each one is found by object name and clicked.
    QTimer::singleShot(0, &dialog, [&dialog, buttons] {
        for (const QString &name : buttons)
            dialog.findChild<QPushButton *>(name)->click();
    });
}

} // namespace

class CalendarDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void reusedForAnotherValue();
};

void CalendarDialogTest::buttons_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("result");
    QTest::addColumn<QDate>("date");

    const QDate leapDay(2024, 2, 29);
    // Only the date may change: Today replaces the date but keeps the 13:45 time, and closing
    // still leaves a Today choice in currentDateTime.
    QTest::newRow("ok") << QStringList{"okBtn"} << 1 << leapDay;
    QTest::newRow("close") << QStringList{"closeBtn"} << 0 << leapDay;
    QTest::newRow("today then ok") << QStringList{"todayBtn", "okBtn"} << 1 << QDate::currentDate();
    QTest::newRow("today then close")
        << QStringList{"todayBtn", "closeBtn"} << 0 << QDate::currentDate();
}

void CalendarDialogTest::buttons()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, result);
    QFETCH(QDate, date);

    CalendarWidget dialog;
    QSignalSpy selected(&dialog, &CalendarWidget::dateTimeSelected);
    clickWhenShown(dialog, clicks);
    QCOMPARE(dialog.showWithDatetime(QDateTime(QDate(2024, 2, 29), QTime(13, 45))), result);

    const QDateTime chosen(date, QTime(13, 45));
    QCOMPARE(dialog.currentDateTime(), chosen);
    // The signal fires once for OK and never for Close, so its count equals the result code.
    QCOMPARE(selected.count(), result);
    if (result == 1)
        QCOMPARE(selected.at(0).at(0).toDateTime(), chosen);
}

void CalendarDialogTest::reusedForAnotherValue()
{
    CalendarWidget dialog;
    clickWhenShown(dialog, {"closeBtn"});
    QCOMPARE(dialog.showWithDatetime(QDateTime(QDate(2001, 1, 2), QTime(8, 0))), 0);

    // The second show must replace the first value entirely, so a dialog can be reused.
    clickWhenShown(dialog, {"okBtn"});
    const QDateTime value(QDate(2030, 12, 31), QTime(23, 59));
    QCOMPARE(dialog.showWithDatetime(value), 1);
    QCOMPARE(dialog.currentDateTime(), value);
}

QTEST_MAIN(CalendarDialogTest)
#include "tst_calendardialog.moc"
