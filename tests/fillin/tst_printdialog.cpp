/*
 * Drives the print dialog and the whole print request through queued prompt answers. Each answer
 * is a callback that receives the PromptRequest the prompt layer raises, works the dialog's
 * widgets, and returns the value that execForTicket then yields. The tests cover several cases:
 * the orientation taken from stored ticket settings; which buttons store offsets and orientation;
 * a printer picked before Cancel still becoming current and default; the batch range bounds; and a
 * first print with no solution running the creation wizard before the dialog. State is shared
 * through the fixture and the globals currentPrintSolution and printSolutionNameList.
 */
#include "ApplicationSettings.h"
#include "FillInFixture.h"
#include "PdfProbe.h"
#include "PrintDialog.h"
#include "PrintSolutionWizard.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QRibbonComboBox.h"
#include "QRibbonSpinBox.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

// The print dialog over the template "Slip" and a temporary "Settings.ini",
// run through the prompt layer with answers that drive its widgets; and the
// whole print request that runs it.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void portraitTemplateChecksPort();
    void buttonsStoreTheSettings_data();
    void buttonsStoreTheSettings();
    void pickedPrinterStaysAfterCancel();
    void batchRangeWithinTheRows();
    void firstPrintCreatesTheSolution();
};

namespace {

// Null when the request carries some other dialog, so each answer checks the result and returns -1
// or 0 instead of dereferencing it.
PrintDialog *dialogOf(const PromptRequest &request)
{
    return qobject_cast<PrintDialog *>(request.dialog);
}

} // namespace

void TestPrintDialog::portraitTemplateChecksPort()
{
    FillInFixture f;
    QVERIFY(f.ready);
    // Stores zero offsets with landscape off for the ticket, so the dialog must come up with Port
    // checked.
    saveTicketPrintSettings("Bank", "Slip", 0, 0, false);
    PrintDialog *dialog = f.area->printDialog();
    PromptAnswerer answers;
    // Returns 0 only if Port alone is checked when the dialog is raised; any other state returns
    // -1, which fails the compare on execForTicket.
    answers.enqueue([](const PromptRequest &request) {
        PrintDialog *d = dialogOf(request);
        return QVariant(d && d->portButton()->isChecked() && !d->landButton()->isChecked() ? 0
                                                                                           : -1);
    });
    // The value compared is the one the queued answer returned.
    QCOMPARE(dialog->execForTicket("Bank", "Slip"), 0);
    QVERIFY(!dialog->isLandscape());
}

// Each row gives the buttons clicked in order, the result expected from execForTicket, and whether
// offsets and orientation must reach the stored settings: Apply stores even though the Cancel
// after it gives 0, while Cancel alone stores nothing.
void TestPrintDialog::buttonsStoreTheSettings_data()
{
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Print") << "print" << 1 << true;
    QTest::newRow("Apply, then Cancel") << "apply cancel" << 0 << true;
    QTest::newRow("Cancel") << "cancel" << 0 << false;
}

void TestPrintDialog::buttonsStoreTheSettings()
{
    QFETCH(QString, buttons);
    QFETCH(int, result);
    QFETCH(bool, stored);
    FillInFixture f;
    QVERIFY(f.ready);
    PrintDialog *dialog = f.area->printDialog();
    // Read before the dialog runs so the answer can click the opposite orientation; a stored
    // change then shows as isLandscape flipped.
    const bool landscape = loadTicketPrintSettings("Bank", "Slip").isLandscape;
    PromptAnswerer answers;
    answers.enqueue([buttons, landscape](const PromptRequest &request) {
        PrintDialog *d = dialogOf(request);
        if (!d)
            return QVariant(-1);
        // Typed before any button; with no Apply or Print they stay out of the stored settings,
        // which keep 0 offsets.
        d->horizontalBox()->setValue(3.5);
        d->verticalBox()->setValue(-2);
        d->copiesBox()->setValue(3);
        QTest::mouseClick(landscape ? d->portButton() : d->landButton(), Qt::LeftButton);
        // "apply cancel" becomes two clicks in that order; any word other than print or apply
        // clicks Cancel.
        for (const QString &button : buttons.split(' ')) {
            QPushButton *b = button == "print"   ? d->printButton()
                             : button == "apply" ? d->applyButton()
                                                 : d->cancelButton();
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // The dialog's own result after the last click: 1 after Print, 0 after Cancel.
        return QVariant(d->result());
    });
    QCOMPARE(dialog->execForTicket("Bank", "Slip"), result);

    const TicketPrintSettings settings = loadTicketPrintSettings("Bank", "Slip");
    QCOMPARE(settings.horizontalOffset, stored ? 3.5 : 0.0);
    QCOMPARE(settings.verticalOffset, stored ? -2.0 : 0.0);
    QCOMPARE(settings.isLandscape, stored ? !landscape : landscape);
    // The copy count is checked only after Print.
    if (result == 1)
        QCOMPARE(dialog->copyCount(), 3);
}

void TestPrintDialog::pickedPrinterStaysAfterCancel()
{
    FillInFixture f;
    QVERIFY(f.ready);
    {
        // Scoped so this ApplicationSettings object is destroyed before the print runs; PDF is the
        // stored default and the name list global is set to match.
        ApplicationSettings settings;
        settings.addPrintSolution({"PDF", 10, 10});
        settings.addPrintSolution({"Office", 12.5, 9});
        settings.setDefaultPrintSolution("PDF");
        printSolutionNameList = settings.printSolutionNames();
    }
    // Catches the switch to Office as one signal carrying the name.
    QSignalSpy changed(f.area.get(), &FillInWorkSpace::printSolutionChanged);
    PromptAnswerer answers;
    answers.enqueue([](const PromptRequest &request) {
        PrintDialog *d = dialogOf(request);
        if (!d)
            return QVariant(-1);
        d->show();
        // Office is picked, then Cancel clicked; the checks below show the pick still becomes the
        // current solution, with its 12.5 mm left offset, and the stored default, while
        // execForTicket gives 0.
        d->printerBox()->setCurrentText("Office");
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
        return QVariant(d->result());
    });
    QCOMPARE(f.area->printDialog()->execForTicket("Bank", "Slip"), 0);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("Office"));
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("Office"));
    QCOMPARE(currentPrintSolution.leftMm, 12.5);
    QCOMPARE(ApplicationSettings().defaultPrintSolution(), QStringLiteral("Office"));
}

void TestPrintDialog::batchRangeWithinTheRows()
{
    FillInFixture f;
    QVERIFY(f.ready);
    PrintDialog *dialog = f.area->printDialog();
    // With 12 rows, To starts at 12 and both From and To are capped at 12, with To at least 1;
    // switching batch mode off hides the batch row.
    dialog->setBatchMode(true, 12);
    QCOMPARE(dialog->toBox()->value(), 12.0);
    QCOMPARE(dialog->fromBox()->maximum(), 12.0);
    QCOMPARE(dialog->toBox()->maximum(), 12.0);
    QCOMPARE(dialog->toBox()->minimum(), 1.0);
    dialog->setBatchMode(false, 0);
    QVERIFY(dialog->batchRow()->isHidden());
}

void TestPrintDialog::firstPrintCreatesTheSolution()
{
    FillInFixture f;
    QVERIFY(f.ready);
    // With no current solution and no names, the print first raises the box whose headline is
    // checked below.
    currentPrintSolution = PrintSolutionParam();
    printSolutionNameList.clear();
    f.setValue("Name", "ALPHA");
    QSignalSpy created(f.area.get(), &FillInWorkSpace::defaultPrintSolutionCreated);
    QSignalSpy printed(f.area.get(), &FillInWorkSpace::ticketPrinted);

    PromptAnswerer answers;
    // Answered true so the request goes on to the wizard.
    answers.enqueue(true); // no print solution yet
    answers.enqueue([](const PromptRequest &request) {
        auto *wizard = qobject_cast<PrintSolutionWizard *>(request.dialog);
        if (!wizard)
            return QVariant(0);
        // restart() returns to the first page with the printer box left as offered, and next()
        // reaches the offsets page; returning 1 accepts 10 mm top and left.
        wizard->restart();
        wizard->next();
        wizard->topBox()->setValue(10);
        wizard->leftBox()->setValue(10);
        return QVariant(1);
    });
    answers.enqueue([](const PromptRequest &request) {
        PrintDialog *d = dialogOf(request);
        if (!d)
            return QVariant(0);
        d->show();
        QTest::mouseClick(d->printButton(), Qt::LeftButton);
        return QVariant(d->result());
    });
    // One click raises all three requests in queue order: the box, the wizard, then the dialog.
    QTest::mouseClick(f.page->printButton(), Qt::LeftButton);

    // Zero pending means every queued answer was used.
    QCOMPARE(answers.pendingAnswers(), 0);
    QCOMPARE(answers.requests().first().headline,
             QStringLiteral("No Available Print Solution. \nPlease create a print solution."));
    QCOMPARE(created.count(), 1);
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("PDF"));
    QCOMPARE(ApplicationSettings().defaultPrintSolution(), QStringLiteral("PDF"));
    QCOMPARE(printed.count(), 1);
    // The typed value reaches the produced PDF, so the print went through to the output.
    QCOMPARE(PdfProbe::word(f.output(), "ALPHA").text, QStringLiteral("ALPHA"));
}

QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
