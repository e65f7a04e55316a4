/*
 * Checks a control object's default state, which setters set its modified flag, its database
 * binding, how content and preset data interact on renew, and how the paint mode drives
 * visibility, enabling and item flags. Every test builds its own ControlObjPrototype with no
 * parent and, for scene-dependent cases, adds it to a local QGraphicsScene. Table-driven slots
 * pair each *_data function with a test function that QtTest runs once per row. Signals are
 * observed with QSignalSpy created just before the call under test, so only that call is counted.
 */
#include "ControlObjPrototype.h"
#include "ObjectImage.h"
#include "SizeDashRect.h"
#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

// Fields, defaults, the modified flag, signals, properties and the paint-mode
// switch of the control-object base.
class TestControlObjPrototype : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void modifyingSetters_data();
    void modifyingSetters();
    void binding();
    void controlObjIdSetsToolTipAndSignal();
    void contentAndPresetData();
    void renew_data();
    void renew();
    void paintModeAppliesVisibilityAndFlags();
    void lockingInDesignMode();
    void propertiesGoThroughSetters();
};

void TestControlObjPrototype::defaults()
{
    // A fresh object with no parent is enough here: every expectation is about state the
    // constructor sets up on its own.
    ControlObjPrototype obj(nullptr);
    QCOMPARE(obj.type(), 65535);
    QCOMPARE(int(obj.objType()), -1);
    QVERIFY(!obj.isModified());
    QVERIFY(obj.hasBorder());
    QCOMPARE(obj.borderColor(), 0x1BA39Cu);
    QCOMPARE(obj.backgroundColor(), 0xFFFFFFu);
    QCOMPARE(obj.borderWpx(), 1);
    QVERIFY(obj.isPrint() && obj.isObjVisible() && obj.isObjEnabled() && obj.isResetAtRenew());
    QVERIFY(!obj.isLocked() && !obj.isRequired() && !obj.isReadOnly());
    QVERIFY(!obj.isProportional());
    QCOMPARE(obj.tabOrder(), 0);
    QCOMPARE(obj.backgroundStyle(), 0);
    QVERIFY(obj.tableDB().isNull() && obj.columnDB().isNull());
    QVERIFY(!obj.contentData().isValid() && !obj.presetData().isValid());
    QCOMPARE(obj.paintMode(), PAINT_DESIGN);
    QCOMPARE(obj.boundingRect(), QRectF());
    QCOMPARE(obj.phyRect(), QRectF());
    // The flags value is compared as a whole, so adding or dropping any item flag in the
    // constructor breaks this line.
    QCOMPARE(int(obj.flags()), 0x80B);
    QVERIFY(obj.acceptHoverEvents());

    // The constructor creates eight resize handles, hidden until selection, and their order among
    // the children matches their direction value (index i has direction i). Other tests index
    // handles by direction and rely on that order.
    const QList<SizeHandleRect *> handles = childrenOf<SizeHandleRect>(&obj);
    QCOMPARE(handles.size(), 8);
    for (int i = 0; i < handles.size(); ++i) {
        QCOMPARE(int(handles.at(i)->direction()), i);
        QVERIFY(!handles.at(i)->isVisible());
    }
}

using Setter = std::function<void(ControlObjPrototype &)>;
// Registering the std::function type lets QTest store each setter in a data column and hand it
// back through QFETCH.
Q_DECLARE_METATYPE(Setter)

void TestControlObjPrototype::modifyingSetters_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<bool>("modifies");
    // Each row holds a name, a lambda applied to a fresh object and whether that call must leave
    // the object marked modified.
    auto row = [](const char *name, Setter s, bool m) { QTest::newRow(name) << s << m; };
    // The original ID, border width, content data, paint mode, proportional flag and the geometry
    // setters are the rows that leave the flag clear. Content data counts as runtime input rather
    // than a design change.
    row(
        "setOriginalID", [](ControlObjPrototype &o) { o.setOriginalID("A"); }, false);
    row(
        "setControlObjID", [](ControlObjPrototype &o) { o.setControlObjID("A"); }, true);
    row(
        "bindToDB", [](ControlObjPrototype &o) { o.bindToDB("Info_1", "c"); }, true);
    row(
        "bindToDB pair",
        [](ControlObjPrototype &o) {
            o.bindToDB({"Info_1", "c"});
        },
        true);
    row(
        "unbindToDB", [](ControlObjPrototype &o) { o.unbindToDB(); }, true);
    row(
        "setBorderWpx", [](ControlObjPrototype &o) { o.setBorderWpx(3); }, false);
    row(
        "setHasBorder", [](ControlObjPrototype &o) { o.setHasBorder(true); }, true);
    row(
        "setBorderColor", [](ControlObjPrototype &o) { o.setBorderColor(0xFF0000); }, true);
    row(
        "setIsPrint", [](ControlObjPrototype &o) { o.setIsPrint(false); }, true);
    row(
        "setIsRequired", [](ControlObjPrototype &o) { o.setIsRequired(true); }, true);
    row(
        "setIsReadOnly", [](ControlObjPrototype &o) { o.setIsReadOnly(true); }, true);
    row(
        "setIsResetAtRenew", [](ControlObjPrototype &o) { o.setIsResetAtRenew(false); }, true);
    row(
        "setObjVisible", [](ControlObjPrototype &o) { o.setObjVisible(false); }, true);
    row(
        "setObjEnabled", [](ControlObjPrototype &o) { o.setObjEnabled(false); }, true);
    row(
        "setIsLocked", [](ControlObjPrototype &o) { o.setIsLocked(true); }, true);
    row(
        "setTabOrder", [](ControlObjPrototype &o) { o.setTabOrder(4); }, true);
    row(
        "setBackgroundStyle", [](ControlObjPrototype &o) { o.setBackgroundStyle(1); }, true);
    row(
        "setBackgroundColor", [](ControlObjPrototype &o) { o.setBackgroundColor(0x00FF00); }, true);
    row(
        "setContentData", [](ControlObjPrototype &o) { o.setContentData("x"); }, false);
    row(
        "setPresetData", [](ControlObjPrototype &o) { o.setPresetData("x"); }, true);
    row(
        "setPhyRect",
        [](ControlObjPrototype &o) {
            o.setPhyRect({0, 0, 10, 5});
        },
        true);
    row(
        "setPaintMode", [](ControlObjPrototype &o) { o.setPaintMode(PAINT_INPUT); }, false);
    row(
        "setProportional", [](ControlObjPrototype &o) { o.setProportional(true); }, false);
    row(
        "setBoundingRect",
        [](ControlObjPrototype &o) {
            o.setBoundingRect({1, 2, 3, 4});
        },
        false);
    row(
        "setObjCenter",
        [](ControlObjPrototype &o) {
            o.setObjCenter({5, 5});
        },
        false);
}

// Each row starts from a new object, so its modified flag reflects only the one setter; clearing
// the flag afterwards shows that setIsModified(false) resets it whatever set it.
void TestControlObjPrototype::modifyingSetters()
{
    QFETCH(Setter, setter);
    QFETCH(bool, modifies);
    ControlObjPrototype obj(nullptr);
    setter(obj);
    QCOMPARE(obj.isModified(), modifies);
    obj.setIsModified(false);
    QVERIFY(!obj.isModified());
}

void TestControlObjPrototype::binding()
{
    ControlObjPrototype obj(nullptr);
    // A table with a null column still marks the object modified, but binding counts only when
    // both the table and the column are set.
    obj.bindToDB("Info_3", QString());
    QVERIFY(obj.isModified());
    QVERIFY(!obj.isBindingToDB());
    obj.bindToDB("Info_3", "name");
    QVERIFY(obj.isBindingToDB());
    QCOMPARE(obj.tableColDB(), _Database_Table_Col("Info_3", "name"));
    // Unbinding returns both names to null strings, not just empty ones, matching the default
    // state.
    obj.unbindToDB();
    QVERIFY(obj.tableDB().isNull() && obj.columnDB().isNull());
    QVERIFY(!obj.isBindingToDB());
}

void TestControlObjPrototype::controlObjIdSetsToolTipAndSignal()
{
    ControlObjPrototype obj(nullptr);
    QSignalSpy spy(&obj, &ControlObjPrototype::controlObjIDChanged);
    // A non-ASCII ID shows the ID is copied unchanged both to controlObjID() and to the item's
    // tool tip, and the change emits exactly one controlObjIDChanged.
    obj.setControlObjID(QStringLiteral("金额1"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(obj.controlObjID(), QStringLiteral("金额1"));
    QCOMPARE(obj.toolTip(), QStringLiteral("金额1"));
}

void TestControlObjPrototype::contentAndPresetData()
{
    ControlObjPrototype obj(nullptr);
    QSignalSpy spy(&obj, &ControlObjPrototype::contentDataChanged);
    obj.setContentData(42);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(obj.contentData(), QVariant(42));
    // Setting the preset leaves the current content alone and emits no contentDataChanged, so the
    // spy count stays at the 1 from setContentData(42).
    obj.setPresetData("preset");
    QCOMPARE(obj.presetData(), QVariant("preset"));
    QCOMPARE(obj.contentData(), QVariant(42));
    QCOMPARE(spy.count(), 1);
}

void TestControlObjPrototype::renew_data()
{
    QTest::addColumn<bool>("resetAtRenew");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("signalCount");
    // With reset-at-renew on, renew() replaces the typed content with the preset and emits one
    // change; with it off, the content stays "typed" and no signal is sent.
    QTest::newRow("reset") << true << QVariant("preset") << 1;
    QTest::newRow("keep") << false << QVariant("typed") << 0;
}

void TestControlObjPrototype::renew()
{
    QFETCH(bool, resetAtRenew);
    QFETCH(QVariant, expected);
    QFETCH(int, signalCount);
    ControlObjPrototype obj(nullptr);
    obj.setPresetData("preset");
    obj.setContentData("typed");
    obj.setIsResetAtRenew(resetAtRenew);
    // The spy starts after both data setters, so it counts only what renew() emits.
    QSignalSpy spy(&obj, &ControlObjPrototype::contentDataChanged);
    obj.renew();
    QCOMPARE(obj.contentData(), expected);
    QCOMPARE(spy.count(), signalCount);
}

void TestControlObjPrototype::paintModeAppliesVisibilityAndFlags()
{
    ControlObjPrototype obj(nullptr);
    QSignalSpy spy(&obj, &ControlObjPrototype::paintModeChanged);
    // The object-level visible and enabled flags are only stored in design mode, so the item
    // itself is still visible after setObjVisible(false).
    obj.setObjVisible(false);
    obj.setObjEnabled(false);
    QVERIFY(obj.isVisible());

    // Input mode applies the stored visible and enabled flags to the item and removes the
    // selectable and movable flags so the user cannot drag fields while filling them in.
    obj.setPaintMode(PAINT_INPUT);
    QVERIFY(!obj.isVisible());
    QVERIFY(!obj.isEnabled());
    QVERIFY(!(obj.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(obj.flags() & QGraphicsItem::ItemIsMovable));

    // Switching back to design mode makes the item visible and enabled again whatever the
    // object-level flags say, and restores selection and moving.
    obj.setPaintMode(PAINT_DESIGN);
    QVERIFY(obj.isVisible() && obj.isEnabled());
    QVERIFY(obj.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(obj.flags() & QGraphicsItem::ItemIsMovable);

    // Print mode shows the item but leaves it unselectable.
    obj.setPaintMode(PAINT_PRINT);
    QVERIFY(obj.isVisible());
    QVERIFY(!(obj.flags() & QGraphicsItem::ItemIsSelectable));

    // An out-of-range mode value is still stored and still signalled: the spy counts all four
    // setPaintMode calls.
    obj.setPaintMode(static_cast<Paint_Mode>(7));
    QCOMPARE(int(obj.paintMode()), 7);
    QCOMPARE(spy.count(), 4);
}

void TestControlObjPrototype::lockingInDesignMode()
{
    QGraphicsScene scene;
    auto *obj = new ControlObjPrototype(nullptr);
    scene.addItem(obj);
    obj->setBoundingRect(QRectF(0, 0, 40, 20));
    obj->setSelected(true);
    QVERIFY(childrenOf<SizeHandleRect>(obj).first()->isVisible());

    QSignalSpy spy(obj, &ControlObjPrototype::isLockedChanged);
    obj->setIsLocked(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    QVERIFY(!(obj->flags() & QGraphicsItem::ItemIsMovable));
    for (SizeHandleRect *h : childrenOf<SizeHandleRect>(obj))
        QVERIFY(!h->isVisible());

    // Locked objects stay selectable but are never made movable.
    obj->setPaintMode(PAINT_DESIGN);
    QVERIFY(obj->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(obj->flags() & QGraphicsItem::ItemIsMovable));

    obj->setIsLocked(false);
    QVERIFY(obj->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(childrenOf<SizeHandleRect>(obj).first()->isVisible());
}

void TestControlObjPrototype::propertiesGoThroughSetters()
{
    ControlObjPrototype obj(nullptr);
    QSignalSpy rectSpy(&obj, &ControlObjPrototype::boundingRectChanged);
    // setProperty returns true only for a declared property, and the rect change emitting
    // boundingRectChanged shows the property write goes through the setter rather than a plain
    // field.
    QVERIFY(obj.setProperty("boundingRect", QRectF(1, 2, 30, 40)));
    QCOMPARE(obj.boundingRect(), QRectF(1, 2, 30, 40));
    QCOMPARE(rectSpy.count(), 1);
    QVERIFY(obj.setProperty("paintMode", QVariant::fromValue(PAINT_INPUT)));
    QCOMPARE(obj.paintMode(), PAINT_INPUT);
    QVERIFY(obj.setProperty("isLocked", true));
    QVERIFY(obj.isLocked());
    // objType is readable as a property and holds the same -1 the default test sees through
    // objType().
    QCOMPARE(obj.property("objType").value<ObjType>(), static_cast<ObjType>(-1));
}

QTEST_MAIN(TestControlObjPrototype)
#include "tst_controlobjprototype.moc"
