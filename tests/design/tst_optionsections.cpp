/*
 * Qt Test cases for the design bar's option and multi-object sections. Each case opens a slip
 * through DesignFixture, selects objects by id and then drives check boxes or alignment buttons.
 * It checks the objects' state, which option rows are visible, and the undo stack count, including
 * undo and save-and-reopen round trips.
 */
#include "DesignFixture.h"
#include "MultiObjSection.h"
#include "OptionalSection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class TestOptionSections : public QObject
{
    Q_OBJECT

private slots:
    void optionRowsPerKind_data();
    void optionRowsPerKind();
    void toggleIsOneStepAndRoundTrips();
    void alignLeftIsOneStepAndSkipsLocked();
    void centresLineUpAsTheButtonsSay_data();
    void centresLineUpAsTheButtonsSay();
};

void TestOptionSections::optionRowsPerKind_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("rows");
    using R = OptionalSection;
    // The print, lock and visible rows form the base set shared by line, rectangle and label.
    const QList<int> always{R::PrintRow, R::LockRow, R::VisibleRow};
    QTest::newRow("line") << "Line_0" << always;
    QTest::newRow("rectangle") << "Rect_0" << always;
    QTest::newRow("edit") << "Edit_0"
                          << QList<int>{R::PrintRow,    R::LockRow,     R::VisibleRow, R::EnableRow,
                                        R::RequiredRow, R::ReadOnlyRow, R::ResetRow};
    QTest::newRow("amount") << "Money_0" << QList<int>{R::PrintRow,  R::LockRow,     R::VisibleRow,
                                                       R::EnableRow, R::RequiredRow, R::ReadOnlyRow,
                                                       R::ResetRow};
    // Only the flags the stored row of the kind keeps.
    QTest::newRow("check box") << "Check_0" << always + QList<int>{R::ResetRow};
    QTest::newRow("label") << "Label_0" << always;
    QTest::newRow("date") << "Date_0" << always + QList<int>{R::EnableRow, R::ReadOnlyRow};
}

void TestOptionSections::optionRowsPerKind()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, rows);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    // Selecting the edit first shows every row, so the checks below prove that switching to the
    // kind hides the rows it lacks.
    fixture.select("Edit_0"); // every row shown before
    fixture.select(id);
    OptionalSection *options = fixture.bar()->optionalSection();
    // Walks every integer from PrintRow to ResetRow, so any row missing from the expected list
    // must be hidden along with its label.
    for (int row = OptionalSection::PrintRow; row <= OptionalSection::ResetRow; ++row) {
        const bool shown = rows.contains(row);
        QCOMPARE(options->checkBox(OptionalSection::Row(row))->isVisible(), shown);
        QCOMPARE(options->rowLabel(row)->isVisible(), shown);
    }
    // Changing the selection alone must push nothing onto the undo stack.
    QCOMPARE(fixture.undoStack()->count(), 0);
}

void TestOptionSections::toggleIsOneStepAndRoundTrips()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *edit = fixture.select("Edit_0");
    OptionalSection *options = fixture.bar()->optionalSection();
    QCheckBox *required = options->checkBox(OptionalSection::RequiredRow);
    QCheckBox *lock = options->checkBox(OptionalSection::LockRow);
    QVERIFY(!edit->isRequired());

    // Ticking lock on and off gives two separate undo steps; undoing them one at a time restores
    // first the locked state and then the unlocked one, both in the object and in its check box.
    DesignFixture::tick(lock);
    DesignFixture::tick(lock);
    QCOMPARE(fixture.undoStack()->count(), 2);
    fixture.page->onUndoRequested();
    QVERIFY(edit->isLocked());
    QVERIFY(lock->isChecked());
    fixture.page->onUndoRequested();
    QVERIFY(!edit->isLocked());
    QVERIFY(!lock->isChecked());

    DesignFixture::tick(required);
    QVERIFY(edit->isRequired());
    // Required must survive a save, close and reopen; the section is fetched again after reopening
    // and the edit is reselected before the box is read.
    QVERIFY(fixture.save());
    fixture.page->closeTicket();
    QVERIFY(fixture.reopen());
    fixture.select("Edit_0");
    QVERIFY(fixture.bar()->optionalSection()->checkBox(OptionalSection::RequiredRow)->isChecked());
}

void TestOptionSections::alignLeftIsOneStepAndSkipsLocked()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *label = fixture.obj("Label_0");
    ControlObjPrototype *date = fixture.obj("Date_0");
    // Date is locked before selecting so the alignment should leave it where it is.
    date->setIsLocked(true);
    fixture.manage()->clearSelection();
    label->setSelected(true);
    date->setSelected(true);
    fixture.obj("Edit_0")->setSelected(true); // the last one selected leads
    MultiObjSection *multi = fixture.bar()->multiObjSection();
    QVERIFY(multi->isVisible());

    // Button 0 is Align Left; one click must push exactly one undo step however many objects move.
    QTest::mouseClick(multi->button(0), Qt::LeftButton); // Align Left
    QCOMPARE(fixture.undoStack()->count(), 1);
    // Label moves from 130 to 60, while locked date stays at 130; one undo puts label back at 130.
    QCOMPARE(label->phyRect().x(), 60.0);
    QCOMPARE(date->phyRect().x(), 130.0);
    // The multi-object section stays visible after aligning, so the selection survives the
    // command.
    QVERIFY(multi->isVisible());
    fixture.page->onUndoRequested();
    QCOMPARE(label->phyRect().x(), 130.0);
}

void TestOptionSections::centresLineUpAsTheButtonsSay_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("horizontalLine");
    // Button 4 centres along a horizontal line and button 5 along a vertical one.
    QTest::newRow("Align HCenter") << 4 << true;
    QTest::newRow("Align VCenter") << 5 << false;
}

void TestOptionSections::centresLineUpAsTheButtonsSay()
{
    QFETCH(int, button);
    QFETCH(bool, horizontalLine);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    ControlObjPrototype *label = fixture.obj("Label_0");
    ControlObjPrototype *edit = fixture.obj("Edit_0");
    fixture.manage()->clearSelection();
    label->setSelected(true);
    edit->setSelected(true);
    const QPointF before = label->phyRect().center();

    // Edit was selected last, so its centre is the target; it is read after the click for
    // comparison.
    QTest::mouseClick(fixture.bar()->multiObjSection()->button(button), Qt::LeftButton);
    const QPointF lead = edit->phyRect().center();
    const QPointF after = label->phyRect().center();
    // A horizontal line of centres: equal y, x kept; a vertical one the other
    // way round.
    QCOMPARE(after.y(), horizontalLine ? lead.y() : before.y());
    QCOMPARE(after.x(), horizontalLine ? before.x() : lead.x());
}

QTEST_MAIN(TestOptionSections)
#include "tst_optionsections.moc"
