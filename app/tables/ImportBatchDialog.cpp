#include "ImportBatchDialog.h"

#include "Batch_Query_Report.h"
#include "DatabaseConnection.h"
#include "ErrorMessage.h"
#include "ImportBatchRunnable.h"
#include "MessageBoxes.h"
#include "OLEDBConnection.h"
#include "OpenFileWidget.h"
#include "PromptLayer.h"
#include "SelectTableWidget.h"
#include "ShellGlobals.h"
#include "TableSettingsWidget.h"
#include "WaitProgressDlg.h"
#include "WidgetFactories.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {

const QString noColumn = QStringLiteral("<No>");
const QSize smallCenter(437, 321);
const QSize largeCenter(700, 639);

enum ImportMethod
{
    Append = 0,
    Cover = 1
};

enum ImportContent
{
    AllRows = 0,
    PartRows = 1
};

// The sheet rows [begin, end) to import, 0 being the first data row. A Part
// range is taken in sheet order whichever way round it was given, and kept
// inside 1..n, so nothing before the first data row is ever read.
void rowRange(int content, int first, int last, int n, int *begin, int *end)
{
    *begin = 0;
    *end = n;
    if (content != PartRows)
        return;
    const int low = qBound(1, qMin(first, last), qMax(n, 1));
    const int high = qBound(1, qMax(first, last), qMax(n, 1));
    *begin = n > 0 ? low - 1 : 0;
    *end = n > 0 ? high : 0;
}

QString matchedColumn(const QMap<int, QString> &entry)
{
    return entry.isEmpty() ? QString() : entry.constBegin().value();
}

// Runs the task on the pool; the wait dialog (which owns the task) shows
// only when the task takes longer than a moment, so a small sheet does not
// flash it.
void runBehind(WaitProgressDlg &dialog, RunnablePrototype *task)
{
    QThreadPool::globalInstance()->start(task, 0);
    QElapsedTimer waited;
    waited.start();
    while (!task->isFinished() && waited.elapsed() < 200)
        QThread::msleep(2);
    if (!task->isFinished())
        dialog.exec();
}

} // namespace

ImportBatchDialog::ImportBatchDialog(Batch_Query_Report *reportPage, QWidget *parent)
    : BaseInteractDlg(smallCenter, parent), m_tableView(reportPage->tableView()),
      m_reportPage(reportPage)
{
    m_fileWidget = new OpenFileWidget;
    m_sheetWidget = new SelectTableWidget;
    m_settingsWidget = new TableSettingsWidget;

    m_layout = new QVBoxLayout(contentWidget());
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_fileWidget);
    m_stack->addWidget(m_sheetWidget);
    m_stack->addWidget(m_settingsWidget);
    m_layout->addWidget(m_stack);

    buildButtons();
    connectSignals();
    showFirstPage();
}

// Whatever way the dialog ends (Escape and the title bar's close included),
// the workbook is released with it.
ImportBatchDialog::~ImportBatchDialog()
{
    closeConnection();
}

void ImportBatchDialog::buildButtons()
{
    m_firstPreviousButton = createSecondaryButton(90, 30, 14, tr("Previous"));
    m_secondPreviousButton = createSecondaryButton(90, 30, 14, tr("Previous"));
    m_cancelButton = createSecondaryButton(90, 30, 14, tr("Cancel"));
    m_matchColumnButton = createSecondaryButton(180, 30, 14, tr("Match Column Name"));
    m_nextButton = createPrimaryButton(90, 30, 14, tr("Next"));
    m_okButton = createPrimaryButton(90, 30, 14, tr("Ok"));
    m_firstPreviousButton->setObjectName(QStringLiteral("firstPreviousButton"));
    m_secondPreviousButton->setObjectName(QStringLiteral("secondPreviousButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_matchColumnButton->setObjectName(QStringLiteral("matchColumnButton"));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_okButton->setObjectName(QStringLiteral("okButton"));

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setAlignment(Qt::AlignRight);
    for (QPushButton *button : {m_matchColumnButton, m_firstPreviousButton, m_secondPreviousButton,
                                m_nextButton, m_okButton, m_cancelButton}) {
        button->hide();
        m_buttonRow->addWidget(button);
    }
    m_buttonRow->addSpacing(scaledPx(20));
    m_layout->addLayout(m_buttonRow);
    m_layout->addSpacing(scaledPx(20));
}

void ImportBatchDialog::connectSignals()
{
    connect(m_fileWidget, &OpenFileWidget::selectFileOk, this,
            &ImportBatchDialog::onClickedFirstNext);
    connect(m_fileWidget, &OpenFileWidget::canceled, this, [this] {
        closeConnection();
        done(QDialog::Rejected);
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        closeConnection();
        done(QDialog::Rejected);
    });
    connect(m_okButton, &QPushButton::clicked, this, &ImportBatchDialog::onClickedOk);
    connect(m_nextButton, &QPushButton::clicked, this, &ImportBatchDialog::onClickedSecondNext);
    connect(m_firstPreviousButton, &QPushButton::clicked, this,
            &ImportBatchDialog::onClickedFirstPrevious);
    connect(m_secondPreviousButton, &QPushButton::clicked, this,
            &ImportBatchDialog::onClickedSecondPrevious);
    connect(m_matchColumnButton, &QPushButton::clicked, this,
            &ImportBatchDialog::onClickedMatchColumn);
    connect(m_settingsWidget, &TableSettingsWidget::closeFileAndBack, this,
            &ImportBatchDialog::onClickedCloseFile);
    // Escape and the title bar's close reject without a close event.
    connect(this, &QDialog::finished, this, [this] { closeConnection(); });
}

void ImportBatchDialog::closeEvent(QCloseEvent *event)
{
    closeConnection();
    QDialog::closeEvent(event);
}

void ImportBatchDialog::closeConnection()
{
    if (!m_connection)
        return;
    m_connection->close();
    delete m_connection;
    m_connection = nullptr;
}

// The workbook is read here, behind the wait dialog, and kept open for the
// rest of the run: the later steps read its sheet from this one reading. A
// workbook the reader cannot read is refused with the reader's reason; a file
// refused before it was read gets the warning of the file step.
bool ImportBatchDialog::openWorkbook()
{
    closeConnection();
    auto *task = new ImportBatchRunnable(m_fileWidget->filePath());
    WaitProgressDlg wait(task, this);
    runBehind(wait, task);
    m_connection = task->takeWorkbook();
    if (!task->readError().isEmpty())
        refuseUnreadable(task->readError());
    else if (!m_connection)
        warn(tr("Microsoft Excel unable to open"));
    return m_connection != nullptr;
}

void ImportBatchDialog::showFirstPage()
{
    for (QPushButton *button : {m_firstPreviousButton, m_secondPreviousButton, m_nextButton,
                                m_okButton, m_cancelButton, m_matchColumnButton})
        button->hide();
    m_stack->setCurrentWidget(m_fileWidget);
}

void ImportBatchDialog::showSecondPage()
{
    m_okButton->hide();
    m_matchColumnButton->hide();
    m_secondPreviousButton->hide();
    m_firstPreviousButton->show();
    m_nextButton->show();
    m_cancelButton->show();
    m_stack->setCurrentWidget(m_sheetWidget);
}

void ImportBatchDialog::showThirdPage()
{
    m_firstPreviousButton->hide();
    m_nextButton->hide();
    m_okButton->show();
    m_matchColumnButton->show();
    m_secondPreviousButton->show();
    m_cancelButton->show();
    m_stack->setCurrentWidget(m_settingsWidget);
}

// Column 0, the id, is never offered.
QStringList ImportBatchDialog::tableColumnNames() const
{
    QStringList names;
    const QAbstractItemModel *model = m_tableView->model();
    if (!model)
        return names;
    for (int column = 1; column < model->columnCount(); ++column)
        names << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return names;
}

// The columns of the sheet as the last reading of it found them.
QStringList ImportBatchDialog::worksheetColumnNames() const
{
    return QStringList{noColumn} + m_sheetColumns;
}

// The dialog keeps its centre when a step changes its size, inside the
// screen it is shown on.
void ImportBatchDialog::resizeCentred(const QSize &centerSize)
{
    const QPoint centre = frameGeometry().center();
    setCenterSize(centerSize);
    if (!isVisible())
        return;
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(centre);
    if (const QScreen *shown = screen()) {
        const QRect room = shown->availableGeometry();
        placed.moveLeft(qBound(room.left(), placed.left(),
                               qMax(room.left(), room.right() - placed.width() + 1)));
        placed.moveTop(qBound(room.top(), placed.top(),
                              qMax(room.top(), room.bottom() - placed.height() + 1)));
    }
    move(placed.topLeft());
}

// A workbook that fails while it is read is refused as a whole, with the
// reader's reason.
void ImportBatchDialog::refuseUnreadable(const QString &reason)
{
    showMessageBox(tr("The workbook cannot be read."), reason, Warning, false, StandardBoxSize);
}

// A workbook found unreadable after the file step ends there too: it is
// released and the wizard goes back to the file step, so that nothing later
// can act on it.
void ImportBatchDialog::dropUnreadable(const QString &reason)
{
    refuseUnreadable(reason);
    closeConnection();
    resizeCentred(smallCenter);
    showFirstPage();
}

// Reads the chosen sheet's column names and row count off the GUI thread.
bool ImportBatchDialog::readSheet()
{
    m_sheetColumns.clear();
    m_sheetRows = 0;
    if (m_sheetWidget->currentSheet().isEmpty())
        return true;
    auto *task = new ImportBatchRunnable(m_connection, m_sheetWidget->currentSheet());
    WaitProgressDlg wait(task, this);
    runBehind(wait, task);
    if (!task->readError().isEmpty()) {
        dropUnreadable(task->readError());
        return false;
    }
    m_sheetColumns = task->columns();
    m_sheetRows = task->rowCount();
    return true;
}

// A standard warning, run through the prompt layer like every modal box.
void ImportBatchDialog::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Tips"), text, QMessageBox::Ok, this);
    PromptLayer::execDialog(&box);
}

void ImportBatchDialog::endRejected()
{
    closeConnection();
    done(QDialog::Rejected);
}

void ImportBatchDialog::onClickedFirstNext(const QString &path)
{
    if (path.isEmpty()) {
        warn(tr("Microsoft Excel file empty"));
        return;
    }
    if (!QFile::exists(path)) {
        warn(tr("File Does Not Exist"));
        return;
    }
    if (!openWorkbook())
        return;
    const QStringList sheets = m_connection->tables();
    auto *workbook = qobject_cast<OLEDBConnection *>(m_connection);
    const QString error =
        workbook && !workbook->lastError().isEmpty() ? workbook->failureReason() : QString();
    if (!error.isEmpty()) {
        refuseUnreadable(error);
        closeConnection();
        return;
    }
    resizeCentred(smallCenter);
    showSecondPage();
    m_sheetWidget->setSheets(sheets);
    m_settingsWidget->setFileName(path);
}

void ImportBatchDialog::onClickedSecondNext()
{
    if (!m_connection || !readSheet())
        return;
    resizeCentred(largeCenter);
    showThirdPage();
    m_settingsWidget->setColumns(worksheetColumnNames(), tableColumnNames());
    m_settingsWidget->setRowCount(m_sheetRows);
}

void ImportBatchDialog::onClickedFirstPrevious()
{
    resizeCentred(smallCenter);
    showFirstPage();
}

void ImportBatchDialog::onClickedSecondPrevious()
{
    resizeCentred(smallCenter);
    showSecondPage();
}

void ImportBatchDialog::onClickedMatchColumn()
{
    m_settingsWidget->setColumns(worksheetColumnNames(), tableColumnNames());
}

void ImportBatchDialog::onClickedCloseFile()
{
    resizeCentred(smallCenter);
    closeConnection();
    showFirstPage();
}

// What Ok stores: every table column matched to a column of the sheet, the
// first data column given an empty text when nothing fills it (as a row
// appended on the page gets), over the rows of the chosen range.
ImportBatchRunnable::Import ImportBatchDialog::importOf() const
{
    const QList<QMap<int, QString>> matches = m_settingsWidget->columnMatches();
    const QStringList tableColumns = tableColumnNames();
    const QStringList known = worksheetColumnNames();
    const QSqlRecord fields = m_reportPage->tableModel()->record();
    ImportBatchRunnable::Import import;
    import.templateId = m_reportPage->tableName().section(QLatin1Char('_'), 1);
    for (int i = 0; i < matches.size(); ++i) {
        const QString column = matchedColumn(matches.at(i));
        const int target =
            m_reportPage->columnIndexOf(ReportSpace::importedColumnName(tableColumns.value(i)));
        if (column.isEmpty() || column == noColumn || !known.contains(column) || target <= 0)
            continue;
        if (!import.sheetColumns.contains(column))
            import.sheetColumns << column;
        import.columns << fields.fieldName(target);
        import.sources << import.sheetColumns.indexOf(column);
    }
    if (fields.count() > 1 && !import.columns.contains(fields.fieldName(1))) {
        import.columns << fields.fieldName(1);
        import.sources << -1;
    }
    import.replace = m_settingsWidget->importMethod() == Cover;
    rowRange(m_settingsWidget->importContent(), m_settingsWidget->firstRow(),
             m_settingsWidget->lastRow(), m_sheetRows, &import.begin, &import.end);
    return import;
}

// The rows stream from the sheet into the batch table on a pool thread, in
// one transaction that Cover begins by removing the old rows: the table holds
// wholly the old rows or wholly the new ones, and a sheet that fails half way
// leaves it as it was. Edits pending on the page are saved first (Cover
// replaces them with the rest); the page then shows the stored table.
void ImportBatchDialog::onClickedOk()
{
    if (!m_connection)
        return;
    const ImportBatchRunnable::Import import = importOf();
    if (import.replace && !confirmCover(import.sheetColumns.isEmpty(), import.end <= import.begin))
        return;
    if (!import.replace && m_reportPage->isDirty() &&
        m_reportPage->saveTable() != ErrorMessage::NoError) {
        showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                       StandardBoxSize);
        endRejected();
        return;
    }
    auto *task = new ImportBatchRunnable(m_connection, m_sheetWidget->currentSheet(), import);
    WaitProgressDlg wait(task, this);
    runBehind(wait, task);
    if (!task->readError().isEmpty()) {
        dropUnreadable(task->readError());
        return;
    }
    if (task->storeFailed()) {
        showMessageBox(tr("Save modified data error!"), task->storeError(), Warning, false,
                       StandardBoxSize);
        endRejected();
        return;
    }
    if (import.replace)
        m_reportPage->revertTable();
    m_reportPage->refresh();
    closeConnection();
    done(QDialog::Accepted);
}

// Cover that would only blank the batch table asks first; false keeps the
// wizard on its last step.
bool ImportBatchDialog::confirmCover(bool noColumnMatched, bool noRows)
{
    if (noRows)
        return showMessageBox(tr("Remove every row of the batch table?"),
                              tr("The sheet has no rows to import, so Cover leaves the batch "
                                 "table empty."),
                              Tips, true, StandardBoxSize);
    if (noColumnMatched)
        return showMessageBox(tr("Remove every row of the batch table?"),
                              tr("No worksheet column is matched, so Cover replaces every row "
                                 "with an empty one."),
                              Tips, true, StandardBoxSize);
    return true;
}
