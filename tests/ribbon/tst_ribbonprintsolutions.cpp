/*
 * Tests the print-solution choosers on the ribbon's start page (kind 0) and print page (kind 1),
 * using two solutions saved through ApplicationSettings. A choice on either page must set the
 * global currentPrintSolution, store the default in Settings.ini and show on both choosers. Only
 * the page it was made on may emit printSolutionChanged. Refreshing the choosers must leave the
 * file, the global and both signals untouched.
 */
#include "QRibbonComboBox.h"
#include "RibbonTestSupport.h"

#include <QFile>
#include <QSettings>

using namespace RibbonTest;

// The print-solution choosers of the start and print pages on a real
// "Settings.ini" with two print solutions.
class TestRibbonPrintSolutions : public QObject
{
    Q_OBJECT

private slots:
    void choiceOnOnePageShowsOnTheOther_data();
    void choiceOnOnePageShowsOnTheOther();
    void refreshStoresNothing_data();
    void refreshStoresNothing();
    void setCurrentPrintSolutionMakesItCurrent();
};

namespace {

const QString printerA = "Printer A";
// The name holds non-ASCII characters, a blank and a backslash, so it must survive being stored as
// a key and read back.
const QString printerB = QString::fromUtf8("打印机 B\\2");

// A is saved before B. The Key_Down press in choiceOnOnePageShowsOnTheOther relies on B following
// A in the chooser.
void writeTwoSolutions()
{
    ApplicationSettings settings;
    PrintSolutionParam a;
    a.printerName = printerA;
    a.leftMm = 12.5;
    a.topMm = -3;
    PrintSolutionParam b;
    b.printerName = printerB;
    b.leftMm = 1.5;
    b.topMm = 2;
    settings.addPrintSolution(a);
    settings.addPrintSolution(b);
}

// This reads the INI file directly, so the test sees what reached the disk and not what an
// ApplicationSettings instance holds.
QString storedDefault(const QString &settingsPath)
{
    return QSettings(settingsPath, QSettings::IniFormat)
        .value("DefaultPrintSolution/defaultSolution")
        .toString();
}

QComboBox *chooserOf(QWidget *page)
{
    return page->findChild<QRibbonComboBox *>();
}

} // namespace

void TestRibbonPrintSolutions::choiceOnOnePageShowsOnTheOther_data()
{
    QTest::addColumn<int>("kind"); // the page chosen on: 0 start, 1 print
    QTest::newRow("start page") << 0;
    QTest::newRow("print page") << 1;
}

void TestRibbonPrintSolutions::choiceOnOnePageShowsOnTheOther()
{
    QFETCH(int, kind);
    GlobalsScope globals(1.0, {printerA, printerB}, printerA);
    writeTwoSolutions();
    QRibbon ribbon;
    ribbon.show();
    ribbon.switchPage(kind);
    QWidget *chosenOn = pageOfKind(ribbon, kind);
    QWidget *other = pageOfKind(ribbon, 1 - kind);
    // The refresh fills both choosers, and with printerA current both show it.
    ribbon.updatePrintSolutionCmbx();
    QCOMPARE(chooserOf(chosenOn)->currentText(), printerA);
    QCOMPARE(chooserOf(other)->currentText(), printerA);
    // The spies are created after the refresh, so only the key press is counted.
    QSignalSpy chosenSpy(chosenOn, SIGNAL(printSolutionChanged()));
    QSignalSpy otherSpy(other, SIGNAL(printSolutionChanged()));

    // Down moves the chooser from A to the next entry, B. B's offsets of 1.5 and 2 then have to
    // appear in the global.
    QTest::keyClick(chooserOf(chosenOn), Qt::Key_Down);

    QCOMPARE(currentPrintSolution.printerName, printerB);
    QCOMPARE(currentPrintSolution.leftMm, 1.5);
    QCOMPARE(currentPrintSolution.topMm, 2.0);
    QCOMPARE(storedDefault(globals.settingsPath()), printerB);
    QCOMPARE(chooserOf(chosenOn)->currentText(), printerB);
    QCOMPARE(chooserOf(other)->currentText(), printerB);
    QCOMPARE(chosenSpy.count(), 1);
    // The other page's chooser follows the choice but must not emit, so one choice gives exactly
    // one signal.
    QCOMPARE(otherSpy.count(), 0);
}

void TestRibbonPrintSolutions::refreshStoresNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("shown");
    // With an empty list both choosers stay empty. With an unknown current name they show the
    // first entry, while the global still keeps "Gone".
    QTest::newRow("empty list") << QStringList() << printerA << QString();
    QTest::newRow("unknown current") << QStringList{printerA, printerB} << "Gone" << printerA;
}

void TestRibbonPrintSolutions::refreshStoresNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, current);
    QFETCH(QString, shown);
    GlobalsScope globals(1.0, names, current);
    writeTwoSolutions();
    QFile file(globals.settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are kept, so any rewrite of the file fails the final comparison, even one with
    // the same values.
    const QByteArray before = file.readAll();
    file.close();
    QRibbon ribbon;
    QSignalSpy startSpy(ribbon.m_startPage, &TabPageTicketManagementStart::printSolutionChanged);
    QSignalSpy printSpy(ribbon.m_printPage, &TabPageTicketPrint::printSolutionChanged);

    ribbon.show();
    // Switching pages before the refresh puts page switching under the same "stores nothing"
    // check.
    ribbon.switchPage(1);
    ribbon.switchPage(0);
    ribbon.updatePrintSolutionCmbx();

    QCOMPARE(chooserOf(ribbon.m_startPage)->currentText(), shown);
    QCOMPARE(chooserOf(ribbon.m_printPage)->currentText(), shown);
    QCOMPARE(chooserOf(ribbon.m_startPage)->count(), names.size());
    QCOMPARE(startSpy.count(), 0);
    QCOMPARE(printSpy.count(), 0);
    QCOMPARE(currentPrintSolution.printerName, current);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestRibbonPrintSolutions::setCurrentPrintSolutionMakesItCurrent()
{
    GlobalsScope globals(1.0, {printerA, printerB}, printerA);
    writeTwoSolutions();
    QRibbon ribbon;
    ribbon.show();
    ribbon.updatePrintSolutionCmbx();
    QSignalSpy printSpy(ribbon.m_printPage, &TabPageTicketPrint::printSolutionChanged);

    // Setting a solution by name has the same effects as a user's choice: the global changes, the
    // default is stored, one signal is emitted and the start page's chooser follows.
    ribbon.m_printPage->setCurrentPrintSolution(printerB);

    QCOMPARE(currentPrintSolution.printerName, printerB);
    QCOMPARE(currentPrintSolution.leftMm, 1.5);
    QCOMPARE(storedDefault(globals.settingsPath()), printerB);
    QCOMPARE(printSpy.count(), 1);
    QCOMPARE(chooserOf(ribbon.m_startPage)->currentText(), printerB);
}

QTEST_MAIN(TestRibbonPrintSolutions)
#include "tst_ribbonprintsolutions.moc"
