/*
 * A ReportSpace page bound by name to one stored info table. The constructor runs setupPage, which
 * reloads the model, reads the lock flag from storage, resets the search cursor and scrolls. Each
 * column operation opens its own InfoTableService on m_infoName and refreshes only when the
 * service succeeds. fitColumns runs queued after every model reset and again whenever the page is
 * shown.
 */
#include "InfoTabPage.h"

#include "DAOFactory.h"
#include "InfoSummaryFacade.h"
#include "InfoTableService.h"

#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>

#include <memory>

InfoTabPage::InfoTabPage(const QString &infoName, QWidget *parent)
    : ReportSpace(parent), m_infoName(infoName)
{
    setupPage();
}

QString InfoTabPage::infoName() const
{
    return m_infoName;
}

void InfoTabPage::setInfoName(const QString &infoName)
{
    m_infoName = infoName;
}

bool InfoTabPage::isLocked() const
{
    return m_locked;
}

void InfoTabPage::setLocked(bool locked)
{
    m_locked = locked;
    m_tableView->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                        : QAbstractItemView::DoubleClicked);
}

void InfoTabPage::loadLockState()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    // Sets only the flag; the view keeps its edit triggers until setLocked is called.
    m_locked = service->isProtected(m_infoName);
}

void InfoTabPage::setCellByColumnName(int row, const QString &columnName, const QString &text)
{
    // Column index 0 is never written, so a name that resolves to column 0 changes nothing.
    const int column = columnIndexOf(importedColumnName(columnName));
    if (column != 0)
        m_tableModel->setData(m_tableModel->index(row, column), text, Qt::EditRole);
}

void InfoTabPage::scrollBottomThenTop()
{
    if (!m_tableView)
        return;
    m_tableView->scrollToBottom();
    m_tableView->scrollToTop();
}

bool InfoTabPage::hasColumn(const QString &name)
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    return service->columnExists(m_infoName, name);
}

bool InfoTabPage::createColumn(const QString &name)
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    if (!service->addColumn(m_infoName, name))
        return false;
    refresh();
    return true;
}

// Without a current data column there is nothing to rename or delete.
bool InfoTabPage::renameCurrentColumn(const QString &name)
{
    const QString current = currentColumnName();
    if (current.isEmpty())
        return false;
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    if (!service->renameColumn(m_infoName, current, name))
        return false;
    refresh();
    return true;
}

bool InfoTabPage::deleteCurrentColumn()
{
    const QString current = currentColumnName();
    if (current.isEmpty())
        return false;
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    if (!service->deleteColumn(m_infoName, current))
        return false;
    refresh();
    return true;
}

void InfoTabPage::resetSearchCursor()
{
    setSearchCursor(0, 1);
}

void InfoTabPage::setupPage()
{
    ReportSpace::setupPage();
    reloadModel();
    loadLockState();
    resetSearchCursor();
    scrollBottomThenTop();
}

// Every reload of the rows (a refresh, a new column) fits the columns again
// once the view holds the new model.
void InfoTabPage::reloadModel()
{
    std::unique_ptr<InfoSummaryFacade> facade(createInfoSummaryFacade());
    // m_tableName is set from the description before ReportSpace::reloadModel runs.
    m_tableName = facade->dataTableName(m_infoName);
    ReportSpace::reloadModel();
    // Queued, so the fit runs after the reset has finished and the view shows the new rows.
    connect(m_tableModel, &QAbstractItemModel::modelReset, this, &InfoTabPage::fitColumns,
            Qt::QueuedConnection);
}

void InfoTabPage::fitColumns()
{
    if (!m_tableView || !m_tableView->model())
        return;
    QHeaderView *header = m_tableView->horizontalHeader();
    // Columns are always sized to content; the cap below applies only when the page is visible
    // with a positive width. Example: with a 600-pixel viewport, a column wanting 900 is cut to
    // 600.
    m_tableView->resizeColumnsToContents();
    const int room = m_tableView->viewport()->width();
    if (!isVisible() || room <= 0)
        return;
    for (int column = 0; column < header->count(); ++column) {
        if (header->sectionSize(column) > room)
            header->resizeSection(column, room);
    }
}

// The page's width is known once it is shown.
void InfoTabPage::showEvent(QShowEvent *event)
{
    ReportSpace::showEvent(event);
    fitColumns();
}
