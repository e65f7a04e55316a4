/*
 * Tests ControlManage's editing commands on a CanvasFixture scene: copy and paste, cut, delete,
 * align, distribute, equal sizing, arrow-key moves and cloning a picture. Objects are placed in
 * millimetres through the fixture. A test drives selection either directly or through
 * ControlManage, then calls a command and checks both the physical rects and the scene rects. Most
 * tests also check the undo stack: how many commands were pushed and what undo puts back.
 */
#include "CanvasFixture.h"
#include "ControlObjPicture.h"
#include "DetailConversion.h"

#include <QBuffer>
#include <QUndoStack>
#include <QtTest>

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void copiesStepOneMillimetreFurther();
    void cutPasteBringsTheSameObjectsBack();
    void cutUndoPasteAddsNothingTwice();
    void deleteLeavesLockedObjects();
    void alignTopLinesUpOutlines();
    void distributeFillsEqualGaps();
    void sameWidthSkipsLinesLockedAndProportional();
    void arrowStepIsOneUndoStepPerObject();
    void clonedPictureKeepsItsBytes();
};

namespace {

// Selects the others first and the leading object last, so that it is the
// one newly selected.
void selectWithLeading(ControlObjPrototype *leading, const QList<ControlObjPrototype *> &others)
{
    // ControlManage treats the most recently selected object as the leading one;
    // alignTopLinesUpOutlines checks this.
    for (ControlObjPrototype *obj : others)
        obj->setSelected(true);
    leading->setSelected(true);
}

} // namespace

void TestEditing::copiesStepOneMillimetreFurther()
{
    CanvasFixture canvas;
    ControlObjPrototype *edit = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    ControlManage *manage = canvas.manage();
    edit->setSelected(true);
    manage->onCopyRequested();
    // Each paste of the same copy moves 1 mm further from the source: step 1 gives (11, 21), step
    // 3 gives (13, 23). With the default fixture scale of 5 scene units per mm, the scene rect
    // (10, 20, 30, 5) mm becomes (55, 105, 150, 25) at step 1.
    for (double step : {1.0, 2.0, 3.0}) {
        manage->onPasteRequested();
        const QList<ControlObjPrototype *> pasted = manage->selectedObjs();
        QCOMPARE(pasted.size(), 1);
        QVERIFY(pasted.first() != edit);
        QCOMPARE(pasted.first()->phyRect(), QRectF(10 + step, 20 + step, 30, 5));
        QCOMPARE(pasted.first()->sceneBoundingRect(),
                 QRectF(50 + 5 * step, 100 + 5 * step, 150, 25));
    }
    QCOMPARE(manage->objList().size(), 4);
    // Pasted objects get new IDs numbered on from the original's kind prefix.
    QCOMPARE(manage->objIdList(), (QStringList{"Edit_0", "Edit_1", "Edit_2", "Edit_3"}));

    manage->clearSelection();
    edit->setSelected(true);
    manage->onCopyRequested();
    manage->onPasteRequested();
    // A new copy resets the offset, so the first paste is again 1 mm away and not 4 mm.
    QCOMPARE(manage->selectedObjs().first()->phyRect(), QRectF(11, 21, 30, 5));
    manage->onUndoRequested();
    // Undo removes the fifth object pushed by the last paste.
    QCOMPARE(manage->objList().size(), 4);
}

void TestEditing::cutPasteBringsTheSameObjectsBack()
{
    CanvasFixture canvas;
    ControlObjPrototype *a = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5), "Amount");
    ControlObjPrototype *b = canvas.place(OBJ_LABEL, QRectF(10, 40, 30, 5), "Payee");
    b->setIsLocked(true);
    ControlManage *manage = canvas.manage();
    manage->onSelectAllRequested();
    manage->onCutRequested();
    // Cut also takes the locked object, unlike delete, which keeps locked objects.
    QVERIFY(manage->objList().isEmpty());
    QVERIFY(!a->scene() && !b->scene());

    // Pasting after a cut brings back the same object pointers with their IDs and positions, with
    // no offset, and empties the clipboard.
    manage->onPasteRequested();
    QCOMPARE(manage->objIdList(), (QStringList{"Amount", "Payee"}));
    QCOMPARE(a->scene(), &canvas.scene);
    QCOMPARE(a->phyRect(), QRectF(10, 20, 30, 5));
    QVERIFY(manage->isClipboardEmpty());
    const int steps = manage->undoStack()->count();
    // With the clipboard empty, a second paste pushes no command and adds nothing.
    manage->onPasteRequested();
    QCOMPARE(manage->undoStack()->count(), steps);
    QCOMPARE(manage->objList().size(), 2);
}

void TestEditing::cutUndoPasteAddsNothingTwice()
{
    CanvasFixture canvas;
    ControlObjPrototype *a = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    ControlManage *manage = canvas.manage();
    a->setSelected(true);
    manage->onCutRequested();
    manage->onUndoRequested();
    QCOMPARE(manage->objList(), QList<ControlObjPrototype *>{a});

    // The cut was undone, so its object is already on the scene again. The paste adds no
    // duplicate, pushes nothing, and still empties the clipboard.
    manage->onPasteRequested();
    QCOMPARE(manage->objList(), QList<ControlObjPrototype *>{a});
    QCOMPARE(manage->objIdList(), QStringList{"Edit_0"});
    QCOMPARE(manage->undoStack()->index(), 0); // nothing pushed
    QVERIFY(manage->isClipboardEmpty());
}

void TestEditing::deleteLeavesLockedObjects()
{
    CanvasFixture canvas;
    ControlObjPrototype *locked = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    ControlObjPrototype *free = canvas.place(OBJ_EDIT, QRectF(10, 40, 30, 5));
    locked->setIsLocked(true);
    canvas.manage()->onSelectAllRequested();
    canvas.manage()->onDeleteRequested();
    QCOMPARE(canvas.manage()->objList(), QList<ControlObjPrototype *>{locked});
    // The deleted object is kept in removedObjList, not destroyed, so undo can put it back.
    QVERIFY(canvas.manage()->removedObjList().contains(free));
    canvas.manage()->onUndoRequested();
    QCOMPARE(canvas.manage()->objList().size(), 2);
}

void TestEditing::alignTopLinesUpOutlines()
{
    // Scale 1 makes scene units equal millimetres, so scene and physical rects have the same
    // numbers.
    CanvasFixture canvas(QSizeF(210, 100), 1);
    ControlObjPrototype *lead = canvas.place(OBJ_EDIT, QRectF(10, 10, 30, 10));
    ControlObjPrototype *other = canvas.place(OBJ_EDIT, QRectF(60, 40, 30, 20));
    ControlObjPrototype *locked = canvas.place(OBJ_EDIT, QRectF(110, 50, 30, 10));
    locked->setIsLocked(true);
    selectWithLeading(lead, {other, locked});
    QCOMPARE(canvas.manage()->leadingObj(), lead);
    // Mode 0 aligns top edges to the leading object's top (10). The locked object stays put, and
    // all moves together form one undo step.
    canvas.manage()->alignSelected(0);
    QCOMPARE(other->phyRect(), QRectF(60, 10, 30, 20));
    QCOMPARE(locked->phyRect(), QRectF(110, 50, 30, 10));
    QCOMPARE(lead->phyRect(), QRectF(10, 10, 30, 10));
    QCOMPARE(canvas.manage()->undoStack()->count(), 1);
    canvas.manage()->onUndoRequested();
    QCOMPARE(other->phyRect(), QRectF(60, 40, 30, 20));
}

void TestEditing::distributeFillsEqualGaps()
{
    CanvasFixture canvas(QSizeF(210, 200), 1);
    ControlObjPrototype *top = canvas.place(OBJ_EDIT, QRectF(10, 0, 30, 10));
    ControlObjPrototype *middle = canvas.place(OBJ_EDIT, QRectF(60, 20, 30, 10));
    ControlObjPrototype *bottom = canvas.place(OBJ_EDIT, QRectF(110, 90, 30, 10));
    canvas.manage()->onSelectAllRequested();
    // The span runs from top 0 to bottom 100 and the heights add up to 30, so each of the two gaps
    // is (100 - 30) / 2 = 35. That puts the middle top at 10 + 35 = 45.
    canvas.manage()->distributeVertically();
    QCOMPARE(middle->sceneBoundingRect(), QRectF(60, 45, 30, 10));
    QCOMPARE(middle->phyRect(), QRectF(60, 45, 30, 10));
    QCOMPARE(top->phyRect(), QRectF(10, 0, 30, 10));
    QCOMPARE(bottom->phyRect(), QRectF(110, 90, 30, 10));
    QCOMPARE(canvas.manage()->undoStack()->count(), 1);

    // Horizontally the span is 10 to 140 and the widths add up to 90, so each gap is 20. The
    // middle left stays at 10 + 30 + 20 = 60.
    canvas.manage()->distributeHorizontally();
    QCOMPARE(middle->phyRect(), QRectF(60, 45, 30, 10)); // already even
}

void TestEditing::sameWidthSkipsLinesLockedAndProportional()
{
    CanvasFixture canvas(QSizeF(210, 200), 1);
    ControlObjPrototype *lead = canvas.place(OBJ_EDIT, QRectF(10, 10, 100, 10));
    ControlObjPrototype *plain = canvas.place(OBJ_EDIT, QRectF(10, 30, 40, 10));
    ControlObjPrototype *line = canvas.place(OBJ_LINE, QRectF(10, 50, 40, 0));
    ControlObjPrototype *locked = canvas.place(OBJ_EDIT, QRectF(10, 70, 40, 10));
    ControlObjPrototype *proportional = canvas.place(OBJ_EDIT, QRectF(10, 90, 40, 10));
    locked->setIsLocked(true);
    proportional->setProportional(true);
    selectWithLeading(lead, {plain, line, locked, proportional});
    // Only the plain edit takes the leading width of 100. The line, the locked object and the
    // proportional object keep 40, and one undo step covers the change.
    canvas.manage()->makeWidthEqual();
    QCOMPARE(plain->phyRect().width(), 100.0);
    for (ControlObjPrototype *kept : {line, locked, proportional})
        QCOMPARE(kept->phyRect().width(), 40.0);
    QCOMPARE(canvas.manage()->undoStack()->count(), 1);

    canvas.manage()->clearSelection();
    // With a line as the leading object, makeHeightEqual changes nothing and pushes no command;
    // the count stays 1.
    selectWithLeading(line, {plain});
    canvas.manage()->makeHeightEqual();
    QCOMPARE(plain->phyRect().height(), 10.0);
    QCOMPARE(canvas.manage()->undoStack()->count(), 1);
}

void TestEditing::arrowStepIsOneUndoStepPerObject()
{
    CanvasFixture canvas;
    ControlObjPrototype *a = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    ControlObjPrototype *b = canvas.place(OBJ_EDIT, QRectF(10, 40, 30, 5));
    ControlObjPrototype *locked = canvas.place(OBJ_EDIT, QRectF(10, 60, 30, 5));
    locked->setIsLocked(true);
    QSignalSpy rulers(&canvas.scene, &GraphicsScene::requestUpdateObjPosAtRuler);
    canvas.manage()->onSelectAllRequested();
    // One arrow step moves by 2 scene units, which is 0.4 mm at the default scale of 5: scene top
    // 100 becomes 98, and b's top 40 becomes 39.6. The locked object does not move.
    canvas.scene.moveSelectedUp();
    QCOMPARE(a->sceneBoundingRect().top(), 98.0);
    QCOMPARE(b->phyRect().top(), 39.6);
    QCOMPARE(locked->phyRect().top(), 60.0);
    // Each moved object gets its own undo step, while the ruler update signal fires only once for
    // the whole step.
    QCOMPARE(canvas.manage()->undoStack()->count(), 2);
    QCOMPARE(rulers.count(), 1);
    canvas.manage()->onUndoRequested();
    // Either undo order gives 20 + 39.6 or 19.6 + 40, both 59.6.
    QCOMPARE(a->phyRect().top() + b->phyRect().top(), 59.6); // one of the two is back
    canvas.manage()->onUndoRequested();
    QCOMPARE(a->phyRect().top(), 20.0);
    QCOMPARE(b->phyRect().top(), 40.0);
}

void TestEditing::clonedPictureKeepsItsBytes()
{
    QImage image(12, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 PNG bytes, so the check below can tell kept bytes from bytes re-encoded by the
    // object.
    image.save(&buffer, "PNG", 100);

    CanvasFixture canvas;
    auto *picture = canvas.place<ControlObjPicture>(OBJ_PICTURE, QRectF(10, 10, 20, 20));
    restorePicture(picture, "C:\\gone\\stamp.png", bytes);
    picture->setSelected(true);
    canvas.manage()->onCopyRequested();
    canvas.manage()->onPasteRequested();
    auto *clone = static_cast<ControlObjPicture *>(canvas.manage()->selectedObjs().first());
    QVERIFY(clone != picture);
    // The clone carries the source's stored bytes, decoded image and path, even though the path
    // does not exist.
    QCOMPARE(clone->contentData().toByteArray(), bytes);
    QCOMPARE(clone->image().pixelColor(2, 2), QColor(Qt::darkCyan));
    QCOMPARE(clone->imgPath(), QStringLiteral("C:\\gone\\stamp.png"));
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
