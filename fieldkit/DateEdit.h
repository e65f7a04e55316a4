#ifndef DATEEDIT_H
#define DATEEDIT_H

#include "DateTimeEditPrototype.h"

// The year, month and day sections of a date, written in Arabic digits or in
// capital or plain Chinese numerals, in one of the date orders.
class FIELDKIT_EXPORT DateEdit : public DateTimeEditPrototype
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);
    // Built for the format at once rather than built and built again.
    explicit DateEdit(int format, QWidget *parent = nullptr,
                      SectionBuild build = SectionBuild::Now);

    void setDateTime(const QDateTime &value) override;
    void setSeperatorType(const Datetime_Seperator_Type &type) override;
    void setIsShowSeperator(bool show) override;

    int dateFormat() const { return m_dateFormat; }
    void setDateFormat(int format);
    DateOrderType dateOrderType() const { return m_dateOrderType; }
    void setDateOrderType(const DateOrderType &order);

    // A month or day in capital numerals (零叁, 壹拾伍), with or without the
    // 零 in front of single digits and round tens; empty outside 0..31.
    static QString capitalWords(int value, bool zeroPrefix);
    // A month or day in plain numerals (三, 十五, 二十一); empty outside 0..31.
    static QString plainWords(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild() override;
    void refresh() override;
    void computeTexts();

    QString yearText;
    QString monthText;
    QString dayText;
    int yearIndx = -1;
    int monthIndx = -1;
    int dayIndx = -1;
    int m_dateFormat = DatetimeFormatArabic2;
    DateOrderType m_dateOrderType = DateOrderYearMonthDay;
};

#endif // DATEEDIT_H
