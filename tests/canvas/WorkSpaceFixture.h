/*
 * Sets up a ticket template on the DataStoreFixture database and opens a WorkSpace on it. addSlip
 * creates the template, files it under folder "Bank" with the given page size in millimetres and
 * inserts the control rows built by row(). open() must come after addSlip, since the workspace
 * finds the template by folder and name. templateId, which addSlip sets, also names the batch and
 * query tables.
 */
#ifndef WORKSPACEFIXTURE_H
#define WORKSPACEFIXTURE_H

#include "TicketsDetailDAO.h"
#include "WorkSpace.h"
#include "datastore/DataStoreFixture.h"

#include <QRectF>
#include <QSizeF>
#include <memory>

// A template "Slip" in folder "Bank" on a fresh main database, with its
// control rows and data tables, opened in a workspace.
class WorkSpaceFixture : public DataStoreFixture
{
public:
    bool addSlip(const QList<TicketsDetail> &rows, const QSizeF &mm = QSizeF(200, 100))
    {
        templateId = addTemplate("Slip");
        // Each step runs only if the one before it succeeded, and an empty row list skips the
        // detail insert.
        return !templateId.isEmpty() &&
               exec("UPDATE TicketsTemplate SET folderName = 'Bank', ticketWidth = ?, "
                    "ticketHeight = ?, backgroundColor = ? WHERE id = ?",
                    {mm.width(), mm.height(), 0xFFFFFF, templateId}) &&
               (rows.isEmpty() ||
                TicketsDetailDAO().insertDetailsWithDataColumnsInTransaction(rows, "GGJQ.cr2"));
    }

    // The workspace 1250 pixels wide (5 scene units per millimetre of a
    // 200 mm page).
    WorkSpace *open(int mode, bool design = true)
    {
        // Resetting destroys any workspace opened before.
        workSpace.reset(new WorkSpace("Bank", "Slip", design));
        workSpace->resize(1250, 700);
        workSpace->setWorkMode(mode);
        return workSpace.get();
    }

    static TicketsDetail row(const QString &name, int type, const QRectF &mm, int z = 0)
    {
        TicketsDetail detail = control("Slip", name, type);
        detail.setPrintMarginLeft(mm.x());
        detail.setPrintMarginTop(mm.y());
        detail.setPrintWidth(mm.width());
        detail.setPrintHeight(mm.height());
        detail.setZOrder(z);
        return detail;
    }

    QStringList storedNames() const
    {
        return rows("SELECT widgetName FROM TicketsDetail WHERE ticketName = 'Slip' "
                    "ORDER BY widgetName");
    }

    // Both names are built from templateId, so they are only meaningful after addSlip.
    QString batchTable() const { return "Batch_" + templateId; }
    QString queryTable() const { return "Query_" + templateId; }

    QString templateId;
    std::unique_ptr<WorkSpace> workSpace;
};

#endif // WORKSPACEFIXTURE_H
