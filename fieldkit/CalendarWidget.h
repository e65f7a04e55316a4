#ifndef CALENDARWIDGET_H
#define CALENDARWIDGET_H

#include "FieldKitGlobal.h"

#include <QDateTime>
#include <QDialog>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

// Small frameless dialog in which the user picks a date and a time of day.
// The caller keeps one and reuses it: every showWithDatetime() loads the
// given value and runs a new modal loop. A day activated in the month view
// (Return or a double click) confirms as Ok does.
class FIELDKIT_EXPORT CalendarWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CalendarWidget(QWidget *parent = nullptr);
    ~CalendarWidget() override;

    // Runs the dialog modally on the given value: 1 when confirmed with Ok,
    // 0 when closed.
    int showWithDatetime(const QDateTime &value);
    // Loads the value without running the dialog.
    void setDateTime(const QDateTime &value);
    // The selected date with the time shown; also valid after closing.
    QDateTime currentDateTime() const;

signals:
    void dateTimeSelected(QDateTime value);

public slots:
    void onClose();
    void onShowToday();
    void onConfirmDatetime();

private:
    void buildCloseRow();
    void buildCalendar();
    void buildTodayAndTimeRow();
    void buildOkRow();

    QCalendarWidget *calendar = nullptr;
    QTimeEdit *timeEdit = nullptr;
    QPushButton *todayBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QPushButton *okBtn = nullptr;
};

#endif // CALENDARWIDGET_H
