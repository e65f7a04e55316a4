/*
 * A dialog that lists the stored print solutions by printer name, shows the top and left offsets
 * of the selected one and marks the default one. Modify and Create run a PrintSolutionWizard, and
 * the list's context menu sets a default. Each change is written through the owned
 * ApplicationSettings, and the list and the globals currentPrintSolution and printSolutionNameList
 * are updated after it. The constructor fills the list before it connects currentRowChanged, so it
 * fills the offset labels once by hand.
 */
#include "PrintSolution.h"

#include "ApplicationSettings.h"
#include "MessageBoxes.h"
#include "PrintSolutionWizard.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

PrintSolution::PrintSolution(QWidget *parent) : QDialog(parent), m_settings(new ApplicationSettings)
{
    setWindowTitle(tr("Print Solution"));
    setWindowFlags(Qt::WindowCloseButtonHint);
    buildLayout();
    // The setCurrentRow(0) inside this call fires before currentRowChanged is connected, so the
    // call at the end of the constructor fills the labels.
    reloadList();
    markDefault(m_settings->defaultPrintSolution());
    connect(m_modifyButton, &QPushButton::clicked, this, &PrintSolution::onClickedModify);
    connect(m_deleteButton, &QPushButton::clicked, this, &PrintSolution::onClickedDelete);
    connect(m_createButton, &QPushButton::clicked, this, &PrintSolution::onClickedCreate);
    connect(m_list, &QListWidget::currentRowChanged, this,
            &PrintSolution::onCurrentSelectedChanged);
    onCurrentSelectedChanged();
    reportRefusedSolutions();
}

// Solutions whose stored offsets are refused are not listed: say so, or the
// user would take them for lost.
void PrintSolution::reportRefusedSolutions()
{
    // An empty list means every stored solution was accepted, and no box is shown.
    const QStringList refused = m_settings->refusedPrintSolutions();
    if (refused.isEmpty())
        return;
    showMessageBox(tr("Some print solutions cannot be used."),
                   tr("Settings.ini holds offsets that no sheet can hold for:\n%1\nCreate "
                      "their print solutions again.")
                       .arg(refused.join(QLatin1Char('\n'))),
                   Warning, false, StandardBoxSize);
}

PrintSolution::~PrintSolution() = default;

void PrintSolution::buildLayout()
{
    m_modifyButton = createPushButton(90, 30, tr("Modify"));
    m_deleteButton = createPushButton(90, 30, tr("Delete"));
    m_createButton = createPushButton(90, 30, tr("Create"));
    for (QPushButton *button : {m_modifyButton, m_deleteButton, m_createButton})
        fitButtonToCaption(button);
    m_topLabel = createLabel(QString(), 100, 25);
    m_leftLabel = createLabel(QString(), 100, 25);
    m_list = new QListWidget;
    setFontHinting(m_list);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    auto *side = new QVBoxLayout;
    side->addWidget(m_modifyButton);
    side->addWidget(m_deleteButton);
    side->addWidget(m_createButton);
    // A fixed 50 px gap sets the buttons apart from the offset labels below them.
    side->addSpacerItem(new QSpacerItem(0, 50, QSizePolicy::Minimum, QSizePolicy::Minimum));
    side->addWidget(m_topLabel);
    side->addWidget(m_leftLabel);
    side->addStretch();
    layout->addLayout(side);
}

void PrintSolution::reloadList()
{
    // Clearing the list also drops the default icon, so callers mark the default again after a
    // reload.
    m_list->clear();
    const QStringList names = m_settings->printSolutionNames();
    // With no names, no row is current and the labels stay empty, because onCurrentSelectedChanged
    // returns on a null item.
    if (names.isEmpty())
        return;
    m_list->addItems(names);
    m_list->setCurrentRow(0);
}

void PrintSolution::markDefault(const QString &name)
{
    // Only an exact match is marked. A name that is not listed marks nothing, and no other entry
    // loses its icon here.
    const QList<QListWidgetItem *> items = m_list->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty())
        items.first()->setIcon(QIcon(QStringLiteral(":/Login/Images/correctTips.svg")));
}

void PrintSolution::onCurrentSelectedChanged()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const PrintSolutionParam solution = m_settings->printSolution(item->text());
    m_topLabel->setText(tr("Top: %1 mm").arg(solution.topMm));
    m_leftLabel->setText(tr("Left: %1 mm").arg(solution.leftMm));
}

void PrintSolution::onClickedModify()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    // In modify mode the wizard starts past the printer page and is seeded with the stored values,
    // so only the offsets can change.
    PrintSolutionWizard wizard(false, m_settings->printSolution(name));
    // A cancelled wizard writes nothing.
    if (!PromptLayer::execDialog(&wizard))
        return;
    m_settings->modifyPrintSolution(wizard.printSolutionParam());
    // The solutions are reloaded before the labels and the global are read back from the settings.
    m_settings->loadPrintSolutions();
    onCurrentSelectedChanged();
    // The global is replaced only when the edited entry is the current solution.
    if (name == currentPrintSolution.printerName)
        currentPrintSolution = m_settings->printSolution(name);
}

void PrintSolution::onClickedDelete()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (!showMessageBox(tr("Do you want to delete %1 ?").arg(name), QString(), Tips, true,
                        StandardBoxSize))
        return;
    m_settings->removePrintSolution(name);
    // takeItem gives up the item, and delete frees it. Removing the current row moves the
    // selection, and currentRowChanged then refreshes the labels.
    delete m_list->takeItem(m_list->row(item));
    // The global name list is refreshed whether or not the deleted entry was the current one.
    printSolutionNameList = m_settings->printSolutionNames();
    if (name != currentPrintSolution.printerName)
        return;
    // When the last solution is deleted, the current one is reset to a default-constructed value.
    if (printSolutionNameList.isEmpty()) {
        currentPrintSolution = PrintSolutionParam();
        return;
    }
    // Otherwise the first remaining solution becomes current and default, and its entry is marked.
    const QString first = printSolutionNameList.first();
    currentPrintSolution = m_settings->printSolution(first);
    m_settings->setDefaultPrintSolution(first);
    markDefault(first);
}

void PrintSolution::onClickedCreate()
{
    // Printers that already have a solution are kept out of the wizard's choices, so each printer
    // gets at most one entry.
    QStringList existing;
    for (int row = 0; row < m_list->count(); ++row)
        existing << m_list->item(row)->text();
    PrintSolutionWizard wizard(true, PrintSolutionParam());
    wizard.setExcludedPrinters(existing);
    if (!PromptLayer::execDialog(&wizard))
        return;
    const PrintSolutionParam solution = wizard.printSolutionParam();
    m_settings->addPrintSolution(solution);
    printSolutionNameList = m_settings->printSolutionNames();
    m_list->addItem(solution.printerName);
    // The first solution created becomes both the current one and the default.
    if (existing.isEmpty()) {
        currentPrintSolution = solution;
        m_settings->setDefaultPrintSolution(solution.printerName);
    }
    // Selecting the new last row refreshes the labels through currentRowChanged.
    m_list->setCurrentRow(m_list->count() - 1);
}

QMenu *PrintSolution::createContextMenu(const QPoint &listPos)
{
    // listPos is in viewport coordinates. Over empty space itemAt gives null, and then no menu is
    // made.
    QListWidgetItem *item = m_list->itemAt(listPos);
    if (!item)
        return nullptr;
    // The name is kept because setAsDefault runs later, when the action fires, and needs to know
    // the entry.
    m_contextName = item->text();
    auto *menu = new QMenu(this);
    setFontHinting(menu);
    connect(menu->addAction(tr("Set As Default")), &QAction::triggered, this,
            &PrintSolution::setAsDefault);
    return menu;
}

void PrintSolution::contextMenuEvent(QContextMenuEvent *event)
{
    QDialog::contextMenuEvent(event);
    std::unique_ptr<QMenu> menu(
        createContextMenu(m_list->viewport()->mapFromGlobal(event->globalPos())));
    // exec blocks until the menu closes. The unique_ptr then deletes the menu, which also removes
    // it from the dialog's children.
    if (menu)
        menu->exec(event->globalPos());
}

void PrintSolution::setAsDefault()
{
    // The reload clears the old default's icon before the new one is marked, and it also reselects
    // the first row.
    reloadList();
    markDefault(m_contextName);
    m_settings->setDefaultPrintSolution(m_contextName);
    currentPrintSolution = m_settings->printSolution(m_contextName);
}
