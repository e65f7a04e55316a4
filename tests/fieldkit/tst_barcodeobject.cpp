/*
 * Drives ControlObjBarcode through its public setters and resize handles, then checks the
 * resulting bounding rectangle, modified flag, content and painted pixels. Expected sizes come
 * from a separate ZintWrapper through code128Width, times 3 scene units per module, so the tests
 * follow whatever width the encoder gives rather than fixed numbers. paintIn sets the paint mode
 * before rendering because the mode decides what gets drawn. initTestCase installs font
 * substitutions first, since several expectations measure font heights with QFontMetricsF.
 */
#include "ControlObjBarcode.h"
#include "ObjectImage.h"
#include "TestFonts.h"
#include "ZintWrapper.h"

#include <QPainter>
#include <QtTest>

// The barcode control object: symbology values, geometry following the
// symbol, handle drags and the paint modes.
class TestBarcodeObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void newObject();
    void symbologyMapping_data();
    void symbologyMapping();
    void symbologyChangeRestartsModules_data();
    void symbologyChangeRestartsModules();
    void contentChangeKeepsOrFollowsRegion();
    void qrSideHandleChangesNothing();
    void qrCornerSnapsToSymbol();
    void linearBottomHandleSnaps();
    void largeDragFollowsPoint();
    void settersMarkModified();
    void readableTextFollowsObjectScale();
    void printPaintHonoursPrintFlag();
    void renewRestoresPreset();

private:
    static QImage paintIn(ControlObjBarcode &obj, Paint_Mode mode, const QSize &size);
    static int code128Width(const QByteArray &data);
};

// The mode is set on the object itself and stays set after the call returns.
QImage TestBarcodeObject::paintIn(ControlObjBarcode &obj, Paint_Mode mode, const QSize &size)
{
    obj.setPaintMode(mode);
    return renderObject(&obj, size);
}

// Width in modules from a fresh wrapper's default symbology 20, the Code 128 value, read through
// columns() without an encode() call.
int TestBarcodeObject::code128Width(const QByteArray &data)
{
    ZintWrapper w;
    w.setData(data);
    return w.columns();
}

void TestBarcodeObject::newObject()
{
    ControlObjBarcode obj;
    QCOMPARE(obj.objType(), OBJ_BARCODE);
    // A new object starts as QR (58) with 10 by 10 bounds, unlike a bare ZintWrapper, which starts
    // at 20.
    QCOMPARE(obj.symbology(), 58);
    QCOMPARE(obj.contentData(), QVariant(QStringLiteral("Barcode")));
    QCOMPARE(obj.presetData(), QVariant(QStringLiteral("Barcode")));
    QCOMPARE(obj.boundingRect().size(), QSizeF(10, 10));
    QVERIFY(obj.hasReadableTxt());
    QVERIFY(obj.isKeepAtCenter());
    QVERIFY(obj.isKeepRegionSz());
    QVERIFY(obj.isProportional());
    QCOMPARE(obj.QRcodeVersion(), 0);
    QCOMPARE(obj.QRcodeErrCorrection(), 1);
}

void TestBarcodeObject::symbologyMapping_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("proportional");
    // The values are applied in order, so later rows test transitions: 13 after an EAN value keeps
    // that EAN variant, and going from Code 128 back to QR turns proportional scaling on again;
    // among these rows only QR is proportional.
    QTest::newRow("EAN-8") << QList<int>{-1} << -1 << false;
    QTest::newRow("EAN-13") << QList<int>{-2} << -2 << false;
    QTest::newRow("13 keeps EAN-13") << QList<int>{-2, 13} << -2 << false;
    QTest::newRow("13 keeps EAN-8") << QList<int>{-1, 13} << -1 << false;
    QTest::newRow("Code 128") << QList<int>{20} << 20 << false;
    QTest::newRow("back to QR") << QList<int>{20, 58} << 58 << true;
    QTest::newRow("Data Matrix") << QList<int>{71} << 71 << false;
}

void TestBarcodeObject::symbologyMapping()
{
    QFETCH(QList<int>, values);
    QFETCH(int, expected);
    QFETCH(bool, proportional);
    ControlObjBarcode obj;
    for (int v : values)
        obj.setSymbology(v);
    QCOMPARE(obj.symbology(), expected);
    QCOMPARE(obj.isProportional(), proportional);
    // Calls the const overload of isProportional too, so both overloads must agree.
    QCOMPARE(static_cast<const ControlObjBarcode &>(obj).isProportional(), proportional);
}

void TestBarcodeObject::symbologyChangeRestartsModules_data()
{
    QTest::addColumn<bool>("keepAtCenter");
    QTest::newRow("centre kept") << true;
    QTest::newRow("top-left kept") << false;
}

void TestBarcodeObject::symbologyChangeRestartsModules()
{
    QFETCH(bool, keepAtCenter);
    ControlObjBarcode obj;
    obj.setIsKeepAtCenter(keepAtCenter);
    obj.setBoundingRect(QRectF(100, 100, 500, 500));
    obj.setSymbology(71); // Data Matrix "Barcode": 14 by 14 modules of 3 pixels
    const QRectF r = obj.boundingRect();
    // 14 modules at 3 units each gives 42; the 500 by 500 region is dropped rather than kept.
    QCOMPARE(r.size(), QSizeF(42, 42));
    // With keep-at-centre on, the new square is centred on the old centre (100 + 250 = 350);
    // otherwise it keeps the old top-left corner.
    if (keepAtCenter)
        QCOMPARE(r.center(), QPointF(350, 350));
    else
        QCOMPARE(r.topLeft(), QPointF(100, 100));

    // With readable text off, no font height enters the expected size: the height is 80 and the
    // width is 3 units for each Code 128 module.
    obj.setHasReadableTxt(false);
    obj.setSymbology(20);
    QCOMPARE(obj.boundingRect().size(), QSizeF(3.0 * code128Width("Barcode"), 80));
}

void TestBarcodeObject::contentChangeKeepsOrFollowsRegion()
{
    ControlObjBarcode obj;
    obj.setHasReadableTxt(false);
    obj.setSymbology(20);
    const QRectF region(10, 20, 400, 90);
    obj.setBoundingRect(region);
    // While keep-region-size is on, new content leaves the 400 by 90 region untouched.
    obj.setContentData(QStringLiteral("A much longer content"));
    QCOMPARE(obj.boundingRect(), region);

    obj.setIsKeepRegionSz(false);
    obj.setIsKeepAtCenter(false);
    // m is the number of scene units per module that the 400-wide region gave the long content;
    // once both flags are off, "AB" must keep that module size, the top-left corner and the 90
    // height, so only the width shrinks.
    const double m = 400.0 / code128Width("A much longer content");
    obj.setContentData(QStringLiteral("AB"));
    QCOMPARE(obj.boundingRect().topLeft(), region.topLeft());
    QCOMPARE(obj.boundingRect().width(), m * code128Width("AB"));
    QCOMPARE(obj.boundingRect().height(), 90.0);
}

void TestBarcodeObject::qrSideHandleChangesNothing()
{
    ControlObjBarcode obj;
    // Each side handle is dragged far out to (300, 300); on a QR object none of them may move or
    // resize it.
    obj.setBoundingRect(QRectF(0, 0, 105, 105));
    for (HandleDirect h : {HANDLE_TOP, HANDLE_RIGHT, HANDLE_BOTTOM, HANDLE_LEFT}) {
        obj.resize(h, QPointF(300, 300));
        QCOMPARE(obj.boundingRect(), QRectF(0, 0, 105, 105));
    }
}

void TestBarcodeObject::qrCornerSnapsToSymbol()
{
    ControlObjBarcode obj;
    obj.setBoundingRect(QRectF(0, 0, 105, 105));
    // Asked for 100 by 40: a QR code needs 100 by 100; the bottom-right
    // corner stays where it was.
    obj.resize(HANDLE_TOP_LEFT, QPointF(5, 65));
    QCOMPARE(obj.boundingRect(), QRectF(5, 5, 100, 100));
    // Dragging bottom-right to (47, 26) asks for 42 by 21 from the (5, 5) corner, and the result
    // is 42 by 42: as with the 100 by 40 request, the larger side sets the square.
    obj.resize(HANDLE_BOTTOM_RIGHT, QPointF(47, 26));
    QCOMPARE(obj.boundingRect(), QRectF(5, 5, 42, 42));
}

void TestBarcodeObject::linearBottomHandleSnaps()
{
    ControlObjBarcode obj;
    obj.setSymbology(20);
    obj.setBoundingRect(QRectF(0, 0, 3.0 * code128Width("Barcode"), 120));
    // Text on: the bars cannot be lower than one module.
    obj.resize(HANDLE_BOTTOM, QPointF(50, 4));
    const double fh = QFontMetricsF(ZintWrapper().textFont()).height();
    // Dragging the bottom edge up to y = 4 would leave almost nothing, so the height stops at one
    // module (3 units) of bars plus one line of the wrapper's default font, and the top edge does
    // not move.
    QCOMPARE(obj.boundingRect().height(), 3.0 + fh);
    QCOMPARE(obj.boundingRect().top(), 0.0);
}

void TestBarcodeObject::largeDragFollowsPoint()
{
    ControlObjBarcode obj;
    obj.setSymbology(20);
    const double w = 3.0 * code128Width("Barcode");
    obj.setBoundingRect(QRectF(0, 0, w, 120));
    // Well past the symbol's own size the handle follows the point exactly, with no snapping, so
    // dragging bottom-right to (2w, 200) gives exactly that rectangle.
    obj.resize(HANDLE_BOTTOM_RIGHT, QPointF(2 * w, 200));
    QCOMPARE(obj.boundingRect(), QRectF(0, 0, 2 * w, 200));
    // The left handle moves only the left edge, to -w, so the width becomes 3w and the y of 77 is
    // ignored.
    obj.resize(HANDLE_LEFT, QPointF(-w, 77));
    QCOMPARE(obj.boundingRect(), QRectF(-w, 0, 3 * w, 200));
}

void TestBarcodeObject::settersMarkModified()
{
    ControlObjBarcode obj;
    // Clears the flag, runs one change and reports whether that change set the flag again.
    auto marks = [&](const std::function<void()> &change) {
        obj.setIsModified(false);
        change();
        return obj.isModified();
    };
    QVERIFY(marks([&] { obj.setHasReadableTxt(false); }));
    QVERIFY(marks([&] { obj.setQRcodeVersion(3); }));
    QVERIFY(marks([&] { obj.setQRcodeErrCorrection(2); }));
    QVERIFY(marks([&] { obj.setIsKeepAtCenter(false); }));
    QVERIFY(marks([&] { obj.setSymbology(20); }));
    // Keep-region-size and content changes must leave the modified flag clear, unlike the display
    // and symbology setters above.
    QVERIFY(!marks([&] { obj.setIsKeepRegionSz(false); }));
    QVERIFY(!marks([&] { obj.setContentData(QStringLiteral("X")); }));
    // Values from the earlier setters must survive the later symbology change.
    QCOMPARE(obj.QRcodeVersion(), 3);
    QCOMPARE(obj.QRcodeErrCorrection(), 2);
}

void TestBarcodeObject::readableTextFollowsObjectScale()
{
    ControlObjBarcode obj;
    obj.setSymbology(20);
    obj.setBoundingRect(QRectF(0, 0, 400, 200));
    obj.setPhyRect(QRectF(0, 0, 40, 20)); // 10 scene units a millimetre
    obj.syncReadableTextPixSz();
    QFont font("Arial");
    // The expected font is 9 points at the object's scale: 9 / 72 inch is 9 * 25.4 / 72 = 3.175
    // mm, and 10 units per mm makes 31.75, cut to 31 pixels by int.
    font.setPixelSize(int(9 * 25.4 / 72 * 10));
    // The bars fill the 200-unit height less one text line, so where their bottom edge lands shows
    // whether syncReadableTextPixSz scaled the font.
    const double barHeight = 200 - QFontMetricsF(font).height();
    const QImage img = paintIn(obj, PAINT_INPUT, QSize(400, 200));
    // Code 128 starts with a bar: follow the first column down.
    int bottom = 0;
    // Counts dark pixels down column 1 from the top and stops at the first light one or at the
    // bottom of the image; the check then allows one pixel of rounding.
    while (bottom < 200 && qGray(img.pixel(1, bottom)) < 128)
        ++bottom;
    QVERIFY2(qAbs(bottom - barHeight) <= 1, qPrintable(QString::number(bottom)));
}

void TestBarcodeObject::printPaintHonoursPrintFlag()
{
    ControlObjBarcode obj;
    obj.setBoundingRect(QRectF(0, 0, 105, 105));
    // Pixel (2, 2) is black whenever the QR symbol is drawn, so in print mode it must stay white
    // while printing is off and turn black once it is on.
    obj.setIsPrint(false);
    QImage img = paintIn(obj, PAINT_PRINT, QSize(110, 110));
    QCOMPARE(qGray(img.pixel(2, 2)), 255);
    obj.setIsPrint(true);
    img = paintIn(obj, PAINT_PRINT, QSize(110, 110));
    QCOMPARE(qGray(img.pixel(2, 2)), 0);
}

void TestBarcodeObject::renewRestoresPreset()
{
    ControlObjBarcode obj;
    // Setting the preset also sets the content; renew() puts the preset back only while
    // reset-at-renew is on, as it is on a new object.
    obj.setPresetData(QStringLiteral("PRESET"));
    QCOMPARE(obj.contentData(), QVariant(QStringLiteral("PRESET")));
    obj.setContentData(QStringLiteral("typed"));
    obj.renew();
    QCOMPARE(obj.contentData(), QVariant(QStringLiteral("PRESET")));
    obj.setIsResetAtRenew(false);
    obj.setContentData(QStringLiteral("typed"));
    obj.renew();
    QCOMPARE(obj.contentData(), QVariant(QStringLiteral("typed")));
}

QTEST_MAIN(TestBarcodeObject)
#include "tst_barcodeobject.moc"
