/*
 * Tests the property bar of the design page: which sections show for each selection, how the id
 * combo box and id edit select and rename objects, and how position, line and number boxes write
 * into objects as undo steps. Each test opens the slip through a fresh DesignFixture, selects
 * objects by id and drives the bar's widgets with simulated keys, clicks, drags and wheel turns.
 * Helpers in the anonymous namespace gather the shown inputs and sections and pair a number box
 * with a reader of the value it edits. Prompts are answered from the fixture's queue, whose
 * recorded requests are checked afterwards.
 */
#include "ControlObjFinancialEdit.h"
#include "ControlObjRect.h"
#include "ControlObjText.h"
#include "DesignFixture.h"
#include "EditSection.h"
#include "EmptyWidget.h"
#include "FinancialEditSection.h"
#include "FontSection.h"
#include "GraphicsScene.h"
#include "IdSection.h"
#include "LinePositionSection.h"
#include "MultiObjSection.h"
#include "OptionalSection.h"
#include "OutLineSection.h"
#include "PositionSection.h"
#include "SectionPrototype.h"
#include "WheelGuard.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

class TestPropertyBar : public QObject
{
    Q_OBJECT

private slots:
    void sectionsPerSelection_data();
    void sectionsPerSelection();
    void choosingAnIdSelectsExactlyThatObject();
    void oneItemThatIsNoObjectCountsAsNone();
    void sectionsStandInOneOrderWhicheverKindComesFirst();
    void renameRefusals_data();
    void renameRefusals();
    void renameReachesTheDataTablesOnSave();
    void positionFollowsMouseMovesAndResizes();
    void positionEditIsOneStep();
    void typedEditIsOneUndoStep_data();
    void typedEditIsOneUndoStep();
    void lineKeepsNegativeWidth();
    void proportionalObjectKeepsHeightEqualToWidth();
    void wheelOverUnfocusedInputsScrollsTheBar();
};

namespace {

// The spin boxes, combo boxes and sliders of the bar that a user sees.
QList<QWidget *> shownInputs(PropertyBar *bar)
{
    QList<QWidget *> inputs;
    for (QWidget *child : bar->findChildren<QWidget *>()) {
        // Scroll bars are sliders too but belong to the scroll area, so they are left out.
        const bool input =
            qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QComboBox *>(child) ||
            (qobject_cast<QAbstractSlider *>(child) && !qobject_cast<QScrollBar *>(child));
        // isVisibleTo the bar drops inputs of hidden or folded sections even when the bar itself
        // is not on screen.
        if (input && child->isVisibleTo(bar))
            inputs << child;
    }
    return inputs;
}

// Reads an input as text so inputs of different kinds compare in one list; anything that is
// neither spin box nor combo box is taken for a slider, which holds for what shownInputs returns.
QString valueOf(const QWidget *input)
{
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(input))
        return spin->text();
    if (auto *combo = qobject_cast<const QComboBox *>(input))
        return combo->currentText();
    return QString::number(static_cast<const QAbstractSlider *>(input)->value());
}

// One notch of the wheel turned towards the user over the middle of the widget.
void wheelDown(QWidget *widget)
{
    const QPoint middle = widget->rect().center();
    // The angle delta of -120 is one standard notch and the pixel delta is empty; sendEvent still
    // passes through event filters installed on the application.
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// A number box of the bar and the value of the object that it edits.
struct NumberBox
{
    // The box is typed into or stepped; value reads the object, so a test can tell when an edit
    // reaches it.
    QDoubleSpinBox *box;
    std::function<double()> value;
};

// Any name other than the four listed falls to the amount's unit height box, which the "Unit
// height" row relies on. The casts hold only when the object is of the kind the box edits: a
// rectangle for Line width, an amount for the last.
NumberBox numberBox(PropertyBar *bar, const QString &name, ControlObjPrototype *obj)
{
    PositionSection *position = bar->positionSection();
    if (name == "X")
        return {position->xSpin(), [obj] { return obj->phyRect().x(); }};
    if (name == "Y")
        return {position->ySpin(), [obj] { return obj->phyRect().y(); }};
    if (name == "Width")
        return {position->widthSpin(), [obj] { return obj->phyRect().width(); }};
    if (name == "Line width")
        return {bar->outLineSection()->widthSpin(),
                [obj] { return static_cast<ControlObjRect *>(obj)->lineWidthPhy(); }};
    return {bar->financialEditSection()->unitHeightSpin(),
            [obj] { return static_cast<ControlObjFinancialEdit *>(obj)->unitRowPhyHeight(); }};
}

// Class names of the sections visible to the bar, in the bar's own section order, so a comparison
// checks order as well as membership.
QStringList shownSections(PropertyBar *bar)
{
    QStringList shown;
    for (SectionPrototype *section : bar->sections()) {
        if (section->isVisibleTo(bar))
            shown << section->metaObject()->className();
    }
    return shown;
}

} // namespace

void TestPropertyBar::sectionsPerSelection_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("sections");
    const QString id = "IdSection", pos = "PositionSection", db = "DataBaseSection",
                  font = "FontSection", opt = "OptionalSection", line = "OutLineSection";
    QTest::newRow("line") << QStringList{"Line_0"}
                          << QStringList{id, "LinePositionSection", line, opt};
    QTest::newRow("rectangle") << QStringList{"Rect_0"} << QStringList{id, pos, line, opt};
    QTest::newRow("edit") << QStringList{"Edit_0"}
                          << QStringList{id, pos, "EditSection", db, font, opt};
    QTest::newRow("amount") << QStringList{"Money_0"}
                            << QStringList{id, pos, "FinancialEditSection", db, font, opt};
    QTest::newRow("check box") << QStringList{"Check_0"}
                               << QStringList{id, pos, "CheckBoxSection", db, opt};
    // A table shows the id section alone.
    QTest::newRow("table") << QStringList{"Table_0"} << QStringList{id};
    // Two objects show only the multi-object section, with no id section.
    QTest::newRow("two") << QStringList{"Edit_0", "Rect_0"} << QStringList{"MultiObjSection"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

// Shown sections hold the object; every other section holds none, so no
// hidden section can change an object of a kind it does not serve.
void TestPropertyBar::sectionsPerSelection()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, sections);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    PropertyBar *bar = fixture.bar();
    fixture.select("Line_0"); // sections first filled for another kind
    // Selection is set on the items directly, so the bar follows the scene's selection and not
    // only the fixture's select call.
    fixture.manage()->clearSelection();
    for (const QString &id : selection)
        fixture.obj(id)->setSelected(true);

    QCOMPARE(shownSections(bar), sections);
    // The placeholder shows exactly when nothing is selected.
    QCOMPARE(bar->emptyWidget()->isVisibleTo(bar), selection.isEmpty());
    // The bar holds a current object only when exactly one is selected.
    ControlObjPrototype *current = selection.size() == 1 ? fixture.obj(selection.first()) : nullptr;
    QCOMPARE(bar->currentObj(), current);
    QCOMPARE(bar->idComboBox()->currentText(), current ? current->controlObjID() : QString());
    // Shown sections hold the object. Hidden ones keep only the kinds they
    // serve: the font section no table, which is no text object.
    for (SectionPrototype *section : bar->sections()) {
        // The multi-object section is skipped here; with two selected, current is null and the
        // next check still requires it to hold no object.
        if (section->isVisibleTo(bar) && section != bar->multiObjSection())
            QCOMPARE(section->obj(), current);
        if (!current)
            QVERIFY(!section->obj());
    }
    QCOMPARE(bar->fontSection()->obj(),
             qobject_cast<ControlObjText *>(current) ? current : nullptr);
    // Changing the selection never makes an undo step.
    QCOMPARE(fixture.undoStack()->count(), 0);
}

void TestPropertyBar::choosingAnIdSelectsExactlyThatObject()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    QComboBox *ids = fixture.bar()->idComboBox();
    // The combo box lists every object id of the page.
    QCOMPARE(ids->count(), fixture.manage()->objIdList().size());
    fixture.obj("Edit_0")->setSelected(true);
    fixture.obj("Rect_0")->setSelected(true);

    // Picking an id replaces the two-object selection with that one object.
    ids->setCurrentIndex(ids->findText("Check_0"));
    const QList<QGraphicsItem *> selected = fixture.manage()->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first(), static_cast<QGraphicsItem *>(fixture.obj("Check_0")));
    QCOMPARE(fixture.bar()->currentObj(), fixture.obj("Check_0"));
    QCOMPARE(ids->currentText(), QStringLiteral("Check_0"));
}

// Sections are built when first needed: one built late still stands in its
// place, before the placeholder, and shows the object selected now.
void TestPropertyBar::sectionsStandInOneOrderWhicheverKindComesFirst()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    PropertyBar *bar = fixture.bar();
    // Selecting these kinds builds their sections in an order unlike the bar's, before the
    // rectangle is selected.
    fixture.select("Date_0");
    fixture.select("Line_0");
    fixture.obj("Edit_0")->setSelected(true);
    fixture.select("Rect_0");
    QCOMPARE(shownSections(bar),
             (QStringList{"IdSection", "PositionSection", "OutLineSection", "OptionalSection"}));
    QLayout *layout = bar->scrollArea()->widget()->layout();
    int previous = -1;
    for (SectionPrototype *section : bar->sections()) {
        // Layout positions rise strictly in the order of sections(), so a section built late is
        // inserted in its place rather than appended.
        const int at = layout->indexOf(section);
        QVERIFY2(at > previous, section->metaObject()->className());
        previous = at;
    }
    // The placeholder stays below every section.
    QVERIFY(layout->indexOf(bar->emptyWidget()) > previous);

    ControlObjPrototype *edit = fixture.select("Edit_0");
    QCOMPARE(bar->editSection()->obj(), edit);
    QCOMPARE(bar->positionSection()->obj(), edit);
    QVERIFY(bar->editSection()->isVisibleTo(bar));
}

void TestPropertyBar::oneItemThatIsNoObjectCountsAsNone()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    fixture.select("Edit_0");
    // A plain rectangle item is selectable but is no control object; the scene takes ownership on
    // addItem.
    auto *foreign = new QGraphicsRectItem(0, 0, 10, 10);
    foreign->setFlag(QGraphicsItem::ItemIsSelectable);
    fixture.page->workSpace()->scene()->addItem(foreign);

    fixture.manage()->clearSelection();
    foreign->setSelected(true);
    // With it alone selected the bar behaves as with nothing selected.
    QVERIFY(!fixture.bar()->currentObj());
    QVERIFY(fixture.bar()->emptyWidget()->isVisibleTo(fixture.bar()));
    QVERIFY(!fixture.bar()->positionSection()->obj());
}

void TestPropertyBar::renameRefusals_data()
{
    QTest::addColumn<QString>("newId");
    QTest::addColumn<QString>("message");
    const QString taken = "The ID is already exist!";
    const QString rule =
        "ID should contain Chinese characters, \nEnglish letters, Digits, and underline only !";
    const QString reserved = "\"%1\" is a reserved word and cannot be an ID!";
    QTest::newRow("another's id") << "Rect_0" << taken;
    // Ids clash without regard to case.
    QTest::newRow("case twin") << "RECT_0" << taken;
    QTest::newRow("id") << "id" << reserved.arg("id");
    QTest::newRow("ID") << "ID" << reserved.arg("ID");
    // Reserved words are also refused without regard to case, as "ID" and "Select" show.
    QTest::newRow("SQLite's name of the key") << "_rowid_" << reserved.arg("_rowid_");
    QTest::newRow("keyword") << "Select" << reserved.arg("Select");
    QTest::newRow("blank") << "Edit 1" << rule;
    QTest::newRow("hyphen") << "Edit-1" << rule;
    QTest::newRow("full stop") << "Edit.1" << rule;
    QTest::newRow("empty") << "" << rule;
}

void TestPropertyBar::renameRefusals()
{
    QFETCH(QString, newId);
    QFETCH(QString, message);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *edit = fixture.select("Edit_0");
    QLineEdit *idEdit = fixture.bar()->idSection()->idEdit();
    // One queued answer for the single message box the refusal raises.
    fixture.answers.enqueue(true);

    idEdit->setText(newId);
    QTest::keyClick(idEdit, Qt::Key_Return);
    QCOMPARE(fixture.answers.requests().size(), 1);
    QCOMPARE(fixture.answers.requests().first().headline, message);
    QCOMPARE(edit->controlObjID(), QStringLiteral("Edit_0"));
    // After the refusal both the object and the edit box keep the old id.
    QCOMPARE(idEdit->text(), QStringLiteral("Edit_0"));
    // Return without a change asks nothing.
    QTest::keyClick(idEdit, Qt::Key_Return);
    QCOMPARE(fixture.answers.requests().size(), 1);
}

void TestPropertyBar::renameReachesTheDataTablesOnSave()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *edit = fixture.select("Edit_0");
    QLineEdit *idEdit = fixture.bar()->idSection()->idEdit();
    idEdit->setText("Payee");
    QTest::keyClick(idEdit, Qt::Key_Return);
    QCOMPARE(edit->controlObjID(), QStringLiteral("Payee"));
    QVERIFY(fixture.bar()->idComboBox()->findText("Payee") >= 0);
    QCOMPARE(fixture.bar()->idComboBox()->currentText(), QStringLiteral("Payee"));
    // Recasing an object's own id is no clash.
    fixture.select("Rect_0");
    idEdit->setText("RECT_0");
    QTest::keyClick(idEdit, Qt::Key_Return);
    QVERIFY(fixture.obj("RECT_0"));
    // Renames make no undo step, so the undo below leaves "Payee" in place.
    QCOMPARE(fixture.undoStack()->count(), 0);
    fixture.page->onUndoRequested();
    QCOMPARE(edit->controlObjID(), QStringLiteral("Payee"));

    QVERIFY(fixture.save());
    // Saving renames the object's column in both the query and the batch tables.
    QVERIFY(fixture.columnNamesOf(fixture.queryTable()).contains("Payee"));
    QVERIFY(!fixture.columnNamesOf(fixture.queryTable()).contains("Edit_0"));
    QVERIFY(fixture.columnNamesOf(fixture.batchTable()).contains("Payee"));
    // The row of the renamed object is found under its new id.
    QCOMPARE(fixture.stored("widgetType", "Payee"), QStringLiteral("3"));
    QCOMPARE(fixture.answers.requests().size(), 1); // only the save's outcome
}

void TestPropertyBar::positionFollowsMouseMovesAndResizes()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *edit = fixture.select("Edit_0");
    PositionSection *position = fixture.bar()->positionSection();
    const QRectF scene = edit->sceneBoundingRect();
    // Edit_0 is 40 mm wide in the slip, so the scene width over 40 gives scene units per
    // millimetre.
    const double unitsPerMm = scene.width() / 40;

    // Dragging 10 mm right and 5 down moves the edit from (60, 20) to (70, 25) as one undo step.
    fixture.drag(scene.center(), scene.center() + QPointF(10 * unitsPerMm, 5 * unitsPerMm));
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(position->xSpin()->value(), 70.0);
    QCOMPARE(position->ySpin()->value(), 25.0);

    const QRectF moved = edit->sceneBoundingRect();
    // Dragging the bottom-right corner 10 mm right widens it from 40 to 50.
    fixture.drag(moved.bottomRight(), moved.bottomRight() + QPointF(10 * unitsPerMm, 0));
    QCOMPARE(fixture.undoStack()->count(), 2);
    QCOMPARE(position->widthSpin()->value(), 50.0);

    // Two undos return to x 60 and width 40, and the boxes follow.
    fixture.page->onUndoRequested();
    fixture.page->onUndoRequested();
    QCOMPARE(position->xSpin()->value(), 60.0);
    QCOMPARE(position->widthSpin()->value(), 40.0);

    // Once another object is selected, the edit box no longer refills.
    fixture.select("Rect_0");
    // The redo moves the edit to x 70 while the box keeps showing the rectangle's x of 10.
    fixture.page->onRedoRequested();
    QCOMPARE(edit->phyRect().x(), 70.0);
    QCOMPARE(position->xSpin()->value(), 10.0);
}

void TestPropertyBar::positionEditIsOneStep()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *rect = fixture.select("Rect_0");
    QDoubleSpinBox *x = fixture.bar()->positionSection()->xSpin();

    // The arrow steps the value; it does not move the object on the canvas.
    DesignFixture::typeKey(x, Qt::Key_Up);
    QCOMPARE(fixture.undoStack()->count(), 1);
    // The X box steps by 0.1, so one Up moves x from 10 to 10.1.
    QCOMPARE(rect->phyRect(), QRectF(10.1, 20, 40, 20));
    fixture.page->onUndoRequested();
    QCOMPARE(rect->phyRect(), QRectF(10, 20, 40, 20));
    QCOMPARE(x->value(), 10.0);
    fixture.page->onRedoRequested();
    QCOMPARE(x->value(), 10.1);
    QVERIFY(fixture.save());
    // The x position is saved as printMarginLeft.
    QCOMPARE(fixture.stored("printMarginLeft", "Rect_0").toDouble(), 10.1);
}

void TestPropertyBar::typedEditIsOneUndoStep_data()
{
    QTest::addColumn<QString>("objId");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::newRow("X") << "Rect_0"
                       << "X"
                       << "45";
    QTest::newRow("Y") << "Rect_0"
                       << "Y"
                       << "45";
    QTest::newRow("width") << "Rect_0"
                           << "Width"
                           << "45";
    QTest::newRow("line width") << "Rect_0"
                                << "Line width"
                                << "1.5";
    QTest::newRow("amount's unit height") << "Money_0"
                                          << "Unit height"
                                          << "4.5";
}

// A typed value is applied on Return or when the box loses the focus, not at
// each keystroke; the arrows step at once, and all steps of one edit are one
// undo step. One Ctrl+Z, in the box or elsewhere on the page, brings back the
// value from before the edit.
void TestPropertyBar::typedEditIsOneUndoStep()
{
    QFETCH(QString, objId);
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    const NumberBox edited = numberBox(fixture.bar(), boxName, fixture.select(objId));
    QDoubleSpinBox *box = edited.box;
    const double before = edited.value();
    const double entered = typed.toDouble();
    // Ctrl+Z is sent to a given widget, to show that undo works from the box and from the view.
    const auto undoKey = [](QWidget *target) {
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    };
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Typing alone leaves the object unchanged until Return or a focus change.
    QCOMPARE(edited.value(), before);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(edited.value(), entered);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    // Two Up steps follow the typed value and together add one undo step: for X, with its step of
    // 0.1, 45 becomes 45.2 and the count becomes 2.
    QVERIFY(qFuzzyCompare(edited.value(), entered + 2 * box->singleStep()));
    QCOMPARE(fixture.undoStack()->count(), 2);

    // The first undo takes back both arrow steps at once, the second the typed value.
    undoKey(box);
    QCOMPARE(edited.value(), entered);
    undoKey(box);
    QCOMPARE(edited.value(), before);
    // The box refills from the object after the undo.
    QCOMPARE(box->value(), before);

    // Leaving the box applies what was typed.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(edited.value(), before);
    QGraphicsView *view = fixture.page->workSpace()->view();
    // Moving the focus to the view applies the typed value as one step.
    view->setFocus();
    QCOMPARE(edited.value(), entered);
    QCOMPARE(fixture.undoStack()->count(), 1);
    undoKey(view);
    QCOMPARE(edited.value(), before);
}

void TestPropertyBar::lineKeepsNegativeWidth()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *line = fixture.select("Line_0");
    LinePositionSection *position = fixture.bar()->linePositionSection();

    // With x1 at 10, setting x2 to 4 gives a width of 4 - 10 = -6, kept as it is and not made
    // positive.
    position->x2Spin()->setValue(4);
    QCOMPARE(line->phyRect(), QRectF(10, 10, -6, 0));
    // Reselecting refills the boxes from the object, which shows the negative width survived.
    fixture.select("Rect_0");
    fixture.select("Line_0");
    QCOMPARE(position->x1Spin()->value(), 10.0);
    QCOMPARE(position->x2Spin()->value(), 4.0);
    QVERIFY(fixture.save());
    // The negative width is saved as printWidth.
    QCOMPARE(fixture.stored("printWidth", "Line_0").toDouble(), -6.0);
}

void TestPropertyBar::proportionalObjectKeepsHeightEqualToWidth()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *rect = fixture.obj("Rect_0");
    // The flag is set before the selection, so the section reads it when it fills.
    rect->setProportional(true);
    fixture.select("Rect_0");
    PositionSection *position = fixture.bar()->positionSection();
    QVERIFY(!position->heightSpin()->isEnabled());

    // A value set directly, without typing, is applied and also sets the height.
    position->widthSpin()->setValue(30);
    QCOMPARE(rect->phyRect().size(), QSizeF(30, 30));
    fixture.select("Edit_0");
    // The height box is enabled again for an object that is not proportional.
    QVERIFY(position->heightSpin()->isEnabled());
}

// The wheel over an input without the focus scrolls the bar and leaves the
// design alone; an input with the focus still steps.
void TestPropertyBar::wheelOverUnfocusedInputsScrollsTheBar()
{
    WheelGuard::install(); // as start-up does
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    // A short page makes the bar taller than its scroll area, so it can scroll.
    fixture.page->resize(1366, 480);
    fixture.select("Edit_0");
    QScrollBar *scroll = fixture.bar()->scrollArea()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(0);
    const QList<QWidget *> inputs = shownInputs(fixture.bar());
    // More than ten inputs show that the wheel reaches a broad set of boxes.
    QVERIFY(inputs.size() > 10);
    QStringList before;
    for (QWidget *input : inputs)
        before << valueOf(input);

    // Each input gets one notch while none has the focus.
    for (QWidget *input : inputs)
        wheelDown(input);
    QStringList after;
    for (QWidget *input : inputs)
        after << valueOf(input);
    // No input changed its value and no undo step was made.
    QCOMPARE(after, before);
    QCOMPARE(fixture.undoStack()->count(), 0);
    // The notches scrolled the bar instead.
    QVERIFY(scroll->value() > 0);

    QDoubleSpinBox *x = fixture.bar()->positionSection()->xSpin();
    x->setFocus();
    QVERIFY(x->hasFocus());
    const double atFocus = x->value();
    wheelDown(x);
    // With the focus the wheel steps the box down by one step, from the edit's x of 60 to 59.9,
    // and the object moves with it.
    QCOMPARE(x->value(), atFocus - x->singleStep());
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(fixture.obj("Edit_0")->phyRect().x(), atFocus - x->singleStep());
}

QTEST_MAIN(TestPropertyBar)
#include "tst_propertybar.moc"
