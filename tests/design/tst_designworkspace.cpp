/*
 * Qt Test cases for the design page. Most run on a DesignFixture that opens the slip on a shown
 * page; the others use a bare DesignToolBar, a page with no ticket, or a TicketManagementWidget.
 * The cases act as a user would: they click tools, drag on the canvas, tick or edit property bar
 * widgets and send wheel events. They then check the object list, the undo stack, the rulers or
 * the pixels the view renders. No prompt is ever shown: each answer a case needs is queued on the
 * fixture's PromptAnswerer before the call that asks, and its requests list records each headline,
 * kind and icon for checking. Saves go to the fixture's database and are read back through
 * stored().
 */
#include "DatetimeSection.h"
#include "DesignFixture.h"
#include "DesignToolBar.h"
#include "GraphicsScene.h"
#include "LabelSection.h"
#include "MessageBoxes.h"
#include "OptionalSection.h"
#include "PositionSection.h"
#include "PromptAnswerer.h"
#include "Ruler.h"
#include "TicketManagementWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

class TestDesignWorkSpace : public QObject
{
    Q_OBJECT

private slots:
    void toolsReportTheirValues_data();
    void toolsReportTheirValues();
    void selectorBackAfterCreation();
    void reopenShowsWhatWasShownBeforeTheSave_data();
    void reopenShowsWhatWasShownBeforeTheSave();
    void withoutTicketNothingHappens();
    void quitAfterClicksAsksNothing();
    void quitCancelKeepsAll();
    void quitDontSaveDropsEdits();
    void quitSaveFailingKeepsEdits();
    void saveShortcutReportsTheOutcome();
    void rulerBarsFollowSelectionSaveAndUndo();
    void formulaCommandOpensTheEditor();
    void ctrlWheelZooms();
    void ticketAreaHoldsThePage();
};

namespace {

// Searches toolActions() in order for an action with this text and returns null when none matches.
QAction *toolNamed(DesignToolBar *bar, const QString &text)
{
    for (QAction *action : bar->toolActions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Clicks the button the bar made for the action, so the click passes through the widget's own
// handling as a user's click would.
void clickTool(DesignToolBar *bar, const QString &text)
{
    QTest::mouseClick(bar->widgetForAction(toolNamed(bar, text)), Qt::LeftButton);
}

// Ticks "Lock" of the rectangle: one undoable edit.
void editSomething(DesignFixture &fixture)
{
    // select clears the selection first, so the tick applies to the rectangle alone.
    fixture.select("Rect_0");
    DesignFixture::tick(fixture.bar()->optionalSection()->checkBox(OptionalSection::LockRow));
}

// m11 is the horizontal scale factor of the view's transform, the only factor the zoom test
// compares.
qreal zoomOf(DesignFixture &fixture)
{
    return fixture.page->workSpace()->view()->transform().m11();
}

// Builds a vertical wheel event at the widget's centre. A delta of 120 is one standard notch. The
// event is sent synchronously, so any zoom has already been applied when this returns.
void wheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // The event has no pixel delta, no buttons and is not inverted; between calls only the angle
    // delta and the modifiers differ.
    QWheelEvent event(at, QPointF(target->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The object as the design canvas shows it, not selected.
QImage shown(DesignFixture &fixture, ControlObjPrototype *obj)
{
    // The selection is cleared so that selection frames and handles do not reach the image and
    // inflate the dark-pixel count.
    fixture.manage()->clearSelection();
    GraphicsView *view = fixture.page->workSpace()->view();
    // The bounding rect of the mapped polygon gives the view pixels the object covers at the
    // current zoom.
    const QRect rect = view->mapFromScene(obj->sceneBoundingRect()).boundingRect();
    QImage image(rect.size(), QImage::Format_RGB32);
    // A white background means only what the view paints can count as dark.
    image.fill(Qt::white);
    QPainter painter(&image);
    // With a null target rect, render fills the whole image from the source rect.
    view->render(&painter, QRectF(), rect);
    return image;
}

// Counts pixels whose grey level is below 96 on the 0 to 255 scale. For example, black text at 0
// counts and a light grey at 200 does not.
int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 96;
    return n;
}

} // namespace

// Each row pairs a tool's action text with the Tools value that toolChanged must carry; the twelve
// rows match the twelve actions the bar is checked to have.
void TestDesignWorkSpace::toolsReportTheirValues_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("value");
    const QList<QPair<QString, int>> tools{{"ComboBox", 6}, {"Rectangle", 2}, {"Line", 1},
                                           {"CheckBox", 9}, {"Separator", 8}, {"Money", 7},
                                           {"Datetime", 5}, {"Edit", 4},      {"Label", 3},
                                           {"Picture", 11}, {"Barcode", 10},  {"Selector", 0}};
    for (const auto &tool : tools)
        QTest::newRow(qPrintable(tool.first)) << tool.first << tool.second;
}

// For each tool: clicking its button emits its Tools value, leaves it checked, and shows that it
// has an icon.
void TestDesignWorkSpace::toolsReportTheirValues()
{
    QFETCH(QString, tool);
    QFETCH(int, value);
    DesignToolBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.toolActions().size(), 12);
    QSignalSpy changed(&bar, &DesignToolBar::toolChanged);
    // Money is clicked first so that the Selector click moves the check from another tool;
    // changed.last() needs at least one emission.
    if (tool == "Selector")
        clickTool(&bar, "Money");
    clickTool(&bar, tool);
    // The spy stores arguments as QVariants; the first argument of the last emission is the chosen
    // tool.
    QCOMPARE(changed.last().first().value<Tools>(), Tools(value));
    QVERIFY(toolNamed(&bar, tool)->isChecked());
    QVERIFY(!toolNamed(&bar, tool)->icon().isNull());
}

// After an object is drawn, the bar returns to Selector without emitting toolChanged.
void TestDesignWorkSpace::selectorBackAfterCreation()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    DesignToolBar *bar = fixture.page->toolBar();
    // Edit is chosen before the spy exists, so its own toolChanged is not counted.
    clickTool(bar, "Edit");
    QSignalSpy changed(bar, &DesignToolBar::toolChanged);
    const int before = fixture.manage()->objList().size();

    // Fractions of the scene rect keep the drag on the page whatever the view's scale.
    const QRectF page = fixture.page->workSpace()->scene()->sceneRect();
    fixture.drag(page.topLeft() + QPointF(page.width() * 0.6, page.height() * 0.7),
                 page.topLeft() + QPointF(page.width() * 0.8, page.height() * 0.8));
    // One drag with a creation tool adds exactly one object.
    QCOMPARE(fixture.manage()->objList().size(), before + 1);
    QVERIFY(bar->selectorAction()->isChecked());
    // The return to Selector is checked on the action, yet it emits no toolChanged.
    QCOMPARE(changed.count(), 0);
}

void TestDesignWorkSpace::reopenShowsWhatWasShownBeforeTheSave_data()
{
    // Each row names the tool to draw with; an empty preset means the drawn text must be today's
    // date.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("preset"); // typed into the label's Preset row
    QTest::newRow("new date") << "Datetime" << QString();
    QTest::newRow("label with a preset") << "Label"
                                         << "Thank you";
}

// A new object drawn on the canvas shows its text (today's date, the label's
// preset), and shows the same after a save and a reopen.
void TestDesignWorkSpace::reopenShowsWhatWasShownBeforeTheSave()
{
    QFETCH(QString, tool);
    QFETCH(QString, preset);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    clickTool(fixture.page->toolBar(), tool);
    const QRectF page = fixture.page->workSpace()->scene()->sceneRect();
    fixture.drag(page.topLeft() + QPointF(page.width() * 0.55, page.height() * 0.72),
                 page.topLeft() + QPointF(page.width() * 0.8, page.height() * 0.82));
    // The object just drawn is the last one in the object list.
    ControlObjPrototype *drawn = fixture.manage()->objList().last();
    const QString id = drawn->controlObjID();
    if (!preset.isEmpty()) {
        // Selecting fills the label section, and keyClicks then types the preset key by key as a
        // user would.
        fixture.select(id);
        QTest::keyClicks(fixture.bar()->labelSection()->presetEdit(), preset);
    }
    // More than 20 dark pixels means the new object paints its text, not just an empty frame.
    QVERIFY(darkPixels(shown(fixture, drawn)) > 20);
    const QString text = drawn->contentData().toString();
    // left(10) keeps an ISO date yyyy-MM-dd, which is ten characters, and drops any time part. The
    // preset "Thank you" is nine characters, so left(10) keeps all of it.
    QCOMPARE(text.left(10), preset.isEmpty() ? QDate::currentDate().toString(Qt::ISODate) : preset);

    QVERIFY(fixture.save());
    QVERIFY(fixture.reopen());
    // Reopening builds new objects, so the object is looked up again by its id.
    ControlObjPrototype *reopened = fixture.obj(id);
    QVERIFY(reopened);
    // The page may show the reopened ticket at another scale.
    QVERIFY(darkPixels(shown(fixture, reopened)) > 5);
    QCOMPARE(reopened->contentData().toString().left(10), text.left(10));
    if (tool == "Datetime") {
        fixture.select(id);
        // The datetime section shows today as the preset date of the reopened object.
        QCOMPARE(fixture.bar()->datetimeSection()->presetDateEdit()->date(), QDate::currentDate());
    }
}

// With no ticket open there is no control manager: every command handler must return without
// acting and without asking anything.
void TestDesignWorkSpace::withoutTicketNothingHappens()
{
    PromptAnswerer answers;
    DesignWorkSpace page;
    QCOMPARE(page.folderName(), QString());
    QCOMPARE(page.ticketName(), QString());
    QVERIFY(!page.controlManage());
    page.onCopyObjRequested();
    page.onPasteObjRequested();
    page.onCutObjRequested();
    page.onDeleteObjRequested();
    page.onSaveDesignWorkSpace();
    page.onRestoreDesignWorkSpace();
    page.onShowFormulaEditRequested();
    page.onUndoRequested();
    page.onRedoRequested();
    page.onZoomResetRequested();
    page.onZoomInRequested();
    page.onZoomOutRequested();
    page.closeTicket();
    // Quitting succeeds at once because there is nothing to save.
    QVERIFY(page.quitDesign());
    QVERIFY(answers.requests().isEmpty());
}

// Selecting refills the position section, which re-derives the rectangle
// from the canvas; that alone is no change to ask about.
void TestDesignWorkSpace::quitAfterClicksAsksNothing()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    QCOMPARE(fixture.page->folderName(), QStringLiteral("Bank"));
    QCOMPARE(fixture.page->ticketName(), QStringLiteral("Slip"));
    // Selecting each object in turn makes the bar refill its sections for every kind on the slip.
    for (const QString &id : fixture.manage()->objIdList())
        fixture.select(id);
    fixture.manage()->onSelectAllRequested();
    fixture.manage()->clearSelection();
    // Quitting after only selection changes asks nothing, closes the canvas and the bar, and
    // clears the ticket name.
    QVERIFY(fixture.page->quitDesign());
    QVERIFY(fixture.answers.requests().isEmpty());
    QVERIFY(!fixture.page->workSpace());
    QVERIFY(!fixture.page->propertyBar());
    QCOMPARE(fixture.page->ticketName(), QString());
}

void TestDesignWorkSpace::quitCancelKeepsAll()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    // The lock tick is the only change, so the undo stack holds one step.
    editSomething(fixture);
    WorkSpace *workSpace = fixture.page->workSpace();
    PropertyBar *bar = fixture.bar();
    // Answer 2 to the save-modification question: quitDesign then returns false, and canvas, bar,
    // step and lock all stay as they were.
    fixture.answers.enqueue(QVariant(2));

    QVERIFY(!fixture.page->quitDesign());
    QCOMPARE(fixture.answers.requests().first().kind, PromptRequest::SaveModification);
    QCOMPARE(fixture.page->workSpace(), workSpace);
    QCOMPARE(fixture.page->propertyBar(), bar);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QVERIFY(fixture.obj("Rect_0")->isLocked());
}

void TestDesignWorkSpace::quitDontSaveDropsEdits()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    fixture.select("Rect_0");
    // Setting x on the spin moves the rectangle in memory only; nothing has been saved yet.
    fixture.bar()->positionSection()->xSpin()->setValue(33);
    // Answer 1 to the save question closes the page without storing the move.
    fixture.answers.enqueue(QVariant(1));

    QVERIFY(fixture.page->quitDesign());
    QVERIFY(!fixture.page->workSpace());
    QVERIFY(fixture.reopen());
    // After reopening, the stored rectangle at x = 10 mm is back in both the object and the spin.
    QCOMPARE(fixture.obj("Rect_0")->phyRect(), QRectF(10, 20, 40, 20));
    fixture.select("Rect_0");
    QCOMPARE(fixture.bar()->positionSection()->xSpin()->value(), 10.0);
}

void TestDesignWorkSpace::quitSaveFailingKeepsEdits()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    editSomething(fixture);
    // A trigger that aborts every update of TicketsDetail makes the save inside quitDesign fail.
    QVERIFY(fixture.exec("CREATE TRIGGER refuse BEFORE UPDATE ON TicketsDetail "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    fixture.answers.enqueue(QVariant(0)); // Save
    // This acknowledges the outcome box that follows the failed save.
    fixture.answers.enqueue(true);

    QVERIFY(!fixture.page->quitDesign());
    const QList<PromptRequest> requests = fixture.answers.requests();
    // There are two prompts: the save question and then the Warning box reporting the failure.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).headline, QStringLiteral("Failed to Save!"));
    QCOMPARE(requests.at(1).icon, int(Warning));
    // A failed save keeps the page open with its edit and undo step.
    QVERIFY(fixture.page->workSpace());
    QVERIFY(fixture.obj("Rect_0")->isLocked());
    QCOMPARE(fixture.undoStack()->count(), 1);

    // With the trigger dropped, the same quit saves and closes, and the lock is stored as 1.
    QVERIFY(fixture.exec("DROP TRIGGER refuse"));
    fixture.answers.enqueue(QVariant(0));
    QVERIFY(fixture.page->quitDesign());
    QCOMPARE(fixture.stored("isLocked", "Rect_0"), QStringLiteral("1"));
}

void TestDesignWorkSpace::saveShortcutReportsTheOutcome()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    editSomething(fixture);
    fixture.answers.enqueue(true);
    // Emitting the canvas's saveRequested signal stands in for the shortcut; the page saves and
    // reports with a Tips box headed "Saved!".
    emit fixture.page->workSpace()->saveRequested();
    QCOMPARE(fixture.answers.requests().size(), 1);
    QCOMPARE(fixture.answers.requests().first().headline, QStringLiteral("Saved!"));
    QCOMPARE(fixture.answers.requests().first().icon, int(Tips));
    QVERIFY(fixture.page->workSpace()->isSaved());
}

// The rulers' grey bars show the selection as it is: set by a click, moved
// back by an undo, gone after a save (which clears the selection).
void TestDesignWorkSpace::rulerBarsFollowSelectionSaveAndUndo()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    GraphicsView *view = fixture.page->workSpace()->view();
    Ruler *ruler = view->horizontalRuler();
    ControlObjPrototype *edit = fixture.obj("Edit_0");
    const QRectF scene = edit->sceneBoundingRect();
    // A drag of zero length acts as a click and selects the edit box.
    fixture.drag(scene.center(), scene.center()); // a click
    QVERIFY(edit->isSelected());
    QCOMPARE(ruler->selectionBars().size(), 1);
    // The pair recorded after the click is kept for comparison after the undo.
    const QPair<int, int> clicked = ruler->selectionBars().first();

    // Dragging the box its own width to the right raises the first value of its bar.
    fixture.drag(scene.center(), scene.center() + QPointF(scene.width(), 0));
    QVERIFY(ruler->selectionBars().first().first > clicked.first);
    fixture.page->onUndoRequested();
    // Undoing the move puts the bar back exactly where the click left it.
    QCOMPARE(ruler->selectionBars().first(), clicked);

    // The tick reselects the rectangle and makes a change, so bars are shown just before the save
    // clears the selection.
    editSomething(fixture);
    QVERIFY(fixture.save());
    QVERIFY(ruler->selectionBars().isEmpty());
    QVERIFY(view->verticalRuler()->selectionBars().isEmpty());
}

void TestDesignWorkSpace::formulaCommandOpensTheEditor()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    // Answer 0 to the request; the answerer records it as a Dialog headed "FxEditDialog" instead
    // of opening the editor.
    fixture.answers.enqueue(QVariant(0));
    fixture.page->onShowFormulaEditRequested();
    QCOMPARE(fixture.answers.requests().size(), 1);
    QCOMPARE(fixture.answers.requests().first().kind, PromptRequest::Dialog);
    QCOMPARE(fixture.answers.requests().first().headline, QStringLiteral("FxEditDialog"));
}

void TestDesignWorkSpace::ctrlWheelZooms()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    const qreal initial = zoomOf(fixture);
    // The wheel events go to the page itself; one notch up with Ctrl held zooms in.
    wheel(fixture.page.get(), 120, Qt::ControlModifier);
    QVERIFY(zoomOf(fixture) > initial);
    wheel(fixture.page.get(), -120, Qt::ControlModifier);
    // One notch down returns exactly to the starting scale.
    QCOMPARE(zoomOf(fixture), initial);
    wheel(fixture.page.get(), 120, Qt::ControlModifier | Qt::ShiftModifier);
    // With Shift added, the wheel leaves the zoom unchanged.
    QCOMPARE(zoomOf(fixture), initial);
}

void TestDesignWorkSpace::ticketAreaHoldsThePage()
{
    TicketManagementWidget area;
    QVERIFY(area.designWorkSpace());
    // The design page is the stack's third widget, at index 2.
    QCOMPARE(area.stack()->widget(2), static_cast<QWidget *>(area.designWorkSpace()));
    area.switchPage(DesignPage);
    QCOMPARE(area.stack()->currentWidget(), static_cast<QWidget *>(area.designWorkSpace()));
}

QTEST_MAIN(TestDesignWorkSpace)
#include "tst_designworkspace.moc"
