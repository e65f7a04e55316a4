/*
 * Tests the common section frame and the colour button used by property sections, and checks that
 * tool and work-space images load from the resources. A small SectionPrototype subclass adds three
 * rows through the base's row helpers, so the tests can check row order, labels and folding by the
 * expand button. ColorButton tests check its text, style sheet, change signal and the colour
 * prompt, answered from a PromptAnswerer queue.
 */
#include "ColorButton.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "SectionPrototype.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A section with rows of three kinds, as a subclass builds them.
class ThreeRowSection : public SectionPrototype
{
public:
    // The add*Row calls fill the pointer members, which the tests read afterwards.
    ThreeRowSection() : SectionPrototype(QStringLiteral("Rows"))
    {
        addLineEditRow(QStringLiteral("First"), edit);
        addCheckBoxRow(QStringLiteral("Second"), check);
        addColorButtonRow(QStringLiteral("Third"), color);
    }

    QLineEdit *edit = nullptr;
    QCheckBox *check = nullptr;
    ColorButton *color = nullptr;
};

// The text colour the button's style sheet writes its name in.
QString textColorOf(const ColorButton &button)
{
    // Requiring a character other than a hyphen before "color" skips the background-color entry,
    // so only the text colour is captured, as six lower-case hex digits.
    const QRegularExpression colour(QStringLiteral("[^-]color: (#[0-9a-f]{6});"));
    return colour.match(button.styleSheet()).captured(1);
}

} // namespace

class TestSectionFrame : public QObject
{
    Q_OBJECT

private slots:
    void foldingSurvivesHideAndShow();
    void rowsInCallOrder();
    void colorButtonShowsNameInInverse_data();
    void colorButtonShowsNameInInverse();
    void colorButtonReportsEverySet();
    void colorButtonRgbHasFullAlpha();
    void colorDialogAnswers();
    void picturesLoad_data();
    void picturesLoad();
};

void TestSectionFrame::foldingSurvivesHideAndShow()
{
    ThreeRowSection section;
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    // A click folds the section: the button shows "+" and the rows hide.
    QTest::mouseClick(section.expandButton(), Qt::LeftButton);
    QCOMPARE(section.expandButton()->text(), QStringLiteral("+"));
    QVERIFY(!section.edit->isVisible());
    // Hiding and showing the section keeps it folded.
    section.hide();
    section.show();
    QVERIFY(!section.isExpanded());
    QVERIFY(!section.edit->isVisible());
    // A second click unfolds it and shows "-".
    QTest::mouseClick(section.expandButton(), Qt::LeftButton);
    QCOMPARE(section.expandButton()->text(), QStringLiteral("-"));
    QVERIFY(section.edit->isVisible());
}

void TestSectionFrame::rowsInCallOrder()
{
    ThreeRowSection section;
    QCOMPARE(section.rowLabel(0)->text(), QStringLiteral("First"));
    QCOMPARE(section.rowLabel(1)->text(), QStringLiteral("Second"));
    QCOMPARE(section.rowLabel(2)->text(), QStringLiteral("Third"));
    // rowLabel past the last row returns null.
    QVERIFY(!section.rowLabel(3));
    // The colour button has a fixed size of 95 by 24.
    QCOMPARE(section.color->size(), QSize(95, 24));
}

void TestSectionFrame::colorButtonShowsNameInInverse_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inverse");
    // The inverse takes 255 minus each channel: red (255, 0, 0) becomes (0, 255, 255), written
    // "#00ffff".
    QTest::newRow("red") << QColor(255, 0, 0) << "#ff0000"
                         << "#00ffff";
    // The inverse of a mid-grey is a mid-grey: the name is almost invisible.
    QTest::newRow("mid-grey") << QColor(128, 128, 128) << "#808080"
                              << "#7f7f7f";
}

void TestSectionFrame::colorButtonShowsNameInInverse()
{
    QFETCH(QColor, color);
    QFETCH(QString, name);
    QFETCH(QString, inverse);
    ColorButton button;
    button.setColor(color);
    QCOMPARE(button.text(), name);
    QVERIFY(button.styleSheet().contains("background-color: " + name + ";"));
    QCOMPARE(textColorOf(button), inverse);
}

void TestSectionFrame::colorButtonReportsEverySet()
{
    ColorButton button;
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    button.setRgb(qRgb(1, 2, 3));
    // Setting the same colour twice emits twice: the button does not skip equal values.
    button.setRgb(qRgb(1, 2, 3));
    QCOMPARE(changed.count(), 2);
}

void TestSectionFrame::colorButtonRgbHasFullAlpha()
{
    ColorButton button;
    // The stored colour gets full alpha, so an alpha of 00 reads back as FF.
    button.setRgb(0x00123456);
    QCOMPARE(button.rgb(), 0xFF123456u);
    QCOMPARE(button.text(), QStringLiteral("#123456"));
}

void TestSectionFrame::colorDialogAnswers()
{
    PromptAnswerer answers;
    ColorButton button;
    button.setRgb(qRgb(0, 0, 255));
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    // The first answer picks green; the empty second answer stands for a cancelled dialog.
    answers.enqueue(QVariant(QColor(Qt::green)));
    answers.enqueue(QVariant());
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.color(), QColor(Qt::green));
    QTest::mouseClick(&button, Qt::LeftButton); // cancelled
    QCOMPARE(button.color(), QColor(Qt::green));
    // Only the accepted choice emitted colorChanged; the cancel emitted nothing.
    QCOMPARE(changed.count(), 1);
    // The dialog starts at white, not at the button's colour.
    QCOMPARE(answers.requests().first().kind, PromptRequest::Color);
    QCOMPARE(answers.requests().first().value.value<QColor>(), QColor(Qt::white));
}

void TestSectionFrame::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    // The separator tool's path lacks the slash after the colon, as it is
    // used.
    for (const char *name : {"selector", "cmbx", "rect", "line", "checkbx", "money", "datetime",
                             "edit", "label", "picture", "barcode"})
        QTest::newRow(name) << QString(":/Tools/Images/tool_%1.svg").arg(name);
    QTest::newRow("seperator") << ":Tools/Images/tool_seperator.svg";
    for (const char *name : {"align_left", "align_right", "align_top", "align_bottom",
                             "align_hcenter", "align_vcenter", "h_distribution", "v_distribution",
                             "width_equal", "height_equal", "h_w_equal", "emptyBarTop"})
        QTest::newRow(name) << QString(":/WorkSpace/Images/%1.png").arg(name);
}

void TestSectionFrame::picturesLoad()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY(!image.isNull());
    // Each image is at least 184 pixels wide.
    QVERIFY(image.width() >= 184);
}

QTEST_MAIN(TestSectionFrame)
#include "tst_sectionframe.moc"
