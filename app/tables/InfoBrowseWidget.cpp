/*
 * Hosts a key-word search box above the tab widget of client-information tables, and runs three
 * table-wide actions: the save question before leaving, Excel export and Excel import. Export and
 * import both hand an InfoRecordRunnable to the global thread pool and block in a modal
 * WaitProgressDlg until it ends. The dialog's exec result together with the task's error code
 * decides the outcome. Import only reads on the worker thread: this widget then turns each
 * accepted sheet of the returned InfoImportResult into a stored table and a new tab, on its own
 * thread.
 */
#include "InfoBrowseWidget.h"

#include "DAOFactory.h"
#include "ErrorMessage.h"
#include "ExcelExportSteps.h"
#include "InfoRecordRunnable.h"
#include "InfoSummary.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "InfoTableService.h"
#include "InputSearchWidget.h"
#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "WaitProgressDlg.h"

#include <QPainter>
#include <QStyleOption>
#include <QThreadPool>
#include <QVBoxLayout>

#include <memory>

InfoBrowseWidget::InfoBrowseWidget(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(28, 0, 28, 0);
    m_tabs = new InfoTabWidget;
    m_searchBox = new InputSearchWidget(1, tr("Please Enter The Keyword"), tr("Search"));
    m_layout->addWidget(m_searchBox);
    m_layout->addSpacing(30);
    m_layout->addWidget(m_tabs);
    // Signal-to-signal connection: the box's dosSearch is re-emitted as this widget's doSearch, so
    // listeners connect here rather than to the box.
    connect(m_searchBox, &InputSearchWidget::dosSearch, this, &InfoBrowseWidget::doSearch);
}

InfoBrowseWidget::~InfoBrowseWidget() = default;

InfoTabWidget *InfoBrowseWidget::infoTabWidget() const
{
    return m_tabs;
}

// Visits every tab in order and passes over missing or clean pages. For a dirty page, a "no"
// reverts its edits, while a "yes" saves it and reports the outcome. Save results other than
// NoError and SaveOrCommandFailed show nothing. Returns true in every case, so a caller cannot
// cancel leaving through this method.
bool InfoBrowseWidget::askSaveModifiedTables()
{
    for (int index = 0; index < m_tabs->count(); ++index) {
        InfoTabPage *page = m_tabs->pageAt(index);
        if (!page || !page->isDirty())
            continue;
        if (!showMessageBox(tr("Save %1 modified data before level ?").arg(m_tabs->tabText(index)),
                            QString(), Tips, true, StandardBoxSize)) {
            page->revertTable();
            continue;
        }
        const int result = page->saveTable();
        if (result == ErrorMessage::NoError)
            showMessageBox(tr("Save modified data Success!"), QString(), Correct, false,
                           StandardBoxSize);
        else if (result == ErrorMessage::SaveOrCommandFailed)
            showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                           StandardBoxSize);
    }
    return true;
}

void InfoBrowseWidget::exportToExcel()
{
    const QString path = ExcelExportSteps::askExportPath(this, tr("SW Data sheet.xlsx"));
    if (path.isEmpty())
        return;
    // Mode 1 is export; the constructor copies every tab's model here on the GUI thread, so the
    // worker writes only that copy.
    auto *task = new InfoRecordRunnable(1, path, m_tabs);
    WaitProgressDlg dialog(task);
    QThreadPool::globalInstance()->start(task, 0);
    // Success needs both an exec result of 1 and NoError from the task; a dialog ended any other
    // way counts as failure even if the task finished.
    const bool succeeded = dialog.exec() == 1 && task->errorCode() == ErrorMessage::NoError;
    ExcelExportSteps::reportExport(succeeded, task->errorText(), path);
}

void InfoBrowseWidget::importFromExcel()
{
    const QString path = PromptLayer::getOpenFileName(
        this, tr("Select Excel File"), desktopLocation(), tr("Excel File(*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    // Mode 0 only reads the workbook; nothing is stored until the dialog has returned.
    auto *task = new InfoRecordRunnable(0, path, m_tabs);
    WaitProgressDlg dialog(task);
    QThreadPool::globalInstance()->start(task, 0);
    const bool finished = dialog.exec() == 1;
    const int code = task->errorCode();
    // Any failure here leaves every table as it was, because no table has been created yet.
    if (!finished || code != ErrorMessage::NoError) {
        reportImportFailure(code, task->errorText());
        return;
    }
    const InfoImportResult result = task->importResult();
    for (int index = m_tabs->count() - 1; index >= 0; --index) {
        if (InfoTabPage *page = m_tabs->pageAt(index))
            page->scrollBottomThenTop();
    }
    QStringList skipped;
    // Entries that are not sheets are passed over silently. A sheet whose table could not be made
    // is listed without its "$", so a failing "Orders$" shows as "Orders" in one warning at the
    // end.
    for (const QString &sheetName : result.sheetNames) {
        if (isSheetEntry(sheetName) && !importSheet(result, sheetName))
            skipped << sheetName.chopped(1);
    }
    // Each imported sheet made its own tab current; the first tab is selected once all are done.
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex(0);
    if (!skipped.isEmpty())
        showMessageBox(tr("Failed to import !"),
                       tr("These sheets could not be made into tables:\n%1")
                           .arg(skipped.join(QLatin1Char('\n'))),
                       Warning, false, StandardBoxSize);
}

// Two separate chains: the first handles too many columns and a repeated name, the second handles
// read, open and invalid-name failures. A code that matches neither chain shows nothing. Here name
// is the sheet name, the repeated column name, or the reader's reason, depending on the code.
void InfoBrowseWidget::reportImportFailure(int code, const QString &name)
{
    if (code == ErrorMessage::ImportTooManyColumns)
        showMessageBox(tr("Failed to import !"),
                       tr("Sheet %1 has more than %2 columns,\nmore than a table can hold.\n"
                          "Nothing was imported.")
                           .arg(name)
                           .arg(InfoRecordRunnable::maxImportedColumns),
                       Warning, false, StandardBoxSize);
    else if (code == ErrorMessage::ImportRepeatedName)
        showMessageBox(tr("Failed to import !"),
                       tr("Column name %1 is repeated.\nColumn names should differ from each "
                          "other \n(letter case is ignored).")
                           .arg(name),
                       Warning, false, StandardBoxSize);

    if (code == ErrorMessage::ImportReadFailed)
        showMessageBox(tr("The workbook cannot be read."), name, Warning, false, StandardBoxSize);
    else if (code == ErrorMessage::ImportOpenFailed)
        showMessageBox(tr("Failed to import !"),
                       tr("Cannot Open Database File\nPlease Close Database File and Retry,\nor "
                          "change the database file property to not read-only,\nor save the "
                          "extension of the Excel file \n'xlsx' as 'xls' format,\nor check if the "
                          "program is installed correctly."),
                       Warning, false, QSize(486, 248));
    else if (code == ErrorMessage::ImportInvalidName)
        showMessageBox(tr("Failed to import !"),
                       tr("Column name or Table name should contain \n Chinese characters,English "
                          "letters, \n Digits, underline only,and not be empty!"),
                       Warning, false, StandardBoxSize);
}

// Filter ranges and names without "$" are no sheets.
bool InfoBrowseWidget::isSheetEntry(const QString &sheetName)
{
    return sheetName.endsWith(QLatin1Char('$')) &&
           !sheetName.contains(QLatin1String("xlnm#_FilterDatabas"));
}

// The sheet's name with "_" appended until neither a tab nor a stored table
// has it.
QString InfoBrowseWidget::freeTableName(const QString &name) const
{
    // Example: with "Clients" stored and "Clients_" open as a tab, the result is "Clients__".
    // QStringList::contains compares case-sensitively here.
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    QStringList taken = service->infoTableNames();
    for (int index = 0; index < m_tabs->count(); ++index)
        taken << m_tabs->tabText(index);
    QString tableName = name;
    while (taken.contains(tableName))
        tableName += QLatin1Char('_');
    return tableName;
}

// A sheet becomes its table in one transaction (summary rows, the table
// with all its columns, every row): a sheet that fails leaves nothing behind
// and is skipped.
bool InfoBrowseWidget::importSheet(const InfoImportResult &result, const QString &sheetName)
{
    if (!isSheetEntry(sheetName))
        return false;
    InfoImportSheet sheet;
    // If several read sheets match, the last one wins; if none matches, sheet stays empty with no
    // columns and rowCount 0.
    for (const InfoImportSheet &candidate : result.sheets) {
        if (candidate.infoName + QLatin1Char('$') == sheetName)
            sheet = candidate;
    }
    QStringList columns;
    // The same name mapping readSheet used for its duplicate check, so the stored columns are the
    // ones that passed it.
    for (const QString &column : qAsConst(sheet.columns))
        columns << ReportSpace::importedColumnName(column);
    QList<QStringList> values;
    // One value list per column in the sheet's order; a column with no read entry gets an empty
    // list.
    for (const QString &column : qAsConst(sheet.columns)) {
        QStringList texts;
        for (const InfoImportColumn &read : result.columns) {
            if (read.sheetName == sheetName && read.columnName == column)
                texts = read.values;
        }
        values << texts;
    }
    const QString tableName = freeTableName(sheetName.chopped(1));
    InfoSummary summary;
    summary.setInfoName(tableName);
    summary.setColumnName(QStringLiteral("id"));
    // The sort position is the current tab count, so the new table sorts after every existing one.
    summary.setTableSort(m_tabs->count());
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    if (!service->importInfoTable(summary, columns, values, sheet.rowCount))
        return false;
    service.reset();
    // The page's constructor runs setupPage, which loads its model and its lock flag from the
    // table just stored.
    auto *page = new InfoTabPage(tableName);
    const int index = m_tabs->addPage(page);
    m_tabs->setCurrentIndex(index);
    m_tabs->updateLockIcon(index);
    // Applies the loaded lock flag to the view's edit triggers, which loadLockState alone leaves
    // unchanged.
    page->setLocked(page->isLocked());
    page->scrollBottomThenTop();
    return true;
}

// Draws the PE_Widget primitive so that a style-sheet background applies to this plain QWidget
// subclass.
void InfoBrowseWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
