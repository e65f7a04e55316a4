/*
 * Tests ApplicationSettings against a Settings.ini in a fresh temporary folder for each test.
 * Print solutions are stored in the PrintSolution group, keyed by the hex form of the name, with
 * "left;top" as the value. The tests cover reading damaged values, refusing unusable offsets,
 * keeping the default name after its solution is removed, and instances seeing each other's writes
 * as well as direct file edits. init points the global appDirPath at the new folder, so every test
 * starts without a file.
 */
#include "ApplicationSettings.h"
#include "MainDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

class TestApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before each test function. Resetting the pointer deletes the previous
        // temporary folder and its Settings.ini.
        m_dir.reset(new QTemporaryDir);
        appDirPath = m_dir->path();
    }

    void printSolutions_data();
    void printSolutions();
    void unknownNameGivesEmptySolution();
    void unusableOffsetsAreRefused_data();
    void unusableOffsetsAreRefused();
    void removeKeepsTheDefault();
    void storesSeeEachOthersWrites();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestApplicationSettings::printSolutions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("readLeft");
    QTest::addColumn<double>("readTop");

    // Offsets are written in their shortest form, so 12.5 and -3 become "12.5;-3".
    QTest::newRow("Printer A") << "Printer A" << 12.5 << -3.0 << "5072696e7465722041"
                               << "12.5;-3" << 12.5 << -3.0;
    // Offsets keep six significant digits: 123.4567 is stored as "123.457", and the rounded value
    // is what reads back.
    QTest::newRow("six digits") << "P" << 123.4567 << 0.0 << "50"
                                << "123.457;0" << 123.457 << 0.0;
    // The key stays plain hex digits whatever the name holds, including a blank, a backslash and
    // non-ASCII characters.
    QTest::newRow("Chinese, blank and backslash")
        << "打印机 2\\右" << 1.0 << 2.0 << "e68993e58db0e69cba20325ce58fb3"
        << "1;2" << 1.0 << 2.0;
}

void TestApplicationSettings::printSolutions()
{
    QFETCH(QString, name);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QString, key);
    {
        // The block ends the writer's lifetime before the file is read directly.
        ApplicationSettings settings;
        settings.addPrintSolution({name, left, top});
    }
    QSettings file(appDirPath + "/Settings.ini", QSettings::IniFormat);
    file.beginGroup("PrintSolution");
    QCOMPARE(file.childKeys(), QStringList{key});
    QTEST(file.value(key).toString(), "value");

    ApplicationSettings settings;
    QCOMPARE(settings.printSolutionNames(), QStringList{name});
    const PrintSolutionParam read = settings.printSolution(name);
    QCOMPARE(read.printerName, name);
    QTEST(read.leftMm, "readLeft");
    QTEST(read.topMm, "readTop");
}

void TestApplicationSettings::unknownNameGivesEmptySolution()
{
    {
        QSettings file(appDirPath + "/Settings.ini", QSettings::IniFormat);
        // A value without a semicolon sets both offsets to the same number, 7 here. Parts that are
        // not numbers read as 0.
        file.setValue("PrintSolution/" + QByteArray("Seven").toHex(), "7");
        file.setValue("PrintSolution/" + QByteArray("Words").toHex(), "x;y");
    }
    ApplicationSettings settings;
    QCOMPARE(settings.printSolution("Seven").leftMm, 7.0);
    QCOMPARE(settings.printSolution("Seven").topMm, 7.0);
    QCOMPARE(settings.printSolution("Words").leftMm, 0.0);
    QCOMPARE(settings.printSolution("Words").topMm, 0.0);

    // An unknown name gives an empty printer name with zero offsets, not a failure.
    const PrintSolutionParam unknown = settings.printSolution("Nobody");
    QVERIFY(unknown.printerName.isEmpty());
    QCOMPARE(unknown.leftMm, 0.0);
    QCOMPARE(unknown.topMm, 0.0);
}

void TestApplicationSettings::unusableOffsetsAreRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("usable");
    // By these rows, nan, inf, values beyond a double and anything above 297 in size are refused.
    // Both 297 and -297 are still accepted. A single bad coordinate, such as 298, refuses the
    // whole solution.
    QTest::newRow("not numbers") << "nan;inf" << false;
    QTest::newRow("beyond any double") << "1e308;-1e308" << false;
    QTest::newRow("far off the sheet") << "5000;5000" << false;
    QTest::newRow("at the old entry limits") << "1000;-1000" << false;
    QTest::newRow("one of two too large") << "10;298" << false;
    QTest::newRow("the sheet's long side") << "297;-297" << true;
    QTest::newRow("measured") << "10.5;9.75" << true;
}

// Offsets that would move every print off the paper never reach a printer:
// the solution is left out and named as refused.
void TestApplicationSettings::unusableOffsetsAreRefused()
{
    QFETCH(QString, value);
    QFETCH(bool, usable);
    {
        QSettings file(appDirPath + "/Settings.ini", QSettings::IniFormat);
        // "Good" sits beside the damaged entry to show that a refusal drops only that one
        // solution.
        file.setValue("PrintSolution/" + QByteArray("Good").toHex(), "10;10");
        file.setValue("PrintSolution/" + QByteArray("Damaged").toHex(), value);
    }
    ApplicationSettings settings;
    const QStringList names = settings.printSolutionNames();
    QCOMPARE(names.contains("Damaged"), usable);
    QVERIFY(names.contains("Good"));
    QCOMPARE(settings.refusedPrintSolutions(), usable ? QStringList() : QStringList{"Damaged"});
    const PrintSolutionParam read = settings.printSolution("Damaged");
    QCOMPARE(read.printerName, usable ? QStringLiteral("Damaged") : QString());
    // Even a refused solution reads back with offsets that isUsablePrintOffset accepts, namely 0.
    QVERIFY(isUsablePrintOffset(read.leftMm) && isUsablePrintOffset(read.topMm));
    if (!usable)
        QCOMPARE(read.leftMm, 0.0);
}

void TestApplicationSettings::removeKeepsTheDefault()
{
    ApplicationSettings settings;
    settings.addPrintSolution({"Printer A", 1.0, 2.0});
    settings.addPrintSolution({"Printer B", 3.0, 4.0});
    settings.setDefaultPrintSolution("Printer A");
    // Removing the solution that is the default leaves the stored default name in place.
    settings.removePrintSolution("Printer A");
    QCOMPARE(settings.printSolutionNames(), QStringList{"Printer B"});
    QCOMPARE(settings.defaultPrintSolution(), QString("Printer A"));
}

void TestApplicationSettings::storesSeeEachOthersWrites()
{
    // This instance exists before any write, so its later reads must reflect the file as it is
    // then, not a copy taken at construction.
    ApplicationSettings early;
    QCOMPARE(early.language(), 0);
    QVERIFY(!early.isDontShowUpdateInfo());
    QVERIFY(early.defaultPrintSolution().isEmpty());
    {
        ApplicationSettings later;
        later.addPrintSolution({"Printer A", 1.0, 2.0});
        later.setDefaultPrintSolution("Printer A");
        later.setDontShowUpdateInfo(true);
    }
    {
        QSettings file(appDirPath + "/Settings.ini", QSettings::IniFormat);
        // The language is written straight to the file after the other instance is gone, so early
        // must pick up a change made outside ApplicationSettings.
        file.setValue("Language/languageOption", 2);
    }
    QCOMPARE(early.printSolutionNames(), QStringList{"Printer A"});
    QCOMPARE(early.defaultPrintSolution(), QString("Printer A"));
    QVERIFY(early.isDontShowUpdateInfo());
    QCOMPARE(early.language(), 2);
}

QTEST_MAIN(TestApplicationSettings)
#include "tst_applicationsettings.moc"
