/*
 * Shows a time as hour, minute and second sections laid out by the part order. Each setter stores
 * its value, then rebuilds, refreshes or both. rebuild() builds the sections for the order and
 * records where each part landed. refresh() sends the three texts to those positions.
 */
#include "TimeEdit.h"

namespace {

enum TimePart
{
    Hour = 0,
    Minute = 1,
    Second = 2
};

// Gives the parts an order shows, left to right. An order not handled here gives no parts, so
// rebuild() records -1 for all three indices.
QList<int> partsOfOrder(int order)
{
    switch (order) {
    case TimeOrderHourMinuteSecond:
        return {Hour, Minute, Second};
    case TimeOrderHourMinute:
        return {Hour, Minute};
    default:
        return {};
    }
}

} // namespace

TimeEdit::TimeEdit(QWidget *parent, SectionBuild build) : DateTimeEditPrototype(parent)
{
    // Done first, before the two setters below, which rebuild and refresh.
    if (build == SectionBuild::Held)
        holdRebuilds();
    setSeperatorType(SeperatorTimeWords);
    setDateTime(QDateTime::currentDateTime());
}

void TimeEdit::setDateTime(const QDateTime &value)
{
    m_dateTime = value;
    // Only the time part is split into text. For example, 09:05:07 gives "9", "5" and "7", because
    // QString::number adds no leading zeros.
    const QTime time = value.time();
    // An invalid value shows empty sections rather than -1.
    hourText = time.isValid() ? QString::number(time.hour()) : QString();
    minuteText = time.isValid() ? QString::number(time.minute()) : QString();
    secondText = time.isValid() ? QString::number(time.second()) : QString();
    refresh();
}

void TimeEdit::setSeperatorType(const Datetime_Seperator_Type &type)
{
    m_seperatorType = type;
    rebuildAndRefresh();
}

void TimeEdit::setIsShowSeperator(bool show)
{
    m_isShowSeperator = show;
    rebuildKeepingSizes();
}

void TimeEdit::setTimeOrderType(const TimeOrderType &order)
{
    m_timeOrderType = order;
    rebuildAndRefresh();
}

void TimeEdit::rebuild()
{
    const QList<int> parts = partsOfOrder(m_timeOrderType);
    rebuildSections(parts, {QStringLiteral("时"), QStringLiteral("分"), QStringLiteral("秒")},
                    SeperatorTimeWords);
    // indexOf gives -1 for a part the order leaves out; TimeOrderHourMinute gives hour 0, minute 1
    // and second -1.
    hourIndx = parts.indexOf(Hour);
    minuteIndx = parts.indexOf(Minute);
    secondIndx = parts.indexOf(Second);
}

void TimeEdit::refresh()
{
    refreshSections({hourText, minuteText, secondText}, {hourIndx, minuteIndx, secondIndx});
}
