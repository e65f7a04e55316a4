/*
 * Builds the ribbon page shown while a ticket is being filled in and wires it up. The constructor
 * lays out the Files, Print and exit sections, then a right-hand block with the print-solution
 * chooser and the About and Help buttons. Every button only re-emits signalType with its own code.
 * The chooser is refilled from printSolutionNameList each time the page is shown, with its signals
 * blocked. Only a later change of its text, by the user or by setCurrentPrintSolution, reaches
 * onPrintSolutionChanged, which loads that solution, stores it as the default and emits
 * printSolutionChanged.
 */
#include "TabPageTicketPrint.h"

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

TabPageTicketPrint::TabPageTicketPrint(QWidget *parent) : TabPageProtocol(parent)
{
    // Sections come first, then the right block: the block's spacer is added after the sections,
    // so it pushes the chooser and buttons to the far end of the row.
    buildSections();
    buildRightBlock();
}

TabPageTicketPrint::~TabPageTicketPrint() = default;

void TabPageTicketPrint::emitOnClick(QAbstractButton *button, MENU_SIGNAL_TYPE code)
{
    // The code is captured by value, and the connection uses this page as its context, so it is
    // dropped when the page is destroyed.
    connect(button, &QAbstractButton::clicked, this, [this, code] { emit signalType(code); });
}

void TabPageTicketPrint::buildSections()
{
    // Every large button of the sections is 86 by 86 pixels, and each gets false as the last
    // argument.
    auto tool = [](const char *icon, const QString &text, const QString &tip) {
        return new QRibbonToolButton(QIcon(icon), text, tip, QSize(86, 86), false);
    };

    auto *files = new QRibbonSection(this, tr("Files"), false);
    addSection(files);
    auto *clean = tool(":/TicketPrint/Edit/Images/TicketPrint_Clean.svg", tr("Clean"),
                       tr("Clean ticket information"));
    auto *save = tool(":/common/Images/Commen_save.svg", tr("Save"), tr("Save Information"));
    files->addLargeWidget(clean, 1);
    files->addLargeWidget(save, 1);

    auto *print = new QRibbonSection(this, tr("Print"), false);
    addSection(print);
    auto *printTicket =
        tool(":/common/Images/Commen_Print.svg", tr("Print\nTicket"), tr("Print current ticket"));
    auto *batchPrint = tool(":/TicketPrint/Edit/Images/TicketPrint_Batch_Print.svg",
                            tr("Batch\nPrint"), tr("Batch Print tickets"));
    auto *preview = tool(":/common/Images/Commen_PrintPreview.svg", tr("Preview\nTicket"),
                         tr("Preview current ticket"));
    print->addLargeWidget(printTicket, 1);
    print->addLargeWidget(batchPrint, 1);
    print->addLargeWidget(preview, 1);

    // The blank title is a fixed text, not translated.
    auto *exit = new QRibbonSection(this, " ", true);
    addSection(exit);
    auto *close =
        tool(":/common/Images/Commen_Back.svg", tr("Close"), tr("Close to ticket management."));
    exit->addLargeWidget(close, 1);

    emitOnClick(clean, MENU_CLEAN_TICKET);
    emitOnClick(save, MENU_SAVE_TICKET);
    emitOnClick(printTicket, MENU_PRINT_TICKET);
    emitOnClick(batchPrint, MENU_BATCH_PRINT);
    emitOnClick(preview, MENU_PREVIEW_TICKET);
    emitOnClick(close, MENU_CLOSE_TICKET);
}

void TabPageTicketPrint::buildRightBlock()
{
    // A wide expanding spacer takes up the free width of the section row, so the block added after
    // it sits at the right edge.
    m_sectionLayout->addSpacerItem(
        new QSpacerItem(2000, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));

    auto *block = new QHBoxLayout;
    block->setSpacing(20);

    // A whole pixel size: style sheets ignore a fractional px font size.
    auto *label = new QLabel(tr("Print Solution:"), this);
    label->setAlignment(Qt::AlignCenter);
    // Appended to any existing sheet rather than replacing it; the size goes through scaledFontPx,
    // so the text grows with the display scale.
    label->setStyleSheet(label->styleSheet() + "QLabel{color: " + "#8C8C8C" +
                         ";font-size:" + QString::number(scaledFontPx(14)) + "px ;}");

    m_printSolutionCmbx = new QRibbonComboBox(tr("Change the print solution"), QSize(200, 31));

    auto *about = new QRibbonPushButton(QIcon(":/common/Images/about.svg"), tr("About"),
                                        tr("About"), QSize(79, 32));
    auto *help = new QRibbonPushButton(QIcon(":/common/Images/Help.svg"), tr("Help"),
                                       tr("Open instruction"), QSize(79, 32));
    fitRibbonCaption(about);
    fitRibbonCaption(help);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    buttons->setAlignment(Qt::AlignBottom);
    auto *row = new QHBoxLayout;
    row->addWidget(about);
    row->addWidget(help);
    // The 27 and 66 pixel gaps around the About and Help row, together with the bottom alignment,
    // place the pair in the lower part of the column.
    buttons->addSpacing(scaledPx(27));
    buttons->addLayout(row);
    buttons->addSpacing(scaledPx(66));

    block->addWidget(label);
    block->addWidget(m_printSolutionCmbx);
    block->addLayout(buttons);
    block->addSpacing(scaledPx(15));
    m_sectionLayout->addLayout(block);

    emitOnClick(about, MENU_ABOUT);
    emitOnClick(help, MENU_HELP);
    // currentTextChanged fires for user choices and for setCurrentPrintSolution, but not while
    // updatePrintSolutions blocks signals.
    connect(m_printSolutionCmbx, &QComboBox::currentTextChanged, this,
            &TabPageTicketPrint::onPrintSolutionChanged);
}

void TabPageTicketPrint::updatePrintSolutions()
{
    // Without blocking, clear and addItems would change the text and make onPrintSolutionChanged
    // store whatever item happened to be current as the default.
    m_printSolutionCmbx->blockSignals(true);
    m_printSolutionCmbx->clear();
    m_printSolutionCmbx->addItems(printSolutionNameList);
    m_printSolutionCmbx->setCurrentText(currentPrintSolution.printerName);
    m_printSolutionCmbx->blockSignals(false);
}

void TabPageTicketPrint::onPrintSolutionChanged()
{
    // A fresh store re-reads the settings file, so solutions saved elsewhere since start-up are
    // found; a name that is not found gives an empty solution.
    ApplicationSettings settings;
    const QString printerName = m_printSolutionCmbx->currentText();
    currentPrintSolution = settings.printSolution(printerName);
    settings.setDefaultPrintSolution(printerName);
    emit printSolutionChanged();
}

void TabPageTicketPrint::setCurrentPrintSolution(const QString &printerName)
{
    // Setting the text that is already shown changes nothing, so no signal and no store follow.
    m_printSolutionCmbx->setCurrentText(printerName);
}

void TabPageTicketPrint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refills on every show, so the list follows solutions added or removed while another page was
    // showing.
    updatePrintSolutions();
}
