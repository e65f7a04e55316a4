#include "ImportBatchDialog.h"

#include "Batch_Query_Report.h"
#include "ConnectionFactory.h"
#include "DatabaseConnection.h"
#include "DatabaseConnectionParam.h"
#include "ErrorMessage.h"
#include "MessageBoxes.h"
#include "OLEDBConnection.h"
#include "OpenFileWidget.h"
#include "PromptLayer.h"
#include "SelectTableWidget.h"
#include "ShellGlobals.h"
#include "TableSettingsWidget.h"
#include "WidgetFactories.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlTableModel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString workbookType = QStringLiteral("Microsoft Excel");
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

bool ImportBatchDialog::openWorkbook()
{
    closeConnection();
    m_connection = createDatabaseConnection(workbookType);
    if (!m_connection)
        return false;
    DatabaseConnectionParam param;
    param.databaseName = m_fileWidget->filePath();
    param.type = workbookType;
    m_connection->setParameters(param);
    return m_connection->open().isEmpty();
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

QStringList ImportBatchDialog::worksheetColumnNames() const
{
    QStringList names{noColumn};
    if (m_connection)
        names << m_connection->columns(m_sheetWidget->currentSheet());
    return names;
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
    if (!openWorkbook()) {
        warn(tr("Microsoft Excel unable to open"));
        closeConnection();
        return;
    }
    setCenterSize(smallCenter);
    showSecondPage();
    m_sheetWidget->setSheets(m_connection->tables());
    m_settingsWidget->setFileName(path);
}

void ImportBatchDialog::onClickedSecondNext()
{
    setCenterSize(largeCenter);
    showThirdPage();
    m_settingsWidget->setColumns(worksheetColumnNames(), tableColumnNames());
    m_settingsWidget->setRowCount(
        m_connection ? m_connection->rowCount(m_sheetWidget->currentSheet()) : 0);
}

void ImportBatchDialog::onClickedFirstPrevious()
{
    setCenterSize(smallCenter);
    showFirstPage();
}

void ImportBatchDialog::onClickedSecondPrevious()
{
    setCenterSize(smallCenter);
    showSecondPage();
}

void ImportBatchDialog::onClickedMatchColumn()
{
    m_settingsWidget->setColumns(worksheetColumnNames(), tableColumnNames());
}

void ImportBatchDialog::onClickedCloseFile()
{
    setCenterSize(smallCenter);
    closeConnection();
    showFirstPage();
}

// The sheet is read once, for every matched column together, and the rows
// go into the page in one insertion. Cover marks the page's rows for removal
// instead of saving that at once, so that one save removes the old rows and
// stores the new ones in one transaction: the table holds wholly the old
// rows or wholly the new ones. A failed save is reported and the rows stay
// pending on the page.
void ImportBatchDialog::onClickedOk()
{
    const QList<QMap<int, QString>> matches = m_settingsWidget->columnMatches();
    const QString sheet = m_sheetWidget->currentSheet();
    const QStringList tableColumns = tableColumnNames();
    const QStringList known = worksheetColumnNames();
    QStringList sheetColumns;
    QStringList targets;
    for (int i = 0; i < matches.size(); ++i) {
        const QString column = matchedColumn(matches.at(i));
        if (column.isEmpty() || column == noColumn || !known.contains(column))
            continue;
        sheetColumns << column;
        targets << tableColumns.value(i);
    }
    auto *workbook = qobject_cast<OLEDBConnection *>(m_connection);
    const QList<QStringList> values = workbook && !sheetColumns.isEmpty()
                                          ? workbook->readColumns(sheet, sheetColumns)
                                          : QList<QStringList>();
    const int n = m_connection ? m_connection->rowCount(sheet) : 0;
    int begin = 0;
    int end = 0;
    rowRange(m_settingsWidget->importContent(), m_settingsWidget->firstRow(),
             m_settingsWidget->lastRow(), n, &begin, &end);

    const bool cover = m_settingsWidget->importMethod() == Cover;
    if (cover && !confirmCover(sheetColumns.isEmpty(), end <= begin))
        return;
    if (cover)
        m_reportPage->tableModel()->removeRows(0, m_reportPage->tableModel()->rowCount());
    m_reportPage->appendImportedRows(targets, values, begin, end);

    if (m_reportPage->saveTable() != ErrorMessage::NoError) {
        showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                       StandardBoxSize);
        endRejected();
        return;
    }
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
