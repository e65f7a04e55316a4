#ifndef IMPORTBATCHDIALOG_H
#define IMPORTBATCHDIALOG_H

#include "BaseInteractDlg.h"
#include "ImportBatchRunnable.h"

#include <QStringList>

class Batch_Query_Report;
class DatabaseConnection;
class OpenFileWidget;
class QCloseEvent;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;
class SelectTableWidget;
class TableSettingsWidget;

// The three-step wizard that fills a template's batch table from one
// worksheet of a workbook: choose the file, the sheet, then the method, the
// rows and which sheet column goes into which table column. The workbook is
// read once, off the GUI thread behind the wait dialog, when the file is
// chosen, and stays open until the file is closed or the dialog ends, however
// it ends; counting the sheet and storing its rows stream it from that one
// reading. The rows go straight into the batch table in one transaction and
// the page then shows the stored table. A workbook that cannot be read is
// refused with the reader's reason, released and nothing is stored: the
// wizard is back on the file step.
class ImportBatchDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    ImportBatchDialog(Batch_Query_Report *reportPage, QWidget *parent = nullptr);
    ~ImportBatchDialog() override;

public slots:
    void onClickedFirstNext(const QString &path);
    void onClickedSecondNext();
    void onClickedFirstPrevious();
    void onClickedSecondPrevious();
    void onClickedMatchColumn();
    void onClickedOk();
    void onClickedCloseFile();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildButtons();
    void connectSignals();
    void closeConnection();
    bool openWorkbook();
    void showFirstPage();
    void showSecondPage();
    void showThirdPage();
    QStringList tableColumnNames() const;
    QStringList worksheetColumnNames() const;
    void warn(const QString &text);
    void endRejected();
    bool confirmCover(bool noColumnMatched, bool noRows);
    void resizeCentred(const QSize &centerSize);
    void refuseUnreadable(const QString &reason);
    void dropUnreadable(const QString &reason);
    bool readSheet();
    ImportBatchRunnable::Import importOf() const;

    OpenFileWidget *m_fileWidget = nullptr;
    SelectTableWidget *m_sheetWidget = nullptr;
    TableSettingsWidget *m_settingsWidget = nullptr;
    QTableView *m_tableView = nullptr;
    Batch_Query_Report *m_reportPage = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QStackedWidget *m_stack = nullptr;
    QPushButton *m_firstPreviousButton = nullptr;
    QPushButton *m_secondPreviousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_matchColumnButton = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    DatabaseConnection *m_connection = nullptr;
    QStringList m_sheetColumns;
    int m_sheetRows = 0;
};

#endif // IMPORTBATCHDIALOG_H
