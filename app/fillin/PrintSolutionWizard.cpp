/*
 * A five-page wizard that creates or edits one print solution: the printer, the paper deflector,
 * printing a margin test page, entering the measured offsets, and a finish page. All edits go to a
 * private copy, m_solution, which printSolutionParam returns. The spin boxes write its offsets,
 * and arriving at page 1 in create mode takes the printer name from the combo box. The combo box
 * is filled only by setExcludedPrinters, so in create mode that call must come before the wizard
 * runs. Modify mode starts at page 1, which has no Back button, so the printer cannot change.
 */
#include "PrintSolutionWizard.h"

#include "PrinterChoicePage.h"
#include "PrinterSeam.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The margin test page: a horizontal mark 10 mm below the paper's top edge
// and a vertical one 10 mm right of its left edge, each with its name. The
// page is printed full page with zero margins, as tickets are, so what the
// user measures is the printer's own shift plus 10 mm.
void drawMarginMarks(QPainter *painter, int dpi)
{
    // The three values convert millimetres to device pixels as dpi × mm / 25.4, truncated. At 600
    // dpi, b = int(708.66) = 708 and c = int(118.11) = 118.
    const int a = int(dpi * neutralPrintOffsetMm / 25.4);
    const int b = int(dpi * 30 / 25.4);
    const int c = int(dpi * 5 / 25.4);
    // Both marks start at 2a instead of at the corner (a, a), so the two lines do not meet there.
    // Each line ends at a + b.
    painter->drawLine(2 * a, a, a + b, a);
    // Each caption starts c past the end of its line, and the y value given to drawText is the
    // text's baseline.
    painter->drawText(a + b + c, a, PrintSolutionWizard::tr("Top Margin"));
    painter->drawLine(a, 2 * a, a, a + b);
    painter->drawText(a, a + b + c, PrintSolutionWizard::tr("Left Margin"));
}

} // namespace

PrintSolutionWizard::PrintSolutionWizard(bool createMode, const PrintSolutionParam &solution,
                                         QWidget *parent)
    : QWizard(parent), m_createMode(createMode), m_solution(solution)
{
    // Untouched, a new solution prints at the designed place on a printer
    // that prints the whole page.
    if (m_createMode)
        m_solution.leftMm = m_solution.topMm = neutralPrintOffsetMm;
    updateTitle();
    setWindowFlags(Qt::WindowCloseButtonHint);
    setWizardStyle(QWizard::ModernStyle);
    setMinimumSize(850, 590);
    setFontHinting(this);
    buildPages();
    // The values are set before the slots are connected. The spin box clamps a value outside
    // ±maxPrintOffsetMm, but m_solution keeps the stored value until the user edits the box.
    m_topBox->setValue(m_solution.topMm);
    m_leftBox->setValue(m_solution.leftMm);
    connect(m_topBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PrintSolutionWizard::onTopMarginChanged);
    connect(m_leftBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PrintSolutionWizard::onLeftMarginChanged);
    connect(m_printButton, &QPushButton::clicked, this,
            &PrintSolutionWizard::onPrintMarginRequested);
    // The printer page is skipped, and as the start page, page 1 has no way back to it.
    if (!m_createMode)
        setStartId(1);
    connect(this, &QWizard::currentIdChanged, this, &PrintSolutionWizard::onPageIdChanged);
}

PrintSolutionWizard::~PrintSolutionWizard() = default;

void PrintSolutionWizard::updateTitle()
{
    // Until a printer is chosen the title names none.
    if (m_solution.printerName.isEmpty())
        setWindowTitle(m_createMode ? tr("Create New Print Solution")
                                    : tr("Modify Print Solution"));
    else
        setWindowTitle(
            (m_createMode ? tr("Create New Print Solution - %1") : tr("Modify Print Solution - %1"))
                .arg(m_solution.printerName));
}

void PrintSolutionWizard::buildPages()
{
    // The ids 0 to 4 are fixed. setStartId(1) and onPageIdChanged depend on page 1 being the
    // deflector page.
    setPage(0, createPrinterPage());
    setPage(1, createDeflectorPage());
    setPage(2, createMarginPrintPage());
    setPage(3, createMarginInputPage());
    setPage(4, createFinishPage());
}

QHBoxLayout *PrintSolutionWizard::createStepRow(const QString &text, int spacing)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    QLabel *dot = createLabel(QString(), 10, 10);
    dot->setScaledContents(true);
    dot->setPixmap(QPixmap(QStringLiteral(":/Settings/Images/blueDot.svg")));
    row->addWidget(dot);
    // A spacing of zero or less puts the dot right against the text.
    if (spacing > 0)
        row->addSpacing(spacing);
    QLabel *label = createLabel(text, 500, 30);
    setLabelFontSize(label, 16, 0);
    growFixedWidthToText(label, text);
    row->addWidget(label);
    row->addStretch();
    return row;
}

void PrintSolutionWizard::addPicture(QVBoxLayout *layout, const QString &path, int width,
                                     int height)
{
    QLabel *picture = createLabel(QString(), width, height);
    picture->setPixmap(QPixmap(path));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
}

QWizardPage *PrintSolutionWizard::createPrinterPage()
{
    m_printerBox = createComboBox(350, 30, false, nullptr);
    auto *page = new PrinterChoicePage(m_printerBox);
    page->setTitle(tr("Select Printer."));
    auto *layout = new QHBoxLayout(page);
    QLabel *label = createLabel(tr("Printer:"), 100, 30);
    growFixedWidthToText(label, label->text());
    layout->addWidget(label);
    layout->addWidget(m_printerBox);
    return page;
}

QWizardPage *PrintSolutionWizard::createDeflectorPage()
{
    auto *page = new QWizardPage;
    page->setTitle(tr("Paper Deflector"));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(
        createStepRow(tr("Please make sure paper deflector is at the proper position."), 10));
    addPicture(layout, QStringLiteral(":/Settings/Images/step_1_paperDeflector.png"), 555, 373);
    return page;
}

QWizardPage *PrintSolutionWizard::createMarginPrintPage()
{
    auto *page = new QWizardPage;
    page->setTitle(tr("Print Margin"));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(createStepRow(
        tr("Put an A4 paper into the printer, and then pressed 'Print' Button."), 10));
    addPicture(layout, QStringLiteral(":/Settings/Images/step_2_printMargin.png"), 470, 304);
    m_printButton = createPushButton(120, 41, tr("Print"));
    m_printButton->setStyleSheet(
        QStringLiteral("QPushButton{font-size: 16px; color: #108EE9; border-radius: 3px; "
                       "border: 1px solid #108EE9; background: #FFFFFF; "
                       "qproperty-icon: url(:/common/Images/print_normal.svg);}"
                       "QPushButton:hover{color: #49A9EE; border: 1px solid #49A9EE; "
                       "qproperty-icon: url(:/common/Images/print_hover.svg);}"
                       "QPushButton:pressed{color: #0E77CA; border: 1px solid #0E77CA; "
                       "qproperty-icon: url(:/common/Images/print_press.svg);}"));
    layout->addWidget(m_printButton, 0, Qt::AlignHCenter);
    return page;
}

QWizardPage *PrintSolutionWizard::createMarginInputPage()
{
    auto *page = new QWizardPage;
    page->setTitle(tr("Margin Parameters"));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(createStepRow(tr("Measure margins by ruler."), 0));
    layout->addLayout(createStepRow(tr("Fill values to the corresponding box."), 0));
    addPicture(layout, QStringLiteral(":/Settings/Images/step_3_fillMargin.png"), 521, 165);
    // Each box is as wide as its widest value ("-297.00 mm") needs.
    const auto marginBox = [] {
        // The range is symmetric, so an offset can move the print either way.
        QDoubleSpinBox *box = createDoubleSpinBox(100, 30, -maxPrintOffsetMm, maxPrintOffsetMm);
        box->setSuffix(QStringLiteral(" mm"));
        // The box is polished first so that the suffix and style are in the size hint. The width
        // never falls below the 100 px it was created with.
        box->ensurePolished();
        box->setFixedWidth(qMax(box->width(), box->sizeHint().width()));
        return box;
    };
    m_topBox = marginBox();
    m_leftBox = marginBox();
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    row->addSpacing(180);
    QLabel *top = createLabel(tr("Top Margin"), 80, 30);
    growFixedWidthToText(top, top->text());
    row->addWidget(top);
    row->addSpacing(5);
    row->addWidget(m_topBox);
    row->addSpacing(113);
    QLabel *left = createLabel(tr("Left Margin"), 80, 30);
    growFixedWidthToText(left, left->text());
    row->addWidget(left);
    row->addSpacing(5);
    row->addWidget(m_leftBox);
    layout->addLayout(row);
    return page;
}

QWizardPage *PrintSolutionWizard::createFinishPage()
{
    auto *page = new QWizardPage;
    page->setTitle(tr("Finish"));
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignHCenter);
    layout->addLayout(createStepRow(tr("Print Solution Setup Finish!"), 0));
    return page;
}

void PrintSolutionWizard::setExcludedPrinters(const QStringList &names)
{
    m_excludedPrinters = names;
    // Only installed printers without a solution are offered. If this is never called, the box
    // stays empty and a created solution gets an empty printer name.
    for (const QString &name : PrinterSeam::availablePrinterNames())
        if (!m_excludedPrinters.contains(name))
            m_printerBox->addItem(name);
}

PrintSolutionParam PrintSolutionWizard::printSolutionParam() const
{
    return m_solution;
}

void PrintSolutionWizard::onPageIdChanged()
{
    // The name is taken each time page 1 is reached in create mode, so going back to page 0 and
    // changing the printer takes effect.
    if (!m_createMode || currentId() != 1)
        return;
    m_solution.printerName = m_printerBox->currentText();
    updateTitle();
}

void PrintSolutionWizard::onPrintMarginRequested()
{
    // In modify mode the name is the stored one, and in create mode it is the one taken on leaving
    // page 0.
    std::unique_ptr<QPrinter> printer(PrinterSeam::createPrinter(m_solution.printerName));
    // With full page and zero margins, the painter's origin is the paper's corner, as it is for
    // tickets.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    // If the painter cannot start on the printer, nothing is printed and no message is given.
    if (!painter.begin(printer.get()))
        return;
    // The printer's own resolution is used, so the millimetre distances come out true on paper.
    drawMarginMarks(&painter, printer->resolution());
    // end() finishes the page and sends the job to the printer.
    painter.end();
}

void PrintSolutionWizard::onTopMarginChanged(double value)
{
    // Each change is stored at once. A cancelled wizard loses the changes only because its caller
    // reads the result after acceptance.
    m_solution.topMm = value;
}

void PrintSolutionWizard::onLeftMarginChanged(double value)
{
    m_solution.leftMm = value;
}
