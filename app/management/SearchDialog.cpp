/*
 * Builds the template search dialog and runs its queries. The keyword, the Precise Search box and
 * the folder radio buttons choose one of four facade queries. Results go into m_results in query
 * order and are then written to a two-column table that can be sorted by the user. A click on any
 * cell emits the folder and template of that row, read back from the table, and show reloads the
 * folder names each time the dialog is shown.
 */
#include "SearchDialog.h"

#include "DAOFactory.h"
#include "FolderOrderFacade.h"
#include "MessageBoxes.h"
#include "StyleHelpers.h"
#include "TicketsTemplateFacade.h"
#include "WidgetFactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

SearchDialog::SearchDialog(QWidget *parent) : QDialog(parent)
{
    // Registers Search_Result with Qt's meta-type system, so values of it can travel in queued
    // signals and QVariant.
    qRegisterMetaType<Search_Result>();
    buildWidgets();
    loadFolderNames();
    connect(m_searchButton, &QPushButton::clicked, this, &SearchDialog::onClickedSearch);
    connect(m_table, &QTableWidget::itemClicked, this, &SearchDialog::onClickedResult);
    connect(m_closeButton, &QPushButton::clicked, this, &SearchDialog::hide);
    // One connection is enough: both radio buttons share a parent and are auto-exclusive, so
    // checking either one toggles All Folders.
    connect(m_allFolders, &QRadioButton::toggled, this, &SearchDialog::changeFolderListEnabled);
}

void SearchDialog::buildWidgets()
{
    auto *layout = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    searchRow->setAlignment(Qt::AlignLeft);
    m_label = createLabel(tr("Search:"), 80, 24);
    m_keyword = createLineEdit(200, 24, 12, QString(), nullptr);
    m_searchButton = createPushButton(80, 24, QString());
    m_searchButton->setIcon(QIcon(QStringLiteral(":/common/Images/search_ticket.svg")));
    // As the default button it is triggered by Return, including Return pressed in the keyword
    // field.
    m_searchButton->setDefault(true);
    searchRow->addWidget(m_label);
    searchRow->addWidget(m_keyword);
    searchRow->addWidget(m_searchButton);
    layout->addLayout(searchRow);

    m_precise = new QCheckBox(tr("Precise Search"));
    layout->addWidget(m_precise, 0, Qt::AlignLeft);

    auto *folderBlock = new QVBoxLayout;
    m_allFolders = new QRadioButton(tr("All Folders"));
    m_allFolders->setChecked(true);
    m_oneFolder = new QRadioButton(tr("Specify Folder"));
    m_folderList = createComboBox(150, 24, false, nullptr);
    // Starts disabled to match All Folders being checked.
    m_folderList->setEnabled(false);
    folderBlock->addWidget(m_allFolders, 0, Qt::AlignLeft);
    folderBlock->addWidget(m_oneFolder, 0, Qt::AlignLeft);
    folderBlock->addWidget(m_folderList, 0, Qt::AlignLeft);
    layout->addLayout(folderBlock);

    m_table = new QTableWidget(0, 2);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    m_table->setHorizontalHeaderLabels({tr("Folder"), tr("Template")});
    // Each column at least as wide as its header's text with the sort arrow.
    QHeaderView *header = m_table->horizontalHeader();
    // Example: a header hint of 120 widens column 0 from 100 to 120; a hint below 100 leaves it at
    // 100.
    m_table->setColumnWidth(0, qMax(100, header->sectionSizeHint(0)));
    m_table->setColumnWidth(1, qMax(200, header->sectionSizeHint(1)));
    layout->addWidget(m_table);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    m_closeButton = createPushButton(80, 24, tr("Close"));
    fitButtonToCaption(m_closeButton);
    buttonRow->addWidget(m_closeButton);
    layout->addLayout(buttonRow);

    resize(400, 500);
    setModal(true);
    setWindowFlags(Qt::WindowCloseButtonHint);
    setFontHinting(this);
    setWindowTitle(tr("Search Template"));
    m_keyword->setFocus();
}

void SearchDialog::loadFolderNames()
{
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    // Cleared first so a reload does not duplicate names; the selection falls back to the first
    // name.
    m_folderList->clear();
    m_folderList->addItems(facade->folderNames());
}

void SearchDialog::show()
{
    // Folders added or renamed since the last showing appear in the list.
    loadFolderNames();
    QDialog::show();
}

void SearchDialog::changeFolderListEnabled()
{
    m_folderList->setEnabled(!m_allFolders->isChecked());
}

void SearchDialog::onClickedSearch()
{
    const QString keyword = m_keyword->text();
    // An empty keyword only shows a message; the previous results and table are left as they were.
    if (keyword.isEmpty()) {
        showMessageBox(tr("Key word should not be empty."), QString(), Tips, false,
                       StandardBoxSize);
        return;
    }
    // Read in both modes but used only when Specify Folder is checked.
    const QString folder = m_folderList->currentText();
    const bool inFolder = m_oneFolder->isChecked();
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    QList<TicketsTemplate> rows;
    if (m_precise->isChecked())
        rows = inFolder ? facade->preciseSearchInFolder(keyword, folder)
                        : facade->preciseSearch(keyword);
    else
        rows =
            inFolder ? facade->fuzzySearchInFolder(keyword, folder) : facade->fuzzySearch(keyword);
    // Replaced on every search, including one with no rows, before the table is filled.
    m_results.clear();
    for (const TicketsTemplate &row : rows)
        m_results << Search_Result{row.folderName(), row.ticketName()};
    showResults();
}

// Sorting is off while the rows are filled: a sorted table would move a row
// between the setting of its two cells and split the pair.
void SearchDialog::showResults()
{
    // Cells are emptied before either branch, so an empty search leaves no stale names shown.
    m_table->clearContents();
    if (m_results.isEmpty()) {
        showMessageBox(tr("Search failed!"),
                       tr("The current system does not search the relevant \ntickets, please "
                          "research."),
                       Warning, false, StandardBoxSize);
        return;
    }
    const bool sorting = m_table->isSortingEnabled();
    m_table->setSortingEnabled(false);
    m_table->setRowCount(m_results.size());
    for (int row = 0; row < m_results.size(); ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(m_results.at(row).folderName));
        m_table->setItem(row, 1, new QTableWidgetItem(m_results.at(row).ticketName));
    }
    m_table->setSortingEnabled(sorting);
}

void SearchDialog::onClickedResult(QTableWidgetItem *item)
{
    if (!item)
        return;
    // Both cells are read from the clicked item's current row, so the pair stays matched after a
    // sort; a row with a missing cell emits nothing.
    QTableWidgetItem *folder = m_table->item(item->row(), 0);
    QTableWidgetItem *ticket = m_table->item(item->row(), 1);
    if (!folder || !ticket)
        return;
    emit searchResultSelected(Search_Result{folder->text(), ticket->text()});
}

// In query order, not in the table's sorted order.
QList<Search_Result> SearchDialog::results() const
{
    return m_results;
}
QLineEdit *SearchDialog::keyword() const
{
    return m_keyword;
}
QPushButton *SearchDialog::searchButton() const
{
    return m_searchButton;
}
QCheckBox *SearchDialog::preciseCheckBox() const
{
    return m_precise;
}
QRadioButton *SearchDialog::allFolders() const
{
    return m_allFolders;
}
QRadioButton *SearchDialog::oneFolder() const
{
    return m_oneFolder;
}
QComboBox *SearchDialog::folderList() const
{
    return m_folderList;
}
QTableWidget *SearchDialog::resultTable() const
{
    return m_table;
}
QPushButton *SearchDialog::closeButton() const
{
    return m_closeButton;
}
