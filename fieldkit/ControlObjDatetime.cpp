/*
 * Keeps one QDateTime as the object's content and presents it through two section editors, a date
 * editor and a time editor, of which the proxy widget holds one at a time according to the format.
 * Setters for format, order, separators and geometry push their state into both editors and mark
 * the object modified, while setContentData and setPresetData convert their input to a QDateTime
 * and push it to both editors through syncDateTime. The paint mode decides what is seen: design
 * and input modes show the proxy, and print mode hides it so that printPaint draws the sections
 * itself. The custom format has no editor and is drawn as one formatted string, and real-time
 * objects take the clock's value on each paint.
 */
#include "ControlObjDatetime.h"

#include "DateEdit.h"
#include "TimeEdit.h"

#include <QGraphicsProxyWidget>
#include <QPainter>

ControlObjDatetime::ControlObjDatetime(QGraphicsItem *parent, SectionBuild build)
    // The editor starts in the object's first format (m_dateTimeFormat is
    // not yet set here).
    : ControlObjText(parent), dateEditor(new DateEdit(DatetimeFormatArabic1, nullptr, build)),
      timeEditor(new TimeEdit(nullptr, build)), m_widgetPrxy(new QGraphicsProxyWidget(this))
{
    m_objType = OBJ_DATETIME;
    setupEditor(dateEditor);
    setupEditor(timeEditor);
    // The date editor goes into the proxy first because the starting format is a date format;
    // showCorrespondingSection swaps in the time editor when the format changes.
    m_widgetPrxy->setWidget(dateEditor);
    m_widgetPrxy->setMinimumSize(0, 0);
    // Kept hidden until setPaintMode shows it for design or input mode.
    m_widgetPrxy->hide();
    // This runs syncDateTime, which pushes to both editors and lays them out, so it must come
    // after both editors are set up.
    setContentData(QVariant(QDateTime::currentDateTime()));
    // Dragging a section boundary only marks the object modified; the new sizes are read back
    // later through splitSizes.
    connect(dateEditor, &QSplitter::splitterMoved, this, &ControlObjDatetime::onSplitterMoved);
    connect(timeEditor, &QSplitter::splitterMoved, this, &ControlObjDatetime::onSplitterMoved);
}

ControlObjDatetime::~ControlObjDatetime()
{
    // Disconnected first so splitterMoved cannot reach this object while the editors are torn
    // down.
    dateEditor->disconnect(this);
    timeEditor->disconnect(this);
    // Hidden first: a released widget would otherwise turn into a window.
    m_widgetPrxy->hide();
    // Releasing the editor from the proxy means the proxy does not delete it, so each editor is
    // deleted only by the lines below.
    m_widgetPrxy->setWidget(nullptr);
    delete dateEditor;
    delete timeEditor;
    delete m_widgetPrxy;
}

// Gives the editor the object's font and a small starting geometry; syncDateTimeEditGeometry later
// sizes it to the bounding rect.
void ControlObjDatetime::setupEditor(DateTimeEditPrototype *editor)
{
    editor->setEditFont(font());
    editor->setMinimumSize(0, 0);
    editor->setGeometry(0, 0, 10, 10);
}

// Both editors, date first, for changes that must reach each one whichever is displayed.
QList<DateTimeEditPrototype *> ControlObjDatetime::editors() const
{
    return {dateEditor, timeEditor};
}

void ControlObjDatetime::renew()
{
    // The preset is reloaded only for objects flagged to reset; otherwise the current value stays.
    if (isResetAtRenew())
        setContentData(presetData());
}

void ControlObjDatetime::setBoundingRect(const QRectF &rect)
{
    // The base call updates boundingRect first, which the geometry sync then reads.
    ControlObjPrototype::setBoundingRect(rect);
    syncDateTimeEditGeometry();
}

void ControlObjDatetime::setContentData(const QVariant &data)
{
    // Any variant is stored as its toDateTime conversion, so a value that does not convert is
    // stored as an invalid QDateTime; both editors are then refreshed from it.
    ControlObjPrototype::setContentData(QVariant(data.toDateTime()));
    syncDateTime();
}

void ControlObjDatetime::setPresetData(const QVariant &data)
{
    const QVariant value(data.toDateTime());
    ControlObjPrototype::setPresetData(value);
    // Without a preset the object shows the current moment, as a new object
    // does and as filling in starts with; a stored empty preset would
    // otherwise reopen as a blank object.
    setContentData(value.toDateTime().isValid() ? value : QVariant(QDateTime::currentDateTime()));
}

void ControlObjDatetime::setPaintMode(const Paint_Mode &mode)
{
    // showHideDateTimeEdit reads paintMode(), so the base setter must run first.
    ControlObjPrototype::setPaintMode(mode);
    showHideDateTimeEdit();
}

void ControlObjDatetime::designPaint(QPainter *painter)
{
    // The real-time refresh comes before drawing so the frame shows the current second; only the
    // custom format is drawn here, because it has no editor.
    updateDataRealTime();
    if (isCustomSection())
        drawCustomFormat(painter);
    ControlObjPrototype::designPaint(painter);
}

void ControlObjDatetime::inputPaint(QPainter *painter)
{
    updateDataRealTime();
    if (isCustomSection())
        drawCustomFormat(painter);
    ControlObjPrototype::inputPaint(painter);
}

void ControlObjDatetime::printPaint(QPainter *painter)
{
    // In print mode the editors are hidden, so the displayed kind draws its own sections into the
    // bounding rect.
    if (!isPrint())
        return;
    updateDataRealTime();
    if (isCustomSection())
        drawCustomFormat(painter);
    else if (isTimeSection())
        timeEditor->printSections(painter, boundingRect());
    else
        dateEditor->printSections(painter, boundingRect());
}

void ControlObjDatetime::setFont(const QFont &font)
{
    ControlObjText::setFont(font);
    // Both editors get the font, not only the shown one, so a later change of format keeps it.
    for (DateTimeEditPrototype *editor : editors())
        editor->setEditFont(font);
}

void ControlObjDatetime::setIsRealTime(bool on)
{
    m_isRealTime = on;
    m_isModified = true;
}

void ControlObjDatetime::setDateTimeFormat(const Datetime_Format &format)
{
    m_dateTimeFormat = format;
    // Changing the format changes which editor the proxy holds and what the date editor lays out.
    showCorrespondingSection();
    m_isModified = true;
}

void ControlObjDatetime::setSeperatorType(const Datetime_Seperator_Type &type)
{
    m_seperatorType = type;
    dateEditor->setSeperatorType(type);
    timeEditor->setSeperatorType(type);
    // Separators change the sections, so both editors are laid out again after taking the new
    // type.
    syncDateTimeEditGeometry();
    m_isModified = true;
}

void ControlObjDatetime::setOrderType(const int &order)
{
    if (isTimeSection()) {
        // Time order takes only 0 or 1; any larger value, such as a date order of 2, falls back to
        // 0, and that is what m_orderType keeps.
        m_orderType = order >= 2 ? 0 : order;
        timeEditor->setTimeOrderType(TimeOrderType(m_orderType));
    } else if (isDateSection()) {
        m_orderType = order;
        dateEditor->setDateOrderType(DateOrderType(order));
    }
    syncDateTimeEditGeometry();
    m_isModified = true;
}

void ControlObjDatetime::setDateOrderType(const DateOrderType &order)
{
    // Unlike setOrderType, this sets one editor without checking the current format or laying out
    // again.
    m_orderType = order;
    dateEditor->setDateOrderType(order);
}

void ControlObjDatetime::setTimeOrderType(const TimeOrderType &order)
{
    m_orderType = order;
    timeEditor->setTimeOrderType(order);
}

void ControlObjDatetime::setIsShowSeperator(bool show)
{
    m_isShowSeperator = show;
    dateEditor->setIsShowSeperator(show);
    timeEditor->setIsShowSeperator(show);
    m_isModified = true;
}

void ControlObjDatetime::setCustomDatetimeFormat(const QString &format)
{
    m_customDatetimeFormat = format;
    m_isModified = true;
}

QList<int> ControlObjDatetime::splitSizes() const
{
    if (isTimeSection())
        return timeEditor->sizes();
    // The custom format has no editor, so it reports the object's width truncated, e.g. a width of
    // 120.6 gives {120}.
    if (isCustomSection())
        return {int(width())};
    return dateEditor->sizes();
}

void ControlObjDatetime::setSplitSizes(QList<int> sizes)
{
    if (isTimeSection())
        timeEditor->setSizes(sizes);
    else if (isDateSection())
        dateEditor->setSizes(sizes);
}

void ControlObjDatetime::holdSectionRebuilds()
{
    for (DateTimeEditPrototype *editor : editors())
        editor->holdRebuilds();
}

void ControlObjDatetime::releaseSectionRebuilds()
{
    for (DateTimeEditPrototype *editor : editors())
        editor->releaseRebuilds();
    // After the held rebuilds, the sections are laid out again to the current bounding rect.
    syncDateTimeEditGeometry();
}

bool ControlObjDatetime::isDateSection() const
{
    // Every format other than time and custom counts as a date format.
    return !isTimeSection() && !isCustomSection();
}

bool ControlObjDatetime::isTimeSection() const
{
    return m_dateTimeFormat == DatetimeFormatTime;
}

bool ControlObjDatetime::isCustomSection() const
{
    return m_dateTimeFormat == DatetimeFormatCustom;
}

bool ControlObjDatetime::isShowCalendar() const
{
    // Offered only while filling in, and never for real-time objects, whose value the clock
    // overwrites on each paint.
    return paintMode() == PAINT_INPUT && !m_isRealTime;
}

void ControlObjDatetime::showCorrespondingSection()
{
    // In print mode the object draws the texts itself; an editor shown
    // there would print every value twice.
    const bool showEditor = paintMode() != PAINT_PRINT;
    if (isTimeSection()) {
        dateEditor->hide();
        // The proxy holds one widget at a time, so setting the time editor here takes the date
        // editor out of it.
        m_widgetPrxy->setWidget(timeEditor);
        timeEditor->setVisible(showEditor);
        // Pushes the content into both editors and lays them out to the bounding rect.
        syncDateTime();
    } else if (isCustomSection()) {
        // The custom format shows no editor; drawCustomFormat paints its text.
        dateEditor->hide();
        timeEditor->hide();
    } else {
        timeEditor->hide();
        m_widgetPrxy->setWidget(dateEditor);
        dateEditor->setVisible(showEditor);
        // The date editor's sections follow the exact date format chosen.
        dateEditor->setDateFormat(m_dateTimeFormat);
        syncDateTime();
    }
}

void ControlObjDatetime::showHideDateTimeEdit()
{
    switch (paintMode()) {
    case PAINT_DESIGN:
    case PAINT_INPUT:
        // Handles are enabled only in design mode, so sections can be moved there but not while
        // filling in.
        dateEditor->setHandlesEnabled(paintMode() == PAINT_DESIGN);
        timeEditor->setHandlesEnabled(paintMode() == PAINT_DESIGN);
        // For the custom format the proxy is left as it was, since there is no editor to show.
        if (!isCustomSection())
            m_widgetPrxy->show();
        break;
    case PAINT_PRINT:
        dateEditor->hide();
        timeEditor->hide();
        m_widgetPrxy->hide();
        break;
    default:
        break;
    }
}

void ControlObjDatetime::syncDateTime()
{
    const QDateTime value = contentData().toDateTime();
    dateEditor->setDateTime(value);
    timeEditor->setDateTime(value);
    syncDateTimeEditGeometry();
}

void ControlObjDatetime::syncContentData()
{
    // Stored directly rather than through setContentData, so the editors are not pushed to again.
    m_contentData = QVariant(dateEditor->dateTime());
    emit contentDataChanged();
}

void ControlObjDatetime::syncDateTimeEditGeometry()
{
    const QRectF rect = boundingRect();
    // Rounded to whole pixels, e.g. a rect at (10.4, 20.6) sized 99.5 by 30.2 gives QRect(10, 21,
    // 100, 30).
    const QRect geometry(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()),
                         qRound(rect.height()));
    for (DateTimeEditPrototype *editor : editors()) {
        // With a minimum of 10 by 10, a smaller box still gets an editor at least that size.
        editor->setMinimumSize(10, 10);
        editor->setGeometry(geometry);
        // A hidden editor defers its layout; the stored split sizes and the
        // print positions must follow the new geometry all the same.
        editor->layoutSections();
    }
}

void ControlObjDatetime::updateDataRealTime()
{
    if (!m_isRealTime)
        return;
    // Painting runs often; the value (and contentDataChanged, which formulas
    // and the modified state listen to) only changes when the second shown
    // does.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime shown = contentData().toDateTime();
    // Whole seconds are compared, e.g. a content of 12:00:05.100 with the clock at 12:00:05.900 is
    // left alone, while 12:00:06.000 is set.
    if (shown.isValid() && shown.toSecsSinceEpoch() == now.toSecsSinceEpoch())
        return;
    setContentData(QVariant(now));
}

void ControlObjDatetime::drawCustomFormat(QPainter *painter)
{
    painter->save();
    // Always black and centred in the box; with the default pattern yyyy-MM-dd the text is a
    // four-digit year, then a two-digit month and day, joined by hyphens.
    painter->setPen(QPen(Qt::black, 1.0, Qt::SolidLine));
    painter->setFont(font());
    painter->drawText(boundingRect(), Qt::AlignCenter,
                      contentData().toDateTime().toString(m_customDatetimeFormat));
    painter->restore();
}

void ControlObjDatetime::onSplitterMoved()
{
    m_isModified = true;
}

void ControlObjDatetime::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The host gets the current value to open the calendar on; the base handler still runs
    // afterwards.
    if (isShowCalendar())
        emit aboutToShowCalendar(contentData().toDateTime());
    ControlObjText::mousePressEvent(event);
}
