#ifndef CONTROLOBJDATETIME_H
#define CONTROLOBJDATETIME_H

#include "ControlObjText.h"
#include "DateTimeTypes.h"

#include <QDateTime>

class DateEdit;
class DateTimeEditPrototype;
class QGraphicsProxyWidget;
class TimeEdit;

// The date and time object. Its value is one QDateTime, shown through a date
// or a time section editor whose sections the designer drags onto the
// pre-printed boxes, or, in the custom format, drawn as one formatted text.
// In input mode a click asks the host for a calendar; a real-time object
// shows the moment of its last repaint instead.
class FIELDKIT_EXPORT ControlObjDatetime : public ControlObjText
{
    Q_OBJECT

public:
    // With SectionBuild::Held the section editors stay empty until
    // releaseSectionRebuilds(): for an object about to be restored from its
    // row, whose settings build them anew all the same.
    explicit ControlObjDatetime(QGraphicsItem *parent = nullptr,
                                SectionBuild build = SectionBuild::Now);
    ~ControlObjDatetime() override;

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    void setPresetData(const QVariant &data) override;
    void setPaintMode(const Paint_Mode &mode) override;
    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;
    void setFont(const QFont &font) override;

    bool isRealTime() const { return m_isRealTime; }
    void setIsRealTime(bool on);
    Datetime_Format dateTimeFormat() const { return m_dateTimeFormat; }
    void setDateTimeFormat(const Datetime_Format &format);
    Datetime_Seperator_Type seperatorType() const { return m_seperatorType; }
    void setSeperatorType(const Datetime_Seperator_Type &type);
    int orderType() const { return m_orderType; }
    void setOrderType(const int &order);
    void setDateOrderType(const DateOrderType &order);
    void setTimeOrderType(const TimeOrderType &order);
    bool isShowSeperator() const { return m_isShowSeperator; }
    void setIsShowSeperator(bool show);
    QString customDatetimeFormat() const { return m_customDatetimeFormat; }
    void setCustomDatetimeFormat(const QString &format);
    QList<int> splitSizes() const;
    void setSplitSizes(QList<int> sizes);

    bool isDateSection() const;
    bool isTimeSection() const;
    bool isCustomSection() const;
    bool isShowCalendar() const;
    QGraphicsProxyWidget *widgetPrxy() const { return m_widgetPrxy; }

    // Between these two, changes of format, order and separators rebuild
    // the section editors once, at the release (restoring from a row).
    void holdSectionRebuilds();
    void releaseSectionRebuilds();

    void showCorrespondingSection();
    void showHideDateTimeEdit();
    void syncDateTime();
    void syncContentData();
    void syncDateTimeEditGeometry();
    void updateDataRealTime();
    void drawCustomFormat(QPainter *painter);

public slots:
    void onSplitterMoved();

signals:
    void aboutToShowCalendar(QDateTime value);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setupEditor(DateTimeEditPrototype *editor);
    QList<DateTimeEditPrototype *> editors() const;

    DateEdit *dateEditor;
    TimeEdit *timeEditor;
    QString m_customDatetimeFormat = QStringLiteral("yyyy-MM-dd");
    QGraphicsProxyWidget *m_widgetPrxy;
    Datetime_Format m_dateTimeFormat = DatetimeFormatArabic1;
    Datetime_Seperator_Type m_seperatorType = SeperatorDateWords;
    int m_orderType = 0;
    bool m_isShowSeperator = true;
    bool m_isRealTime = false;
};

#endif // CONTROLOBJDATETIME_H
