/*
 * Checks the print preview window's title and zoom buttons. It also checks that a preview of a
 * fill-in ticket draws the page at its plain place, applying neither the solution's offsets nor
 * the ticket's stored offsets, and that it shows the next serial number without using it up or
 * marking the widget modified.
 */
#include "FillInFixture.h"
#include "PdfProbe.h"
#include "PrintDialog.h"
#include "PrintPreview.h"
#include "TestFonts.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The preview window's zoom and title, and the page the fill-in area draws
// for it.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleNamesTheTicket();
    void zoomSteps();
    void previewPageIsThePlainTicket();
};

namespace {

// Returns the first toolbar button whose text matches, or null if none does.
QToolButton *toolButton(PrintPreview &preview, const QString &text)
{
    for (QToolButton *button : preview.toolBar()->findChildren<QToolButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

void TestPrintPreview::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestPrintPreview::titleNamesTheTicket()
{
    QPrinter printer;
    PrintPreview preview("Receipt01", &printer);
    QCOMPARE(preview.windowTitle(), QStringLiteral("Preview - Receipt01"));
}

void TestPrintPreview::zoomSteps()
{
    QPrinter printer;
    PrintPreview preview("Receipt01", &printer);
    preview.resize(800, 600);
    preview.show();
    QPrintPreviewWidget *widget = preview.previewWidget();
    // From 1, two Zoom In clicks give 1.21 and one Zoom Out gives 1.1, so each step multiplies or
    // divides by 1.1.
    widget->setZoomFactor(1);
    QTest::mouseClick(toolButton(preview, "Zoom In"), Qt::LeftButton);
    QTest::mouseClick(toolButton(preview, "Zoom In"), Qt::LeftButton);
    QVERIFY(qFuzzyCompare(widget->zoomFactor(), 1.21));
    QTest::mouseClick(toolButton(preview, "Zoom Out"), Qt::LeftButton);
    QVERIFY(qFuzzyCompare(widget->zoomFactor(), 1.1));

    // After zooming, Reset switches to fit-in-view; with a factor of 0.5 set by hand, Reset brings
    // the factor back to 1.
    QTest::mouseClick(toolButton(preview, "Reset"), Qt::LeftButton);
    QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::FitInView);
    widget->setZoomFactor(0.5);
    QTest::mouseClick(toolButton(preview, "Reset"), Qt::LeftButton);
    QCOMPARE(widget->zoomFactor(), 1.0);
}

void TestPrintPreview::previewPageIsThePlainTicket()
{
    FillInFixture f;
    QVERIFY(f.ready);
    f.setValue("Name", "ALPHA");
    const QString pdf = f.output();
    // A real print with zero offsets fixes where ALPHA lands and puts 5 on the page.
    f.area->printWithValues(false, true, 1, 1, 1, 0, 0);
    const QRectF printed = PdfProbe::word(pdf, "ALPHA").mm;
    QVERIFY(!printed.isEmpty());
    QCOMPARE(PdfProbe::word(pdf, "5").text, QStringLiteral("5"));

    // A portrait template on a solution with offsets: the preview shows
    // neither, and the next serial number without using it up.
    currentPrintSolution = PrintSolutionParam{"PDF", 12, 15};
    saveTicketPrintSettings("Bank", "Slip", 1, -2, false);
    // Cleared so the last check shows the preview itself marks nothing modified.
    f.page->clearModified();
    std::unique_ptr<QPrinter> printer(PrinterSeam::createPrinter("PDF"));
    f.area->previewPrint(printer.get());
    QVERIFY(PdfProbe::pageSizeMm(pdf).width() > 199);
    // ALPHA within 0.2 mm of the real print means neither the 12 and 15 mm solution offsets nor
    // the 1 and -2 ticket offsets were applied.
    QVERIFY(qAbs(PdfProbe::word(pdf, "ALPHA").mm.left() - printed.left()) < 0.2);
    QVERIFY(qAbs(PdfProbe::word(pdf, "ALPHA").mm.top() - printed.top()) < 0.2);
    QCOMPARE(PdfProbe::word(pdf, "6").text, QStringLiteral("6"));
    // A second preview still shows 6, so a preview does not use the number up.
    f.area->previewPrint(printer.get());
    QCOMPARE(PdfProbe::word(pdf, "6").text, QStringLiteral("6"));
    QVERIFY(!f.area->currentFillInWidget()->isModified());
}

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
