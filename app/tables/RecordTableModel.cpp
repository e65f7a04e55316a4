/*
 * Shows a record table's cells through one RecordCellFormat per column. data sends the display,
 * decoration and check-state roles of a column matched to a control object through its format,
 * reading the stored edit-role value, and leaves other roles and columns to ReportTableModel.
 * Formats are built lazily from the current record and the control list; thumbnails are cached by
 * cell position and dropped whenever rows move, change or go.
 */
#include "RecordTableModel.h"

#include <QSqlRecord>

RecordTableModel::RecordTableModel(QObject *parent, const QSqlDatabase &database)
    : ReportTableModel(parent, database), m_thumbnails(400)
{
    // Rows move, change and go with these; the pictures cached by place
    // would then belong to other cells. A reset may also bring other columns.
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        // Formats follow the record's columns, so the next formatOf builds them anew.
        m_formatsBuilt = false;
        m_thumbnails.clear();
    });
    const auto forget = [this] { m_thumbnails.clear(); };
    connect(this, &QAbstractItemModel::layoutChanged, this, forget);
    connect(this, &QAbstractItemModel::dataChanged, this, forget);
    connect(this, &QAbstractItemModel::rowsInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
}

void RecordTableModel::setControls(const QList<TicketsDetail> &controls)
{
    m_controls.clear();
    for (const TicketsDetail &control : controls)
        m_controls.insert(control.widgetName().toCaseFolded(), control);
    m_formatsBuilt = false;
    m_thumbnails.clear();
}

QSize RecordTableModel::thumbnailBounds()
{
    return QSize(48, 24);
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    const bool shown =
        role == Qt::DisplayRole || role == Qt::DecorationRole || role == Qt::CheckStateRole;
    // Any other role, the edit role above all, skips the format lookup and passes through
    // unchanged.
    const RecordCellFormat *format = shown ? formatOf(index.column()) : nullptr;
    if (!format)
        return ReportTableModel::data(index, role);
    const QVariant stored = ReportTableModel::data(index, Qt::EditRole);
    switch (role) {
    case Qt::DisplayRole:
        return format->display(stored);
    case Qt::CheckStateRole:
        return format->checkState(stored);
    default:
        // This is the decoration role: a picture column gets its thumbnail, and any other
        // formatted column gets no icon.
        return format->isPicture() ? thumbnailOf(index) : QVariant();
    }
}

const RecordCellFormat *RecordTableModel::formatOf(int column) const
{
    if (!m_formatsBuilt) {
        m_formats.clear();
        const QSqlRecord columns = record();
        for (int field = 0; field < columns.count(); ++field) {
            const auto control = m_controls.constFind(columns.fieldName(field).toCaseFolded());
            // Column 0, the id, never gets a format. For example, columns id, name and photo with
            // a control only for photo give [null, null, format].
            m_formats.push_back(field > 0 && control != m_controls.constEnd()
                                    ? RecordCellFormat::make(*control)
                                    : nullptr);
        }
        m_formatsBuilt = true;
    }
    return column >= 0 && size_t(column) < m_formats.size() ? m_formats[size_t(column)].get()
                                                            : nullptr;
}

// Decoded once per cell and kept (an undecodable one as a null image) until
// the rows change.
QVariant RecordTableModel::thumbnailOf(const QModelIndex &index) const
{
    // The row goes in the high 32 bits and the column in the low: row 3, column 2 gives
    // 0x0000000300000002.
    const quint64 key = (quint64(quint32(index.row())) << 32) | quint32(index.column());
    if (const QImage *cached = m_thumbnails.object(key))
        return cached->isNull() ? QVariant() : QVariant(*cached);
    const QVariant stored = ReportTableModel::data(index, Qt::EditRole);
    QImage image;
    if (stored.type() == QVariant::ByteArray)
        image = RecordCellFormat::thumbnail(stored.toByteArray(), thumbnailBounds());
    // Null images are cached too, so bytes that hold no picture, or a value that is not bytes, are
    // not decoded again; the cache owns the copy.
    m_thumbnails.insert(key, new QImage(image));
    return image.isNull() ? QVariant() : QVariant(image);
}
