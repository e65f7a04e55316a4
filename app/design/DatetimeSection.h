#ifndef DATETIMESECTION_H
#define DATETIMESECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QTimeEdit;
class QUndoCommand;

// The section of a date and time object: preset, real time, format,
// separators, order and custom format. The rows shown follow the format
// (a date, the time or the custom format); a time format never keeps the date
// separator nor a date format the time separator.
class DatetimeSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit DatetimeSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    // Pushes the current date and time as the preset.
    void presetNow();

    QDateTimeEdit *presetDateTimeEdit() const { return m_presetDateTimeEdit; }
    QDateEdit *presetDateEdit() const { return m_presetDateEdit; }
    QTimeEdit *presetTimeEdit() const { return m_presetTimeEdit; }
    QCheckBox *realTimeChckBx() const { return m_realTimeChckBx; }
    QComboBox *formatCmbx() const { return m_formatCmbx; }
    QCheckBox *seperatorChckBx() const { return m_seperatorChckBx; }
    QComboBox *splitRefCmbx() const { return m_splitRefCmbx; }
    QComboBox *dateOrderCmbx() const { return m_dateOrderCmbx; }
    QComboBox *timeOrderCmbx() const { return m_timeOrderCmbx; }
    QLineEdit *customFormatEdit() const { return m_customFormatEdit; }

public slots:
    void syncDatetimeParamFromObj();
    void onPresetDateTimeChanged();
    void onPresetDateChanged();
    void onPresetTimeChanged();
    void onRealTimeChanged();
    void onDatetimeFormatChanged();
    void onSeperateTypeChanged();
    void onTimeOrderChanged();
    void onDateOrderChanged();
    void onCustomFormatChanged();
    void onShowSeperateCheckChanged();

private:
    void addPresetRow(QWidget *editor);
    void pushPreset(const QVariant &value);
    void showRows(const QList<int> &rows);
    QList<QWidget *> editors() const;

    QDateTimeEdit *m_presetDateTimeEdit = nullptr;
    QDateEdit *m_presetDateEdit = nullptr;
    QTimeEdit *m_presetTimeEdit = nullptr;
    QCheckBox *m_realTimeChckBx = nullptr;
    QComboBox *m_formatCmbx = nullptr;
    QCheckBox *m_seperatorChckBx = nullptr;
    QComboBox *m_splitRefCmbx = nullptr;
    QComboBox *m_dateOrderCmbx = nullptr;
    QComboBox *m_timeOrderCmbx = nullptr;
    QLineEdit *m_customFormatEdit = nullptr;
};

#endif // DATETIMESECTION_H
