/*
 * Declares the time editor: three digit strings, the part order, and the section index each part
 * got at the last rebuild.
 */
#ifndef TIMEEDIT_H
#define TIMEEDIT_H

#include "DateTimeEditPrototype.h"

// The hour, minute and second sections of a time, in decimal digits without
// leading zeros.
class FIELDKIT_EXPORT TimeEdit : public DateTimeEditPrototype
{
    Q_OBJECT

public:
    explicit TimeEdit(QWidget *parent = nullptr, SectionBuild build = SectionBuild::Now);

    void setDateTime(const QDateTime &value) override;
    void setSeperatorType(const Datetime_Seperator_Type &type) override;
    void setIsShowSeperator(bool show) override;

    TimeOrderType timeOrderType() const { return m_timeOrderType; }
    void setTimeOrderType(const TimeOrderType &order);

private:
    void rebuild() override;
    void refresh() override;

    QString hourText;
    QString minuteText;
    QString secondText;
    TimeOrderType m_timeOrderType = TimeOrderHourMinuteSecond;
    // Stays -1 until rebuild() runs, and for any part the order leaves out.
    int hourIndx = -1;
    int minuteIndx = -1;
    int secondIndx = -1;
};

#endif // TIMEEDIT_H
