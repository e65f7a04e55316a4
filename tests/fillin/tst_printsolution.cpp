/*
 * Tests the print-solution wizard and the list dialog against a fresh temporary directory for each
 * test; init() points appDirPath there and clears the current solution and the name list. Printers
 * come from PdfPrinterOverride, so the wizard offers only the names given to it. storeSolutions
 * writes entries through ApplicationSettings and sets both globals to match. Prompts the dialog
 * raises, such as the delete confirmation, the wizard and the warning box, are answered from a
 * PromptAnswerer queue, and output is checked in millimetres by rasterising or searching the PDF
 * through PdfProbe.
 */
#include "ApplicationSettings.h"
#include "FieldKitTypes.h"
#include "FillInWorkSpace.h"
#include "MessageBoxes.h"
#include "PdfPrinterOverride.h"
#include "PdfProbe.h"
#include "PrintSolution.h"
#include "PrintSolutionWizard.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "TestFonts.h"
#include "canvas/WorkSpaceFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The print-solution wizard with its margin test page on a 600-dpi PDF
// printer, and the list of solutions over a temporary "Settings.ini".
class TestPrintSolution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void testPageMarksAtTheirPlaces();
    void createModeOffersPrintersWithoutSolution();
    void emptyPrinterBoxCannotGoOn();
    void modifyModeStartsAtTheDeflectorPage();
    void listMarksTheDefault();
    void deletingTheCurrentSolution_data();
    void deletingTheCurrentSolution();
    void firstCreationBecomesCurrentAndDefault();
    void setAsDefaultFromTheContextMenu();
    void untouchedNewSolutionPrintsAtTheDesignedPlace();
    void refusedSolutionsAreNamed();

private:
    void storeSolutions(const QList<PrintSolutionParam> &solutions, const QString &defaultName);

    // Recreated in init(), so every test starts with an empty directory and no Settings.ini.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintSolution::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestPrintSolution::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Settings.ini is read from under appDirPath, so pointing it here keeps each test's solutions
    // apart.
    appDirPath = m_dir->path();
    currentPrintSolution = PrintSolutionParam();
    printSolutionNameList.clear();
}

// Adds each solution, marks defaultName as default, then copies the stored names and the default's
// parameters into printSolutionNameList and currentPrintSolution.
void TestPrintSolution::storeSolutions(const QList<PrintSolutionParam> &solutions,
                                       const QString &defaultName)
{
    ApplicationSettings settings;
    for (const PrintSolutionParam &solution : solutions)
        settings.addPrintSolution(solution);
    settings.setDefaultPrintSolution(defaultName);
    printSolutionNameList = settings.printSolutionNames();
    currentPrintSolution = settings.printSolution(defaultName);
}

void TestPrintSolution::testPageMarksAtTheirPlaces()
{
    const QString pdf = m_dir->filePath("margins.pdf");
    // A single printer named PDF A at 600 dpi; the margin button prints the test page into pdf.
    PdfPrinterOverride printers({"PDF A"}, pdf, 600);
    PrintSolutionWizard wizard(false, {"PDF A", 10, 10});
    QTest::mouseClick(wizard.printMarginButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(pdf));

    // At 600 dpi: a = 236, b = 708 and c = 118 pixels from the paper's corner.
    const double mmPerPx = 25.4 / 600;
    const QImage page = PdfProbe::raster(pdf);
    QVERIFY(!page.isNull());
    // The default pen draws hairlines: any trace of grey counts.
    const QRectF topMark = PdfProbe::inkBox(page, QRectF(15, 5, 27, 10), 255);
    QVERIFY2(qAbs(topMark.left() - 472 * mmPerPx) < 0.2,
             qPrintable(QString::number(topMark.left())));
    QVERIFY(qAbs(topMark.right() - 944 * mmPerPx) < 0.2);
    QVERIFY2(qAbs(topMark.center().y() - 236 * mmPerPx) < 0.2,
             qPrintable(QString::number(topMark.center().y())));
    // The vertical mark mirrors it: searched 5 to 15 mm across and 15 to 40.5 mm down, centred 10
    // mm in and running from 20 to 40 mm down.
    const QRectF leftMark = PdfProbe::inkBox(page, QRectF(5, 15, 10, 25.5), 255);
    QVERIFY(qAbs(leftMark.center().x() - 236 * mmPerPx) < 0.2);
    QVERIFY(qAbs(leftMark.top() - 472 * mmPerPx) < 0.2);
    QVERIFY(qAbs(leftMark.bottom() - 944 * mmPerPx) < 0.2);

    const PdfProbe::Word top = PdfProbe::word(pdf, "Top");
    QVERIFY(qAbs(top.mm.left() - 1062 * mmPerPx) < 0.3);
    QVERIFY(top.mm.top() < 236 * mmPerPx && top.mm.bottom() > 236 * mmPerPx);
    const PdfProbe::Word left = PdfProbe::word(pdf, "Left");
    QVERIFY(qAbs(left.mm.left() - 236 * mmPerPx) < 0.3);
    QVERIFY(left.mm.top() < 1062 * mmPerPx && left.mm.bottom() > 1062 * mmPerPx);
}

void TestPrintSolution::createModeOffersPrintersWithoutSolution()
{
    // Three printers with P2 excluded: the box offers P1 and P3, in that order.
    PdfPrinterOverride printers({"P1", "P2", "P3"}, m_dir->filePath("out.pdf"));
    PrintSolutionWizard wizard(true, PrintSolutionParam());
    wizard.setExcludedPrinters({"P2"});
    QStringList offered;
    for (int i = 0; i < wizard.printerBox()->count(); ++i)
        offered << wizard.printerBox()->itemText(i);
    QCOMPARE(offered, QStringList({"P1", "P3"}));

    wizard.show();
    // Create mode starts at page 0; the title gains the printer's name once next() leaves it.
    QCOMPARE(wizard.currentId(), 0);
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Create New Print Solution"));
    wizard.printerBox()->setCurrentText("P3");
    wizard.next();
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Create New Print Solution - P3"));
    // Going back and choosing P1 replaces P3 in the result.
    wizard.back();
    wizard.printerBox()->setCurrentText("P1");
    wizard.next();
    QCOMPARE(wizard.printSolutionParam().printerName, QStringLiteral("P1"));
}

void TestPrintSolution::emptyPrinterBoxCannotGoOn()
{
    PdfPrinterOverride printers({"P1"}, m_dir->filePath("out.pdf"));
    PrintSolutionWizard wizard(true, PrintSolutionParam());
    // Excluding the only printer leaves the box empty, so Next is disabled and next() stays on
    // page 0.
    wizard.setExcludedPrinters({"P1"});
    wizard.show();
    QCOMPARE(wizard.currentId(), 0);
    QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
    wizard.next();
    QCOMPARE(wizard.currentId(), 0);
}

void TestPrintSolution::modifyModeStartsAtTheDeflectorPage()
{
    // Left 11.5 and top 9 in modify mode: the wizard skips the printer page and opens on page 1,
    // the stored top shows in its box, and a new top changes only topMm.
    PrintSolutionWizard wizard(false, {"Office", 11.5, 9});
    wizard.show();
    QCOMPARE(wizard.currentId(), 1);
    QCOMPARE(wizard.currentPage()->title(), QStringLiteral("Paper Deflector"));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Modify Print Solution - Office"));
    QCOMPARE(wizard.topBox()->value(), 9.0);
    wizard.topBox()->setValue(12.5);
    const PrintSolutionParam result = wizard.printSolutionParam();
    QCOMPARE(result.topMm, 12.5);
    QCOMPARE(result.leftMm, 11.5);
}

void TestPrintSolution::listMarksTheDefault()
{
    // P2, with left -3 and top 12.5, is the default: only row 1 carries an icon, while row 0 is
    // selected at the start.
    storeSolutions({{"P1", 1, 2}, {"P2", -3, 12.5}, {"P3", 5, 6}}, "P2");
    PrintSolution dialog;
    QListWidget *list = dialog.list();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 0);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(!list->item(row)->icon().isNull(), row == 1);
    // The offsets of the entry selected at the start show at once.
    QCOMPARE(dialog.topLabel()->text(), QStringLiteral("Top: 2 mm"));
    QCOMPARE(dialog.leftLabel()->text(), QStringLiteral("Left: 1 mm"));

    // Selecting another row updates both labels; values show without trailing zeros, as 12.5 and
    // -3.
    list->setCurrentRow(1);
    QCOMPARE(dialog.topLabel()->text(), QStringLiteral("Top: 12.5 mm"));
    QCOMPARE(dialog.leftLabel()->text(), QStringLiteral("Left: -3 mm"));
}

void TestPrintSolution::deletingTheCurrentSolution_data()
{
    // Each row gives the stored solutions, all with P2 as default, and the name expected current
    // after P2 is deleted: the first one left, or empty when none is.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("newCurrent");
    QTest::newRow("two left") << QStringList({"P1", "P2", "P3"}) << "P1";
    QTest::newRow("none left") << QStringList({"P2"}) << "";
}

void TestPrintSolution::deletingTheCurrentSolution()
{
    QFETCH(QStringList, names);
    QFETCH(QString, newCurrent);
    QList<PrintSolutionParam> solutions;
    for (const QString &name : names)
        solutions << PrintSolutionParam{name, double(name.at(1).digitValue()), 7};
    storeSolutions(solutions, "P2");
    PrintSolution dialog;
    dialog.list()->setCurrentRow(names.indexOf("P2"));

    PromptAnswerer answers;
    // Answers the delete confirmation yes.
    answers.enqueue(true);
    QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
    QCOMPARE(answers.requests().value(0).headline, QStringLiteral("Do you want to delete P2 ?"));

    ApplicationSettings stored;
    // Removed here so names holds the list expected after the delete.
    names.removeAll("P2");
    QCOMPARE(stored.printSolutionNames(), names);
    QCOMPARE(printSolutionNameList, names);
    QCOMPARE(currentPrintSolution.printerName, newCurrent);
    QCOMPARE(currentPrintSolution.leftMm, newCurrent.isEmpty() ? 0.0 : 1.0);
    QCOMPARE(dialog.list()->count(), names.size());
    if (!newCurrent.isEmpty()) {
        // A remaining solution becomes the stored default, and row 0 carries the default icon.
        QCOMPARE(stored.defaultPrintSolution(), newCurrent);
        QVERIFY(!dialog.list()->item(0)->icon().isNull());
    }
}

void TestPrintSolution::firstCreationBecomesCurrentAndDefault()
{
    // No solution is stored yet, so the list starts empty.
    PdfPrinterOverride printers({"P1", "P2"}, m_dir->filePath("out.pdf"));
    PrintSolution dialog;
    QCOMPARE(dialog.list()->count(), 0);

    PromptAnswerer answers;
    // Picks P2, moves on, sets top 12.5 and left -3, and returns 1 to accept.
    answers.enqueue([](const PromptRequest &request) {
        auto *wizard = qobject_cast<PrintSolutionWizard *>(request.dialog);
        if (!wizard)
            return QVariant(0);
        wizard->restart();
        wizard->printerBox()->setCurrentText("P2");
        wizard->next();
        wizard->topBox()->setValue(12.5);
        wizard->leftBox()->setValue(-3);
        return QVariant(1);
    });
    QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
    // The wizard's request carries the headline PrintSolutionWizard.
    QCOMPARE(answers.requests().value(0).headline, QStringLiteral("PrintSolutionWizard"));

    // As the first solution, P2 becomes both the stored default and the current one, and it is
    // selected in the list with its top shown.
    ApplicationSettings stored;
    QCOMPARE(stored.printSolutionNames(), QStringList{"P2"});
    QCOMPARE(stored.defaultPrintSolution(), QStringLiteral("P2"));
    const PrintSolutionParam solution = stored.printSolution("P2");
    QCOMPARE(solution.topMm, 12.5);
    QCOMPARE(solution.leftMm, -3.0);
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("P2"));
    QCOMPARE(currentPrintSolution.topMm, 12.5);
    QCOMPARE(printSolutionNameList, QStringList{"P2"});
    QCOMPARE(dialog.list()->currentRow(), 0);
    QVERIFY(dialog.list()->item(0)->icon().isNull());
    QCOMPARE(dialog.topLabel()->text(), QStringLiteral("Top: 12.5 mm"));
}

void TestPrintSolution::setAsDefaultFromTheContextMenu()
{
    storeSolutions({{"P1", 1, 2}, {"P2", 3, 4}}, "P1");
    PrintSolution dialog;
    dialog.resize(400, 300);
    dialog.show();
    QListWidget *list = dialog.list();
    // A point near the viewport's bottom, on no item, gives no menu; the centre of row 1 gives one
    // with a single Set As Default action.
    QVERIFY(!dialog.createContextMenu(QPoint(5, list->viewport()->height() - 2)));
    std::unique_ptr<QMenu> menu(
        dialog.createContextMenu(list->visualItemRect(list->item(1)).center()));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Set As Default"));
    // Triggering it moves the stored default and the current solution to P2, with its top of 4,
    // and moves the icon from row 0 to row 1.
    menu->actions().first()->trigger();

    QCOMPARE(ApplicationSettings().defaultPrintSolution(), QStringLiteral("P2"));
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("P2"));
    QCOMPARE(currentPrintSolution.topMm, 4.0);
    QVERIFY(list->item(0)->icon().isNull());
    QVERIFY(!list->item(1)->icon().isNull());
}

// A solution created without typing a value, on a printer that prints the
// whole page (the PDF printer), prints where the ticket was designed.
void TestPrintSolution::untouchedNewSolutionPrintsAtTheDesignedPlace()
{
    WorkSpaceFixture ticket;
    // Designed 107 mm across and 34.25 mm down, 40 by 20 mm.
    const QRectF designed(107, 34.25, 40, 20);
    TicketsDetail box = WorkSpaceFixture::row("Box", OBJ_RECT, designed);
    box.setReserve1("1");   // a solid outline
    box.setReserve2("0.5"); // 0.5 mm wide
    QVERIFY(ticket.opened && ticket.addSlip({box}));
    PdfPrinterOverride printers({"PDF"}, ticket.dir.filePath("out.pdf"), 600);
    PrintSolution dialog;
    PromptAnswerer answers;
    answers.enqueue([](const PromptRequest &request) {
        auto *wizard = qobject_cast<PrintSolutionWizard *>(request.dialog);
        if (!wizard)
            return QVariant(0);
        wizard->restart();
        // Clicks through to page 4 without typing anything, so the solution keeps the offsets the
        // wizard starts with.
        while (wizard->currentId() != 4)
            wizard->next();
        return QVariant(1);
    });
    QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("PDF"));

    FillInWorkSpace area;
    area.setCurrentFillInWidget(area.openTicket("Bank", "Slip"));
    // Prints through the PDF override, whose output file is rasterised next.
    area.printWithValues(false, true, 1, 1, 1, 0, 0);
    const QRectF printed =
        PdfProbe::inkBox(PdfProbe::raster(printers.outputFile()), QRectF(90, 20, 80, 50));
    // The outline's middle runs along the designed edges.
    const QRectF middle = printed.marginsRemoved(QMarginsF(0.25, 0.25, 0.25, 0.25));
    QVERIFY2(qAbs(middle.left() - designed.left()) <= 0.3 &&
                 qAbs(middle.top() - designed.top()) <= 0.3 &&
                 qAbs(middle.right() - designed.right()) <= 0.3 &&
                 qAbs(middle.bottom() - designed.bottom()) <= 0.3,
             qPrintable(QStringLiteral("%1 / %2").arg(middle.left()).arg(middle.top())));
}

// Solutions whose stored offsets no sheet holds are not listed, and the list
// says which ones and what to do.
void TestPrintSolution::refusedSolutionsAreNamed()
{
    {
        // Written straight to the file under hex keys, without ApplicationSettings, so values the
        // dialog refuses can be stored; the block ends before the dialog is built, so this
        // QSettings object is destroyed first.
        QSettings file(appDirPath + "/Settings.ini", QSettings::IniFormat);
        file.setValue("PrintSolution/" + QByteArray("Good").toHex(), "10;12");
        file.setValue("PrintSolution/" + QByteArray("Far").toHex(), "5000;5000");
        file.setValue("PrintSolution/" + QByteArray("Broken").toHex(), "nan;inf");
    }
    PromptAnswerer answers;
    // Answers the warning box the dialog raises while building its list.
    answers.enqueue(true);
    PrintSolution dialog;
    // Only Good is listed, and the single box names both refused entries.
    QCOMPARE(dialog.list()->count(), 1);
    QCOMPARE(dialog.list()->item(0)->text(), QStringLiteral("Good"));
    QCOMPARE(answers.requests().size(), 1);
    const PromptRequest box = answers.requests().first();
    QCOMPARE(box.headline, QStringLiteral("Some print solutions cannot be used."));
    QVERIFY(box.detail.contains("Far") && box.detail.contains("Broken"));
    QCOMPARE(box.icon, int(Warning));
}

QTEST_MAIN(TestPrintSolution)
#include "tst_printsolution.moc"
