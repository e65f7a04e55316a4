/*
 * Tests the styled combo box and the font-family combo box built on it. Type values decide whether
 * a box is editable, and both the list view and the line edit use vertical font hinting. The
 * family box must list each family the font database reports, in the same order, with no
 * duplicates. It must complete lower-case prefixes through its own completer and never insert
 * typed names.
 */
#include "LenConverter.h"
#include "UIKitComboBox.h"
#include "UIKitFontFamilyComboBox.h"

#include <QCompleter>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

class TestUIKitComboBox : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void editableByType_data();
    void editableByType();
    void fontFamiliesListedOnce();
    void lowerCasePrefixCompletes();
    void enterOnNonFamilyAddsNothing();
};

void TestUIKitComboBox::editableByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("editable");
    // Only type 1 makes the box editable; 0 and 7 do not. An out-of-range type like 7 must still
    // construct a working box.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("7") << 7 << false;
}

void TestUIKitComboBox::editableByType()
{
    QFETCH(int, type);
    QFETCH(bool, editable);
    UIKitComboBox box{UIKitComboBox::Type(type)};
    QCOMPARE(box.isEditable(), editable);
    QVERIFY(qobject_cast<QListView *>(box.view()));
    QCOMPARE(box.view()->font().hintingPreference(), QFont::PreferVerticalHinting);
    if (editable)
        QCOMPARE(box.lineEdit()->font().hintingPreference(), QFont::PreferVerticalHinting);
}

void TestUIKitComboBox::fontFamiliesListedOnce()
{
    UIKitFontFamilyComboBox box;
    box.initFontFamilies();
    // Comparing whole lists checks order and duplicates at once: one repeated family or a resorted
    // list fails here.
    const QStringList families = QFontDatabase().families();
    QVERIFY(!families.isEmpty());
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    QCOMPARE(items, families);
    QVERIFY(box.completer());
    QCOMPARE(box.completer()->parent(), &box);
    // NoInsert is what stops Return from adding typed text; enterOnNonFamilyAddsNothing checks
    // this through the keyboard.
    QCOMPARE(box.insertPolicy(), QComboBox::NoInsert);
}

void TestUIKitComboBox::lowerCasePrefixCompletes()
{
    UIKitFontFamilyComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList families = QFontDatabase().families();
    // Needs a family longer than three characters that starts in upper case, so that the
    // lower-cased prefix differs from the name and matching must ignore case.
    const auto hasUpper = [](const QString &f) { return f.size() > 3 && f.at(0).isUpper(); };
    const auto it = std::find_if(families.begin(), families.end(), hasUpper);
    QVERIFY(it != families.end());
    const QString prefix = it->left(3).toLower();

    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), prefix);
    QCompleter *completer = box.completer();
    QCOMPARE(completer->completionPrefix(), prefix);
    QVERIFY(completer->completionCount() > 0);
    QVERIFY(completer->currentCompletion().startsWith(prefix, Qt::CaseInsensitive));
    // The completion must be a real family name, not the typed prefix echoed back.
    QVERIFY(families.contains(completer->currentCompletion()));
}

void TestUIKitComboBox::enterOnNonFamilyAddsNothing()
{
    UIKitFontFamilyComboBox box;
    const int count = box.count();
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), "NoSuchFamilyAnywhere");
    // Return on an unknown name keeps the item count and leaves no item with that text.
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    QCOMPARE(box.count(), count);
    QCOMPARE(box.findText("NoSuchFamilyAnywhere"), -1);
}

QTEST_MAIN(TestUIKitComboBox)
#include "tst_uikitcombobox.moc"
