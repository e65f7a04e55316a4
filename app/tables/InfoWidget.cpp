/*
 * The Info List page's commands over the client-information tables, each one shown as a tab of the
 * browse widget's InfoTabWidget. Each command checks that there is a current page, asks for a name
 * or a confirmation, calls a freshly made InfoTableService, and only after the service succeeds
 * updates the tabs and pages. Table and column names go through askName, which drives a
 * NameCommand's prompt, rule, duplicate check and action. Column commands and Refresh first offer
 * to save unsaved edits through saveBeforeRefresh. After a delete, every table's stored position
 * is renumbered from the remaining tab order.
 */
#include "InfoWidget.h"

#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "ErrorMessage.h"
#include "InfoBrowseWidget.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "InfoTableService.h"
#include "MessageBoxes.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

#include <memory>

using namespace ErrorMessage;

namespace {

// Each call makes a new service owned by the returned pointer; a temporary such as
// newService()->infoTableNames() is destroyed at the end of that statement.
std::unique_ptr<InfoTableService> newService()
{
    return std::unique_ptr<InfoTableService>(createInfoTableService());
}

} // namespace

// The widgets must exist before the connections, because tabs() reads the browse widget that
// initUi creates; the tables are loaded last.
InfoWidget::InfoWidget(QWidget *parent) : QWidget(parent)
{
    initUi();
    InfoTabWidget *tabWidget = tabs();
    // Direct connections run the handler inside the emitting call; the int result of the handlers
    // is dropped when they are reached through a signal.
    connect(tabWidget, &InfoTabWidget::folderTabMoved, this, &InfoWidget::onFolderTabMoved,
            Qt::DirectConnection);
    connect(tabWidget, &InfoTabWidget::folderDeleteClicked, this, &InfoWidget::onDeleteFolder,
            Qt::DirectConnection);
    connect(tabWidget, &InfoTabWidget::folderNameRenameClicked, this, &InfoWidget::onRenameFolder,
            Qt::DirectConnection);
    connect(m_browseWidget, &InfoBrowseWidget::doSearch, this, &InfoWidget::onSearchInfoContent,
            Qt::DirectConnection);
    loadInfoTables();
}

void InfoWidget::initUi()
{
    // The appended background rule is painted by paintEvent, which draws the style's widget
    // primitive.
    setStyleSheet(styleSheet() + QStringLiteral("InfoWidget{background-color: #FFFFFF;}"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    // Room of 25 px above and 10 px below the page; the browse widget is the stack's only page.
    m_layout->setContentsMargins(0, 25, 0, 10);
    m_stack = new QStackedWidget;
    m_layout->addWidget(m_stack);
    m_browseWidget = new InfoBrowseWidget;
    m_stack->addWidget(m_browseWidget);
}

// Opens one tab per stored table name, in the order the service returns them.
void InfoWidget::loadInfoTables()
{
    const QStringList names = newService()->infoTableNames();
    for (const QString &name : names) {
        auto *page = new InfoTabPage(name);
        const int index = tabs()->addPage(page);
        tabs()->updateLockIcon(index);
        // Passes the page's own lock state back to setLocked, as openTablePage does for a new tab.
        page->setLocked(page->isLocked());
    }
}

InfoTabWidget *InfoWidget::tabs() const
{
    return m_browseWidget->infoTabWidget();
}

QString InfoWidget::currentInfoName() const
{
    InfoTabPage *page = tabs()->currentPage();
    return page ? page->infoName() : QString();
}

void InfoWidget::confirmSaveModifiedTables()
{
    m_browseWidget->askSaveModifiedTables();
}

InfoBrowseWidget *InfoWidget::infoBrowseWidget() const
{
    return m_browseWidget;
}

// When there is no tab, the user is told to create a table first and null is returned; every
// command below stops on that null.
InfoTabPage *InfoWidget::currentInfoTabPage() const
{
    InfoTabPage *page = tabs()->currentPage();
    if (!page)
        showMessageBox(tr("No info tables !"), tr("Please create info tables first !"), Tips, false,
                       StandardBoxSize);
    return page;
}

void InfoWidget::showTips(const QString &headline, const QString &detail)
{
    showMessageBox(headline, detail, Tips, false, StandardBoxSize);
}

void InfoWidget::showWarning(const QString &headline, const QString &detail)
{
    showMessageBox(headline, detail, Warning, false, StandardBoxSize);
}

// Asks until a name passes the rule, is not taken and the action succeeds
// (or, for some commands, has failed once). False when the user cancelled.
bool InfoWidget::askName(const NameCommand &command)
{
    for (;;) {
        const InputBoxResult answer =
            showInputBox(command.picture, command.prompt, command.placeholder, command.initialText);
        if (!answer.accepted)
            return false;
        // An empty result from validatedName means the text broke the name rule, and the user is
        // asked again with the rule shown.
        const QString name = validatedName(answer.text);
        if (name.isEmpty()) {
            showWarning(command.invalidHeadline, command.ruleText);
            continue;
        }
        if (command.exists(name)) {
            showWarning(command.duplicateHeadline);
            continue;
        }
        // A failed action with retryOnFailure false still returns true, because the dialog was not
        // cancelled.
        if (command.action(name) || !command.retryOnFailure)
            return true;
    }
}

namespace {

QString infoRule()
{
    return InfoWidget::tr("Info name should contain Chinese characters, \nEnglish letters, "
                          "Digits, underline only, \nand not be empty!");
}

QString columnRule()
{
    return InfoWidget::tr("Column name should contain Chinese characters, \nEnglish letters, "
                          "Digits, underline only, \nand not be empty!");
}

} // namespace

// A summary whose stored position is -1 means the service found no table of that name.
bool InfoWidget::infoTableExists(const QString &name) const
{
    return newService()->infoTableSummary(name).tableSort() != -1;
}

void InfoWidget::openTablePage(const QString &name)
{
    auto *page = new InfoTabPage(name);
    const int index = tabs()->addPage(page);
    tabs()->setCurrentIndex(index);
    tabs()->updateLockIcon(index);
    page->setLocked(page->isLocked());
}

// Every new table starts with one column named id and is stored at the position after the existing
// tabs. No tab is opened if the service fails.
bool InfoWidget::createInfoTable(const QString &name)
{
    InfoSummary summary;
    summary.setInfoName(name);
    summary.setColumnName(QStringLiteral("id"));
    summary.setTableSort(tabs()->count());
    if (!newService()->createInfoTable(summary))
        return false;
    openTablePage(name);
    return true;
}

// The copy is stored at the position after the existing tabs and opens as a new tab; it fails when
// there is no current page.
bool InfoWidget::copyInfoTable(const QString &newName)
{
    InfoTabPage *source = tabs()->currentPage();
    if (!source || !newService()->copyInfoTable(source->infoName(), newName, tabs()->count()))
        return false;
    openTablePage(newName);
    return true;
}

// The service renames by the tab's old text; only when it succeeds do the tab text and the page's
// name change, so both keep matching the stored name.
bool InfoWidget::renameInfoTableAt(int index, const QString &newName)
{
    if (!newService()->renameInfoTable(tabs()->tabText(index), newName))
        return false;
    tabs()->setPageTabText(index, newName);
    if (InfoTabPage *page = tabs()->pageAt(index))
        page->setInfoName(newName);
    return true;
}

int InfoWidget::onCreateNewFolder()
{
    NameCommand command;
    command.picture = QStringLiteral(":/Info/Edit/Images/Info_CreateTable.svg");
    command.prompt = tr("Create Table");
    command.placeholder = tr("Info Name");
    command.invalidHeadline = tr("Failed to create info !");
    command.ruleText = infoRule();
    command.duplicateHeadline = tr("Info name already exist.");
    command.exists = [this](const QString &name) { return infoTableExists(name); };
    command.action = [this](const QString &name) { return createInfoTable(name); };
    // The outcome of the dialog is not reported; a cancelled or failed create still returns
    // NoError.
    askName(command);
    return NoError;
}

int InfoWidget::onRenameFolder(int index)
{
    if (!currentInfoTabPage())
        return SaveOrCommandFailed;
    NameCommand command;
    command.picture = QStringLiteral(":/Info/Edit/Images/Info_RenameTable.svg");
    command.prompt = tr("Rename Folder");
    command.placeholder = tr("Info Name");
    command.initialText = tabs()->tabText(index);
    command.invalidHeadline = tr("Failed to rename info !");
    command.ruleText = infoRule();
    command.duplicateHeadline = tr("Info name already exist.");
    command.exists = [this](const QString &name) { return infoTableExists(name); };
    command.action = [this, index](const QString &name) { return renameInfoTableAt(index, name); };
    // A failed rename ends the dialog rather than asking again.
    command.retryOnFailure = false;
    askName(command);
    return NoError;
}

void InfoWidget::onCopyTable()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return;
    NameCommand command;
    command.picture = QStringLiteral(":/Info/Edit/Images/Info_CopyTable.svg");
    command.prompt = tr("Copy Table");
    command.placeholder = tr("Info Name");
    command.initialText = page->infoName();
    command.invalidHeadline = tr("Failed to copy Info !");
    command.ruleText = infoRule();
    command.duplicateHeadline = tr("Info name already exist.");
    command.exists = [this](const QString &name) { return infoTableExists(name); };
    // On failure the tip is shown here, and retryOnFailure false then ends the loop, so the user
    // is not asked again.
    command.action = [this](const QString &name) {
        if (copyInfoTable(name))
            return true;
        showTips(tr("Copy Info Table error !"), tr("Please try again !"));
        return false;
    };
    command.retryOnFailure = false;
    askName(command);
}

// The column commands re-read the table, which drops unsaved edits: they are
// offered for saving first, and a failed save ends the command.
int InfoWidget::saveBeforeRefresh(InfoTabPage *page, const QString &question)
{
    // NoError when the page has no unsaved edits or the user declines to save; otherwise the
    // save's own result, so a failed save stops the calling command.
    if (!page->isDirty() || !showMessageBox(question, QString(), Tips, true, StandardBoxSize))
        return NoError;
    return saveCurrentTable();
}

int InfoWidget::onCreateColumn()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    if (saveBeforeRefresh(page, tr("Save modified data before refresh table?")) != NoError)
        return SaveOrCommandFailed;
    NameCommand command;
    command.picture = QStringLiteral(":/Info/Edit/Images/Info_CreateColumn.svg");
    command.prompt = tr("Create Column");
    command.placeholder = tr("Column Name");
    command.invalidHeadline = tr("Failed to create column !");
    command.ruleText = columnRule();
    command.duplicateHeadline = tr("Column name already exist.");
    // The lambdas keep a raw pointer to the page, which stays valid only while the dialog loop
    // runs.
    command.exists = [page](const QString &name) { return page->hasColumn(name); };
    command.action = [page](const QString &name) { return page->createColumn(name); };
    askName(command);
    return NoError;
}

int InfoWidget::onModifyColumnName()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    page->scrollBottomThenTop();
    const QString current = page->currentColumnName();
    // Without a current column there is nothing to rename, so the command stops before offering to
    // save.
    if (current.isEmpty()) {
        showWarning(tr("Failed to modify column name !"));
        return NoCurrentTable;
    }
    if (saveBeforeRefresh(page, tr("Save modified data before refresh table?")) != NoError)
        return SaveOrCommandFailed;
    NameCommand command;
    command.picture = QStringLiteral(":/Info/Edit/Images/Info_ModifyColumn.svg");
    command.prompt = tr("Modify Column");
    command.placeholder = tr("Column Name");
    command.initialText = current;
    command.invalidHeadline = tr("Failed to modify column name !");
    command.ruleText = columnRule();
    command.duplicateHeadline = tr("Column name already exist.");
    command.exists = [page](const QString &name) { return page->hasColumn(name); };
    command.action = [page](const QString &name) { return page->renameCurrentColumn(name); };
    askName(command);
    return NoError;
}

int InfoWidget::onDeleteColumn()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    page->scrollBottomThenTop();
    const QString name = page->currentColumnName();
    if (name.isEmpty()) {
        showTips(tr("Delete Field error!"));
        return DeleteFailed;
    }
    if (saveBeforeRefresh(page, tr("Save modified data before refresh table?")) != NoError)
        return SaveOrCommandFailed;
    // Declining the confirmation returns NoCurrentTable, not DeleteFailed.
    if (!showMessageBox(tr("Delete Field %1 ?").arg(name), QString(), Tips, true, StandardBoxSize))
        return NoCurrentTable;
    if (!page->deleteCurrentColumn()) {
        showTips(tr("Delete Field error!"));
        return DeleteFailed;
    }
    showTips(tr("Delete Field success!"));
    return NoError;
}

// The table deleted is the one at index, named by its tab text; the current-page check only
// ensures that some tab exists.
int InfoWidget::onDeleteFolder(int index)
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return DeleteFailed;
    page->scrollBottomThenTop();
    const QString name = tabs()->tabText(index);
    if (!showMessageBox(tr("Delete %1 ?").arg(name), QString(), Tips, true, StandardBoxSize))
        return DeleteFailed;
    if (!newService()->deleteInfoTable(name)) {
        showWarning(tr("%1 delete error!").arg(name));
        return DeleteFailed;
    }
    // Renumbers the remaining tabs so each table's stored position again equals its tab index. For
    // example, deleting B from A, B, C at 1 stores A at 0 and C at 1. One service collects all the
    // summaries and writes them in one updateTableSorts call.
    tabs()->removePage(index);
    std::unique_ptr<InfoTableService> service = newService();
    for (int position = 0; position < tabs()->count(); ++position) {
        InfoSummary summary;
        summary.setInfoName(tabs()->tabText(position));
        summary.setTableSort(position);
        service->appendPendingSummary(summary);
    }
    // If this fails, the table is already deleted and its tab removed; only the stored positions
    // are left unwritten.
    if (!service->updateTableSorts()) {
        showWarning(tr("%1 delete error!").arg(name));
        return DeleteFailed;
    }
    return NoError;
}

int InfoWidget::onLockFolder(int index)
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return SaveOrCommandFailed;
    // The lock is toggled from the current page's state; the page and the tab icon change only
    // after the service stores the new state.
    const bool locked = !page->isLocked();
    if (!newService()->setProtected(tabs()->tabText(index), locked, QString())) {
        showTips(tr("Lock Table error!"));
        return SaveOrCommandFailed;
    }
    page->setLocked(locked);
    tabs()->updateLockIcon(index);
    return NoError;
}

int InfoWidget::onFolderTabMoved(int from, int to)
{
    // The service swaps the two stored positions so that they follow the tab bar's new order.
    return newService()->swapTableSort(from, to, tabs()->count()) ? NoError : SaveOrCommandFailed;
}

int InfoWidget::onCreateRow()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    if (page->appendRow())
        return NoError;
    showWarning(tr("Create row error !"), tr("Please try again !"));
    return NoCurrentTable;
}

int InfoWidget::onDeleteRow()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    if (!showMessageBox(tr("Delete Rows ?"), QString(), Tips, true, StandardBoxSize))
        return NoCurrentTable;
    if (!page->deleteSelectedRows()) {
        showTips(tr("Delete Rows error!"), saveFailureDetail());
        return DeleteFailed;
    }
    showTips(tr("Delete Rows success!"));
    return NoError;
}

int InfoWidget::onCopyRow()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    if (page->copyRows())
        return NoError;
    showTips(tr("None Data copied!"));
    return NothingCopied;
}

int InfoWidget::onPasteRow()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return NoCurrentTable;
    if (page->pasteRows())
        return NoError;
    showTips(tr("Paste Data Error!"));
    return SaveOrCommandFailed;
}

void InfoWidget::onRevertTable()
{
    InfoTabPage *page = currentInfoTabPage();
    if (!page)
        return;
    if (saveBeforeRefresh(page, tr("Save modified data before refresh table ?")) != NoError)
        return;
    // Reached only when the page was clean, the user declined to save, or the save succeeded; the
    // page is then reread and any edits still unsaved are dropped.
    tabs()->revertCurrentPage();
}

void InfoWidget::onSaveTable()
{
    if (currentInfoTabPage())
        saveCurrentTable();
}

// Shows success or the failure detail; the code is returned so that saveBeforeRefresh can stop a
// command when saving fails.
int InfoWidget::saveCurrentTable()
{
    const int result = tabs()->saveCurrentPage();
    if (result == NoError)
        showMessageBox(tr("Save modified data Success!"), QString(), Correct, false,
                       StandardBoxSize);
    else
        showWarning(tr("Save modified data error!"), saveFailureDetail());
    return result;
}

// The menu entries act on the current tab, or call the command that works on the current page.
void InfoWidget::onMenuDeleteFolder()
{
    onDeleteFolder(tabs()->currentIndex());
}

void InfoWidget::onMenuRenameFolder()
{
    onRenameFolder(tabs()->currentIndex());
}

void InfoWidget::onMenuLockFolder()
{
    onLockFolder(tabs()->currentIndex());
}

void InfoWidget::onMenuCreateColumn()
{
    onCreateColumn();
}

void InfoWidget::onMenuModifyColumnName()
{
    onModifyColumnName();
}

void InfoWidget::onMenuDeleteColumn()
{
    onDeleteColumn();
}

void InfoWidget::onMenuCreateRow()
{
    onCreateRow();
}

void InfoWidget::onMenuDeleteRow()
{
    onDeleteRow();
}

void InfoWidget::onMenuCopyRow()
{
    onCopyRow();
}

void InfoWidget::onMenuPasteRow()
{
    onPasteRow();
}

void InfoWidget::onSearchInfoContent(bool isPrecise, const QString &content)
{
    InfoTabPage *page = tabs()->currentPage();
    if (!page)
        return;
    // An empty search text, or no further match, resets the search cursor so the next search
    // starts again from the beginning.
    if (!content.isEmpty() && page->searchContent(isPrecise, content))
        return;
    page->resetSearchCursor();
    showTips(tr("Can not find what you are search, \nor at the end of the table!"));
}

void InfoWidget::onReplaceInfoContent(const QString &searchContent, const QString &replaceContent)
{
    InfoTabPage *page = tabs()->currentPage();
    // With no current page, nothing happens and no tip is shown.
    if (page && !page->replaceInCurrentCell(searchContent, replaceContent))
        showTips(tr("Can not find a match record!"));
}

void InfoWidget::onReplaceInfoAllContent(bool isAllColumns, const QString &columnName,
                                         const QString &searchContent,
                                         const QString &replaceContent)
{
    InfoTabPage *page = tabs()->currentPage();
    if (page && !page->replaceAllContent(isAllColumns, columnName, searchContent, replaceContent))
        showTips(tr("Can not find a match record!"));
}

// A QWidget subclass paints its style-sheet background only when it draws the style's widget
// primitive itself, as here.
void InfoWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
