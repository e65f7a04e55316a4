#ifndef RECORDTABLEMODEL_H
#define RECORDTABLEMODEL_H

#include "RecordCellFormat.h"
#include "ReportTableModel.h"
#include "TicketsDetail.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <vector>

// The model of a template's batch or print-record table. Each column is named
// after a control object of the template; the cells of check boxes, pictures
// and dates show what the object would show (see RecordCellFormat) while the
// edit role, and so every save, copy, replacement and export, keeps the
// stored value.
class RecordTableModel : public ReportTableModel
{
    Q_OBJECT

public:
    RecordTableModel(QObject *parent, const QSqlDatabase &database);

    // The template's control objects; the columns are matched by name,
    // without regard to case as the database matches them.
    void setControls(const QList<TicketsDetail> &controls);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The largest size a picture is shown at in its cell.
    static QSize thumbnailBounds();

private:
    const RecordCellFormat *formatOf(int column) const;
    QVariant thumbnailOf(const QModelIndex &index) const;

    QHash<QString, TicketsDetail> m_controls; // by the folded name
    // Built on the first use after each reset: one entry per column.
    mutable std::vector<std::unique_ptr<RecordCellFormat>> m_formats;
    mutable bool m_formatsBuilt = false;
    mutable QCache<quint64, QImage> m_thumbnails;
};

#endif // RECORDTABLEMODEL_H
