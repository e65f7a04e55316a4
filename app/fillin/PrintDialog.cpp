/*
 * Builds the dialog shown before a ticket print, plus two free functions that read and write a
 * template's offsets and orientation through a TicketsTemplateFacade. initUi lays the rows out top
 * to bottom, evens the label widths and then connects slots that copy each field into a member as
 * it changes; the getters read those members. execForTicket fills the boxes from the template,
 * runs the dialog through PromptLayer and stores the settings on result 1. Print and Cancel both
 * pass the shown printer name to the shared currentPrintSolution and the QPrinter, and showEvent
 * refills the printer list on every show.
 */
#include "PrintDialog.h"

#include "ApplicationSettings.h"
#include "DAOFactory.h"
#include "PromptLayer.h"
#include "QRibbonComboBox.h"
#include "QRibbonSpinBox.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "TicketsTemplateFacade.h"
#include "WidgetFactories.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMarginsF>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Checked and unchecked icons for each orientation; showOrientation swaps them so only the
// selected button shows its checked icon.
const QString landCheck =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Dialog_Land_Check.svg");
const QString landUnCheck =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Dialog_Land_UnCheck.svg");
const QString portCheck =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Dialog_Port_Check.svg");
const QString portUnCheck =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Dialog_Port_UnCheck.svg");

// Items come out as label (0), spacing (1), field (2), stretch (3), so callers insert extra fields
// at 3 and 4 to keep them before the stretch.
QHBoxLayout *rowOf(QLabel *label, QWidget *field)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addSpacing(scaledPx(10));
    row->addWidget(field);
    row->addStretch();
    return row;
}

} // namespace

// A facade is made per call and freed by unique_ptr on return; moveLeft becomes the horizontal
// offset and moveDown the vertical one.
TicketPrintSettings loadTicketPrintSettings(const QString &folderName, const QString &ticketName)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    const TicketsTemplate ticket = facade->findTemplate(folderName, ticketName);
    return TicketPrintSettings{ticket.moveLeft(), ticket.moveDown(), ticket.isLandscape()};
}

void saveTicketPrintSettings(const QString &folderName, const QString &ticketName,
                             double horizontalOffset, double verticalOffset, bool isLandscape)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    // The template is read first so that only these three properties change when it is written
    // back.
    TicketsTemplate ticket = facade->findTemplate(folderName, ticketName);
    ticket.setMoveLeft(horizontalOffset);
    ticket.setMoveDown(verticalOffset);
    ticket.setIsLandscape(isLandscape);
    facade->updateTemplateProperties(ticket);
}

// m_printerName starts as the current solution's printer; showEvent reloads it before each show.
PrintDialog::PrintDialog(QPrinter *printer, QWidget *parent)
    : BaseInteractDlg(QSize(466, 459), parent), m_printer(printer),
      m_printerName(currentPrintSolution.printerName)
{
    initUi();
}

PrintDialog::~PrintDialog() = default;

QLabel *PrintDialog::createRowLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(
        QStringLiteral("QLabel{font-size:%1px;color:#666666;}").arg(scaledFontPx(12)));
    setFontHinting(label);
    label->setFixedWidth(scaledPx(110));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The object name is how alignRowLabels finds every row label; the fixed 110 px width is the
    // designed minimum it can only widen.
    label->setObjectName(QStringLiteral("rowLabel"));
    return label;
}

QPushButton *PrintDialog::createOrientationButton(const QString &text, const QString &image)
{
    auto *button = new QPushButton(QIcon(image), text);
    // Checkable so the exclusive button group keeps exactly one orientation checked; the icon
    // passed here is replaced by showOrientation.
    button->setCheckable(true);
    button->setIconSize(QSize(10, 10));
    button->setFixedSize(scaledPx(81), scaledPx(41));
    setFontHinting(button);
    button->setStyleSheet(
        QStringLiteral("QPushButton{font-size: %1px;border-radius: 4px;border: 1px solid #D9D9D9;"
                       "background: #FFFFFF; color:#999999;}QPushButton:checked{background: "
                       "#F2F9FF;color: #108EE9;border:1px solid #108EE9;}")
            .arg(scaledFontPx(12)));
    return button;
}

void PrintDialog::initUi()
{
    auto *layout = new QVBoxLayout(contentWidget());
    const int c = scaledPx(10);
    layout->addSpacing(3 * c);
    addOrientationRow(layout);
    layout->addSpacing(c);
    addPrinterRow(layout);
    layout->addSpacing(c);
    addBatchRow(layout);
    layout->addSpacing(c);
    addCopiesRow(layout);
    layout->addSpacing(c);
    addOffsetRows(layout);
    layout->addSpacing(c);
    layout->addStretch();
    addButtonRow(layout);
    layout->addSpacing(c);
    // Runs after every row exists so findChildren sees all row labels; connectUi comes last, so
    // the setValue calls while building rows fire no slots and the members keep their matching
    // defaults (from row 1, copies 1).
    alignRowLabels();
    connectUi();
}

// The row labels share one width, so the fields line up: the designed one,
// or what the longest label needs in the language shown; each is as high as
// its font needs.
void PrintDialog::alignRowLabels()
{
    const QList<QLabel *> labels = findChildren<QLabel *>(QStringLiteral("rowLabel"));
    int width = 0;
    for (QLabel *label : labels)
        width = qMax(width, textRoomFor(label, label->text()).width());
    for (QLabel *label : labels) {
        // Widens only: with a designed width of 110 and a longest label needing 130, every label
        // becomes 130; if the longest needs 90, all stay at 110.
        if (width > label->minimumWidth())
            label->setFixedWidth(width);
        label->setMinimumHeight(textRoomFor(label, label->text()).height() + 2);
    }
}

void PrintDialog::addOrientationRow(QVBoxLayout *layout)
{
    m_landButton = createOrientationButton(tr("Land."), landCheck);
    m_portButton = createOrientationButton(tr("Port."), portUnCheck);
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->setExclusive(true);
    // Id 0 is landscape and id 1 portrait; onChangeDirection relies on this mapping.
    m_orientationGroup->addButton(m_landButton, 0);
    m_orientationGroup->addButton(m_portButton, 1);
    m_landButton->setChecked(true);
    QHBoxLayout *row = rowOf(createRowLabel(tr("Orientation:")), m_landButton);
    // Puts the spacing and the portrait button after the landscape button and before rowOf's
    // stretch.
    row->insertSpacing(3, scaledPx(10));
    row->insertWidget(4, m_portButton);
    layout->addLayout(row);
}

void PrintDialog::addPrinterRow(QVBoxLayout *layout)
{
    // Items are not added here; showEvent fills the list each time the dialog is shown.
    m_printerBox = new QRibbonComboBox(tr("Select Printer"), QSize(268, 28));
    auto *view = new QListView;
    setFontHinting(view);
    m_printerBox->setView(view);
    layout->addLayout(rowOf(createRowLabel(tr("Printer:")), m_printerBox));
}

void PrintDialog::addBatchRow(QVBoxLayout *layout)
{
    // A widget of its own so setBatchMode can hide or show the whole row at once.
    m_batchRow = new QWidget;
    m_fromBox = new QRibbonSpinBox(QSize(110, 28));
    m_fromBox->setDecimals(0);
    // 300 is only the starting ceiling; setBatchMode lowers both maxima to the batch's row count.
    m_fromBox->setRange(1, 300);
    m_fromBox->setValue(1);
    m_toBox = new QRibbonSpinBox(QSize(110, 28));
    m_toBox->setDecimals(0);
    // Rows are counted from 1: a To value of 0 would ask for row -1.
    m_toBox->setMinimum(1);
    QHBoxLayout *row = rowOf(createRowLabel(tr("Number of prints:")), m_fromBox);
    // Zero margins keep this widget-wrapped row aligned with the rows added as plain layouts.
    row->setContentsMargins(0, 0, 0, 0);
    // rowOf's stretch sits at 3, so the spacing, "To", spacing and To box go to 3 to 6 and the
    // stretch ends up at 7.
    row->insertSpacing(3, scaledPx(10));
    row->insertWidget(4, new QLabel(tr("To")));
    row->insertSpacing(5, scaledPx(10));
    row->insertWidget(6, m_toBox);
    m_batchRow->setLayout(row);
    layout->addWidget(m_batchRow);
}

void PrintDialog::addCopiesRow(QVBoxLayout *layout)
{
    m_copiesBox = new QRibbonSpinBox(QSize(268, 28));
    setFontHinting(m_copiesBox);
    m_copiesBox->setDecimals(0);
    // At least one copy; the value is read only when Print is clicked.
    m_copiesBox->setMinimum(1);
    m_copiesBox->setValue(1);
    layout->addLayout(rowOf(createRowLabel(tr("Number Of Copies:")), m_copiesBox));
}

void PrintDialog::addOffsetRows(QVBoxLayout *layout)
{
    layout->addSpacing(scaledPx(20));
    auto *heading = new QLabel(tr("Overall print offset (only for current bills, in millimeters)"));
    heading->setFixedHeight(scaledPx(30));
    setLabelStyle(heading, 12, QStringLiteral("#999999"));
    setFontHinting(heading);
    layout->addWidget(heading);
    m_horizontalBox = new QRibbonSpinBox(QSize(268, 28));
    // Offsets are limited to ±50 mm; execForTicket relies on this clamp when it reads the boxes
    // back.
    m_horizontalBox->setRange(-50, 50);
    m_verticalBox = new QRibbonSpinBox(QSize(268, 28));
    m_verticalBox->setRange(-50, 50);
    auto *block = new QVBoxLayout;
    block->addLayout(rowOf(createRowLabel(tr("Horizontal offset:")), m_horizontalBox));
    block->addSpacing(scaledPx(10));
    block->addLayout(rowOf(createRowLabel(tr("Vertical offset:")), m_verticalBox));
    auto *outer = new QHBoxLayout;
    outer->addLayout(block);
    layout->addLayout(outer);
}

void PrintDialog::addButtonRow(QVBoxLayout *layout)
{
    m_printButton = createPrimaryButton(90, 30, 14, tr("Print"));
    m_cancelButton = createSecondaryButton(90, 30, 14, tr("Cancel"));
    m_applyButton = createSecondaryButton(90, 30, 14, tr("Apply"));
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignRight);
    const int c = scaledPx(10);
    // Print, Cancel and Apply from left to right, each followed by a gap, pushed to the right
    // edge.
    for (QPushButton *button : {m_printButton, m_cancelButton, m_applyButton}) {
        row->addWidget(button);
        row->addSpacing(c);
    }
    layout->addLayout(row);
}

void PrintDialog::connectUi()
{
    connect(m_printerBox, &QComboBox::currentTextChanged, this,
            &PrintDialog::onChangedPrinterSelectCbx);
    // idClicked fires only on a click, so showOrientation's setChecked does not loop back into
    // onChangeDirection.
    connect(m_orientationGroup, &QButtonGroup::idClicked, this, &PrintDialog::onChangeDirection);
    // QOverload picks the double overload of valueChanged.
    const auto changed = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(m_fromBox, changed, this, &PrintDialog::onChangedStartSpx);
    connect(m_toBox, changed, this, &PrintDialog::onChangedEndSpx);
    connect(m_horizontalBox, changed, this, &PrintDialog::onChangeRightOffsetSpx);
    connect(m_verticalBox, changed, this, &PrintDialog::onChangeDownOffsetSpx);
    connect(m_printButton, &QPushButton::clicked, this, &PrintDialog::onClickedPrintBtn);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintDialog::onClickedCancelBtn);
    connect(m_applyButton, &QPushButton::clicked, this, &PrintDialog::onClickedApplyBtn);
}

void PrintDialog::setBatchMode(bool batch, int rowCount)
{
    // A non-batch print only hides the row and leaves the ranges as they were.
    m_batchRow->setVisible(batch);
    if (!batch)
        return;
    // Lowering a maximum clamps a larger From value and emits valueChanged, so m_fromRow follows;
    // e.g. From 40 with 25 rows becomes 25.
    m_fromBox->setMaximum(rowCount);
    m_toBox->setMaximum(rowCount);
    // Fires onChangedEndSpx (already connected), so m_toRow becomes the last row: 25 rows give
    // From 1, To 25.
    m_toBox->setValue(rowCount);
}

int PrintDialog::execForTicket(const QString &folderName, const QString &ticketName)
{
    m_folderName = folderName;
    m_ticketName = ticketName;
    const TicketPrintSettings settings = loadTicketPrintSettings(folderName, ticketName);
    m_horizontalBox->setValue(settings.horizontalOffset);
    m_verticalBox->setValue(settings.verticalOffset);
    // Read back rather than copied from settings: the box clamps to ±50 (a stored 60 becomes 50),
    // and when the value equals what the box already held no signal fires, so the members would
    // otherwise keep the previous ticket's offsets.
    m_horizontalOffset = m_horizontalBox->value();
    m_verticalOffset = m_verticalBox->value();
    // Set directly: showOrientation checks the button without triggering onChangeDirection.
    m_isLandscape = settings.isLandscape;
    showOrientation();
    const int result = PromptLayer::execDialog(this);
    // Only the Print button closes with 1; Cancel gives 0, and any other result returns without
    // storing.
    if (result != 1)
        return result;
    saveTicketPrintSettings(m_folderName, m_ticketName, m_horizontalOffset, m_verticalOffset,
                            m_isLandscape);
    return 1;
}

void PrintDialog::showOrientation()
{
    (m_isLandscape ? m_landButton : m_portButton)->setChecked(true);
    m_landButton->setIcon(QIcon(m_isLandscape ? landCheck : landUnCheck));
    m_portButton->setIcon(QIcon(m_isLandscape ? portUnCheck : portCheck));
}

void PrintDialog::showEvent(QShowEvent *event)
{
    // Print stays disabled while the current solution has no printer name.
    m_printButton->setEnabled(!currentPrintSolution.printerName.isEmpty());
    m_printerName = currentPrintSolution.printerName;
    {
        // Without the blocker, clearing and refilling would emit currentTextChanged and make a
        // solution current and default without the user choosing it.
        const QSignalBlocker blocker(m_printerBox);
        m_printerBox->clear();
        m_printerBox->addItems(printSolutionNameList);
        m_printerBox->setCurrentText(m_printerName);
    }
    BaseInteractDlg::showEvent(event);
}

void PrintDialog::onChangedPrinterSelectCbx()
{
    const QString name = m_printerBox->currentText();
    ApplicationSettings settings;
    // The shown name is looked up in the settings and replaces the shared current solution used by
    // every later print.
    currentPrintSolution = settings.printSolution(name);
    settings.setDefaultPrintSolution(name);
    m_printerName = name;
    emit printSolutionChanged(name);
}

void PrintDialog::takePrinterChoice()
{
    // Called by both Print and Cancel, so even a cancelled dialog leaves the QPrinter and the
    // current solution on the shown printer, with zero margins.
    currentPrintSolution.printerName = m_printerName;
    m_printer->setPrinterName(m_printerName);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PrintDialog::onClickedPrintBtn()
{
    takePrinterChoice();
    // Read only here, so a cancelled dialog leaves m_copies at its earlier value.
    m_copies = int(m_copiesBox->value());
    done(1);
}

void PrintDialog::onClickedCancelBtn()
{
    takePrinterChoice();
    done(0);
}

void PrintDialog::onClickedApplyBtn()
{
    // Stores the same values Print would, without closing the dialog.
    saveTicketPrintSettings(m_folderName, m_ticketName, m_horizontalOffset, m_verticalOffset,
                            m_isLandscape);
}

void PrintDialog::onChangedStartSpx(double value)
{
    // The box has no decimals, so the cast only drops a zero fraction.
    m_fromRow = int(value);
}

void PrintDialog::onChangedEndSpx(double value)
{
    m_toRow = int(value);
}

void PrintDialog::onChangeDirection(int id)
{
    // Id 0 is the landscape button, as registered in addOrientationRow.
    m_isLandscape = id == 0;
    showOrientation();
}

void PrintDialog::onChangeRightOffsetSpx(double value)
{
    // Millimetres, as shown in the box.
    m_horizontalOffset = value;
}

void PrintDialog::onChangeDownOffsetSpx(double value)
{
    m_verticalOffset = value;
}
