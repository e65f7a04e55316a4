#include "PdfPrinterOverride.h"
#include "PrinterSeam.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestPrinterSeam : public QObject
{
    Q_OBJECT

private slots:
    void newestOverrideStaysInstalled_data();
    void newestOverrideStaysInstalled();
};

void TestPrinterSeam::newestOverrideStaysInstalled_data()
{
    QTest::addColumn<bool>("olderGoesFirst");
    QTest::newRow("replaced: the next made before the last goes") << true;
    QTest::newRow("nested: the inner one goes first") << false;
}

// An override made while another is alive holds the seam until it goes
// itself; then the one left holds it again, and after both the seam lists
// the system's queues. Each override names a printer of its own, and a job
// handed to the seam reaches the override that holds it.
void TestPrinterSeam::newestOverrideStaysInstalled()
{
    QFETCH(bool, olderGoesFirst);
    QTemporaryDir dir;
    const QString older = QStringLiteral("SwSeamOlder");
    const QString newer = QStringLiteral("SwSeamNewer");
    std::unique_ptr<PdfPrinterOverride> printers(
        new PdfPrinterOverride({older}, dir.filePath("older.pdf")));
    std::unique_ptr<PdfPrinterOverride> inner;
    if (olderGoesFirst)
        printers.reset(new PdfPrinterOverride({newer}, dir.filePath("newer.pdf")));
    else
        inner.reset(new PdfPrinterOverride({newer}, dir.filePath("newer.pdf")));
    QCOMPARE(PrinterSeam::availablePrinterNames(), QStringList{newer});

    inner.reset();
    const QString left = olderGoesFirst ? newer : older;
    QCOMPARE(PrinterSeam::availablePrinterNames(), QStringList{left});
    std::unique_ptr<PrinterSeam::Queue> queue = PrinterSeam::openQueue(left);
    QVERIFY(queue);
    QCOMPARE(queue->submitJob({left, QStringLiteral("Job"), 1, QString(), "%PDF-1.4"}), 1);
    QCOMPARE(printers->submissions().size(), 1);

    printers.reset();
    QCOMPARE(PrinterSeam::availablePrinterNames(), QPrinterInfo::availablePrinterNames());
}

QTEST_MAIN(TestPrinterSeam)
#include "tst_printerseam.moc"
