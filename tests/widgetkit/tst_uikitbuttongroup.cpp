/*
 * Tests UIKitButtonGroup's choice modes, the clearing of its checked button, the sizes of the
 * buttons it creates and the style rule that joins touching text buttons, and also the layout of
 * UIKitContainer. buttonAt reaches a button by its index in the group's layout, which follows the
 * order of adding. Rem sizes become pixels through LenConverter::m_rem, which is reset to 12
 * before each test, so QSizeF(3, 2) gives 36 × 24 pixels. The buttonClicked spy records the id
 * each click reports, with -1 when a click leaves nothing checked.
 */
#include "LenConverter.h"
#include "UIKitButton.h"
#include "UIKitButtonGroup.h"
#include "UIKitContainer.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

class TestUIKitButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void clearableChoiceClearsOnSecondClick();
    void singleAndMultipleChoice();
    void sharedBorderOnlyBetweenTouchingTextButtons_data();
    void sharedBorderOnlyBetweenTouchingTextButtons();
    void unknownIdIsIgnored();
    void buttonSizeFixedOnlyWhenBothSidesPositive();
    void iconSizeAppliesToLaterButtons();
    void containerLaysOutByDirection();
};

namespace {
// A button's style sheet ends with this rule when it shares its left border with the button before
// it.
const QString sharedBorderRule = "{border-left-width: 0px;}";

QAbstractButton *buttonAt(UIKitButtonGroup &group, int index)
{
    // qobject_cast gives null for any layout item that is not a button.
    return qobject_cast<QAbstractButton *>(group.layout()->itemAt(index)->widget());
}
} // namespace

void TestUIKitButtonGroup::clearableChoiceClearsOnSecondClick()
{
    // A single-choice horizontal group with no spacing.
    UIKitButtonGroup group(HORIZONTAL, 1.0, QSizeF(3, 2), UIKitButtonGroup::SingleChoice, 0.0);
    for (const char *t : {"a", "b", "c"})
        group.addTextButton(t);
    // Lets a second click on the checked button clear the choice.
    group.setIsUncheckable(true);
    QSignalSpy clicked(&group, &UIKitButtonGroup::buttonClicked);

    QTest::mouseClick(buttonAt(group, 1), Qt::LeftButton);
    QCOMPARE(group.checkedId(), 1);
    QTest::mouseClick(buttonAt(group, 1), Qt::LeftButton);
    // The second click on the same button clears it and is reported as id -1.
    QCOMPARE(group.checkedId(), -1);
    QVERIFY(group.isNoButtonChecked());
    QTest::mouseClick(buttonAt(group, 2), Qt::LeftButton);
    QTest::mouseClick(buttonAt(group, 0), Qt::LeftButton);
    QCOMPARE(group.checkedId(), 0);

    QList<int> ids;
    for (const QList<QVariant> &args : clicked)
        ids << args.at(0).toInt();
    // Every click is reported: two on button 1, then one each on buttons 2 and 0.
    QCOMPARE(ids, QList<int>({1, -1, 2, 0}));

    // A choice made in code is not recorded: the first click on it only records it.
    group.setCheckedId(2);
    QTest::mouseClick(buttonAt(group, 2), Qt::LeftButton);
    QCOMPARE(group.checkedId(), 2);
    QTest::mouseClick(buttonAt(group, 2), Qt::LeftButton);
    QCOMPARE(group.checkedId(), -1);
}

void TestUIKitButtonGroup::singleAndMultipleChoice()
{
    // Spacing is 2 here; the two groups differ only in how checks combine.
    UIKitButtonGroup single(VERTICAL, 12, QSize(30, 20), UIKitButtonGroup::SingleChoice, 2);
    UIKitButtonGroup multiple(VERTICAL, 12, QSize(30, 20), UIKitButtonGroup::MultipleChoice, 2);
    QVERIFY(single.isNoButtonChecked());
    for (UIKitButtonGroup *g : {&single, &multiple}) {
        g->addTextButton("a");
        g->addTextButton("b");
    }
    QVERIFY(qobject_cast<QVBoxLayout *>(single.layout()));
    QSignalSpy clicked(&single, &UIKitButtonGroup::buttonClicked);
    QTest::mouseClick(buttonAt(single, 0), Qt::LeftButton);
    // Without clearing enabled, a second click keeps button 0 checked but is still reported.
    QTest::mouseClick(buttonAt(single, 0), Qt::LeftButton);
    QCOMPARE(single.checkedId(), 0);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.last().at(0).toInt(), 0);

    QTest::mouseClick(buttonAt(multiple, 0), Qt::LeftButton);
    QTest::mouseClick(buttonAt(multiple, 1), Qt::LeftButton);
    // Multiple choice lets both buttons stay checked, and clicking each one again unchecks it.
    QVERIFY(buttonAt(multiple, 0)->isChecked() && buttonAt(multiple, 1)->isChecked());
    QVERIFY(!multiple.isNoButtonChecked());
    QTest::mouseClick(buttonAt(multiple, 0), Qt::LeftButton);
    QTest::mouseClick(buttonAt(multiple, 1), Qt::LeftButton);
    QVERIFY(multiple.isNoButtonChecked());
}

void TestUIKitButtonGroup::sharedBorderOnlyBetweenTouchingTextButtons_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<QList<bool>>("ruled");
    // With touching text buttons, every button except the first drops its left border, so
    // neighbours share one line.
    QTest::newRow("text, spacing 0") << 0 << false << QList<bool>{false, true, true};
    // Any spacing keeps the buttons apart, so each one keeps its own border.
    QTest::newRow("text, spacing 1") << 1 << false << QList<bool>{false, false, false};
    // Icon buttons never get the rule, even when they touch.
    QTest::newRow("icons, spacing 0") << 0 << true << QList<bool>{false, false, false};
}

void TestUIKitButtonGroup::sharedBorderOnlyBetweenTouchingTextButtons()
{
    QFETCH(int, spacing);
    QFETCH(bool, icons);
    QFETCH(QList<bool>, ruled);
    UIKitButtonGroup group(HORIZONTAL, 12, QSize(30, 20), UIKitButtonGroup::SingleChoice, spacing);
    QList<bool> seen;
    for (int i = 0; i < 3; ++i) {
        // Each button's style sheet is read straight after it is added, so the rule has to be in
        // place by then.
        UIKitButton *b = icons ? group.addIconButton(QIcon()) : group.addTextButton("t");
        seen << b->styleSheet().endsWith(sharedBorderRule);
    }
    QCOMPARE(seen, ruled);
}

void TestUIKitButtonGroup::unknownIdIsIgnored()
{
    UIKitButtonGroup group(HORIZONTAL, 1.0, QSizeF(3, 2), UIKitButtonGroup::SingleChoice, 0.0);
    group.addTextButton("a");
    // Id 5 matches no button in this one-button group and is ignored.
    group.setCheckedId(5);
    // Id -1 leaves nothing checked.
    group.setCheckedId(-1);
    QVERIFY(group.isNoButtonChecked());
    group.setCheckedId(0);
    QCOMPARE(group.checkedId(), 0);
}

void TestUIKitButtonGroup::buttonSizeFixedOnlyWhenBothSidesPositive()
{
    UIKitButtonGroup fixed(HORIZONTAL, 1.0, QSizeF(3, 2), UIKitButtonGroup::SingleChoice, 0.0);
    UIKitButtonGroup loose(HORIZONTAL, 1.0, QSizeF(0, 2), UIKitButtonGroup::SingleChoice, 0.0);
    UIKitButton *a = fixed.addTextButton("a");
    UIKitButton *b = loose.addTextButton("b");
    // QSizeF(3, 2) at rem 12 fixes the button at 36 × 24.
    QCOMPARE(a->minimumSize(), QSize(36, 24));
    QCOMPARE(a->maximumSize(), QSize(36, 24));
    // A zero width leaves the button's size free in both directions.
    QCOMPARE(b->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The group's layout has no margins.
    QCOMPARE(fixed.layout()->contentsMargins(), QMargins());
}

void TestUIKitButtonGroup::iconSizeAppliesToLaterButtons()
{
    UIKitButtonGroup group(HORIZONTAL, 1.0, QSizeF(3, 2), UIKitButtonGroup::SingleChoice, 0.0);
    // This pixel size applies to the first icon button added after it.
    group.setIconPxSz(QSize(10, 10));
    UIKitButton *first = group.addIconButton(QIcon());
    group.setIconRemSz(QSizeF(2, 2));
    // Although the size is set in rem, iconRemSz() reports the converted 24 × 24 pixels.
    QCOMPARE(group.iconRemSz(), QSizeF(24, 24));
    UIKitButton *second = group.addIconButton(QIcon());
    // The first button keeps 10 × 10, because changing the group's icon size does not resize
    // buttons already added.
    QCOMPARE(first->iconSize(), QSize(10, 10));
    QCOMPARE(second->iconSize(), QSize(24, 24));
    // Icon buttons are added as checkable.
    QVERIFY(second->isCheckable());
}

void TestUIKitButtonGroup::containerLaysOutByDirection()
{
    UIKitContainer column(VERTICAL, "#ffffff", "1", "#d3d3d3", "2", "0");
    // A Direction built from the integer 3 is expected to give a horizontal layout.
    UIKitContainer row(Direction(3), "#ffffff", "1", "#d3d3d3", "2", "0");
    QVERIFY(qobject_cast<QVBoxLayout *>(column.layout()));
    QVERIFY(qobject_cast<QHBoxLayout *>(row.layout()));
    // Contents are centred in the layout.
    QCOMPARE(column.layout()->alignment(), Qt::AlignCenter);
    column.setContentMargin(7);
    // setContentMargin sets the same margin on all four sides.
    QCOMPARE(column.layout()->contentsMargins(), QMargins(7, 7, 7, 7));
    column.removeMargins();
    QCOMPARE(column.layout()->contentsMargins(), QMargins());
}

QTEST_MAIN(TestUIKitButtonGroup)
#include "tst_uikitbuttongroup.moc"
