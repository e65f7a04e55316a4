/*
 * Edits a date-time object through ten editors laid out as rows, one per Row value. Which rows
 * show depends on whether the object is a time section, a custom section or otherwise a date
 * section. setObj accepts only OBJ_DATETIME objects, and syncDatetimeParamFromObj fills every
 * editor with signals blocked. Each editor change pushes an undo command through controlManage().
 * Format and separator changes push a parent command whose children also adjust the linked
 * setting, then re-read the object so the shown rows follow. The real-time and format rows stay
 * visible in every case.
 */
#include "DatetimeSection.h"

#include "ControlManage.h"
#include "ControlObjDatetime.h"
#include "DTCustomFormatCommand.h"
#include "DTFormatCommand.h"
#include "DTIsRealTimeCommand.h"
#include "DTIsShowSeperatorCommand.h"
#include "DTOrderTypeCommand.h"
#include "DTSeperatorTypeCommand.h"
#include "PresetDataCommand.h"
#include "WidgetFactories.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QUndoCommand>

namespace {
// The values follow the order in which the constructor adds rows, and showRows passes them to
// setRowVisible as row numbers, so moving or adding a row means changing both.
enum Row
{
    DateTimeRow = 0,
    DateRow = 1,
    TimeRow = 2,
    RealTimeRow = 3,
    FormatRow = 4,
    SeperatorRow = 5,
    SplitRefRow = 6,
    DateOrderRow = 7,
    TimeOrderRow = 8,
    CustomFormatRow = 9,
    RowCount = 10
};

ControlObjDatetime *datetimeOf(ControlObjPrototype *obj)
{
    return static_cast<ControlObjDatetime *>(obj);
}

bool isTimeFormat(int format)
{
    return format == DatetimeFormatTime;
}

bool isDateFormat(int format)
{
    // Any format other than the time and custom ones counts as a date format.
    return !isTimeFormat(format) && format != DatetimeFormatCustom;
}

void fitList(QComboBox *combo)
{
    fixListWidthToItems(combo);
}
} // namespace

DatetimeSection::DatetimeSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    // The three preset editors share the "Preset" label; showRows lists exactly one of them for
    // each kind of section.
    addPresetRow(m_presetDateTimeEdit = new QDateTimeEdit);
    addPresetRow(m_presetDateEdit = new QDateEdit);
    addPresetRow(m_presetTimeEdit = new QTimeEdit);
    addCheckBoxRow(tr("Real-time"), m_realTimeChckBx);
    addComboBoxRow(tr("Format"), m_formatCmbx);
    addCheckBoxRow(tr("Separator"), m_seperatorChckBx);
    addComboBoxRow(tr("Split Ref."), m_splitRefCmbx);
    addComboBoxRow(tr("Order"), m_dateOrderCmbx);
    addComboBoxRow(tr("Order"), m_timeOrderCmbx);
    addLineEditRow(tr("Format"), m_customFormatEdit);

    // The current index is cast to Datetime_Format and back, so this list must keep that enum's
    // order.
    m_formatCmbx->addItems({tr("CN 1"), tr("CN 2"), tr("CN 3"), tr("Arabic 1"), tr("Arabic 2"),
                            tr("Time"), tr("Custom")});
    // Indices are cast to Datetime_Seperator_Type, so this order must follow that enum.
    m_splitRefCmbx->addItems(
        {tr("Date"), tr("Time"), QStringLiteral("-"), QStringLiteral("/"), QStringLiteral(":")});
    m_dateOrderCmbx->addItems({tr("Year-Month-Day"), tr("Day-Month-Year"), tr("Year-Day-Month"),
                               tr("Year-Month"), tr("Month-Day"), tr("Month-Year"), tr("Day-Month"),
                               tr("Year")});
    // Both order combos store their index directly as the object's order value.
    m_timeOrderCmbx->addItems({tr("Hour-Minute-Second"), tr("Hour-Minute")});
    fitList(m_formatCmbx);
    fitList(m_dateOrderCmbx);
    fitList(m_timeOrderCmbx);

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_presetDateEdit, &QDateEdit::dateChanged, this, &DatetimeSection::onPresetDateChanged);
    connect(m_presetTimeEdit, &QTimeEdit::timeChanged, this, &DatetimeSection::onPresetTimeChanged);
    connect(m_presetDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &DatetimeSection::onPresetDateTimeChanged);
    connect(m_realTimeChckBx, &QCheckBox::toggled, this, &DatetimeSection::onRealTimeChanged);
    connect(m_formatCmbx, indexChanged, this, &DatetimeSection::onDatetimeFormatChanged);
    connect(m_seperatorChckBx, &QCheckBox::toggled, this,
            &DatetimeSection::onShowSeperateCheckChanged);
    connect(m_splitRefCmbx, indexChanged, this, &DatetimeSection::onSeperateTypeChanged);
    connect(m_timeOrderCmbx, indexChanged, this, &DatetimeSection::onTimeOrderChanged);
    connect(m_dateOrderCmbx, indexChanged, this, &DatetimeSection::onDateOrderChanged);
    connect(m_customFormatEdit, &QLineEdit::textChanged, this,
            &DatetimeSection::onCustomFormatChanged);
}

void DatetimeSection::addPresetRow(QWidget *editor)
{
    addWidgetRow(tr("Preset"), editor);
}

QList<QWidget *> DatetimeSection::editors() const
{
    // Listed in Row order; blockEditorSignals walks this list.
    return {m_presetDateTimeEdit, m_presetDateEdit,  m_presetTimeEdit, m_realTimeChckBx,
            m_formatCmbx,         m_seperatorChckBx, m_splitRefCmbx,   m_dateOrderCmbx,
            m_timeOrderCmbx,      m_customFormatEdit};
}

void DatetimeSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_DATETIME;
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncDatetimeParamFromObj();
}

void DatetimeSection::blockEditorSignals(bool block)
{
    for (QWidget *editor : editors())
        editor->blockSignals(block);
}

void DatetimeSection::showRows(const QList<int> &rows)
{
    for (int row = 0; row < RowCount; ++row) {
        // Real-time and format rows are never hidden; every other row shows only if it is listed.
        if (row != RealTimeRow && row != FormatRow)
            setRowVisible(row, rows.contains(row));
    }
}

void DatetimeSection::syncDatetimeParamFromObj()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime)
        return;
    blockEditorSignals(true);
    m_realTimeChckBx->setChecked(datetime->isRealTime());
    m_formatCmbx->setCurrentIndex(int(datetime->dateTimeFormat()));
    m_splitRefCmbx->setCurrentIndex(int(datetime->seperatorType()));
    m_seperatorChckBx->setChecked(datetime->isShowSeperator());
    // setText moves the cursor to the end, so an equal text is left untouched.
    if (m_customFormatEdit->text() != datetime->customDatetimeFormat())
        m_customFormatEdit->setText(datetime->customDatetimeFormat());
    // An invalid date-time leaves the preset editor at its previous value.
    const QDateTime value = datetime->contentData().toDateTime();
    // isTimeSection is tested before isCustomSection, and anything that is neither shows the date
    // rows.
    if (datetime->isTimeSection()) {
        if (value.isValid())
            m_presetTimeEdit->setTime(value.time());
        // Time and date sections share the object's single order value; each reads it into its own
        // combo.
        m_timeOrderCmbx->setCurrentIndex(datetime->orderType());
        showRows({TimeRow, SeperatorRow, SplitRefRow, TimeOrderRow});
    } else if (datetime->isCustomSection()) {
        if (value.isValid())
            m_presetDateTimeEdit->setDateTime(value);
        showRows({DateTimeRow, CustomFormatRow});
    } else {
        if (value.isValid())
            m_presetDateEdit->setDate(value.date());
        m_dateOrderCmbx->setCurrentIndex(datetime->orderType());
        showRows({DateRow, SeperatorRow, SplitRefRow, DateOrderRow});
    }
    blockEditorSignals(false);
}

// Does nothing unless both obj() and controlManage() are set, like the handlers.
void DatetimeSection::presetNow()
{
    if (obj() && controlManage())
        pushPreset(QDateTime::currentDateTime());
}

void DatetimeSection::pushPreset(const QVariant &value)
{
    // Called by the preset handlers after their guards; the command records the previous preset,
    // then update() is called on the object.
    controlManage()->pushUndoCommand(new PresetDataCommand(obj(), obj()->presetData(), value));
    obj()->update();
}

void DatetimeSection::onPresetDateTimeChanged()
{
    if (obj() && controlManage())
        pushPreset(m_presetDateTimeEdit->dateTime());
}

void DatetimeSection::onPresetDateChanged()
{
    // dateTime() of the date edit carries the chosen date together with a time part, so the preset
    // is stored as a full date-time.
    if (obj() && controlManage())
        pushPreset(m_presetDateEdit->dateTime());
}

void DatetimeSection::onPresetTimeChanged()
{
    if (obj() && controlManage())
        pushPreset(m_presetTimeEdit->dateTime());
}

void DatetimeSection::onRealTimeChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime || !controlManage())
        return;
    // Toggling real time also clears the preset to an empty QVariant in the same undo step.
    auto *macro = new QUndoCommand;
    new DTIsRealTimeCommand(datetime, datetime->isRealTime(), m_realTimeChckBx->isChecked(), macro);
    new PresetDataCommand(datetime, datetime->presetData(), QVariant(), macro);
    controlManage()->pushUndoCommand(macro);
}

// The preset, the format and the separator it drags along form one step:
// undoing only a part would leave a pair the section never makes.
void DatetimeSection::onDatetimeFormatChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    // An index of -1, as from an empty combo, is ignored rather than cast into the enum.
    if (!datetime || !controlManage() || m_formatCmbx->currentIndex() < 0)
        return;
    const int format = m_formatCmbx->currentIndex();
    const Datetime_Seperator_Type seperator = datetime->seperatorType();
    auto *macro = new QUndoCommand;
    // Every format change resets the preset to the current date and time.
    new PresetDataCommand(datetime, datetime->presetData(), QDateTime::currentDateTime(), macro);
    new DTFormatCommand(datetime, datetime->dateTimeFormat(), Datetime_Format(format), macro);
    // Example: switching to the time format while the separator is SeperatorDateWords adds a child
    // that moves it to SeperatorTimeWords; the custom format keeps any separator.
    if (isTimeFormat(format) && seperator == SeperatorDateWords)
        new DTSeperatorTypeCommand(datetime, seperator, SeperatorTimeWords, macro);
    else if (isDateFormat(format) && seperator == SeperatorTimeWords)
        new DTSeperatorTypeCommand(datetime, seperator, SeperatorDateWords, macro);
    // Signals stay blocked while the push runs the commands and the display format changes, so
    // none of that reaches the handlers.
    blockEditorSignals(true);
    controlManage()->pushUndoCommand(macro);
    if (format == DatetimeFormatCustom)
        m_presetDateTimeEdit->setDisplayFormat(datetime->customDatetimeFormat());
    blockEditorSignals(false);
    // Re-reads the object after the push, so the rows, separator and order combos follow the new
    // format.
    syncDatetimeParamFromObj();
}

void DatetimeSection::onSeperateTypeChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime || !controlManage() || m_splitRefCmbx->currentIndex() < 0)
        return;
    const auto seperator = Datetime_Seperator_Type(m_splitRefCmbx->currentIndex());
    const Datetime_Format format = datetime->dateTimeFormat();
    auto *macro = new QUndoCommand;
    new DTSeperatorTypeCommand(datetime, datetime->seperatorType(), seperator, macro);
    // The mirror of the format rule: the time separator on a date section switches to the time
    // format, and the date separator on a time section switches to DatetimeFormatArabic1.
    if (seperator == SeperatorTimeWords && datetime->isDateSection())
        new DTFormatCommand(datetime, format, DatetimeFormatTime, macro);
    else if (seperator == SeperatorDateWords && datetime->isTimeSection())
        new DTFormatCommand(datetime, format, DatetimeFormatArabic1, macro);
    blockEditorSignals(true);
    controlManage()->pushUndoCommand(macro);
    blockEditorSignals(false);
    syncDatetimeParamFromObj();
}

void DatetimeSection::onTimeOrderChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new DTOrderTypeCommand(datetime, datetime->orderType(), m_timeOrderCmbx->currentIndex()));
}

void DatetimeSection::onDateOrderChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new DTOrderTypeCommand(datetime, datetime->orderType(), m_dateOrderCmbx->currentIndex()));
}

void DatetimeSection::onCustomFormatChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime || !controlManage())
        return;
    controlManage()->pushUndoCommand(new DTCustomFormatCommand(
        datetime, datetime->customDatetimeFormat(), m_customFormatEdit->text()));
    // Takes the display format from the object after the command has applied the new text.
    m_presetDateTimeEdit->setDisplayFormat(datetime->customDatetimeFormat());
    datetime->update();
}

void DatetimeSection::onShowSeperateCheckChanged()
{
    ControlObjDatetime *datetime = datetimeOf(obj());
    if (!datetime || !controlManage())
        return;
    controlManage()->pushUndoCommand(new DTIsShowSeperatorCommand(
        datetime, datetime->isShowSeperator(), m_seperatorChckBx->isChecked(), controlManage()));
}
