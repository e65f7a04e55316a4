/*
 * Tests ControlObjLine and ControlObjRect, with ControlObjTable alongside. The tests cover the
 * handles a new line gets, how resize moves a single end, hit testing by shape, which line setters
 * mark the object modified, and whether each object draws for a given paint mode and print flag.
 * Shapes are checked through contains, and drawing through rendered images sampled at chosen
 * pixels.
 */
#include "ControlObjLine.h"
#include "ControlObjRect.h"
#include "ControlObjTable.h"
#include "ObjectImage.h"
#include "SizeHandleRect.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class TestControlObjLine : public QObject
{
    Q_OBJECT

private slots:
    void newLineHasTwoEndHandles();
    void resizeMovesOneEnd_data();
    void resizeMovesOneEnd();
    void lineShapeFollowsStroke_data();
    void lineShapeFollowsStroke();
    void rectShapeIsOutlineOnly_data();
    void rectShapeIsOutlineOnly();
    void pixelWidthIsNotAStoredChange();
    void drawsByModeAndPrintFlag_data();
    void drawsByModeAndPrintFlag();
};

namespace {

// A pixel counts as ink when its gray level is under 160, so white never counts and the faded
// edges of a 3-pixel stroke can still count.
bool isInked(const QImage &img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 160;
}

} // namespace

// A line gets exactly two handles, top-left then bottom-right, one for each end. Of the three
// types, only a new table starts unmodified.
void TestControlObjLine::newLineHasTwoEndHandles()
{
    ControlObjLine line;
    QList<HandleDirect> directions;
    for (const SizeHandleRect *handle : childrenOf<SizeHandleRect>(&line))
        directions << handle->direction();
    QCOMPARE(directions, (QList<HandleDirect>{HANDLE_TOP_LEFT, HANDLE_BOTTOM_RIGHT}));
    QCOMPARE(line.objType(), OBJ_LINE);
    QVERIFY(line.isModified());
    QCOMPARE(ControlObjRect().objType(), OBJ_RECT);
    QVERIFY(ControlObjRect().isModified());
    QCOMPARE(ControlObjTable().objType(), OBJ_TABLE);
    QVERIFY(!ControlObjTable().isModified());
}

// The line's start is the rect's top-left and its end is top-left plus size. Dragging the start to
// (10, 5) keeps the end at (100, 100), giving a size of 90 by 95. The size goes negative once the
// start passes the end: (120, 100) gives -20 by 0. Any other handle leaves the rect as it was.
void TestControlObjLine::resizeMovesOneEnd_data()
{
    QTest::addColumn<int>("direct");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("start") << int(HANDLE_TOP_LEFT) << QPointF(10, 5) << QRectF(10, 5, 90, 95);
    QTest::newRow("end") << int(HANDLE_BOTTOM_RIGHT) << QPointF(50, -20) << QRectF(0, 0, 50, -20);
    QTest::newRow("start past end")
        << int(HANDLE_TOP_LEFT) << QPointF(120, 100) << QRectF(120, 100, -20, 0);
    QTest::newRow("other handle") << int(HANDLE_RIGHT) << QPointF(7, 7) << QRectF(0, 0, 100, 100);
}

void TestControlObjLine::resizeMovesOneEnd()
{
    QFETCH(int, direct);
    QFETCH(QPointF, point);
    QFETCH(QRectF, expected);
    ControlObjLine line;
    line.setBoundingRect(QRectF(0, 0, 100, 100));
    QSignalSpy spy(&line, &ControlObjPrototype::boundingRectChanged);
    line.resize(HandleDirect(direct), point);
    QCOMPARE(line.boundingRect(), expected);
    // boundingRectChanged fires once even when the handle changes nothing.
    QCOMPARE(spy.count(), 1);
}

// A zero-height rect and one with negative width are both valid lines; the diagonal runs from
// top-right to bottom-left, so the top-left corner lies off it. A point 3 units from the stroke
// hits, 20 units away misses, and past the end misses.
void TestControlObjLine::lineShapeFollowsStroke_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("hit");
    const QRectF horizontal(0, 50, 100, 0);
    const QRectF diagonal(100, 0, -100, 100); // drawn from top-right to bottom-left
    QTest::newRow("on the line") << horizontal << QPointF(50, 50) << true;
    QTest::newRow("3 beside") << horizontal << QPointF(50, 53) << true;
    QTest::newRow("20 beside") << horizontal << QPointF(50, 70) << false;
    QTest::newRow("past the end") << horizontal << QPointF(110, 50) << false;
    QTest::newRow("diagonal near") << diagonal << QPointF(52, 52) << true;
    QTest::newRow("diagonal far corner") << diagonal << QPointF(10, 10) << false;
}

void TestControlObjLine::lineShapeFollowsStroke()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, point);
    QFETCH(bool, hit);
    ControlObjLine line;
    line.setBoundingRect(rect);
    QCOMPARE(line.contains(point), hit);
}

// A rect's shape is its outline only. A point just inside or just outside an edge hits, while the
// centre and a point 20 units in miss.
void TestControlObjLine::rectShapeIsOutlineOnly_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("hit");
    QTest::newRow("centre") << QPointF(50, 50) << false;
    QTest::newRow("left edge") << QPointF(0, 50) << true;
    QTest::newRow("just inside bottom edge") << QPointF(50, 97) << true;
    QTest::newRow("just outside top edge") << QPointF(50, -3) << true;
    QTest::newRow("20 inside") << QPointF(20, 50) << false;
}

void TestControlObjLine::rectShapeIsOutlineOnly()
{
    QFETCH(QPointF, point);
    QFETCH(bool, hit);
    ControlObjRect rect;
    rect.setBoundingRect(QRectF(0, 0, 100, 100));
    QCOMPARE(rect.contains(point), hit);
}

// The pixel width leaves the modified flag alone, while a physical width or a line style counts as
// a change. Both widths are kept side by side.
void TestControlObjLine::pixelWidthIsNotAStoredChange()
{
    ControlObjLine line;
    ControlObjRect rect;
    line.setIsModified(false);
    rect.setIsModified(false);
    line.setLineWidthPix(2);
    rect.setLineWidthPix(2);
    QVERIFY(!line.isModified());
    QVERIFY(!rect.isModified());
    line.setLineWidthPhy(0.5);
    rect.setLineStyle(Qt::DashLine);
    QVERIFY(line.isModified());
    QVERIFY(rect.isModified());
    QCOMPARE(line.lineWidthPix(), 2.0);
    QCOMPARE(line.lineWidthPhy(), 0.5);
}

// Line and rect draw in design and input modes whatever the print flag, and in print mode only
// when the flag is on. A table shows no ink at the sampled pixel in any mode.
void TestControlObjLine::drawsByModeAndPrintFlag_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("inked");
    for (int kind : {int(OBJ_LINE), int(OBJ_RECT)}) {
        const char *name = kind == OBJ_LINE ? "line" : "rect";
        QTest::addRow("%s design", name) << kind << int(PAINT_DESIGN) << false << true;
        QTest::addRow("%s input", name) << kind << int(PAINT_INPUT) << false << true;
        QTest::addRow("%s print", name) << kind << int(PAINT_PRINT) << true << true;
        QTest::addRow("%s print off", name) << kind << int(PAINT_PRINT) << false << false;
    }
    for (int mode : {int(PAINT_DESIGN), int(PAINT_INPUT), int(PAINT_PRINT)})
        QTest::addRow("table mode %d", mode) << int(OBJ_TABLE) << mode << true << false;
}

void TestControlObjLine::drawsByModeAndPrintFlag()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, print);
    QFETCH(bool, inked);
    // QScopedPointer deletes the object when each row ends.
    QScopedPointer<ControlObjPrototype> obj;
    if (kind == OBJ_LINE) {
        auto *line = new ControlObjLine;
        line->setLineWidthPix(3);
        obj.reset(line);
    } else if (kind == OBJ_RECT) {
        auto *rect = new ControlObjRect;
        rect->setLineWidthPix(3);
        rect->setLineColor(0x0000FF);
        obj.reset(rect);
    } else {
        obj.reset(new ControlObjTable);
    }
    obj->setBoundingRect(QRectF(10, 10, 100, 100));
    obj->setIsPrint(print);
    obj->setPaintMode(Paint_Mode(mode));
    const QImage img = renderObject(obj.data(), QSize(120, 120));
    if (kind == OBJ_LINE) {
        QCOMPARE(isInked(img, 60, 60), inked);
        // The line runs from (10, 10) to (110, 110), so (60, 60) lies on it and (90, 20) lies well
        // away from it.
        QVERIFY(!isInked(img, 90, 20));
    } else {
        QCOMPARE(isInked(img, 10, 60), inked); // left edge of the frame or the table border
        // (60, 60) is the middle of the 10..110 box.
        QVERIFY(!isInked(img, 60, 60));        // a frame is never filled
    }
}

QTEST_MAIN(TestControlObjLine)
#include "tst_controlobjline.moc"
