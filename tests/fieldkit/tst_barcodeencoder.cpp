/*
 * Exercises ZintWrapper as a black box: each slot builds a fresh wrapper, sets a symbology, data
 * and options, and reads back the symbol's size, its error state and derived text. Each
 * data-driven slot has a _data method that fills rows and a slot that QFETCHes each column by
 * name, so the column names and types must match exactly. Several checks read columns() right
 * after setData without calling encode(). This works because a new wrapper re-encodes on access,
 * which reuseWithoutReencoding turns off and on again.
 */
#include "ZintWrapper.h"

#include <QtTest>

// Encoding through zint: defaults, options per symbology, result codes and
// the re-encoding switch.
class TestBarcodeEncoder : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void warningStillGivesSymbol();
    void errorIsFailure();
    void neverEncodedIsError();
    void reuseWithoutReencoding();
    void zeroBytesAreEncoded();
    void optionsReachZint_data();
    void optionsReachZint();
    void checkDigit_data();
    void checkDigit();
    void readableTextSupport();
    void primaryDataIsCut();
};

// Compares each default getter of an unconfigured wrapper; symbology 20 is the value the Code 128
// rows elsewhere use, so a new wrapper encodes Code 128 unless told otherwise.
void TestBarcodeEncoder::defaults()
{
    ZintWrapper w;
    QCOMPARE(w.symbology(), 20);
    QCOMPARE(w.eanMode(), 3);
    QCOMPARE(w.qrEccLevel(), 1);
    QCOMPARE(w.qrVersion(), 0);
    QVERIFY(w.showText());
    QCOMPARE(w.textFont().family(), QStringLiteral("Arial"));
    QCOMPARE(w.textFont().pixelSize(), 15);
    QCOMPARE(w.guardBarExtension(), 10.0);
    QCOMPARE(w.moduleWidth(), 0.0);
    QCOMPARE(w.barHeight(), 0.0);
    QCOMPARE(w.inputMode(), 1);
    QCOMPARE(w.foreColor(), QColor(Qt::black));
    QCOMPARE(w.backColor(), QColor(Qt::white));
}

void TestBarcodeEncoder::warningStillGivesSymbol()
{
    // Chinese text in a QR code makes zint 2.11 warn about the encoding it
    // chose; the symbol is valid all the same.
    ZintWrapper w;
    w.setSymbology(58);
    w.setData(QStringLiteral("中文票据测试").toUtf8());
    QVERIFY(w.encode());
    QVERIFY(!w.hasError());
    // A warning must still leave a matrix: 21 is the side of the smallest QR symbol, and a QR
    // symbol is square, so columns must equal rows.
    QVERIFY(w.columns() >= 21);
    QCOMPARE(w.columns(), w.rows());
}

void TestBarcodeEncoder::errorIsFailure()
{
    ZintWrapper w;
    // Symbology 13 with "ABC" must fail, and after the failure the wrapper must show no text and a
    // 0 by 0 symbol, not leftovers.
    w.setSymbology(13);
    w.setData("ABC");
    QVERIFY(!w.encode());
    QVERIFY(w.hasError());
    QVERIFY(w.isTextEmpty());
    QCOMPARE(w.rows(), 0);
    QCOMPARE(w.columns(), 0);
}

void TestBarcodeEncoder::neverEncodedIsError()
{
    ZintWrapper w;
    // A wrapper that has never encoded reports an error, and moduleIsSet on (0, 0) answers false
    // instead of reading a symbol that does not exist.
    QVERIFY(w.hasError());
    QVERIFY(w.isTextEmpty());
    QVERIFY(!w.moduleIsSet(0, 0));
}

void TestBarcodeEncoder::reuseWithoutReencoding()
{
    ZintWrapper w;
    w.setData("AB");
    QVERIFY(w.encode());
    const int width = w.columns();
    // With re-encoding off, setData alone must not change the symbol, so the width from "AB" is
    // kept; turning the switch back on is enough, with no encode() call, for the longer data to
    // widen it.
    w.setReencodeEachTime(false);
    w.setData("ABCDEFGHIJKL");
    QCOMPARE(w.columns(), width);
    w.setReencodeEachTime(true);
    QVERIFY(w.columns() > width);
}

void TestBarcodeEncoder::zeroBytesAreEncoded()
{
    ZintWrapper w;
    // The explicit length 3 keeps the embedded zero byte; if the data were cut at the first zero,
    // only "A" would be encoded and the two widths would be equal.
    w.setData(QByteArray("A\0B", 3));
    const int withZero = w.columns();
    w.setData("A");
    QVERIFY(withZero > w.columns());
}

void TestBarcodeEncoder::optionsReachZint_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("changesWidth");

    // Each row names the setter to call and whether it must change the width; rows with
    // changesWidth false check that the option is ignored for that symbology, e.g. a QR version
    // set on Code 128 leaves its width as it was.
    QTest::newRow("QR version") << 58 << QByteArray("1") << "qrVersion" << 5 << true;
    QTest::newRow("HIBC QR version") << 104 << QByteArray("1") << "qrVersion" << 5 << true;
    QTest::newRow("Code 39 check digit")
        << 8 << QByteArray("AB12") << "code39CheckDigit" << 1 << true;
    QTest::newRow("HIBC MicroPDF417 columns")
        << 108 << QByteArray("A123") << "pdf417Columns" << 4 << true;
    QTest::newRow("HIBC PDF417 takes no option")
        << 106 << QByteArray("A123") << "pdf417Columns" << 8 << false;
    QTest::newRow("Data Matrix size") << 71 << QByteArray("1") << "dataMatrixSize" << 10 << true;
    QTest::newRow("Aztec size") << 92 << QByteArray("1") << "aztecSize" << 5 << true;
    QTest::newRow("Code 128 ignores QR") << 20 << QByteArray("1") << "qrVersion" << 5 << false;
}

void TestBarcodeEncoder::optionsReachZint()
{
    QFETCH(int, symbology);
    QFETCH(QByteArray, data);
    QFETCH(QString, setting);
    QFETCH(int, value);
    QFETCH(bool, changesWidth);

    ZintWrapper w;
    w.setSymbology(symbology);
    w.setData(data);
    const int before = w.columns();
    // A zero width would make the final comparison meaningless, so the data must encode at all
    // before the option is applied.
    QVERIFY(before > 0);
    if (setting == "qrVersion")
        w.setQrVersion(value);
    else if (setting == "code39CheckDigit")
        w.setCode39CheckDigit(value);
    else if (setting == "pdf417Columns")
        w.setPdf417Columns(value);
    else if (setting == "dataMatrixSize")
        w.setDataMatrixSize(value);
    else if (setting == "aztecSize")
        w.setAztecSize(value);
    // Only the width is compared, so an option that changed the row count alone would count as no
    // change.
    QCOMPARE(w.columns() != before, changesWidth);
}

void TestBarcodeEncoder::checkDigit_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("digit");
    // Bodies are given without their check digit; an empty expected string means no digit is
    // produced, as for non-digit or empty input.
    QTest::newRow("EAN-13") << QByteArray("400638133393") << "1";
    QTest::newRow("EAN-13 zero") << QByteArray("978020137962") << "4";
    QTest::newRow("EAN-8") << QByteArray("9638507") << "4";
    // The literal is split so that the escape stays a lone \0 followed by "99"; with length 10 the
    // array is 7 digits, a zero byte and "99", and the digit must still be that of "9638507", so
    // the computation stops at the zero.
    QTest::newRow("stops at zero byte") << QByteArray("9638507\0"
                                                      "99",
                                                      10)
                                        << "4";
    QTest::newRow("not digits") << QByteArray("12A4") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestBarcodeEncoder::checkDigit()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, digit);
    ZintWrapper w;
    // Only the primary data is set, so the digit comes from it alone, with no encode() call.
    w.setPrimaryData(body);
    QCOMPARE(w.checkDigit(), digit);
}

void TestBarcodeEncoder::readableTextSupport()
{
    ZintWrapper w;
    // One wrapper is reused, so each setSymbology must decide supportsReadableText without
    // carrying state from the previous value; the number goes into the failure message to show
    // which one failed.
    for (int s : {20, 13, 8, 130, 136}) {
        w.setSymbology(s);
        QVERIFY2(w.supportsReadableText(), qPrintable(QString::number(s)));
    }
    for (int s : {58, 71, 55, 137, 1}) {
        w.setSymbology(s);
        QVERIFY2(!w.supportsReadableText(), qPrintable(QString::number(s)));
    }
}

void TestBarcodeEncoder::primaryDataIsCut()
{
    // zint keeps 128 bytes for the primary message; a longer one must not
    // overrun it.
    ZintWrapper w;
    w.setSymbology(130);
    // 300 bytes is far past the 128 kept for the primary message; the test ignores what encode()
    // returns and only needs hasError() to be true afterwards.
    w.setPrimaryData(QByteArray(300, '1'));
    w.setData("[21]A12345678");
    w.encode();
    QVERIFY(w.hasError());
}

QTEST_MAIN(TestBarcodeEncoder)
#include "tst_barcodeencoder.moc"
