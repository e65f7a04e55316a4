#ifndef FILLINWORKSPACE_H
#define FILLINWORKSPACE_H

#include "WidgetData.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class FillInWidget;
class PrintDialog;
class PrintPreview;
class PrintTarget;
struct PrintPageSetup;
class QPrinter;
class QStackedWidget;
class WorkSpace;

// The fill-in area: a stack of fill-in pages, one per open ticket, with the
// printer of all ticket prints, the print dialog and the last preview. Runs a
// whole print: a print solution first, the required objects, the dialog, the
// page set-up and one job per ticket (per batch row). Every page is drawn
// from a copy of the ticket, so a print, a batch or a preview leaves the
// values on screen as they were; the serial numbers count on past each
// printed page. The jobs reach the printer in row order, and a job counts
// only when the spooler accepted it or the printer's file was written whole:
// then its record is stored and ticketPrinted reports its values; a failed
// job says so, reports nothing, leaves the page modified and ends the print.
// A queue the spooler does not list prints nothing at all. A print record
// that cannot be stored is warned about once per print and leaves the page
// modified, so the typed values are not lost.
class FillInWorkSpace : public QWidget
{
    Q_OBJECT

public:
    explicit FillInWorkSpace(QWidget *parent = nullptr);
    ~FillInWorkSpace() override;

    int openTicket(const QString &folderName, const QString &ticketName);
    int addFillInWidget(FillInWidget *page);
    void setCurrentFillInWidget(int index);
    void setCurrentTicket(const QString &ticketName);
    void closeTicket(const QString &ticketName);
    FillInWidget *fillInWidget(const QString &ticketName) const;
    FillInWidget *fillInWidgetAt(int index) const;
    FillInWidget *currentFillInWidget() const;
    WorkSpace *currentWorkSpace() const;
    QString currentTicketName() const;
    void setBatchSource(const QString &tableName, int rowCount);
    bool createFirstPrintSolution();

    // The print of the current ticket with the values of a print dialog:
    // offsets in millimetres, rows counted from 1.
    void printWithValues(bool batch, bool landscape, int fromRow, int toRow, int copies,
                         double horizontalMm, double verticalMm);

    // Stores one print record; true when it was stored. A record that was
    // not is warned about once per print and leaves the page modified.
    using RecordStore = std::function<bool(const QString &ticketName, const WIDGET_DATA &values)>;
    void setRecordStore(RecordStore store);

    QPrinter *printer() const { return m_printer.get(); }
    PrintDialog *printDialog() const;
    PrintPreview *preview() const;
    QStackedWidget *stack() const { return m_fillInStack; }

signals:
    void defaultPrintSolutionCreated();
    void fillInWidgetClosedRequested(const QString &ticketName);
    void ticketPrinted(const QString &ticketName, const WIDGET_DATA &data);
    void printSolutionChanged(const QString &printerName);

public slots:
    void onPrintRequested(bool batch = false);
    void onPrintPreviewRequested();
    void onSaveCurrentWorkSpaceRequested();
    void onRenewCurrentWorkSpaceObjRequsted();
    void printWorkSpaceLandscape(QPrinter *printer, bool batch, int fromRow, int toRow);
    void printWorkSpacePortrait(QPrinter *printer, bool batch, int fromRow, int toRow);
    void updatetWorkSpaceHistory();
    void previewPrint(QPrinter *printer);

private:
    void printWorkSpace(QPrinter *printer, bool landscape, bool batch, int fromRow, int toRow);
    QList<int> batchRows(int fromRow, int toRow) const;
    void printRows(const QPrinter &settings, const PrintPageSetup &setup, PrintTarget &target,
                   bool batch, const QList<int> &rows);
    void acceptPrintedJob(bool batch, const WIDGET_DATA &drawnValues);
    bool storePrintRecord(const WIDGET_DATA &values);
    void reportFailedJob(const QString &printerName, const QString &reason);
    void reportMissingPrinter(const QString &printerName);
    void warnRecordNotStored();

    RecordStore m_recordStore;
    bool m_recordWarningShown = false;
    QStackedWidget *m_fillInStack = nullptr;
    QPointer<PrintPreview> m_preview;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPointer<PrintDialog> m_printDialog;
    std::unique_ptr<QPrinter> m_printer;
    double m_offsetX = 0;
    double m_offsetY = 0;
    int m_batchRowCount = 0;
    QString m_batchTableName;
};

#endif // FILLINWORKSPACE_H
