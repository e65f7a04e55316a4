/*
 * Checks the check-box field: its defaults, the mark each check style prints for each state, sharp
 * edges when scaled up, clicks in input and design mode, exclusive groups, renew, and
 * square-keeping resize. Marks are read back by rendering the box in print mode and sampling four
 * probe pixels, so each style's look reduces to a short signature. Click tests put boxes in a
 * scene and join each box's QCheckBox to a QButtonGroup before choosing the paint mode. Values
 * follow the widget's check state: 0 unchecked, 1 partly, 2 checked.
 */
#include "ControlObjCheckBox.h"
#include "ObjectImage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtTest>

class TestControlObjCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void newBoxIsUncheckedAndSquare();
    void marksPerStyleAndState_data();
    void marksPerStyleAndState();
    void marksStaySharpWhenEnlarged();
    void exclusiveGroupInInputMode();
    void designModeClickChangesNothing();
    void unticksCheckedBoxOfExclusiveGroup_data();
    void unticksCheckedBoxOfExclusiveGroup();
    void renewChecksWithoutWidgetSignal();
    void resizeKeepsSquare_data();
    void resizeKeepsSquare();
};

namespace {

// Places in a 100 x 100 box that tell the marks apart:
// the tick's lower vertex, the centre, the top-left corner, the top middle.
const QList<QPoint> probes{{40, 78}, {50, 50}, {18, 18}, {50, 20}};

// Builds one character per probe, '1' where the pixel is darker than mid-grey, and maps the
// pattern to a mark name. scale multiplies the probe positions, so a larger render is sampled at
// the same relative places. An unlisted pattern comes back with its digits, so a failing compare
// shows what was drawn.
QString markAt(const QImage &img, int scale = 1)
{
    QString signature;
    for (const QPoint &p : probes)
        signature += qGray(img.pixel(p * scale)) < 128 ? '1' : '0';
    static const QHash<QString, QString> marks{{"0000", "none"},
                                               {"1000", "tick"},
                                               {"0110", "cross"},
                                               {"1101", "circle"},
                                               {"1111", "block"}};
    return marks.value(signature, "unknown " + signature);
}

// Sends only a left press at the box centre, with both scene and item positions, straight to the
// item. No release follows, so the tests pass only if the box reacts to the press.
void click(QGraphicsScene &scene, ControlObjCheckBox *box)
{
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(box->sceneBoundingRect().center());
    press.setPos(box->boundingRect().center());
    scene.sendEvent(box, &press);
}

// Makes a 20 × 20 box, adds it to the scene and its widget to the group, and then sets the mode.
ControlObjCheckBox *addBox(QGraphicsScene &scene, QButtonGroup &group, Paint_Mode mode)
{
    auto *box = new ControlObjCheckBox;
    box->setBoundingRect(QRectF(0, 0, 20, 20));
    scene.addItem(box);
    group.addButton(box->checkBx());
    box->setPaintMode(mode);
    return box;
}

} // namespace

// A new box holds 0 as value and preset, starts modified, keeps its aspect, hides its widget and
// uses CHECK_EMPTY_TICK.
void TestControlObjCheckBox::newBoxIsUncheckedAndSquare()
{
    ControlObjCheckBox box;
    QCOMPARE(box.objType(), OBJ_CHECKBOX);
    QCOMPARE(box.contentData(), QVariant(0));
    QCOMPARE(box.presetData(), QVariant(0));
    QVERIFY(box.isModified());
    QVERIFY(box.isProportional());
    QVERIFY(!box.widgetPrxy()->isVisible());
    QCOMPARE(box.checkStyle(), CHECK_EMPTY_TICK);
}

// Builds three rows for each style 0 to 5 from the tables below. Style 5 prints nothing in any
// state, styles 1 and 3 print a cross when not checked, and only style 4 prints a tick when partly
// checked.
void TestControlObjCheckBox::marksPerStyleAndState_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("viaWidget");
    QTest::addColumn<QString>("mark");
    const QStringList unchecked{"none", "cross", "none", "cross", "none", "none"};
    const QStringList partial{"none", "cross", "none", "cross", "tick", "none"};
    const QStringList checked{"tick", "tick", "circle", "circle", "block", "none"};
    for (int style = 0; style <= 5; ++style) {
        QTest::addRow("style %d unchecked", style) << style << 0 << false << unchecked[style];
        QTest::addRow("style %d partly", style) << style << 1 << true << partial[style];
        QTest::addRow("style %d checked", style) << style << 2 << false << checked[style];
    }
    // The widget knows only checked and unchecked from a value.
    QTest::newRow("value 1 shows checked") << 4 << 1 << false << QString("block");
}

void TestControlObjCheckBox::marksPerStyleAndState()
{
    QFETCH(int, style);
    QFETCH(int, state);
    QFETCH(bool, viaWidget);
    QFETCH(QString, mark);
    ControlObjCheckBox box;
    box.setBoundingRect(QRectF(0, 0, 100, 100));
    box.setCheckStyle(Check_Style(style));
    if (viaWidget) {
        // Only a tristate widget can be partly checked; its state becomes the value.
        box.checkBx()->setTristate(true);
        box.checkBx()->setCheckState(Qt::CheckState(state));
    } else {
        box.setContentData(state);
    }
    // Both paths must end with the value equal to the state, so widget state 1 becomes value 1.
    QCOMPARE(box.contentData(), QVariant(state));
    box.setPaintMode(PAINT_PRINT);
    QCOMPARE(markAt(renderObject(&box, QSize(100, 100))), mark);
}

void TestControlObjCheckBox::marksStaySharpWhenEnlarged()
{
    // A 5-unit box drawn 40 times larger, as on a 600 dpi page: the block's
    // edge must go from white to black within a pixel or two, not a blur.
    ControlObjCheckBox box;
    box.setBoundingRect(QRectF(0, 0, 5, 5));
    box.setCheckStyle(CHECK_TICK_BLOCK);
    box.setContentData(2);
    box.setPaintMode(PAINT_PRINT);
    const QImage img = renderObject(&box, QSize(200, 200), QTransform::fromScale(40, 40));
    // Row 100 crosses the block from side to side; a grey is any value from 33 to 222, and two
    // edges of a pixel or two each allow at most 4.
    int greys = 0;
    for (int x = 0; x < 200; ++x) {
        const int g = qGray(img.pixel(x, 100));
        greys += g > 32 && g < 223;
    }
    QVERIFY2(greys <= 4, qPrintable(QString("%1 grey pixels across the edges").arg(greys)));
    // A scale of 2 maps the probes, placed for a 100-pixel image, onto this 200-pixel one.
    QCOMPARE(markAt(img, 2), QString("block"));
}

void TestControlObjCheckBox::exclusiveGroupInInputMode()
{
    QGraphicsScene scene;
    QButtonGroup group;
    ControlObjCheckBox *a = addBox(scene, group, PAINT_INPUT);
    ControlObjCheckBox *b = addBox(scene, group, PAINT_INPUT);
    // Moves b 40 units to the right, so the two 20-unit boxes do not overlap and each click
    // reaches one box.
    b->moveBy(40, 0);
    // Clicking a sets it to 2, and clicking b then clears a through the exclusive group.
    click(scene, a);
    QCOMPARE(a->contentData(), QVariant(2));
    click(scene, b);
    QCOMPARE(a->contentData(), QVariant(0));
    QCOMPARE(b->contentData(), QVariant(2));
    // A ticked box of an exclusive group can still be cleared by a click.
    click(scene, b);
    QCOMPARE(b->contentData(), QVariant(0));
    QVERIFY(!a->checkBx()->isChecked() && !b->checkBx()->isChecked());
    QVERIFY(group.exclusive());
}

// In design mode the press is ignored, and both value and widget stay unchecked.
void TestControlObjCheckBox::designModeClickChangesNothing()
{
    QGraphicsScene scene;
    QButtonGroup group;
    ControlObjCheckBox *box = addBox(scene, group, PAINT_DESIGN);
    click(scene, box);
    QCOMPARE(box->contentData(), QVariant(0));
    QVERIFY(!box->checkBx()->isChecked());
}

void TestControlObjCheckBox::unticksCheckedBoxOfExclusiveGroup_data()
{
    QTest::addColumn<bool>("byRenew");
    QTest::newRow("setContentData") << false;
    QTest::newRow("renew") << true;
}

// Whether by setContentData(0) or by renew with the default preset of 0, a ticked box in an
// exclusive group must become unticked. The group stays exclusive, and the printed
// CHECK_EMPTY_TICK mark reads none.
void TestControlObjCheckBox::unticksCheckedBoxOfExclusiveGroup()
{
    QFETCH(bool, byRenew);
    QGraphicsScene scene;
    QButtonGroup group;
    ControlObjCheckBox *box = addBox(scene, group, PAINT_INPUT);
    addBox(scene, group, PAINT_INPUT);
    click(scene, box);
    QVERIFY(box->checkBx()->isChecked());
    if (byRenew)
        box->renew();
    else
        box->setContentData(0);
    QCOMPARE(box->contentData(), QVariant(0));
    QVERIFY(!box->checkBx()->isChecked());
    QVERIFY(group.exclusive());
    box->setBoundingRect(QRectF(0, 0, 100, 100));
    box->setCheckStyle(CHECK_EMPTY_TICK);
    box->setPaintMode(PAINT_PRINT);
    QCOMPARE(markAt(renderObject(box, QSize(100, 100))), QString("none"));
}

// renew applies preset 2 to the widget without a stateChanged signal, yet the box reports one
// contentDataChanged.
void TestControlObjCheckBox::renewChecksWithoutWidgetSignal()
{
    ControlObjCheckBox box;
    box.setPresetData(2);
    box.setContentData(0);
    QSignalSpy widgetSpy(box.checkBx(), &QCheckBox::stateChanged);
    QSignalSpy contentSpy(&box, &ControlObjPrototype::contentDataChanged);
    box.renew();
    QVERIFY(box.checkBx()->isChecked());
    QCOMPARE(box.contentData(), QVariant(2));
    QCOMPARE(widgetSpy.count(), 0);
    QCOMPARE(contentSpy.count(), 1);
}

// From a 10 × 10 box, a corner handle keeps the opposite corner and takes the smaller span, sign
// kept. Bottom-right to (30, 20) gives min(30, 20) = 20. Top-left to (−5, −20) gives spans 15 and
// 30, so the side is 15 from x −5. Past the anchor, spans −6 and −4 give −4 and a rect of negative
// size. Edge handles leave the box unchanged.
void TestControlObjCheckBox::resizeKeepsSquare_data()
{
    QTest::addColumn<int>("direct");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("bottom-right") << int(HANDLE_BOTTOM_RIGHT) << QPointF(30, 20)
                                  << QRectF(0, 0, 20, 20);
    QTest::newRow("top-left") << int(HANDLE_TOP_LEFT) << QPointF(-5, -20) << QRectF(-5, -5, 15, 15);
    QTest::newRow("top-right") << int(HANDLE_TOP_RIGHT) << QPointF(40, 5) << QRectF(0, 5, 5, 5);
    QTest::newRow("bottom-left past anchor")
        << int(HANDLE_BOTTOM_LEFT) << QPointF(16, -4) << QRectF(14, 0, -4, -4);
    QTest::newRow("edge handle") << int(HANDLE_RIGHT) << QPointF(30, 20) << QRectF(0, 0, 10, 10);
}

void TestControlObjCheckBox::resizeKeepsSquare()
{
    QFETCH(int, direct);
    QFETCH(QPointF, point);
    QFETCH(QRectF, expected);
    ControlObjCheckBox box;
    box.setBoundingRect(QRectF(0, 0, 10, 10));
    box.resize(HandleDirect(direct), point);
    QCOMPARE(box.boundingRect(), expected);
}

QTEST_MAIN(TestControlObjCheckBox)
#include "tst_controlobjcheckbox.moc"
