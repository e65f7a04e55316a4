/*
 * Builds the ticket management home ribbon: clipboard, folder, ticket, file and search sections on
 * the left, and at the right a print-solution chooser beside About and Help. Buttons turn clicks
 * into fixed signalType codes. The chooser is tied to the shared printSolutionNameList and
 * currentPrintSolution, and each showEvent refills it from them with signals blocked. A user's
 * choice is looked up in ApplicationSettings, stored in currentPrintSolution and saved as the
 * default, then printSolutionChanged is emitted.
 */
#include "TabPageTicketManagementStart.h"

#include "ApplicationSettings.h"
#include "QRibbonComboBox.h"
#include "QRibbonPushButton.h"
#include "QRibbonScale.h"
#include "QRibbonSection.h"
#include "QRibbonToolButton.h"
#include "ShellGlobals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

TabPageTicketManagementStart::TabPageTicketManagementStart(QWidget *parent)
    : TabPageProtocol(parent)
{
    // The sections go in first, so the spacer and right block that buildRightBlock adds land after
    // them in m_sectionLayout.
    buildSections();
    buildRightBlock();
}

TabPageTicketManagementStart::~TabPageTicketManagementStart() = default;

void TabPageTicketManagementStart::emitOnClick(QAbstractButton *button, MENU_SIGNAL_TYPE code)
{
    // code is captured by value, so each connection keeps its own code.
    connect(button, &QAbstractButton::clicked, this, [this, code] { emit signalType(code); });
}

void TabPageTicketManagementStart::buildSections()
{
    const QSize large(86, 86);
    auto tool = [](const char *icon, const QString &text, const QString &tip, const QSize &size) {
        return new QRibbonToolButton(QIcon(icon), text, tip, size, false);
    };

    auto *clipboard = new QRibbonSection(this, tr("Clipboard"), false);
    addSection(clipboard);
    // The letters in parentheses are only part of the caption text; no shortcuts are set here.
    auto *paste = tool(":/common/Images/Commen_Paste.svg", tr("Paste(V)"),
                       tr("Paste the ticket on the clipboard into the folder"), QSize(76, 86));
    auto *cut = new QRibbonPushButton(QIcon(":/common/Images/Commen_Cut.svg"), tr("Cut(X)"),
                                      QString(), QSize(105, 44));
    auto *copy = new QRibbonPushButton(QIcon(":/common/Images/Commen_Copy.svg"), tr("Copy(C)"),
                                       QString(), QSize(105, 44));
    clipboard->addLargeWidget(paste, 1);
    clipboard->addSmallWidget(cut, 0, 1);
    clipboard->nextRow();
    clipboard->addSmallWidget(copy, 0, 1);

    auto *folders = new QRibbonSection(this, tr("Folder Edit"), false);
    addSection(folders);
    auto *newFolder = tool(":/TicketManagement/Start/Images/TicketManagement_NewFolder.svg",
                           tr("Create\nfolder"), tr("Create folder"), large);
    auto *deleteFolder = tool(":/TicketManagement/Start/Images/TicketManagement_DeleteFolder.svg",
                              tr("Delete\nfolder"), tr("Delete folder"), large);
    auto *renameFolder = tool(":/TicketManagement/Start/Images/TicketManagement_RenameFolder.svg",
                              tr("Rename\nfolder"), tr("Rename folder"), large);
    folders->addLargeWidget(newFolder, 1);
    folders->addLargeWidget(deleteFolder, 1);
    folders->addLargeWidget(renameFolder, 1);

    auto *tickets = new QRibbonSection(this, tr("Ticket Edit"), false);
    addSection(tickets);
    auto *newTicket = tool(":/TicketManagement/Start/Images/TicketManagement_NewTicket.svg",
                           tr("Create\nticket"), tr("Create ticket"), large);
    auto *deleteTicket = tool(":/TicketManagement/Start/Images/TicketManagement_TicketDelete.svg",
                              tr("Delete\nticket"), tr("Delete ticket"), large);
    auto *renameTicket = tool(":/TicketManagement/Start/Images/TicketManagement_RenameTicket.svg",
                              tr("Rename\nticket"), tr("Rename ticket"), large);
    tickets->addLargeWidget(newTicket, 1);
    tickets->addLargeWidget(deleteTicket, 1);
    tickets->addLargeWidget(renameTicket, 1);

    auto *files = new QRibbonSection(this, tr("File"), false);
    addSection(files);
    auto *exportTicket = tool(":/TicketManagement/Start/Images/TicketManagement_Export.svg",
                              tr("Export\nticket"), tr("Export ticket"), large);
    auto *importTicket = tool(":/TicketManagement/Start/Images/TicketManagement_Import.svg",
                              tr("Import\nticket"), tr("Import ticket"), large);
    files->addLargeWidget(exportTicket, 1);
    files->addLargeWidget(importTicket, 1);

    auto *common = new QRibbonSection(this, tr("Common Use"), false);
    addSection(common);
    auto *search = tool(":/TicketManagement/Start/Images/TicketManagement_SearchTicket.svg",
                        tr("Search\nTickets"), tr("Search tickets"), large);
    common->addLargeWidget(search, 1);

    // All connections come after the buttons are built; the page only emits codes and keeps no
    // state for these buttons.
    emitOnClick(paste, MENU_PASTE_TICKET);
    emitOnClick(cut, MENU_CUT_TICKET);
    emitOnClick(copy, MENU_COPY_TICKET);
    emitOnClick(newFolder, MENU_CREATE_FOLDER);
    emitOnClick(deleteFolder, MENU_DELETE_FOLDER);
    emitOnClick(renameFolder, MENU_RENAME_FOLDER);
    emitOnClick(newTicket, MENU_CREATE_TICKET);
    emitOnClick(deleteTicket, MENU_DELETE_TICKET);
    emitOnClick(renameTicket, MENU_RENAME_TICKET);
    emitOnClick(exportTicket, MENU_EXPORT_TICKET);
    emitOnClick(importTicket, MENU_IMPORT_TICKET);
    emitOnClick(search, MENU_SEARCH_TICKETS);
}

void TabPageTicketManagementStart::buildRightBlock()
{
    auto *blockA = new QHBoxLayout;
    blockA->setSpacing(scaledPx(20));

    auto *label = new QLabel(tr("Print Solution:"), this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setStyleSheet(label->styleSheet() + "QLabel{color: " + "#8C8C8C" +
                         ";font-size:" + QString::number(scaledFontPx(14)) + "px ;}");

    // This tool tip stays in English in every language.
    m_printSolutionCmbx = new QRibbonComboBox("Change the print solution", QSize(200, 31));

    auto *about = new QRibbonPushButton(QIcon(":/common/Images/about.svg"), tr("About"),
                                        tr("About"), QSize(79, 32));
    auto *help = new QRibbonPushButton(QIcon(":/common/Images/Help.svg"), tr("Help"),
                                       tr("Open instruction"), QSize(79, 32));
    fitRibbonCaption(about);
    fitRibbonCaption(help);

    // The label names the chooser beside it: it keeps close to it, which
    // leaves the row room for a long translation at 1366 px wide.
    auto *chooser = new QHBoxLayout;
    chooser->setSpacing(scaledPx(6));
    chooser->addWidget(label);
    chooser->addWidget(m_printSolutionCmbx);
    blockA->addLayout(chooser);

    auto *blockB = new QVBoxLayout;
    blockB->setAlignment(Qt::AlignBottom);
    auto *blockC = new QHBoxLayout;
    blockC->setSpacing(0);
    blockC->addWidget(about);
    blockC->addWidget(help);
    blockB->addSpacing(scaledPx(27));
    blockB->setSpacing(0);
    blockB->addLayout(blockC);
    blockB->addSpacing(scaledPx(66));

    blockA->addLayout(blockB);
    blockA->addSpacing(scaledPx(15));

    // The expanding 2000-pixel spacer pushes blockA to the page's right edge, after the sections.
    m_sectionLayout->addSpacerItem(
        new QSpacerItem(2000, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_sectionLayout->addLayout(blockA);

    emitOnClick(about, MENU_ABOUT);
    emitOnClick(help, MENU_HELP);
    // currentTextChanged also fires on changes made in code, which is why updatePrintSolutions
    // blocks signals while refilling.
    connect(m_printSolutionCmbx, &QComboBox::currentTextChanged, this,
            &TabPageTicketManagementStart::onPrintSolutionChanged);
}

void TabPageTicketManagementStart::updatePrintSolutions()
{
    // Without blocking, clear and addItems change the current text. That would run
    // onPrintSolutionChanged and overwrite the saved default with whichever entry happened to be
    // current.
    m_printSolutionCmbx->blockSignals(true);
    m_printSolutionCmbx->clear();
    m_printSolutionCmbx->addItems(printSolutionNameList);
    // If printerName matches no entry, the first entry added stays selected, and because signals
    // are blocked currentPrintSolution keeps its value. An empty list leaves the box empty.
    m_printSolutionCmbx->setCurrentText(currentPrintSolution.printerName);
    m_printSolutionCmbx->blockSignals(false);
}

void TabPageTicketManagementStart::onPrintSolutionChanged()
{
    // A settings object is opened for each change; the chosen name is both looked up and saved as
    // the default.
    ApplicationSettings settings;
    const QString printerName = m_printSolutionCmbx->currentText();
    // currentPrintSolution is updated before the signal, so receivers of printSolutionChanged
    // already read the new solution.
    currentPrintSolution = settings.printSolution(printerName);
    settings.setDefaultPrintSolution(printerName);
    emit printSolutionChanged();
}

void TabPageTicketManagementStart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refilling on every show picks up changes to the shared solution list made while the page was
    // hidden.
    updatePrintSolutions();
}
