/*
 * Tests the styled line edit, whose type chooses how content is formatted and which keystrokes are
 * accepted: plain text, whole numbers, one or two decimals, or six-digit hex colours. setContent
 * takes a string, an int or a double, formats it for the type, and emits textChanged once. Decimal
 * types are reformatted silently when editing ends. Two constructors take alignment and type in
 * either order and must build the same edit.
 */
#include "LenConverter.h"
#include "UIKitLineEdit.h"

#include <QIntValidator>
#include <QSignalSpy>
#include <QtTest>

class TestUIKitLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void setContentByType_data();
    void setContentByType();
    void reformatsSilentlyWhenEditingEnds_data();
    void reformatsSilentlyWhenEditingEnds();
    void typedInputIsLimited_data();
    void typedInputIsLimited();
    void intRangeOnlyForWholeNumbers();
    void constructorsAgree();
};

void TestUIKitLineEdit::setContentByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("content");
    QTest::addColumn<QString>("shown");

    // Type numbers used below: 0 plain text, 1 whole numbers, 2 one decimal, 3 two decimals, 4 hex
    // colour.
    QTest::newRow("text: string") << 0 << QVariant("abc 1.50") << "abc 1.50";
    QTest::newRow("text: int") << 0 << QVariant(42) << "42";
    QTest::newRow("text: 0.1") << 0 << QVariant(0.1) << "0.1";
    // Plain text shows a double with six significant digits, so 7654321.0 appears as 7.65432e+06.
    QTest::newRow("text: 7654321.0") << 0 << QVariant(7654321.0) << "7.65432e+06";
    QTest::newRow("whole: string") << 1 << QVariant("17") << "17";
    // A string that does not parse as a whole number shows 0, while an int out of range (300) or a
    // double (2.5) is shown as given.
    QTest::newRow("whole: bad string") << 1 << QVariant("17px") << "0";
    QTest::newRow("whole: 300 beyond range") << 1 << QVariant(300) << "300";
    QTest::newRow("whole: double") << 1 << QVariant(2.5) << "2.5";
    // Strings are rounded to the type's decimals: 2.26 becomes 2.3, and an int 5 gains a ".0".
    QTest::newRow("one decimal: string") << 2 << QVariant("2.26") << "2.3";
    QTest::newRow("one decimal: int") << 2 << QVariant(5) << "5.0";
    QTest::newRow("one decimal: double") << 2 << QVariant(-2.5) << "-2.5";
    QTest::newRow("two decimals: int") << 3 << QVariant(5) << "5.00";
    QTest::newRow("two decimals: string") << 3 << QVariant("2.5") << "2.50";
    QTest::newRow("two decimals: bad string") << 3 << QVariant("x") << "0.00";
    QTest::newRow("two decimals: double") << 3 << QVariant(2.5) << "2.50";
    QTest::newRow("hex: string") << 4 << QVariant("a1b2c3") << "a1b2c3";
    // Hex edits show an int in decimal digits, with no conversion to hex.
    QTest::newRow("hex: int") << 4 << QVariant(123) << "123";
}

void TestUIKitLineEdit::setContentByType()
{
    QFETCH(int, type);
    QFETCH(QVariant, content);
    QFETCH(QString, shown);
    UIKitLineEdit edit("placeholder", Qt::AlignLeft, UIKitLineEdit::Type(type));
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    // Dispatching on the stored type calls the matching setContent overload, so each row tests
    // string, int and double handling separately.
    if (content.userType() == QMetaType::QString)
        edit.setContent(content.toString());
    else if (content.userType() == QMetaType::Int)
        edit.setContent(content.toInt());
    else
        edit.setContent(content.toDouble());
    QCOMPARE(edit.text(), shown);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(edit.placeholderText(), QString("placeholder"));
}

void TestUIKitLineEdit::reformatsSilentlyWhenEditingEnds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one decimal: 3") << 2 << "3"
                                    << "3.0";
    QTest::newRow("two decimals: 3") << 3 << "3"
                                     << "3.00";
    QTest::newRow("two decimals: 12.34") << 3 << "12.34"
                                         << "12.34";
    // A bare ".5" after the minus sign gains a leading zero and is padded to two decimals.
    QTest::newRow("two decimals: -0.5") << 3 << "-.5"
                                        << "-0.50";
}

void TestUIKitLineEdit::reformatsSilentlyWhenEditingEnds()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    UIKitLineEdit edit("", Qt::AlignLeft, UIKitLineEdit::Type(type));
    QTest::keyClicks(&edit, typed);
    // The spies start after typing, so they count only what Return does; 0 for both shows the
    // reformat emits neither textChanged nor textEdited.
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(edited.count(), 0);
}

void TestUIKitLineEdit::typedInputIsLimited_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Extra decimals, letters in whole numbers, non-hex letters and a seventh hex digit are all
    // refused as typed, while plain text accepts anything.
    QTest::newRow("two decimals: no third") << 3 << "12.345"
                                            << "12.34";
    QTest::newRow("one decimal: no second") << 2 << "1.25"
                                            << "1.2";
    QTest::newRow("whole: no letters") << 1 << "1a2"
                                       << "12";
    QTest::newRow("hex: six digits at most") << 4 << "abcdef12"
                                             << "abcdef";
    QTest::newRow("hex: no other letters") << 4 << "0g1z"
                                           << "01";
    QTest::newRow("text: anything") << 0 << "x.1,2"
                                    << "x.1,2";
}

void TestUIKitLineEdit::typedInputIsLimited()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Uses the constructor that takes the type before the alignment, so this data also checks that
    // order.
    UIKitLineEdit edit("", UIKitLineEdit::Type(type), Qt::AlignLeft);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
}

void TestUIKitLineEdit::intRangeOnlyForWholeNumbers()
{
    UIKitLineEdit whole("", Qt::AlignLeft, UIKitLineEdit::Integer);
    whole.setIntRange(0, 255);
    // Only whole-number edits get an int validator, with exactly the given bounds.
    auto *validator = qobject_cast<const QIntValidator *>(whole.validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0);
    QCOMPARE(validator->top(), 255);

    UIKitLineEdit decimal("", Qt::AlignLeft, UIKitLineEdit::OneDecimal);
    const QValidator *before = decimal.validator();
    decimal.setIntRange(0, 255);
    // For a decimal edit setIntRange keeps the same validator, and typing 9000.5 beyond 255 is
    // still accepted.
    QCOMPARE(decimal.validator(), before);
    QTest::keyClicks(&decimal, "9000.5");
    QCOMPARE(decimal.text(), QString("9000.5"));
}

void TestUIKitLineEdit::constructorsAgree()
{
    UIKitLineEdit a("p", Qt::AlignRight, UIKitLineEdit::HexColor);
    UIKitLineEdit b("p", UIKitLineEdit::HexColor, Qt::AlignRight);
    QCOMPARE(a.alignment(), Qt::AlignRight);
    QCOMPARE(b.alignment(), Qt::AlignRight);
    // Same input mask and style sheet from both argument orders, so neither constructor skips the
    // type-specific setup.
    QCOMPARE(a.inputMask(), b.inputMask());
    QCOMPARE(a.styleSheet(), b.styleSheet());
    QCOMPARE(a.font().hintingPreference(), QFont::PreferVerticalHinting);
}

QTEST_MAIN(TestUIKitLineEdit)
#include "tst_uikitlineedit.moc"
