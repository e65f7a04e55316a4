/*
 * Builds the design screen's ribbon once, in the constructor: a fixed-size blue header with logo
 * and caption, then five button sections in order. emitOnClick wires every button, turning its
 * click into a signalType emission that carries one fixed code. Nothing else on the page keeps
 * state or reacts to these codes.
 */
#include "TabPageTicketDesignEdit.h"

#include "QRibbonPushButton.h"
#include "QRibbonScale.h"
#include "QRibbonSection.h"
#include "QRibbonToolButton.h"
#include "ShellGlobals.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TabPageTicketDesignEdit::TabPageTicketDesignEdit(QWidget *parent) : TabPageProtocol(parent)
{
    buildHeader();
    buildSections();
}

TabPageTicketDesignEdit::~TabPageTicketDesignEdit() = default;

void TabPageTicketDesignEdit::emitOnClick(QAbstractButton *button, MENU_SIGNAL_TYPE code)
{
    // code is captured by value, so each connection emits the code it was made with.
    connect(button, &QAbstractButton::clicked, this, [this, code] { emit signalType(code); });
}

void TabPageTicketDesignEdit::buildHeader()
{
    // The header keeps its size on every screen; only the logo inside it scales.
    auto *header = new QWidget;
    // Raw pixels, not scaled. On a larger scale the scaled spacings, logo and caption therefore
    // take up more of the 160-pixel height.
    header->setFixedSize(105, 160);
    header->setStyleSheet(header->styleSheet() + "QWidget{ background-color: " + "#0E75CC" +
                          ";border: none;}");
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The top and bottom spacings (22 and 38 design pixels) place the logo and caption inside the
    // blue box.
    layout->addSpacing(scaledPx(22));

    auto *logo = new QLabel;
    // The 81×65 design size is scaled, and setScaledContents stretches the pixmap to fill it.
    logo->setFixedSize(ribbonScaledSize(QSize(81, 65)));
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(":/navigationBar/Images/Nav_edit_logo.svg"));
    layout->addWidget(logo, 0, Qt::AlignHCenter);

    auto *caption = new QLabel(tr("Design"));
    caption->setStyleSheet("QLabel{font-size: " + QString::number(scaledFontPx(18)) +
                           "px;color: " + "#FFFFFF" + ";}");
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    layout->addSpacing(scaledPx(38));

    addSection(header);
}

void TabPageTicketDesignEdit::buildSections()
{
    // Every tool button here shares the 86-pixel design height; only the width varies, from 62 to
    // 86.
    auto tool = [](const char *icon, const QString &text, const QString &tip, int width) {
        return new QRibbonToolButton(QIcon(icon), text, tip, QSize(width, 86), false);
    };

    auto *ticket = new QRibbonSection(this, tr("Ticket"), false);
    addSection(ticket);
    auto *save =
        tool(":/common/Images/Commen_save.svg", tr("Ticket\nSave"), tr("Ticket\nSave"), 86);
    auto *restore = tool(":/TicketDesign/Edit/Images/TicketDesing_Restore.svg",
                         tr("Ticket\nRestore"), tr("Ticket\nRestore"), 86);
    auto *properties = tool(":/TicketDesign/Edit/Images/TicketDesign_Properties.svg",
                            tr("Ticket\nProperties"), tr("Ticket\nProperties"), 86);
    auto *formula = tool(":/TicketDesign/Edit/Images/TicketDesign_Formula.svg",
                         tr("Ticket\nFormula"), tr("Ticket\nFormula"), 86);
    ticket->addLargeWidget(save, 1);
    ticket->addLargeWidget(restore, 1);
    ticket->addLargeWidget(properties, 1);
    ticket->addLargeWidget(formula, 1);

    auto *clipboard = new QRibbonSection(this, tr("Clipboard"), false);
    addSection(clipboard);
    auto *paste = tool(":/common/Images/Commen_Paste.svg", tr("Paste"), tr("Paste Items"), 76);
    // Cut and Copy are small push buttons, 44 design pixels high, unlike the large tool buttons
    // around them.
    auto *cut = new QRibbonPushButton(QIcon(":/common/Images/Commen_Cut.svg"), tr("Cut"), QString(),
                                      QSize(105, 44));
    auto *copy = new QRibbonPushButton(QIcon(":/common/Images/Commen_Copy.svg"), tr("Copy"),
                                       QString(), QSize(105, 44));
    auto *remove = tool(":/TicketDesign/Edit/Images/TicketDesign_Delete.svg", tr("Delete"),
                        tr("Delete Items"), 62);
    // The order of calls sets the placement: Paste large, Cut and Copy as small widgets split by
    // nextRow, then Delete large.
    clipboard->addLargeWidget(paste, 1);
    clipboard->addSmallWidget(cut, 0, 1);
    clipboard->nextRow();
    clipboard->addSmallWidget(copy, 0, 1);
    clipboard->addLargeWidget(remove, 1);

    auto *options = new QRibbonSection(this, tr("Options"), false);
    addSection(options);
    auto *undo =
        tool(":/TicketDesign/Edit/Images/TicketDesign_undo.svg", tr("Undo"), tr("Undo"), 62);
    auto *redo =
        tool(":/TicketDesign/Edit/Images/TicketDesign_redo.svg", tr("Redo"), tr("Redo"), 62);
    options->addLargeWidget(undo, 1);
    options->addLargeWidget(redo, 1);

    auto *zoom = new QRibbonSection(this, tr("Zoom"), false);
    addSection(zoom);
    auto *zoomReset = tool(":/TicketDesign/Edit/Images/TicketDesign_zoomReset.svg", tr("Reset"),
                           tr("Reset Zoom"), 86);
    auto *zoomIn =
        tool(":/TicketDesign/Edit/Images/TicketDesign_zoomIn.svg", tr("In"), tr("Zoom In"), 62);
    auto *zoomOut =
        tool(":/TicketDesign/Edit/Images/TicketDesign_zoomOut.svg", tr("Out"), tr("Zoom Out"), 62);
    zoom->addLargeWidget(zoomReset, 1);
    zoom->addLargeWidget(zoomIn, 1);
    zoom->addLargeWidget(zoomOut, 1);

    // The blank title is a fixed text, not translated.
    auto *exit = new QRibbonSection(this, " ", true);
    addSection(exit);
    auto *back =
        tool(":/common/Images/Commen_Back.svg", tr("Back"), tr("Back to ticket management."), 62);
    exit->addLargeWidget(back, 1);

    // Connections are made only after all buttons exist. A click only emits its code through
    // signalType; the page does nothing else.
    emitOnClick(properties, MENU_TICKET_PROPERTIES);
    emitOnClick(formula, MENU_TICKET_FORMULA);
    emitOnClick(save, MENU_SAVE_DESIGN);
    emitOnClick(restore, MENU_RESTORE_DESIGN);
    emitOnClick(paste, MENU_PASTE_OBJECTS);
    emitOnClick(cut, MENU_CUT_OBJECTS);
    emitOnClick(copy, MENU_COPY_OBJECTS);
    emitOnClick(remove, MENU_DELETE_OBJECTS);
    emitOnClick(undo, MENU_UNDO);
    emitOnClick(redo, MENU_REDO);
    emitOnClick(zoomReset, MENU_ZOOM_RESET);
    emitOnClick(zoomIn, MENU_ZOOM_IN);
    emitOnClick(zoomOut, MENU_ZOOM_OUT);
    emitOnClick(back, MENU_QUIT_DESIGN);
}
