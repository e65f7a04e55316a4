#include "RecordCellFormat.h"

#include "DateEdit.h"
#include "FieldKitTypes.h"
#include "TimeEdit.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>

namespace {

bool isFlag(const QString &text)
{
    return text == QLatin1String("1");
}

// The date or time object's section editor, set as the object sets its own
// from the control's row, so that the sections read as the object shows them.
std::unique_ptr<DateTimeEditPrototype> sectionsOf(const TicketsDetail &control, int format)
{
    const auto separators = Datetime_Seperator_Type(control.reserve4().toInt());
    const int order = control.reserve2().toInt();
    std::unique_ptr<DateTimeEditPrototype> sections;
    if (format == DatetimeFormatTime) {
        auto time = std::make_unique<TimeEdit>(nullptr, SectionBuild::Held);
        time->setSeperatorType(separators);
        time->setTimeOrderType(TimeOrderType(order >= 2 ? 0 : order));
        sections = std::move(time);
    } else {
        auto date = std::make_unique<DateEdit>(format, nullptr, SectionBuild::Held);
        date->setSeperatorType(separators);
        date->setDateOrderType(DateOrderType(order));
        sections = std::move(date);
    }
    sections->setIsShowSeperator(isFlag(control.reserve6()));
    sections->releaseRebuilds();
    return sections;
}

} // namespace

std::unique_ptr<RecordCellFormat> RecordCellFormat::make(const TicketsDetail &control)
{
    const int kind = control.widgetType();
    if (kind != OBJ_CHECKBOX && kind != OBJ_PICTURE && kind != OBJ_DATETIME)
        return nullptr;
    return std::unique_ptr<RecordCellFormat>(new RecordCellFormat(control));
}

RecordCellFormat::RecordCellFormat(const TicketsDetail &control) : m_kind(control.widgetType())
{
    if (m_kind != OBJ_DATETIME)
        return;
    m_dateFormat = control.reserve1().toInt();
    m_customFormat = control.reserve3();
    if (m_dateFormat != DatetimeFormatCustom)
        m_sections = sectionsOf(control, m_dateFormat);
}

RecordCellFormat::~RecordCellFormat() = default;

bool RecordCellFormat::isPicture() const
{
    return m_kind == OBJ_PICTURE;
}

// A picture is looked at only as far as its header, so that showing or
// searching many rows decodes none; text in a picture column (a batch row
// imported from a workbook) shows as it is.
QVariant RecordCellFormat::display(const QVariant &stored) const
{
    switch (m_kind) {
    case OBJ_CHECKBOX:
        return QVariant();
    case OBJ_PICTURE: {
        if (stored.type() != QVariant::ByteArray)
            return stored;
        QByteArray bytes = stored.toByteArray();
        if (bytes.isEmpty())
            return QVariant();
        QBuffer buffer(&bytes);
        return QImageReader(&buffer).canRead() ? QVariant() : QVariant(tr("Picture"));
    }
    default: {
        const QDateTime value = stored.toDateTime();
        return value.isValid() ? QVariant(dateText(value)) : stored;
    }
    }
}

// Stored as the check box reports its state (2 checked); any other number
// but 0 checks it as the object does.
QVariant RecordCellFormat::checkState(const QVariant &stored) const
{
    if (m_kind != OBJ_CHECKBOX)
        return QVariant();
    return stored.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
}

QImage RecordCellFormat::thumbnail(const QByteArray &bytes, const QSize &bounds)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > bounds.width() || size.height() > bounds.height()))
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull() || (image.width() <= bounds.width() && image.height() <= bounds.height()))
        return image;
    return image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The field texts in their order, and between them the separators when the
// object shows them (a space when not).
QString RecordCellFormat::dateText(const QDateTime &value) const
{
    if (!m_sections)
        return value.toString(m_customFormat);
    m_sections->setDateTime(value);
    QString text;
    for (int position = 0; position < m_sections->count(); ++position) {
        const bool field = position % 2 == 0;
        if (!field && !m_sections->isShowSeperator()) {
            text += QLatin1Char(' ');
            continue;
        }
        if (auto *label = qobject_cast<QLabel *>(m_sections->widget(position)))
            text += label->text();
    }
    return text.trimmed();
}
