/*
 * Qt Test cases for the property bar sections that belong to each kind of object. They run on a
 * KindsFixture whose slip holds one object of each such kind plus the info tables Clients and
 * Banks. walkEveryEditor runs each editor through a Walk: it sets the editor as a user would,
 * reads what the editor shows and reads what the object holds. It then checks one undo step, undo
 * and redo in both object and editor, the stored column after a save, and the value after
 * reopening. The other cases cover rules that span editors: refused unit ranges that leave no
 * step, one command where two fields change, database binding and options, exclusive check groups,
 * and datetime rows that follow the chosen format.
 */
#include "BarcodeSection.h"
#include "CheckBoxSection.h"
#include "ComboxSection.h"
#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjPicture.h"
#include "ControlObjSeperateEdit.h"
#include "DataBaseSection.h"
#include "DatetimeSection.h"
#include "EditSection.h"
#include "FinancialEditSection.h"
#include "KindsFixture.h"
#include "LabelSection.h"
#include "PictureSection.h"
#include "SeperateEditSection.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <functional>

namespace {

// One editor of the walk: how the user sets it, what it shows and what the
// object holds (as stored text).
struct Walk
{
    // Applies the edit through the section's own widget, so the section issues its command just as
    // it would for a user.
    std::function<void(PropertyBar *)> set;
    // The text the widget shows; it is compared before, after undo, after redo and after
    // reopening.
    std::function<QString(PropertyBar *)> shown;
    // The object's value as stored text, so it can be compared directly with the expected column
    // value.
    std::function<QString(ControlObjPrototype *)> value;
};

// An unchecked static_cast: each data row pairs an object id with the class of that object's kind,
// and the two must agree.
template <typename T> T *as(ControlObjPrototype *obj)
{
    return static_cast<T *>(obj);
}

// Booleans as they are stored: "1" or "0".
QString flag(bool on)
{
    return on ? "1" : "0";
}

// setText emits textChanged but not textEdited; the walk expects the section to take the change
// through that signal.
Walk lineEdit(std::function<QLineEdit *(PropertyBar *)> edit, const QString &text,
              std::function<QString(ControlObjPrototype *)> value)
{
    // The lambdas copy the accessor, the text and the value function, so the Walk outlives the
    // data function that built it.
    return {[=](PropertyBar *bar) { edit(bar)->setText(text); },
            [=](PropertyBar *bar) { return edit(bar)->text(); }, value};
}

// setCurrentIndex signals only when the index changes, so each row picks an index other than the
// object's start; walkEveryEditor checks that oldValue differs from expected.
Walk combo(std::function<QComboBox *(PropertyBar *)> box, int index,
           std::function<QString(ControlObjPrototype *)> value)
{
    return {[=](PropertyBar *bar) { box(bar)->setCurrentIndex(index); },
            [=](PropertyBar *bar) { return box(bar)->currentText(); }, value};
}

// The box is clicked with the mouse through tick rather than set directly, so the toggle reaches
// the section as a user's click would.
Walk check(std::function<QCheckBox *(PropertyBar *)> box,
           std::function<QString(ControlObjPrototype *)> value)
{
    return {[=](PropertyBar *bar) { DesignFixture::tick(box(bar)); },
            [=](PropertyBar *bar) { return flag(box(bar)->isChecked()); }, value};
}

// setValue applies the number at once, whereas typed text applies only on Return (see
// amountTypingKeepsWhatIsTyped).
Walk spin(std::function<QDoubleSpinBox *(PropertyBar *)> box, double to,
          std::function<QString(ControlObjPrototype *)> value)
{
    return {[=](PropertyBar *bar) { box(bar)->setValue(to); },
            [=](PropertyBar *bar) { return QString::number(box(bar)->value()); }, value};
}

// presetData as text, shared by every row whose value is the plain preset.
QString preset(ControlObjPrototype *obj)
{
    return obj->presetData().toString();
}

} // namespace

// Registers Walk as a metatype so addColumn and QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(Walk)

class TestKindSections : public QObject
{
    Q_OBJECT

private slots:
    void walkEveryEditor_data();
    void walkEveryEditor();
    void prefixNoneAndPicks();
    void labelShowsFourRowsEditSeven();
    void amountRefusesWhatTheBoxRefuses_data();
    void amountRefusesWhatTheBoxRefuses();
    void amountTypingKeepsWhatIsTyped();
    void amountFollowsOnlyTheShownBox();
    void separatedRowsAndModeDefaults();
    void separatedTypingKeepsTheCursor();
    void columnsNeverOfferId();
    void bindingEditsAreOneStepEach();
    void comboFromDbAndOptions_data();
    void comboFromDbAndOptions();
    void checkGroupIsExclusiveAndStored();
    void dateRowsPerFormat_data();
    void dateRowsPerFormat();
    void dateChoicesDragTheirPartnerInOneStep();
    void realTimeEmptiesThePresetInOneStep();
};

// Columns: the object id, the Walk, the value the object must hold after the edit, the
// TicketsDetail column it is saved to, and the text that column must then hold.
void TestKindSections::walkEveryEditor_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Walk>("walk");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");

    // These section accessors are shared by the rows and copied into each Walk's lambdas.
    auto edit = [](PropertyBar *b) { return b->editSection(); };
    auto amount = [](PropertyBar *b) { return b->financialEditSection(); };
    auto cells = [](PropertyBar *b) { return b->seperateEditSection(); };
    auto date = [](PropertyBar *b) { return b->datetimeSection(); };
    auto picture = [](PropertyBar *b) { return b->pictureSection(); };
    auto barcode = [](PropertyBar *b) { return b->barcodeSection(); };
    auto box = [](PropertyBar *b) { return b->checkBoxSection(); };
    auto combx = [](PropertyBar *b) { return b->comboxSection(); };
    auto binding = [](PropertyBar *b) { return b->dataBaseSection(); };

    // The edit box's preset is saved to defaultValue.
    QTest::newRow("edit preset") << "Edit_0"
                                 << lineEdit([=](PropertyBar *b) { return edit(b)->presetEdit(); },
                                             "42", preset)
                                 << "42"
                                 << "defaultValue"
                                 << "42";
    // Index 7 of the prefix combo must give the prefix USD, which the object holds as text and
    // saves in reserve3.
    QTest::newRow("edit prefix") << "Edit_0"
                                 << combo([=](PropertyBar *b) { return edit(b)->prefixCmbx(); }, 7,
                                          [](ControlObjPrototype *o) {
                                              return as<ControlObjEdit>(o)->prefix();
                                          })
                                 << "USD"
                                 << "reserve3"
                                 << "USD";
    // For the format the object holds the combo index itself, so value, expected and stored text
    // are all 7.
    QTest::newRow("edit format") << "Edit_0"
                                 << combo([=](PropertyBar *b) { return edit(b)->formatCmbx(); }, 7,
                                          [](ControlObjPrototype *o) {
                                              return QString::number(
                                                  as<ControlObjEdit>(o)->formatType());
                                          })
                                 << "7"
                                 << "reserve1"
                                 << "7";
    QTest::newRow("edit clear zero")
        << "Edit_0"
        << check([=](PropertyBar *b) { return edit(b)->clearZeroChckBx(); },
                 [](ControlObjPrototype *o) { return flag(as<ControlObjEdit>(o)->isZeroClear()); })
        << "1"
        << "reserve6"
        << "1";
    // The C++ literal holds one backslash, so the pattern set, held and stored is the
    // six-character text \d{6}.
    QTest::newRow("edit regexp") << "Edit_0"
                                 << lineEdit(
                                        [=](PropertyBar *b) { return edit(b)->usrRegExpEdit(); },
                                        "\\d{6}",
                                        [](ControlObjPrototype *o) {
                                            return as<ControlObjEdit>(o)->usrRegExpPattern();
                                        })
                                 << "\\d{6}"
                                 << "reserve11"
                                 << "\\d{6}";
    QTest::newRow("edit placeholder")
        << "Edit_0"
        << lineEdit([=](PropertyBar *b) { return edit(b)->placeholderEdit(); }, "Payee",
                    [](ControlObjPrototype *o) { return as<ControlObjEdit>(o)->placeholder(); })
        << "Payee"
        << "reserve12"
        << "Payee";
    QTest::newRow("label format")
        << "Label_0"
        << combo([](PropertyBar *b) { return b->labelSection()->formatCmbx(); }, 1,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjEdit>(o)->formatType());
                 })
        << "1"
        << "reserve1"
        << "1";
    QTest::newRow("amount currency")
        << "Money_0"
        << combo([=](PropertyBar *b) { return amount(b)->currencyCmbx(); }, 5,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjFinancialEdit>(o)->currencySign());
                 })
        << "5"
        << "reserve1"
        << "5";
    QTest::newRow("amount unit min")
        << "Money_0"
        << combo([=](PropertyBar *b) { return amount(b)->unitMinCmbx(); }, 2,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjFinancialEdit>(o)->unitStart());
                 })
        << "2"
        << "reserve4"
        << "2";
    QTest::newRow("amount unit height")
        << "Money_0"
        << spin([=](PropertyBar *b) { return amount(b)->unitHeightSpin(); }, 4.5,
                [](ControlObjPrototype *o) {
                    return QString::number(as<ControlObjFinancialEdit>(o)->unitRowPhyHeight());
                })
        << "4.5"
        << "reserve2"
        << "4.5";
    QTest::newRow("amount show zero")
        << "Money_0"
        << check([=](PropertyBar *b) { return amount(b)->showZeroChckBx(); },
                 [](ControlObjPrototype *o) {
                     return flag(as<ControlObjFinancialEdit>(o)->isShowZero());
                 })
        << "1"
        << "reserve7"
        << "1";
    // The separated box starts with width 5 (reserve7 set in kindRows), so setting 3 is a real
    // change, saved back in reserve7.
    QTest::newRow("separated width")
        << "Sep_0"
        << spin([=](PropertyBar *b) { return cells(b)->widthOfLabelSpin(); }, 3,
                [](ControlObjPrototype *o) {
                    return QString::number(as<ControlObjSeperateEdit>(o)->phyWidthOfSeperator());
                })
        << "3"
        << "reserve7"
        << "3";
    QTest::newRow("separated prefix")
        << "Sep_0"
        << combo([=](PropertyBar *b) { return cells(b)->prefixCmbx(); }, 2,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjSeperateEdit>(o)->prefixMode());
                 })
        << "2"
        << "reserve5"
        << "2";
    QTest::newRow("check box style")
        << "Check_0"
        << combo([=](PropertyBar *b) { return box(b)->styleCmbx(); }, 3,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjCheckBox>(o)->checkStyle());
                 })
        << "3"
        << "reserve1"
        << "3";
    // The value is "1" only when presetData equals Qt::Checked; after the tick the saved reserve3
    // holds "1".
    QTest::newRow("check box preset")
        << "Check_0"
        << check(
               [=](PropertyBar *b) { return box(b)->presetChckBx(); },
               [](ControlObjPrototype *o) { return flag(o->presetData().toInt() == Qt::Checked); })
        << "1"
        << "reserve3"
        << "1";
    // The options are typed as one ';'-separated line; the object holds a list, which is joined
    // back with ';' for the comparison.
    QTest::newRow("combo box options")
        << "Combo_0"
        << lineEdit([=](PropertyBar *b) { return combx(b)->optionsEdit(); }, "Cash;Cheque",
                    [](ControlObjPrototype *o) {
                        return as<ControlObjCombx>(o)->optionList().join(';');
                    })
        << "Cash;Cheque"
        << "reserve8"
        << "Cash;Cheque";
    QTest::newRow("combo box preset")
        << "Combo_0"
        << lineEdit([=](PropertyBar *b) { return combx(b)->presetEdit(); }, "Cash", preset)
        << "Cash"
        << "defaultValue"
        << "Cash";
    // Split index 3 is held as seperatorType 3 and saved in reserve4.
    QTest::newRow("date split ref")
        << "Date_0"
        << combo([=](PropertyBar *b) { return date(b)->splitRefCmbx(); }, 3,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjDatetime>(o)->seperatorType());
                 })
        << "3"
        << "reserve4"
        << "3";
    QTest::newRow("date order") << "Date_0"
                                << combo([=](PropertyBar *b) { return date(b)->dateOrderCmbx(); },
                                         1,
                                         [](ControlObjPrototype *o) {
                                             return QString::number(
                                                 as<ControlObjDatetime>(o)->orderType());
                                         })
                                << "1"
                                << "reserve2"
                                << "1";
    // Fill-mode index 2 is held as fillMode 2 and saved in reserve2.
    QTest::newRow("picture fill mode")
        << "Pic_0"
        << combo([=](PropertyBar *b) { return picture(b)->fillModeCmbx(); }, 2,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjPicture>(o)->fillMode());
                 })
        << "2"
        << "reserve2"
        << "2";
    QTest::newRow("picture query")
        << "Pic_0"
        << check([=](PropertyBar *b) { return picture(b)->queryChckBx(); },
                 [](ControlObjPrototype *o) { return flag(as<ControlObjPicture>(o)->canQuery()); })
        << "1"
        << "reserve6"
        << "1";
    QTest::newRow("barcode readable")
        << "Bar_0"
        << check([=](PropertyBar *b) { return barcode(b)->readableChckBx(); },
                 [](ControlObjPrototype *o) {
                     return flag(as<ControlObjBarcode>(o)->hasReadableTxt());
                 })
        << "1"
        << "reserve4"
        << "1";
    // The barcode starts with the preset Slip-1 from kindRows, so Slip-2 differs.
    QTest::newRow("barcode preset")
        << "Bar_0"
        << lineEdit([=](PropertyBar *b) { return barcode(b)->presetEdit(); }, "Slip-2", preset)
        << "Slip-2"
        << "defaultValue"
        << "Slip-2";
    // Here the combo index and the held value differ: item 2 of the symbology combo maps to
    // symbology 8, which the object holds and reserve3 stores.
    QTest::newRow("barcode symbology")
        << "Bar_0"
        << combo([=](PropertyBar *b) { return barcode(b)->symbologyCmbx(); }, 2,
                 [](ControlObjPrototype *o) {
                     return QString::number(as<ControlObjBarcode>(o)->symbology());
                 })
        << "8"
        << "reserve3"
        << "8";
    // Ticking bind on the edit box binds it to the first table and its first column, Clients.Name,
    // while relevanceTable stores only the table name.
    QTest::newRow("bind") << "Edit_0"
                          << check([=](PropertyBar *b) { return binding(b)->bindChckBx(); },
                                   [](ControlObjPrototype *o) {
                                       return o->tableDB() + "." + o->columnDB();
                                   })
                          << "Clients.Name"
                          << "relevanceTable"
                          << "Clients";
}

// Each editor: one undo step that undo reverts in object and editor, the
// stored text after saving, and the value after reopening.
void TestKindSections::walkEveryEditor()
{
    QFETCH(QString, id);
    QFETCH(Walk, walk);
    QFETCH(QString, expected);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    // select clears the selection and processes events, so this object's sections are laid out
    // before the walk reads them.
    ControlObjPrototype *obj = fixture.select(id);
    QVERIFY(obj);
    const QString oldValue = walk.value(obj);
    const QString oldShown = walk.shown(fixture.bar());
    // The starting value must differ, or the edit would push no command.
    QVERIFY(oldValue != expected);

    // set must push exactly one command.
    walk.set(fixture.bar());
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(walk.value(obj), expected);
    // The shown text after the edit is kept to compare after redo and after reopening.
    const QString newShown = walk.shown(fixture.bar());
    fixture.page->onUndoRequested();
    QCOMPARE(walk.value(obj), oldValue);
    QCOMPARE(walk.shown(fixture.bar()), oldShown);
    fixture.page->onRedoRequested();
    QCOMPARE(walk.value(obj), expected);
    QCOMPARE(walk.shown(fixture.bar()), newShown);

    QVERIFY(fixture.save());
    QCOMPARE(fixture.stored(column, id), stored);
    // Reopening builds fresh objects, so the object is selected and fetched again.
    QVERIFY(fixture.reopen());
    obj = fixture.select(id);
    QCOMPARE(walk.value(obj), expected);
    QCOMPARE(walk.shown(fixture.bar()), newShown);
}

void TestKindSections::prefixNoneAndPicks()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *edit = static_cast<ControlObjEdit *>(fixture.select("Edit_0"));
    QComboBox *prefix = fixture.bar()->editSection()->prefixCmbx();
    // No prefix shows as <None> at index 0, so choosing index 0 again pushes nothing.
    QCOMPARE(prefix->currentText(), QString("<None>"));
    prefix->setCurrentIndex(0);
    QCOMPARE(fixture.undoStack()->count(), 0);

    // Choosing USD is one step; going back to <None> is a second step and empties the prefix.
    prefix->setCurrentIndex(prefix->findText("USD"));
    QCOMPARE(edit->prefix(), QString("USD"));
    prefix->setCurrentIndex(0);
    QCOMPARE(fixture.undoStack()->count(), 2);
    QCOMPARE(edit->prefix(), QString());
    // Choosing <None> while it is already shown adds no step.
    prefix->setCurrentIndex(0);
    QCOMPARE(fixture.undoStack()->count(), 2);

    // Field text and index both change: one command.
    prefix->setCurrentIndex(prefix->findText("¥"));
    QCOMPARE(fixture.undoStack()->count(), 3);
    // The object holds the symbol text itself as its prefix.
    QCOMPARE(edit->prefix(), QString("¥"));
}

void TestKindSections::labelShowsFourRowsEditSeven()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    fixture.select("Edit_0");
    // There are six labels although seven rows are checked, because one row stays hidden in the
    // starting format.
    const QStringList editRows{"Preset",     "Prefix",     "Format",
                               "Clear Zero", "User RegExp", "Placeholder"};
    QCOMPARE(KindsFixture::shownRows(fixture.bar()->editSection(), 7), editRows);
    // Format index 10 makes all seven rows of the edit section show.
    fixture.bar()->editSection()->formatCmbx()->setCurrentIndex(10);
    QCOMPARE(KindsFixture::shownRows(fixture.bar()->editSection(), 7).size(), 7);
    fixture.select("Label_0");
    // The label section shows only its first three rows.
    QCOMPARE(KindsFixture::shownRows(fixture.bar()->labelSection(), 7),
             QStringList({"Preset", "Prefix", "Format"}));
}

void TestKindSections::amountRefusesWhatTheBoxRefuses_data()
{
    // max picks which combo is changed to index; start and end are the range set beforehand, which
    // must survive the refusal.
    QTest::addColumn<bool>("max");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // A lowest unit of 7 above the highest unit of 6 is refused.
    QTest::newRow("min above max") << false << 7 << 2 << 6;
    // A highest unit of 1 below the lowest unit of 2 is refused.
    QTest::newRow("max below min") << true << 1 << 2 << 6;
    // The box takes no highest unit of 分, even over 分.
    QTest::newRow("fen to fen") << true << 0 << 0 << 6;
}

void TestKindSections::amountRefusesWhatTheBoxRefuses()
{
    QFETCH(bool, max);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, end);
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *box = static_cast<ControlObjFinancialEdit *>(fixture.select("Money_0"));
    FinancialEditSection *section = fixture.bar()->financialEditSection();
    // The highest unit is set to 6 first, so end is 6 in every row before the lowest unit is set.
    section->unitMaxCmbx()->setCurrentIndex(6);
    section->unitMinCmbx()->setCurrentIndex(start);
    QCOMPARE(box->unitRange(), (_UnitRange{start, end}));
    // Counts the steps made so far; the refused choice must add none.
    const int steps = fixture.undoStack()->count();

    // Answers the "Invalid Unit Limit!" box that the refusal raises.
    fixture.answers.enqueue(true);
    (max ? section->unitMaxCmbx() : section->unitMinCmbx())->setCurrentIndex(index);
    QCOMPARE(fixture.answers.requests().last().headline, QString("Invalid Unit Limit!"));
    QCOMPARE(fixture.undoStack()->count(), steps);
    QCOMPARE(box->unitRange(), (_UnitRange{start, end}));
    // Both combos return to the range the object still holds.
    QCOMPARE(section->unitMinCmbx()->currentIndex(), start);
    QCOMPARE(section->unitMaxCmbx()->currentIndex(), end);
}

void TestKindSections::amountTypingKeepsWhatIsTyped()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *box = static_cast<ControlObjFinancialEdit *>(fixture.select("Money_0"));
    QDoubleSpinBox *height = fixture.bar()->financialEditSection()->unitHeightSpin();
    height->setFocus();
    // selectAll makes the typed text replace the shown value instead of being added to it.
    height->selectAll();
    KindsFixture::type(height, "5.3");
    QTest::keyClick(height, Qt::Key_Return); // a typed number applies on Return
    QCOMPARE(box->unitRowPhyHeight(), 5.3);
    // The shown text must still begin with what was typed after Return applies it.
    QVERIFY2(height->text().startsWith("5.3"), qPrintable(height->text()));

    QLineEdit *preset = fixture.bar()->financialEditSection()->presetEdit();
    // The preset edit applies each key at once, without Return.
    KindsFixture::type(preset, "5");
    QCOMPARE(preset->text(), QString("5"));
    QCOMPARE(box->presetData().toString(), QString("5"));
}

void TestKindSections::amountFollowsOnlyTheShownBox()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *box = static_cast<ControlObjFinancialEdit *>(fixture.select("Money_0"));
    QDoubleSpinBox *height = fixture.bar()->financialEditSection()->unitHeightSpin();
    const QPointF middle = box->sceneBoundingRect().center();
    // Set directly on the object, bypassing the editor.
    box->setUnitRowPhyHeight(2.5);
    // A drag of 30 scene units moves the box past its x of 60 mm, and the selected box's section
    // then shows the 2.5 held by the object.
    fixture.drag(middle, middle + QPointF(30, 0));
    QVERIFY(box->phyRect().x() > 60);
    QCOMPARE(height->value(), 2.5);
    const int steps = fixture.undoStack()->count();

    // Once another object is selected, changes to the box no longer reach the spin and push no
    // step.
    fixture.select("Edit_0");
    box->setUnitRowPhyHeight(3.5);
    box->moveBy(10, 0);
    QCOMPARE(height->value(), 2.5);
    QCOMPARE(fixture.undoStack()->count(), steps);
}

void TestKindSections::separatedRowsAndModeDefaults()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *cells = static_cast<ControlObjSeperateEdit *>(fixture.select("Sep_0"));
    SeperateEditSection *section = fixture.bar()->seperateEditSection();
    // Nine rows are checked; the monetary mode shows eight of them.
    QCOMPARE(KindsFixture::shownRows(section, 9),
             QStringList({"Preset", "Mode", "Width Of Label", "Unit Max", "Unit Min", "Unit",
                          "Prefix all", "Prefix"}));

    // The IDCard mode is one step that swaps the shown rows and sets 18 editable cells and a label
    // width of 0.
    section->modeCmbx()->setCurrentIndex(SeperateIDCard);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(KindsFixture::shownRows(section, 9),
             QStringList({"Preset", "Mode", "Num Editable", "Width Of Label"}));
    QCOMPARE(section->numEditableSpin()->value(), 18);
    QCOMPARE(section->widthOfLabelSpin()->value(), 0.0);

    // Undo restores the monetary mode, the range 0 to 6 and the width 5 in both the object and the
    // combos.
    fixture.page->onUndoRequested();
    QCOMPARE(cells->seperateMode(), SeperateMonetary);
    QCOMPARE(cells->unitRange(), (_UnitRange{0, 6}));
    QCOMPARE(section->unitMinCmbx()->currentIndex(), 0);
    QCOMPARE(section->unitMaxCmbx()->currentIndex(), 6);
    QCOMPARE(section->widthOfLabelSpin()->value(), 5.0);

    // Below 元 the box keeps its range: refused before any command.
    fixture.answers.enqueue(true);
    section->unitMaxCmbx()->setCurrentIndex(1);
    QCOMPARE(fixture.answers.requests().last().headline, QString("Invalid Unit Limit!"));
    QCOMPARE(section->unitMaxCmbx()->currentIndex(), 6);
    // The stack index stays 0 after the undo, because the refusal pushed nothing that would
    // advance it.
    QCOMPARE(fixture.undoStack()->index(), 0);
}

void TestKindSections::separatedTypingKeepsTheCursor()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    fixture.select("Sep_0");
    QLineEdit *preset = fixture.bar()->seperateEditSection()->presetEdit();
    // Four keys typed here make four steps.
    KindsFixture::type(preset, "1234");
    // The cursor sits between "12" and "34", so the 9 goes there, giving 12934 with the cursor at
    // 3, just after the 9.
    preset->setCursorPosition(2);
    KindsFixture::type(preset, "9");
    QCOMPARE(preset->text(), QString("12934"));
    QCOMPARE(preset->cursorPosition(), 3);
    // Five keys in all make five steps: each key is its own command.
    QCOMPARE(fixture.undoStack()->count(), 5);
}

void TestKindSections::columnsNeverOfferId()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    fixture.select("Edit_0");
    DataBaseSection *binding = fixture.bar()->dataBaseSection();
    // Clients comes before Banks, as they were created with positions 0 and 1.
    QCOMPARE(KindsFixture::items(binding->tableCmbx()), QStringList({"Clients", "Banks"}));
    // The Clients columns are offered without id, the key column each info table was created with.
    QCOMPARE(KindsFixture::items(binding->columnCmbx()), QStringList({"Name", "Phone"}));
    QVERIFY(!binding->bindChckBx()->isChecked());
    // While unbound, the table choice is disabled.
    QVERIFY(!binding->tableCmbx()->isEnabled());
    fixture.select("Combo_0");
    // The combo box's column choice leaves out id as well.
    QCOMPARE(KindsFixture::items(fixture.bar()->comboxSection()->columnCmbx()),
             QStringList({"Name", "Phone"}));
}

void TestKindSections::bindingEditsAreOneStepEach()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    ControlObjPrototype *edit = fixture.select("Edit_0");
    DataBaseSection *binding = fixture.bar()->dataBaseSection();
    // Binding takes the first table as the table.
    DesignFixture::tick(binding->bindChckBx());
    QCOMPARE(edit->tableDB(), QString("Clients"));

    // A table change takes the column "Column" shows: never one of another table.
    binding->tableCmbx()->setCurrentIndex(1);
    // Table and column change in one command, which is step 2, and the column becomes Code, the
    // first column of Banks.
    QCOMPARE(fixture.undoStack()->count(), 2);
    QCOMPARE(binding->columnCmbx()->currentText(), QString("Code"));
    QCOMPARE(edit->tableDB() + "." + edit->columnDB(), QString("Banks.Code"));
    binding->columnCmbx()->setCurrentIndex(1);
    QCOMPARE(edit->columnDB(), QString("Branch"));
    QCOMPARE(fixture.undoStack()->count(), 3);

    DesignFixture::tick(binding->bindChckBx());
    // Unbinding is step 4.
    QCOMPARE(fixture.undoStack()->count(), 4);
    QVERIFY(!edit->isBindingToDB());
    // The first undo rebinds to Banks.Branch.
    fixture.page->onUndoRequested();
    QCOMPARE(edit->tableDB() + "." + edit->columnDB(), QString("Banks.Branch"));
    // Two more undos take back the column and table choices, leaving the first binding,
    // Clients.Name, in both object and combos.
    fixture.page->onUndoRequested();
    fixture.page->onUndoRequested();
    QCOMPARE(edit->tableDB() + "." + edit->columnDB(), QString("Clients.Name"));
    QCOMPARE(binding->tableCmbx()->currentText(), QString("Clients"));
    QCOMPARE(binding->columnCmbx()->currentText(), QString("Name"));
}

void TestKindSections::comboFromDbAndOptions_data()
{
    // Options split on ';' and keep empty parts: "a;;b" gives three options, "a;" gives two, and
    // empty text gives one empty option.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("empty between") << "a;;b" << QStringList({"a", "", "b"});
    QTest::newRow("empty last") << "a;" << QStringList({"a", ""});
    QTest::newRow("empty text") << "" << QStringList({""});
}

void TestKindSections::comboFromDbAndOptions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, options);
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *combx = static_cast<ControlObjCombx *>(fixture.select("Combo_0"));
    ComboxSection *section = fixture.bar()->comboxSection();
    // The text is set to "x" first, so setting the row's text is always a change, even for the
    // empty row.
    section->optionsEdit()->setText("x");
    section->optionsEdit()->setText(text);
    QCOMPARE(combx->optionList(), options);

    const int steps = fixture.undoStack()->count();
    // From-database is one step: it binds to Clients.Name, disables the options edit and enables
    // the table choice.
    DesignFixture::tick(section->fromDbChckBx());
    QCOMPARE(fixture.undoStack()->count(), steps + 1);
    QVERIFY(combx->isOptionsFromDB());
    QCOMPARE(combx->tableDB() + "." + combx->columnDB(), QString("Clients.Name"));
    QVERIFY(!section->optionsEdit()->isEnabled());
    QVERIFY(section->tableCmbx()->isEnabled());
    // Undo clears both the from-database flag and the binding, and the typed options return.
    fixture.page->onUndoRequested();
    QVERIFY(!combx->isOptionsFromDB());
    QVERIFY(!combx->isBindingToDB());
    QCOMPARE(combx->optionList(), options);
}

void TestKindSections::checkGroupIsExclusiveAndStored()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    QLineEdit *group = fixture.bar()->checkBoxSection()->groupEdit();
    // Both check boxes get the group "Pay", applied by Return.
    for (const QString id : {"Check_0", "Check_1"}) {
        fixture.select(id);
        group->setText("Pay");
        KindsFixture::typeKey(group, Qt::Key_Return);
        QCOMPARE(static_cast<ControlObjCheckBox *>(fixture.obj(id))->checkGroupId(),
                 QString("Pay"));
        // The object is marked modified, yet the undo stack stays empty: group edits make no
        // command.
        QVERIFY(fixture.obj(id)->isModified());
    }
    auto *first = static_cast<ControlObjCheckBox *>(fixture.obj("Check_0"));
    auto *second = static_cast<ControlObjCheckBox *>(fixture.obj("Check_1"));
    QVERIFY(first->checkBx()->group());
    // Both boxes share one button group, whose buttons are exclusive by default.
    QCOMPARE(first->checkBx()->group(), second->checkBx()->group());
    QCOMPARE(fixture.undoStack()->count(), 0);
    // The save still stores the group in reserve2 for both boxes.
    QVERIFY(fixture.save());
    QCOMPARE(fixture.stored("reserve2", "Check_0"), QString("Pay"));
    QCOMPARE(fixture.stored("reserve2", "Check_1"), QString("Pay"));
}

void TestKindSections::dateRowsPerFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("rows");
    // Each row lists the datetime section rows that must show for that format.
    QTest::newRow("date") << int(DatetimeFormatCN2) << QList<int>{1, 3, 4, 5, 6, 7};
    QTest::newRow("time") << int(DatetimeFormatTime) << QList<int>{2, 3, 4, 5, 6, 8};
    QTest::newRow("custom") << int(DatetimeFormatCustom) << QList<int>{0, 3, 4, 9};
}

void TestKindSections::dateRowsPerFormat()
{
    QFETCH(int, format);
    QFETCH(QList<int>, rows);
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    fixture.select("Date_0");
    DatetimeSection *section = fixture.bar()->datetimeSection();
    section->formatCmbx()->setCurrentIndex(format);
    // All ten rows are checked, so a row shown by mistake fails just as a hidden one does.
    for (int row = 0; row < 10; ++row)
        QCOMPARE(section->rowLabel(row)->isVisible(), rows.contains(row));
}

void TestKindSections::dateChoicesDragTheirPartnerInOneStep()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *date = static_cast<ControlObjDatetime *>(fixture.select("Date_0"));
    DatetimeSection *section = fixture.bar()->datetimeSection();
    // The starting format is kept to compare after two undos.
    const Datetime_Format dateFormat = date->dateTimeFormat();
    QVERIFY(date->isDateSection());
    QCOMPARE(date->seperatorType(), SeperatorDateWords);
    // Choosing a time format also sets the separator to time words, in the same step.
    section->formatCmbx()->setCurrentIndex(DatetimeFormatTime);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(date->dateTimeFormat(), DatetimeFormatTime);
    QCOMPARE(date->seperatorType(), SeperatorTimeWords);
    QCOMPARE(section->splitRefCmbx()->currentIndex(), int(SeperatorTimeWords));

    // Choosing date words switches the format to DatetimeFormatArabic1, again in one step.
    section->splitRefCmbx()->setCurrentIndex(SeperatorDateWords);
    QCOMPARE(fixture.undoStack()->count(), 2);
    QCOMPARE(date->dateTimeFormat(), DatetimeFormatArabic1);
    // Each undo takes back both fields of its step.
    fixture.page->onUndoRequested();
    QCOMPARE(date->dateTimeFormat(), DatetimeFormatTime);
    QCOMPARE(date->seperatorType(), SeperatorTimeWords);
    fixture.page->onUndoRequested();
    QCOMPARE(date->dateTimeFormat(), dateFormat);
    QCOMPARE(date->seperatorType(), SeperatorDateWords);
    QCOMPARE(section->formatCmbx()->currentIndex(), int(dateFormat));
}

void TestKindSections::realTimeEmptiesThePresetInOneStep()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *date = static_cast<ControlObjDatetime *>(fixture.select("Date_0"));
    DatetimeSection *section = fixture.bar()->datetimeSection();
    // Setting a preset date is step 1.
    section->presetDateEdit()->setDate(QDate(2024, 3, 5));
    QCOMPARE(date->presetData().toDate(), QDate(2024, 3, 5));
    // Turning on real time is step 2 and empties the preset with it.
    DesignFixture::tick(section->realTimeChckBx());
    QCOMPARE(fixture.undoStack()->count(), 2);
    QVERIFY(date->isRealTime());
    QVERIFY(!date->presetData().toDateTime().isValid());
    // One undo restores both the flag and the date.
    fixture.page->onUndoRequested();
    QVERIFY(!date->isRealTime());
    QCOMPARE(date->presetData().toDate(), QDate(2024, 3, 5));
}

QTEST_MAIN(TestKindSections)
#include "tst_kindsections.moc"
