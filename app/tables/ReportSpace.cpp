#include "ReportSpace.h"

#include "ErrorMessage.h"
#include "MainDatabase.h"
#include "ReportHeaderView.h"
#include "ReportTableModel.h"
#include "StyleHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSqlField>
#include <QSqlRecord>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>

ReportSpace::ReportSpace(QWidget *parent) : QWidget(parent) {}

bool ReportSpace::isDirty()
{
    if (m_tableView)
        m_tableView->setFocus(Qt::OtherFocusReason);
    return m_tableModel && m_tableModel->isDirty();
}

void ReportSpace::setupPage()
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new QTableView;
    m_tableView->verticalHeader()->hide();
    m_tableView->setSortingEnabled(true);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setHorizontalHeader(new ReportHeaderView(Qt::Horizontal, this));
    layout->addWidget(m_tableView);
    m_tableView->setStyleSheet(
        m_tableView->styleSheet() +
        QStringLiteral("QTableView{gridline-color: #B6B9C1;font-size: "
                       "14px;color: #404040;}QHeaderView{font-size: 14px;}"));
    setFontHinting(m_tableView);
    setFontHinting(m_tableView->horizontalHeader());
}

// Models made before stay children of the page, so copied cells stay readable.
void ReportSpace::reloadModel()
{
    m_tableModel = createTableModel(mainConnection.database());
    m_tableModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    refresh();
}

ReportTableModel *ReportSpace::createTableModel(const QSqlDatabase &database)
{
    return new ReportTableModel(this, database);
}

void ReportSpace::refresh()
{
    if (!m_tableModel)
        return;
    m_tableModel->clear();
    m_tableModel->setTable(m_tableName);
    m_tableModel->select();
    m_tableView->setModel(m_tableModel);
    m_tableView->hideColumn(0);
    // A column starts at least as wide as its header's text, so that the
    // object ids that name the columns show whole.
    QHeaderView *header = m_tableView->horizontalHeader();
    for (int column = 1; column < header->count(); ++column)
        header->resizeSection(column,
                              qMax(header->sectionSize(column), header->sectionSizeHint(column)));
}

QTableView *ReportSpace::tableView() const
{
    return m_tableView;
}

QSqlTableModel *ReportSpace::tableModel() const
{
    return m_tableModel;
}

// Whatever fails, beginning, the statements or the commit, the transaction is
// rolled back and every edit stays pending as it was typed, so nothing is lost
// and the next save writes each edit once.
int ReportSpace::saveTable()
{
    const QModelIndex current = m_tableView->currentIndex();
    m_tableView->setFocus(Qt::OtherFocusReason);
    // Every page's model is made by reloadModel.
    auto *model = static_cast<ReportTableModel *>(m_tableModel);
    const int result =
        model->submitPendingRows() ? ErrorMessage::NoError : ErrorMessage::SaveOrCommandFailed;
    if (current.row() >= 0 && current.column() >= 0 && m_tableView->model())
        m_tableView->setCurrentIndex(m_tableModel->index(current.row(), current.column()));
    return result;
}

void ReportSpace::revertTable()
{
    m_tableModel->revertAll();
}

bool ReportSpace::appendRow()
{
    const int row = m_tableModel->rowCount();
    const bool inserted = m_tableModel->insertRows(row, 1);
    m_tableModel->setData(m_tableModel->index(row, 1), QString(), Qt::EditRole);
    return inserted;
}

// Removing a pending row shifts the rows below it, so rows go from the
// bottom up.
bool ReportSpace::deleteSelectedRows()
{
    const QModelIndexList selected = m_tableView->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
        return false;
    QList<int> rows;
    for (const QModelIndex &index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_tableModel->removeRows(row, 1);
    if (saveTable() != ErrorMessage::NoError)
        return false;
    refresh();
    return true;
}

bool ReportSpace::clearTable()
{
    m_tableModel->removeRows(0, m_tableModel->rowCount());
    if (saveTable() != ErrorMessage::NoError)
        return false;
    refresh();
    return true;
}

bool ReportSpace::copyRows()
{
    m_copiedCells = m_tableView->selectionModel()->selectedIndexes();
    return !m_copiedCells.isEmpty();
}

// Values go over as stored (numbers, NULLs and picture bytes), not as the
// text the view shows.
bool ReportSpace::pasteRows()
{
    const QModelIndexList selected = m_tableView->selectionModel()->selectedRows(0);
    if (m_copiedCells.isEmpty() || selected.isEmpty())
        return false;
    int target = selected.first().row();
    bool written = false;
    for (const QModelIndex &cell : qAsConst(m_copiedCells)) {
        if (cell.column() == 0) {
            if (written)
                ++target;
            continue;
        }
        const QVariant value =
            cell.model() ? cell.model()->index(cell.row(), cell.column()).data(Qt::EditRole)
                         : QVariant();
        m_tableModel->setData(m_tableModel->index(target, cell.column()), value, Qt::EditRole);
        written = true;
    }
    return true;
}

QString ReportSpace::currentColumnName() const
{
    const QModelIndex current = m_tableView->currentIndex();
    const int column = current.isValid() ? current.column()
                                         : m_tableView->horizontalHeader()->sortIndicatorSection();
    // The hidden id column, and no column at all, have no name.
    if (column <= 0 || !m_tableModel)
        return QString();
    return m_tableModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

int ReportSpace::columnIndexOf(const QString &name) const
{
    if (!m_tableModel)
        return 0;
    for (int column = 1; column < m_tableModel->columnCount(); ++column) {
        if (m_tableModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == name)
            return column;
    }
    return 0;
}

// A hit in the very last cell is selected but reported as nothing found, so
// the caller's "end of the table" handling follows.
bool ReportSpace::searchContent(bool isPrecise, const QString &searchContent)
{
    const int rows = m_tableModel->rowCount();
    const int columns = m_tableModel->columnCount();
    for (int row = m_searchRow; row < rows; ++row) {
        for (int column = m_searchColumn; column < columns; ++column) {
            const QModelIndex index = m_tableModel->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            const bool found =
                column > 0 && (isPrecise ? text == searchContent
                                         : text.contains(searchContent, Qt::CaseInsensitive));
            stepSearchCursor(row, column, found);
            if (!found)
                continue;
            m_tableView->selectionModel()->setCurrentIndex(index,
                                                           QItemSelectionModel::SelectCurrent);
            return !(row == rows - 1 && column == columns - 1);
        }
    }
    return false;
}

void ReportSpace::stepSearchCursor(int row, int column, bool found)
{
    const int rows = m_tableModel ? m_tableModel->rowCount() : 0;
    const int columns = m_tableModel ? m_tableModel->columnCount() : 0;
    const bool lastColumn = column + 1 >= columns;
    const bool lastRow = row + 1 >= rows;
    if (lastColumn && lastRow)
        setSearchCursor(0, 1);
    else if (lastColumn)
        setSearchCursor(found ? row + 1 : m_searchRow, 1);
    else
        setSearchCursor(found ? row : m_searchRow, found ? column + 1 : column);
}

int ReportSpace::searchRow() const
{
    return m_searchRow;
}

int ReportSpace::searchColumn() const
{
    return m_searchColumn;
}

QString ReportSpace::importedColumnName(const QString &name)
{
    if (name == QLatin1String("id") || name == QLatin1String("ID") || name == QLatin1String("Id") ||
        name == QLatin1String("iD"))
        return name + QLatin1Char('_');
    return name;
}

void ReportSpace::setSearchCursor(int row, int column)
{
    m_searchRow = row;
    m_searchColumn = column;
}

bool ReportSpace::replaceInCurrentCell(const QString &searchContent, const QString &replaceContent)
{
    const QModelIndex current = m_tableView->selectionModel()->currentIndex();
    if (!current.isValid())
        return false;
    return replaceInCell(current, searchContent, replaceContent);
}

// Only cells whose text changes are written: an unchanged cell keeps its
// stored value (a NULL stays NULL), and picture bytes are never text. The
// stored text is replaced in, not the text shown (a date in its object's
// format), so that what is written reads as the same kind of value.
bool ReportSpace::replaceInCell(const QModelIndex &index, const QString &searchContent,
                                const QString &replaceContent)
{
    if (searchContent.isEmpty() || index.column() == 0 || isBlobColumn(index.column()))
        return false;
    const QString text = index.data(Qt::EditRole).toString();
    QString replaced = text;
    replaced.replace(searchContent, replaceContent, Qt::CaseInsensitive);
    if (replaced == text)
        return false;
    return m_tableModel->setData(index, replaced, Qt::EditRole);
}

bool ReportSpace::replaceAllContent(bool isAllColumns, const QString &columnName,
                                    const QString &searchContent, const QString &replaceContent)
{
    const int rows = m_tableModel->rowCount();
    if (isAllColumns) {
        const int column = columnIndexOf(columnName);
        if (column == 0 || rows == 0 || isBlobColumn(column))
            return false;
        bool written = false;
        for (int row = 0; row < rows; ++row)
            written = m_tableModel->setData(m_tableModel->index(row, column), replaceContent,
                                            Qt::EditRole);
        return written;
    }
    bool changed = false;
    for (int row = 0; row < rows; ++row) {
        for (int column = 1; column < m_tableModel->columnCount(); ++column) {
            if (replaceInCell(m_tableModel->index(row, column), searchContent, replaceContent))
                changed = true;
        }
    }
    return changed;
}

bool ReportSpace::isBlobColumn(int column) const
{
    return m_tableModel->record().field(column).type() == QVariant::ByteArray;
}

void ReportSpace::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
