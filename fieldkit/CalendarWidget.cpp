/*
 * Builds and runs the date-and-time picker dialog. The constructor stacks four rows in one
 * vertical layout: the close button, the month view, the today button with the time field, and Ok.
 * It then wires the buttons to the slots. currentDateTime combines the month view's selected date
 * with the time field. onConfirmDatetime ends the modal loop with 1 and then emits that value,
 * while onClose ends it with 0.
 */
#include "CalendarWidget.h"

#include <QCalendarWidget>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The dialog's children draw with vertical-only hinting.
void preferVerticalHinting(QWidget *widget)
{
    QFont font = widget->font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    widget->setFont(font);
}

} // namespace

CalendarWidget::CalendarWidget(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(350, 320);
    setStyleSheet("CalendarWidget{background-color: #D2D7D3; border: 1px solid black;}");
    // The layout must exist first, because every build step adds its row through layout().
    setLayout(new QVBoxLayout);
    buildCloseRow();
    buildCalendar();
    buildTodayAndTimeRow();
    buildOkRow();
    // These connections come after the build steps because those steps create the buttons; before
    // them the pointers are null.
    connect(closeBtn, &QPushButton::clicked, this, &CalendarWidget::onClose);
    connect(todayBtn, &QPushButton::clicked, this, &CalendarWidget::onShowToday);
    connect(okBtn, &QPushButton::clicked, this, &CalendarWidget::onConfirmDatetime);
    // The month view keeps Return for itself, so the dialog's default button
    // never sees it.
    connect(calendar, &QCalendarWidget::activated, this, &CalendarWidget::onConfirmDatetime);
}

CalendarWidget::~CalendarWidget() = default;

int CalendarWidget::showWithDatetime(const QDateTime &value)
{
    setDateTime(value);
    // exec() returns the code passed to done(): 1 from Ok or an activated day, 0 from the close
    // button.
    return exec();
}

void CalendarWidget::setDateTime(const QDateTime &value)
{
    calendar->setSelectedDate(value.date());
    timeEdit->setTime(value.time());
}

QDateTime CalendarWidget::currentDateTime() const
{
    return QDateTime(calendar->selectedDate(), timeEdit->time());
}

void CalendarWidget::onClose()
{
    done(0);
}

void CalendarWidget::onShowToday()
{
    // Only the date moves to today; the time field keeps its value.
    calendar->setSelectedDate(QDate::currentDate());
}

void CalendarWidget::onConfirmDatetime()
{
    // done(1) hides the dialog and sets the result exec() returns; the signal still reads the
    // chosen value from the widgets, which stay alive.
    done(1);
    emit dateTimeSelected(currentDateTime());
}

void CalendarWidget::buildCloseRow()
{
    closeBtn = new QPushButton;
    closeBtn->setObjectName("closeBtn");
    preferVerticalHinting(closeBtn);
    closeBtn->setFixedSize(20, 20);
    closeBtn->setIconSize(QSize(20, 20));
    closeBtn->setIcon(QIcon(":/image/image/close.svg"));
    layout()->addWidget(closeBtn);
    layout()->setAlignment(closeBtn, Qt::AlignRight);
}

void CalendarWidget::buildCalendar()
{
    calendar = new QCalendarWidget;
    calendar->setObjectName("calendar");
    preferVerticalHinting(calendar);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setFixedSize(320, 200);
    layout()->addWidget(calendar);
    layout()->setAlignment(calendar, Qt::AlignHCenter);
    // The shadow is parented to the dialog and draws a gray blur offset 3 pixels right and down.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(5);
    shadow->setOffset(3, 3);
    shadow->setColor(Qt::gray);
    calendar->setGraphicsEffect(shadow);
}

void CalendarWidget::buildTodayAndTimeRow()
{
    todayBtn = new QPushButton;
    todayBtn->setObjectName("todayBtn");
    preferVerticalHinting(todayBtn);
    // Fixing the width to the hinted height makes the button about as wide as it is tall.
    todayBtn->setFixedWidth(todayBtn->sizeHint().height());
    todayBtn->setIcon(QIcon(":/image/image/today.svg"));
    todayBtn->setStyleSheet("QPushButton{background-color: white;}");
    todayBtn->setToolTip(tr("Today"));

    timeEdit = new QTimeEdit;
    timeEdit->setObjectName("timeEdit");
    preferVerticalHinting(timeEdit);
    timeEdit->setFixedWidth(150);
    timeEdit->setAlignment(Qt::AlignCenter);

    auto *row = new QHBoxLayout;
    row->addWidget(todayBtn);
    row->addItem(new QSpacerItem(30, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    row->addWidget(timeEdit);
    // QLayout has no addLayout; the layout here is the QVBoxLayout set in the constructor.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void CalendarWidget::buildOkRow()
{
    okBtn = new QPushButton(tr("Ok"));
    okBtn->setObjectName("okBtn");
    preferVerticalHinting(okBtn);
    okBtn->setStyleSheet("QPushButton{background-color: white;}");
    layout()->addWidget(okBtn);
    layout()->setAlignment(okBtn, Qt::AlignRight);
}
