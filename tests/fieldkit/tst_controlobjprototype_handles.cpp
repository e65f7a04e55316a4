/*
 * Checks which of a control object's eight resize handles and which dashed outline are shown as
 * selection, locking, the proportional flag and explicitly set states change. init builds a new
 * scene and a 40 x 40 object before each test slot and cleanup deletes the scene, and with it the
 * object, afterwards, so no slot sees another's state. The helpers look up the handles and the
 * outline among the object's children at each call rather than caching them.
 */
#include "ControlObjPrototype.h"
#include "ObjectImage.h"
#include "SizeDashRect.h"
#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QtTest>

// Which resize handles and outline a control object shows as selection,
// lock, the proportional flag and the states set by the canvas change.
class TestSelectionHandles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void selectionShowsHandles_data();
    void selectionShowsHandles();
    void setProportionalFollowsSelection();
    void unknownStateKeepsVisibility();
    void dashRectIgnoresSameState();
    void leadingColour();

private:
    QList<SizeHandleRect *> handles() const;
    SizeDashRect *dashRect() const;
    QGraphicsScene *m_scene = nullptr;
    ControlObjPrototype *m_obj = nullptr;
};

void TestSelectionHandles::init()
{
    // QtTest calls init before every test function and every data row, so each case starts from an
    // unselected, unlocked object.
    m_scene = new QGraphicsScene;
    m_obj = new ControlObjPrototype(nullptr);
    m_scene->addItem(m_obj);
    m_obj->setBoundingRect(QRectF(0, 0, 40, 40));
}

void TestSelectionHandles::cleanup()
{
    // Deleting the scene also deletes the items in it, including m_obj and its handle children.
    delete m_scene;
}

QList<SizeHandleRect *> TestSelectionHandles::handles() const
{
    return childrenOf<SizeHandleRect>(m_obj);
}

SizeDashRect *TestSelectionHandles::dashRect() const
{
    // value(0) returns a null pointer when no outline child exists, which the first check in
    // selectionShowsHandles relies on.
    return childrenOf<SizeDashRect>(m_obj).value(0);
}

void TestSelectionHandles::selectionShowsHandles_data()
{
    QTest::addColumn<bool>("proportional");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("plain") << false << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    // Proportional resizing shows only the corner handles (directions 0, 2, 4 and 6); a locked
    // object shows none at all.
    QTest::newRow("proportional") << true << false << QList<int>{0, 2, 4, 6};
    QTest::newRow("locked") << false << true << QList<int>{};
}

void TestSelectionHandles::selectionShowsHandles()
{
    QFETCH(bool, proportional);
    QFETCH(bool, locked);
    QFETCH(QList<int>, shown);
    QVERIFY(dashRect() && !dashRect()->isVisible());
    m_obj->setProportional(proportional);
    // Both flags are set before selecting, so the visibility seen after setSelected comes from the
    // selection change applying them.
    m_obj->setIsLocked(locked);

    m_obj->setSelected(true);
    for (SizeHandleRect *h : handles())
        QCOMPARE(h->isVisible(), shown.contains(h->direction()));
    // The outline is shown on selection even for a locked object, whose handles are all hidden.
    QVERIFY(dashRect()->isVisible());
    QCOMPARE(dashRect()->state(), SelectionDashRectActive);

    m_obj->setSelected(false);
    // Deselecting hides every handle and puts each into the off state, whatever the flags were.
    for (SizeHandleRect *h : handles()) {
        QVERIFY(!h->isVisible());
        QCOMPARE(h->state(), SelectionHandleOff);
    }
    QVERIFY(!dashRect()->isVisible());
}

void TestSelectionHandles::setProportionalFollowsSelection()
{
    m_obj->setSelected(true);
    // Turning proportional on while selected updates the handles at once: corners stay visible,
    // edge handles hide, and turning it off shows the edge handles again.
    m_obj->setProportional(true);
    QVERIFY(handles().at(HANDLE_TOP_RIGHT)->isVisible());
    QVERIFY(!handles().at(HANDLE_TOP)->isVisible());
    m_obj->setProportional(false);
    QVERIFY(handles().at(HANDLE_TOP)->isVisible());
}

void TestSelectionHandles::unknownStateKeepsVisibility()
{
    m_obj->showResizerHandle(true);
    // An unrecognised handle state is stored on each handle but leaves visibility as it was, shown
    // here and hidden after showResizerHandle(false).
    m_obj->setReszHandleState(static_cast<SelectionHandleState>(5));
    for (SizeHandleRect *h : handles()) {
        QVERIFY(h->isVisible());
        QCOMPARE(int(h->state()), 5);
    }
    m_obj->showResizerHandle(false);
    m_obj->setReszHandleState(static_cast<SelectionHandleState>(5));
    for (SizeHandleRect *h : handles())
        QVERIFY(!h->isVisible());

    // The inactive outline state still shows the outline, and an unknown state value is stored
    // without hiding it.
    m_obj->setDashRectState(SelectionDashRectInactive);
    QVERIFY(dashRect()->isVisible());
    m_obj->setDashRectState(static_cast<SelectionDashRectState>(-3));
    QVERIFY(dashRect()->isVisible());
    QCOMPARE(int(dashRect()->state()), -3);
}

void TestSelectionHandles::dashRectIgnoresSameState()
{
    m_obj->showDashRect(true);
    // A state already held changes nothing, not even a hide done from outside.
    dashRect()->setVisible(false);
    m_obj->showDashRect(true);
    QVERIFY(!dashRect()->isVisible());
    m_obj->showDashRect(false);
    m_obj->showDashRect(true);
    QVERIFY(dashRect()->isVisible());
}

void TestSelectionHandles::leadingColour()
{
    // Handles use this leading colour by default; without the leading flag they switch to black
    // with the same alpha of 120.
    const QColor leading(0x66, 0xCC, 0x99, 120);
    for (SizeHandleRect *h : handles())
        QCOMPARE(h->color(), leading);
    m_obj->setLeadingFlag(false);
    for (SizeHandleRect *h : handles())
        QCOMPARE(h->color(), QColor(0, 0, 0, 120));
    m_obj->setLeadingFlag(true);
    for (SizeHandleRect *h : handles())
        QCOMPARE(h->color(), leading);
}

QTEST_MAIN(TestSelectionHandles)
#include "tst_controlobjprototype_handles.moc"
