#ifndef FILLINWORKSPACE_H
#define FILLINWORKSPACE_H

#include "WidgetData.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class FillInWidget;
class PrintDialog;
class PrintPreview;
class QPrinter;
class QStackedWidget;
class WorkSpace;

// The fill-in area: a stack of fill-in pages, one per open ticket, with the
// printer of all ticket prints, the print dialog and the last preview. Runs a
// whole print: a print solution first, the required objects, the dialog, the
// page set-up, then the print run (one job per ticket, per batch row), which
// stores each printed ticket's record and says why a print stopped. The page
// follows each job taken: its serial numbers count on, ticketPrinted reports
// the job's values, and the page is no longer modified once a record keeps
// them.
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
    void acceptPrintedJob(FillInWidget *page, bool batch, const WIDGET_DATA &values, bool recorded);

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
