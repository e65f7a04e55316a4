/*
 * Exercises the canvas view and its rulers: zoom steps and their limits, drag zoom, ruler layout
 * when shown and hidden, ruler labels, selection marks, and a full load of every object kind from
 * a test database into a shown view. Tests drive the view with synthetic mouse events, then
 * inspect its transform, its child widgets' geometry or a grabbed image. Font substitutions are
 * installed once in initTestCase, before the other tests run.
 */
#include "CanvasFixture.h"
#include "CornerBox.h"
#include "DetailConversion.h"
#include "GraphicsView.h"
#include "Ruler.h"
#include "TestFonts.h"
#include "TicketsDetailFacade.h"
#include "datastore/DataStoreFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtMath>
#include <QtTest>

class TestGraphicsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoomStopsAtItsLimits();
    void dragZoomsOneStepPerMove();
    void hiddenRulersDropTheMargins();
    void rulerLabels_data();
    void rulerLabels();
    void rulerWithoutSizesGivesZero();
    void selectionMarksFollowTheSelection();
    void everyKindFromTheDatabaseShows();
};

namespace {

void sendMove(QWidget *viewport, const QPoint &to)
{
    // The left button is held but no button changes, so the view sees a drag in progress, not a
    // click.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

QStringList labelsWithin(const Ruler &ruler, int length)
{
    QStringList labels;
    const int fontHeight = QFontMetrics(ruler.font()).height();
    // ticks needs the font height. Only labelled ticks whose pixel position lies within 0..length
    // are collected.
    for (const Ruler::Tick &tick : ruler.ticks(fontHeight)) {
        if (!tick.label.isEmpty() && tick.pos >= 0 && tick.pos <= length)
            labels << tick.label;
    }
    return labels;
}

} // namespace

void TestGraphicsView::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestGraphicsView::zoomStopsAtItsLimits()
{
    CanvasFixture canvas;
    GraphicsView view(&canvas.scene);
    // Nine calls to zoomIn, but the scale stops at 1.1^8, so the last call has no effect.
    for (int i = 0; i < 9; ++i)
        view.zoomIn();
    QVERIFY(qFuzzyCompare(view.transform().m11(), qPow(1.1, 8)));
    view.zoomReset();
    QVERIFY(qFuzzyCompare(view.transform().m11(), 1.0));
    // Twelve calls to zoomOut stop at 1.1^-11, on both axes alike.
    for (int i = 0; i < 12; ++i)
        view.zoomOut();
    QVERIFY(qFuzzyCompare(view.transform().m11(), qPow(1.1, -11)));
    QVERIFY(qFuzzyCompare(view.transform().m22(), qPow(1.1, -11)));
    view.zoomReset();
    QVERIFY(qFuzzyCompare(view.transform().m11(), 1.0));
}

void TestGraphicsView::dragZoomsOneStepPerMove()
{
    CanvasFixture canvas;
    GraphicsView view(&canvas.scene);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy ended(&view, &GraphicsView::zoomModeTerminated);
    QWidget *viewport = view.viewport();

    // In zoom mode each move is one step whatever its distance: three moves right give 1.1^3, and
    // one move back left of the press point gives 1.1^2.
    view.setZoomMode(true);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    for (int x : {320, 340, 360})
        sendMove(viewport, QPoint(x, 300));
    QVERIFY(qFuzzyCompare(view.transform().m11(), qPow(1.1, 3)));
    sendMove(viewport, QPoint(280, 300));
    QVERIFY(qFuzzyCompare(view.transform().m11(), qPow(1.1, 2)));
    // The release ends zoom mode and emits zoomModeTerminated exactly once.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(280, 300));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!view.isZoomMode());

    // With zoom mode off, the same drag leaves the scale at 1.1^2 and emits no further signal.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    sendMove(viewport, QPoint(400, 300));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QVERIFY(qFuzzyCompare(view.transform().m11(), qPow(1.1, 2)));
    QCOMPARE(ended.count(), 1);
}

void TestGraphicsView::hiddenRulersDropTheMargins()
{
    CanvasFixture canvas;
    GraphicsView view(&canvas.scene);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The rulers are 25-pixel bands along the top and left, each starting at 25: 25 + 574 = 599
    // across a 600-pixel view. The viewport's top-left sits at 24.
    QCOMPARE(view.viewport()->geometry().topLeft(), QPoint(24, 24));
    QCOMPARE(view.horizontalRuler()->geometry(), QRect(25, 0, 574, 25));
    QCOMPARE(view.verticalRuler()->geometry(), QRect(0, 25, 25, 374));

    view.setRulersHidden(true);
    // QTRY_COMPARE polls, since the relayout after hiding the rulers and resizing may come through
    // the event loop.
    view.resize(640, 400);
    QTRY_COMPARE(view.viewport()->geometry().topLeft(), QPoint(0, 0));
    QVERIFY(view.cornerBox()->isHidden());
}

void TestGraphicsView::rulerLabels_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<QStringList>("labels");
    // With lower at 0, the 500 pixels show the whole 210 mm page, labelled every 50 mm.
    QTest::newRow("page from its left edge") << 0.0 << QStringList{"0", "50", "100", "150", "200"};
    // -525 units is 105 mm left of the page, so only 0..105 mm falls in view: labels 0, 50 and
    // 100.
    QTest::newRow("left of the page") << -525.0 << QStringList{"0", "50", "100"};
}

void TestGraphicsView::rulerLabels()
{
    QFETCH(double, lower);
    QFETCH(QStringList, labels);
    // 500 pixels show 1050 scene units of a 210 mm page at 5 units per mm.
    Ruler ruler(Ruler::Horizontal, nullptr);
    ruler.resize(500, 25);
    ruler.setSizes(QSizeF(210, 100), QSizeF(1050, 500));
    ruler.setScale(5);
    ruler.setRange(lower, lower + 1050, 1050);
    QCOMPARE(labelsWithin(ruler, 500), labels);

    // Negative positions get ticks, but no labels.
    const int fontHeight = QFontMetrics(ruler.font()).height();
    int unlabelled = 0;
    for (const Ruler::Tick &tick : ruler.ticks(fontHeight)) {
        // A pixel is 1050 / 500 = 2.1 units. The -1 threshold keeps the tick at the page origin
        // out of the count.
        const double position = lower + tick.pos * 1050.0 / 500;
        if (position < -1 && tick.pos >= 0)
            unlabelled += tick.label.isEmpty() ? 1 : 100;
    }
    // Only a range that starts left of the page has any ticks at negative positions.
    QCOMPARE(unlabelled > 0, lower < 0);
    QVERIFY(unlabelled < 100);
}

void TestGraphicsView::rulerWithoutSizesGivesZero()
{
    Ruler ruler(Ruler::Vertical, nullptr);
    // With no sizes set, and with zero heights on a vertical ruler, every conversion gives 0
    // instead of dividing by zero.
    QCOMPARE(ruler.sceneToMm(500), 0.0);
    ruler.setSizes(QSizeF(210, 0), QSizeF(1050, 0));
    QCOMPARE(ruler.sceneToMm(500), 0.0);
    QCOMPARE(ruler.sceneToInch(500), 0.0);
}

void TestGraphicsView::selectionMarksFollowTheSelection()
{
    CanvasFixture canvas;
    ControlObjPrototype *a = canvas.place(OBJ_EDIT, QRectF(10, 10, 30, 10));
    ControlObjPrototype *b = canvas.place(OBJ_EDIT, QRectF(60, 30, 20, 10));
    GraphicsView view(&canvas.scene);
    view.resize(800, 600);
    a->setSelected(true);
    b->setSelected(true);
    view.updateRulerMarks();
    // Two selected objects give one bar each, on each ruler.
    QCOMPARE(view.horizontalRuler()->selectionBars().size(), 2);
    QCOMPARE(view.verticalRuler()->selectionBars().size(), 2);
    canvas.scene.clearSelection();
    view.updateRulerMarks();
    QVERIFY(view.horizontalRuler()->selectionBars().isEmpty());
}

void TestGraphicsView::everyKindFromTheDatabaseShows()
{
    DataStoreFixture store;
    QVERIFY(store.opened);
    QVERIFY(!store.addTemplate("Slip").isEmpty());
    QList<TicketsDetail> rows;
    // One stored row per kind, laid out on a grid of four columns. For example, kind 6 gets left 5
    // + 1 * 50 = 55 and top 5 + 1 * 30 = 35.
    for (int kind = OBJ_LINE; kind <= OBJ_TABLE; ++kind) {
        TicketsDetail row =
            DataStoreFixture::control("Slip", QStringLiteral("Obj_%1").arg(kind), kind);
        row.setPrintMarginLeft(5 + (kind - 1) % 4 * 50);
        row.setPrintMarginTop(5 + (kind - 1) / 4 * 30);
        row.setPrintWidth(40);
        row.setPrintHeight(20);
        row.setDefaultValue("123");
        // Kinds up to OBJ_RECT get "0.5" and "1" in these two fields. The others get empty
        // strings.
        row.setReserve2(kind <= OBJ_RECT ? "0.5" : QString());
        row.setReserve1(kind <= OBJ_RECT ? "1" : QString());
        if (kind == OBJ_BARCODE)
            row.setReserve3("58"); // QR code
        rows << row;
    }
    QVERIFY(TicketsDetailDAO().insertDetailsInTransaction(rows, "GGJQ.cr2"));

    CanvasFixture canvas;
    TicketsDetailFacade facade;
    const QHash<QString, TicketsDetail> stored = facade.ticketDetails("Slip", "GGJQ.cr2");
    // 12 rows must come back from the facade, one per inserted kind.
    QCOMPARE(stored.size(), 12);
    for (const TicketsDetail &row : stored) {
        ControlObjPrototype *obj = objFromDetail(row);
        QVERIFY(obj);
        canvas.manage()->addObj(obj);
    }
    // Objects go into the scene only after all are registered, then their scene rects are computed
    // from millimetres.
    canvas.manage()->addObjsToScene();
    canvas.manage()->syncAllObjSceneRect();

    GraphicsView view(&canvas.scene);
    view.resize(1200, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage shot = view.grab().toImage();
    for (ControlObjPrototype *obj : canvas.manage()->objList()) {
        if (obj->objType() == OBJ_TABLE)
            continue; // the table kind draws nothing of its own
        // The grab includes the rulers, so the mapped rect is shifted by the viewport's offset
        // inside the view.
        const QRect area = view.mapFromScene(obj->sceneBoundingRect())
                               .boundingRect()
                               .translated(view.viewport()->pos());
        bool inked = false;
        // The outermost row and column are skipped, so only pixels strictly inside the area count
        // as ink.
        for (int y = area.top() + 1; y < area.bottom() && !inked; ++y) {
            for (int x = area.left() + 1; x < area.right() && !inked; ++x)
                inked = shot.pixelColor(x, y) != QColor(Qt::white);
        }
        QVERIFY2(inked, qPrintable(obj->controlObjID()));
    }
    // The centre of the horizontal ruler shows the ruler's background colour.
    QCOMPARE(shot.pixelColor(view.horizontalRuler()->geometry().center()), QColor("#F1F2F6"));
}

QTEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
