/*
 * Exercises ControlManage, the registry a GraphicsScene keeps of its objects, mostly through
 * CanvasFixture. The tests cover how ids are generated, translated, kept unique ignoring case and
 * renamed, and how z values and the list signal follow additions. They also check how undo, redo
 * and deletion move objects between the list and the removed list. Mouse tests show a GraphicsView
 * and drive its viewport to see which object leads a selection, and the calendar test answers
 * prompts through a PromptAnswerer queue that is consumed in order.
 */
#include "CanvasFixture.h"
#include "ControlObjDatetime.h"
#include "DeleteCommand.h"
#include "GraphicsView.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

class TestControlManage : public QObject
{
    Q_OBJECT

private slots:
    void newIds_data();
    void newIds();
    void translatedPrefixMustKeepTheNameRule();
    void zOrderFollowsArrivals();
    void manyAddedAtOnceAreToldOfOnce();
    void idsStayUniqueThroughDeleteCreateAndUndo();
    void renameObjId_data();
    void renameObjId();
    void leadingObjectByClickAndCtrlClick();
    void leadingObjectByRubberBand();
    void phyRectWrittenOnlyWhenChanged();
    void removedObjectsDieWithTheRegistry();
    void calendarChoiceBecomesContent();
};

namespace {

// Translates two id prefixes: one to a name the rule accepts, one to a name
// it rejects.
class PrefixTranslator : public QTranslator
{
public:
    // Answers only in the ControlManage context; a null string leaves every other text
    // untranslated.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "ControlManage") != 0)
            return QString();
        if (qstrcmp(sourceText, "Line_") == 0)
            return QStringLiteral("直线_");
        // A name containing a space breaks the rule, and the test expects generateObjId to use
        // Edit_0 instead.
        if (qstrcmp(sourceText, "Edit_") == 0)
            return QStringLiteral("Edit box ");
        return QString();
    }
    // Reports that it holds translations even though it loads no file.
    bool isEmpty() const override { return false; }
};

void click(QWidget *viewport, const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, at);
}

// The move is built by hand so that it carries the held left button in its buttons, which a
// rubber-band drag needs in order to grow its band.
void dragWithButtonHeld(QWidget *viewport, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

void TestControlManage::newIds_data()
{
    QTest::addColumn<QStringList>("registered");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // The expected ids fit counting the registered ids that contain the prefix, ignoring case, and
    // stepping past a taken one. Edit_0 and FinancialEdit_0 both contain Edit_, giving Edit_2;
    // Line_1 alone gives 1, which is taken, so the result is Line_2.
    QTest::newRow("first line") << QStringList() << int(OBJ_LINE) << "Line_0";
    QTest::newRow("first combo box") << QStringList{"Line_0"} << int(OBJ_COMBX) << "ComboBox_0";
    QTest::newRow("counted by containment")
        << QStringList{"Edit_0", "FinancialEdit_0"} << int(OBJ_EDIT) << "Edit_2";
    QTest::newRow("count taken") << QStringList{"Line_1"} << int(OBJ_LINE) << "Line_2";
    QTest::newRow("taken in another case") << QStringList{"line_1"} << int(OBJ_LINE) << "Line_2";
    // Kind 0 has no prefix, so the id is a bare number that steps past the taken 0.
    QTest::newRow("no kind") << QStringList{"0"} << 0 << "1";
}

void TestControlManage::newIds()
{
    QFETCH(QStringList, registered);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    CanvasFixture canvas;
    for (const QString &id : registered)
        canvas.place(OBJ_TABLE, QRectF(1, 1, 5, 5), id);
    QCOMPARE(canvas.manage()->generateObjId(kind), expected);
    // Kind 0 only needs an object to delete. For a real kind, addObj gives the new object, which
    // has no id, the id just generated.
    ControlObjPrototype *obj = ControlFactory::factory(kind ? ObjType(kind) : OBJ_TABLE);
    if (kind) {
        canvas.manage()->addObj(obj);
        QCOMPARE(obj->controlObjID(), expected);
    }
    delete obj;
}

void TestControlManage::translatedPrefixMustKeepTheNameRule()
{
    PrefixTranslator translator;
    // Removed before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the translator installed.
    QCoreApplication::installTranslator(&translator);
    CanvasFixture canvas;
    const QString line = canvas.manage()->generateObjId(OBJ_LINE);
    const QString edit = canvas.manage()->generateObjId(OBJ_EDIT);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(line, QStringLiteral("直线_0"));
    QCOMPARE(edit, QStringLiteral("Edit_0"));
}

void TestControlManage::zOrderFollowsArrivals()
{
    CanvasFixture canvas;
    // Objects given a z value keep it on addObj.
    for (double z : {1.0, 2.0, 3.0}) {
        ControlObjPrototype *obj = ControlFactory::factory(OBJ_EDIT);
        obj->setZValue(z);
        canvas.manage()->addObj(obj);
        canvas.scene.addItem(obj);
        QCOMPARE(obj->zValue(), z);
    }
    ControlObjPrototype *fourth = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5));
    ControlObjPrototype *fifth = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5));
    // Objects placed at z 0 fit being given the count already registered: three before the fourth
    // gives 3.0, and four before the fifth gives 4.0.
    QCOMPARE(fourth->zValue(), 3.0);
    QCOMPARE(fifth->zValue(), 4.0);
}

// A loaded ticket adds its objects together: each gets a free id as if added
// alone, and the list is told of once.
void TestControlManage::manyAddedAtOnceAreToldOfOnce()
{
    CanvasFixture canvas;
    ControlManage *manage = canvas.manage();
    canvas.place(OBJ_EDIT, QRectF(1, 1, 5, 5), "Edit_1");
    QList<ControlObjPrototype *> objs;
    // edit_1 clashes with the placed Edit_1 when case is ignored, and "" is no id, so these take
    // the next free ids, Edit_2 and Edit_3; Zeta and Alpha are kept.
    for (const QString id : {"Zeta", "edit_1", "", "Alpha"}) {
        objs << ControlFactory::factory(OBJ_EDIT);
        objs.last()->setControlObjID(id);
    }
    QSignalSpy told(manage, &ControlManage::objListChanged);
    manage->addObjs(objs);
    QCOMPARE(told.count(), 1);
    // The new objects follow the placed one in the order given, while objIdList is sorted.
    QCOMPARE(manage->objList().mid(1), objs);
    QCOMPARE(objs.at(1)->controlObjID(), QStringLiteral("Edit_2"));
    QCOMPARE(objs.at(2)->controlObjID(), QStringLiteral("Edit_3"));
    QCOMPARE(manage->objIdList(), (QStringList{"Alpha", "Edit_1", "Edit_2", "Edit_3", "Zeta"}));
    // Adding the same objects again changes nothing and sends no signal.
    manage->addObjs(objs);
    QCOMPARE(told.count(), 1);
    // Put on the scene, as place() does for the others.
    for (ControlObjPrototype *obj : objs)
        canvas.scene.addItem(obj);
}

void TestControlManage::idsStayUniqueThroughDeleteCreateAndUndo()
{
    CanvasFixture canvas;
    ControlManage *manage = canvas.manage();
    // Checks that the registry's id list matches its objects and that no two ids differ only by
    // case.
    auto inStep = [&]() {
        return canvas.idsOfObjects() == manage->objIdList() && canvas.idsUniqueIgnoringCase();
    };

    ControlObjPrototype *a = ControlFactory::factory(OBJ_EDIT);
    manage->addObjWithUndo(a);
    QCOMPARE(a->controlObjID(), QStringLiteral("Edit_0"));
    // The delete command takes a off the list and into the removed list.
    manage->pushUndoCommand(new DeleteCommand(a, &canvas.scene));
    QVERIFY(manage->objIdList().isEmpty());
    QVERIFY(manage->removedObjList().contains(a));

    // An object arriving under the deleted one's id, in another case.
    ControlObjPrototype *b = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5), "EDIT_0");
    QCOMPARE(b->controlObjID(), QStringLiteral("EDIT_0"));
    QVERIFY(inStep());

    // b now holds EDIT_0, so a must come back under another id.
    manage->onUndoRequested(); // the deletion of a
    QVERIFY(manage->objList().contains(a));
    QVERIFY(a->controlObjID().compare("EDIT_0", Qt::CaseInsensitive) != 0);
    QVERIFY(inStep());

    ControlObjPrototype *c = ControlFactory::factory(OBJ_EDIT);
    manage->addObjWithUndo(c);
    QVERIFY(inStep());
    manage->onUndoRequested(); // c's creation
    QVERIFY(!manage->objList().contains(c));
    QVERIFY(inStep());
    manage->onRedoRequested();
    QVERIFY(manage->objList().contains(c));
    QVERIFY(inStep());

    // Asking for c's id again yields a different one.
    ControlObjPrototype *twin = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5), c->controlObjID());
    QVERIFY(twin->controlObjID() != c->controlObjID());
    QVERIFY(inStep());
    // The four are a, b, c and the twin.
    QCOMPARE(manage->objList().size(), 4);
}

void TestControlManage::renameObjId_data()
{
    QTest::addColumn<QString>("newId");
    QTest::addColumn<ControlManage::RenameOutcome>("outcome");
    const auto renamed = ControlManage::Renamed, rule = ControlManage::BreaksNameRule,
               reserved = ControlManage::ReservedWord, taken = ControlManage::IdInUse;
    QTest::newRow("free name") << "Amount" << renamed;
    // The object's own id in another case does not count as taken.
    QTest::newRow("own id in another case") << "edit_0" << renamed;
    QTest::newRow("Chinese name") << "金额" << renamed;
    QTest::newRow("empty") << "" << rule;
    QTest::newRow("space") << "Amount 1" << rule;
    QTest::newRow("quote") << "a\"b" << rule;
    QTest::newRow("keyword") << "select" << reserved;
    // The key names are rejected in any case.
    QTest::newRow("data tables' key") << "id" << reserved;
    QTest::newRow("key in capitals") << "ID" << reserved;
    QTest::newRow("SQLite's name of the key") << "RowId" << reserved;
    QTest::newRow("taken") << "Label_0" << taken;
    QTest::newRow("taken in another case") << "LABEL_0" << taken;
}

void TestControlManage::renameObjId()
{
    QFETCH(QString, newId);
    QFETCH(ControlManage::RenameOutcome, outcome);
    CanvasFixture canvas;
    ControlObjPrototype *edit = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5));
    canvas.place(OBJ_LABEL, QRectF(0, 10, 10, 5));
    QSignalSpy listChanged(canvas.manage(), &ControlManage::objListChanged);

    QCOMPARE(canvas.manage()->renameObjId(newId, edit), outcome);
    const bool accepted = outcome == ControlManage::Renamed;
    // A refused name keeps the generated Edit_0 and sends no list signal.
    QCOMPARE(edit->controlObjID(), accepted ? newId : QStringLiteral("Edit_0"));
    QCOMPARE(listChanged.count(), accepted ? 1 : 0);
    QCOMPARE(canvas.manage()->objIdList(), canvas.idsOfObjects());
}

void TestControlManage::leadingObjectByClickAndCtrlClick()
{
    CanvasFixture canvas;
    ControlObjPrototype *a = canvas.place(OBJ_TABLE, QRectF(10, 10, 30, 10));
    ControlObjPrototype *b = canvas.place(OBJ_TABLE, QRectF(60, 10, 30, 10));
    GraphicsView view(&canvas.scene);
    view.resize(1200, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *viewport = view.viewport();
    auto at = [&](ControlObjPrototype *obj) {
        return view.mapFromScene(obj->sceneBoundingRect().center());
    };

    click(viewport, at(a));
    // A plain click selects a and makes it lead.
    QCOMPARE(canvas.manage()->leadingObj(), a);
    click(viewport, at(b), Qt::ControlModifier);
    QVERIFY(a->isSelected() && b->isSelected());
    // A Ctrl-click adds b to the selection and makes it lead.
    QCOMPARE(canvas.manage()->leadingObj(), b);
    click(viewport, at(a), Qt::ControlModifier); // a leaves the selection
    QVERIFY(!a->isSelected());
    // Removing a with a Ctrl-click leaves b leading.
    QCOMPARE(canvas.manage()->leadingObj(), b);

    // Scene point (500, 400) lies at 100 mm by 80 mm, clear of both objects, which span 10 to 20
    // mm down. Clearing the selection keeps the last leader.
    click(viewport, view.mapFromScene(QPointF(500, 400))); // empty page
    QVERIFY(canvas.scene.selectedItems().isEmpty());
    QCOMPARE(canvas.manage()->leadingObj(), b);
}

void TestControlManage::leadingObjectByRubberBand()
{
    CanvasFixture canvas;
    ControlObjPrototype *a = canvas.place(OBJ_TABLE, QRectF(10, 10, 20, 10));
    ControlObjPrototype *b = canvas.place(OBJ_TABLE, QRectF(40, 10, 20, 10));
    ControlObjPrototype *c = canvas.place(OBJ_TABLE, QRectF(70, 10, 20, 10));
    GraphicsView view(&canvas.scene);
    view.setDragMode(QGraphicsView::RubberBandDrag);
    view.resize(1200, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    a->setSelected(true);
    b->setSelected(true);
    click(view.viewport(), view.mapFromScene(QPointF(500, 400)));
    QVERIFY(canvas.scene.selectedItems().isEmpty());

    // a and b were selected before: c is the one newly selected.
    dragWithButtonHeld(view.viewport(), view.mapFromScene(QPointF(20, 20)),
                       view.mapFromScene(QPointF(480, 120)));
    // The band from scene (20, 20) to (480, 120) spans 4 to 96 mm across and 4 to 24 mm down, so
    // it encloses all three objects, which lie between 10 and 90 mm across and 10 and 20 mm down.
    QCOMPARE(canvas.scene.selectedItems().size(), 3);
    QCOMPARE(canvas.manage()->leadingObj(), c);
}

void TestControlManage::phyRectWrittenOnlyWhenChanged()
{
    CanvasFixture canvas;
    // Syncing an object that has not moved must keep the fractional 10.0004 mm exactly and leave
    // the modified flag clear.
    ControlObjPrototype *edit = canvas.place(OBJ_EDIT, QRectF(10.0004, 20, 30, 5));
    edit->setIsModified(false);
    canvas.manage()->syncObjPhyRect(edit);
    QVERIFY(!edit->isModified());
    QCOMPARE(edit->phyRect(), QRectF(10.0004, 20, 30, 5));

    edit->moveBy(10, -5); // scene units: 2 mm right, 1 mm up
    canvas.manage()->syncObjPhyRect(edit);
    QVERIFY(edit->isModified());
    // The move adds 2 mm to the kept fraction, giving 12.0004 mm, compared within 1e-9.
    QVERIFY(qAbs(edit->phyRect().x() - 12.0004) < 1e-9);
    QVERIFY(qAbs(edit->phyRect().y() - 19) < 1e-9);
}

void TestControlManage::removedObjectsDieWithTheRegistry()
{
    // QPointer turns null once the object is destroyed.
    QPointer<ControlObjPrototype> removed;
    {
        CanvasFixture canvas;
        removed = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5));
        canvas.manage()->pushUndoCommand(new DeleteCommand(removed, &canvas.scene));
        // The delete command has taken the object off the scene.
        QVERIFY(!removed->scene());
    }
    // Destroying the fixture's scene and registry destroyed the removed object as well.
    QVERIFY(removed.isNull());
}

void TestControlManage::calendarChoiceBecomesContent()
{
    CanvasFixture canvas;
    auto *date = canvas.place<ControlObjDatetime>(OBJ_DATETIME, QRectF(10, 10, 60, 8));
    const QDateTime before(QDate(2024, 3, 5), QTime(9, 30));
    const QDateTime chosen(QDate(2025, 1, 2), QTime(8, 0));
    date->setContentData(before);
    PromptAnswerer answerer;
    bool dimmedWhileAsking = false;
    // Records whether the scene is dimmed while the prompt is open, and returns the new date only
    // when asked with the current value.
    answerer.enqueue([&](const PromptRequest &request) {
        dimmedWhileAsking = canvas.scene.isDimmed();
        return request.value == QVariant(before) ? QVariant(chosen) : QVariant();
    });
    // The second prompt gets no value, which leaves the content unchanged.
    answerer.enqueue(QVariant()); // cancelled

    emit date->aboutToShowCalendar(before);
    QVERIFY(dimmedWhileAsking);
    // The dim is lifted once the answer is taken.
    QVERIFY(!canvas.scene.isDimmed());
    QCOMPARE(date->contentData().toDateTime(), chosen);
    emit date->aboutToShowCalendar(chosen);
    QCOMPARE(date->contentData().toDateTime(), chosen);
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests().first().kind, PromptRequest::Calendar);
    // Neither a choice nor a cancellation pushes an undo command.
    QCOMPARE(canvas.manage()->undoStack()->count(), 0);
}

QTEST_MAIN(TestControlManage)
#include "tst_controlmanage.moc"
