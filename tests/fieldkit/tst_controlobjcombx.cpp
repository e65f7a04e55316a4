/*
 * Checks the combo-box field, which shows its value through a QComboBox held in a graphics proxy.
 * The proxy is visible only in input mode; in the other modes the object paints the value itself,
 * with the arrow in design mode only. Tests drive the inner combo box with QTest keys and a wheel
 * event, then compare the object's value, signals and option list. The option list is kept apart
 * from the value, so a value need not be one of the options.
 */
#include "ControlObjCombx.h"
#include "ObjectImage.h"
#include "TestFonts.h"

#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

class TestControlObjCombx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newComboShowsItsBoxInInputModeOnly();
    void optionsAreReplacedSilently();
    void contentIsShownInTheComboBox();
    void typedTextBecomesTheValueButNoOption();
    void pickingAnOptionReportsIndexAndBinding();
    void readOnlyIgnoresKeyboardAndWheel_data();
    void readOnlyIgnoresKeyboardAndWheel();
    void readOnlyIsDisabledWhileHovered();
    void renewPutsPresetBack();
    void proxyCoversObjectWithOnePixelMore();
    void drawsValueAndArrowByMode_data();
    void drawsValueAndArrowByMode();
    void borderColorOfTheComboBoxOnly();
};

namespace {

const QStringList banks{"Alpha Bank", "Beta Bank", "Gamma Bank"};

// Reaches the QComboBox inside the proxy; the cast gives null if the proxy holds another widget.
QComboBox *comboOf(ControlObjCombx &obj)
{
    return qobject_cast<QComboBox *>(obj.widgetPrxy()->widget());
}

// Counts pixels with grey below 100 in area, bounds included, since QRect::right and bottom are
// the last column and row.
int darkPixels(const QImage &img, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(img.pixel(x, y)) < 100;
    return count;
}

// Sends one hover event of the given type at the object's scene centre straight to the item.
void sendHover(QGraphicsScene &scene, ControlObjCombx *obj, QEvent::Type type)
{
    QGraphicsSceneHoverEvent hover(type);
    hover.setScenePos(obj->sceneBoundingRect().center());
    scene.sendEvent(obj, &hover);
}

} // namespace

void TestControlObjCombx::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestControlObjCombx::newComboShowsItsBoxInInputModeOnly()
{
    ControlObjCombx combo;
    QCOMPARE(combo.objType(), OBJ_COMBX);
    QVERIFY(combo.isOptionsFromDB());
    QVERIFY(combo.optionList().isEmpty());
    QVERIFY(!combo.widgetPrxy()->isVisible());
    combo.setPaintMode(PAINT_INPUT);
    QVERIFY(combo.widgetPrxy()->isVisible());
    // Leaving input mode, whether for print or for design mode, hides the proxy again.
    combo.setPaintMode(PAINT_PRINT);
    QVERIFY(!combo.widgetPrxy()->isVisible());
    combo.setPaintMode(PAINT_INPUT);
    combo.setPaintMode(PAINT_DESIGN);
    QVERIFY(!combo.widgetPrxy()->isVisible());
}

// Replacing the option list twice leaves only the second list and emits no contentDataChanged,
// though the box is marked modified. A stored value outside the options stays as both value and
// shown text, and textAt past the end gives an empty string.
void TestControlObjCombx::optionsAreReplacedSilently()
{
    ControlObjCombx combo;
    combo.setContentData("Old Bank");
    combo.setIsModified(false);
    QSignalSpy spy(&combo, &ControlObjPrototype::contentDataChanged);
    combo.setOptionList({"Zeta Bank"});
    combo.setOptionList(banks);
    QCOMPARE(combo.optionList(), banks);
    QCOMPARE(combo.textAt(2), QString("Gamma Bank"));
    QCOMPARE(combo.textAt(3), QString());
    QVERIFY(combo.isModified());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(combo.contentData(), QVariant("Old Bank"));
    // What the box shows is what will be stored and printed.
    QCOMPARE(combo.currentText(), QString("Old Bank"));
}

// A value outside the options is shown as given and emits one contentDataChanged but no
// currentIndexChanged. Choosing index 1 through the setter then replaces the value with that
// option.
void TestControlObjCombx::contentIsShownInTheComboBox()
{
    ControlObjCombx combo;
    combo.setOptionList(banks);
    QSignalSpy indexSpy(&combo, &ControlObjCombx::currentIndexChanged);
    QSignalSpy contentSpy(&combo, &ControlObjPrototype::contentDataChanged);
    combo.setContentData("Delta Bank");
    QCOMPARE(combo.currentText(), QString("Delta Bank"));
    QCOMPARE(indexSpy.count(), 0);
    QCOMPARE(contentSpy.count(), 1);
    combo.setCurrentIndx(1); // the setter lets the change reach the value
    QCOMPARE(combo.contentData(), QVariant("Beta Bank"));
}

// Text typed into the editable box and confirmed with Return becomes the value and fires
// contentDataChanged, while the option list stays the three banks.
void TestControlObjCombx::typedTextBecomesTheValueButNoOption()
{
    ControlObjCombx combo;
    combo.setOptionList(banks);
    combo.setPaintMode(PAINT_INPUT);
    QSignalSpy spy(&combo, &ControlObjPrototype::contentDataChanged);
    QComboBox *box = comboOf(combo);
    box->lineEdit()->clear();
    QTest::keyClicks(box, "Omega");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(combo.contentData(), QVariant("Omega"));
    QVERIFY(spy.count() > 0);
    QCOMPARE(combo.optionList(), banks);
}

// bindToDB names a table and a field. Down moves from index 0 to 1, and currentIndexChanged
// carries the new index followed by those two names.
void TestControlObjCombx::pickingAnOptionReportsIndexAndBinding()
{
    ControlObjCombx combo;
    combo.bindToDB("Info_3", "Bank");
    combo.setOptionList(banks);
    combo.setCurrentIndx(0);
    combo.setPaintMode(PAINT_INPUT);
    QSignalSpy spy(&combo, &ControlObjCombx::currentIndexChanged);
    QTest::keyClick(comboOf(combo), Qt::Key_Down);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QVariantList{1, "Info_3", "Bank"}));
    QCOMPARE(combo.contentData(), QVariant("Beta Bank"));
}

// Each action runs on an editable box and on a read-only box, both starting at Beta Bank; only the
// editable one may change.
void TestControlObjCombx::readOnlyIgnoresKeyboardAndWheel_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("changes");
    for (const char *action : {"arrow", "typing", "wheel"}) {
        QTest::addRow("%s, editable", action) << action << false << true;
        QTest::addRow("%s, read-only", action) << action << true << false;
    }
}

void TestControlObjCombx::readOnlyIgnoresKeyboardAndWheel()
{
    QFETCH(QString, action);
    QFETCH(bool, readOnly);
    QFETCH(bool, changes);
    ControlObjCombx combo;
    combo.setOptionList(banks);
    combo.setCurrentIndx(1);
    combo.setIsReadOnly(readOnly);
    combo.setPaintMode(PAINT_INPUT);
    QComboBox *box = comboOf(combo);
    if (action == "arrow") {
        QTest::keyClick(box, Qt::Key_Down);
    } else if (action == "typing") {
        // End moves to the end of the text before x is typed, so an editable box's change is one
        // appended letter.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "x");
    } else {
        // One standard notch of 120 with a negative vertical angle delta and no pixel delta.
        const QPoint centre = box->rect().center();
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    // The shown text must always match the value, so a read-only box cannot display a choice it
    // refused.
    QCOMPARE(combo.contentData() != QVariant("Beta Bank"), changes);
    QCOMPARE(box->currentText(), combo.contentData().toString());
}

// A read-only box in input mode disables its combo box while hovered and enables it again on
// leave.
void TestControlObjCombx::readOnlyIsDisabledWhileHovered()
{
    QGraphicsScene scene;
    auto *combo = new ControlObjCombx;
    combo->setBoundingRect(QRectF(0, 0, 100, 30));
    scene.addItem(combo);
    combo->setIsReadOnly(true);
    combo->setPaintMode(PAINT_INPUT);
    sendHover(scene, combo, QEvent::GraphicsSceneHoverEnter);
    QVERIFY(!comboOf(*combo)->isEnabled());
    sendHover(scene, combo, QEvent::GraphicsSceneHoverLeave);
    QVERIFY(comboOf(*combo)->isEnabled());
}

// renew restores the preset as both value and shown text, overriding the index chosen after the
// preset was set.
void TestControlObjCombx::renewPutsPresetBack()
{
    ControlObjCombx combo;
    combo.setOptionList(banks);
    combo.setPresetData("Gamma Bank");
    combo.setCurrentIndx(0);
    combo.renew();
    QCOMPARE(combo.contentData(), QVariant("Gamma Bank"));
    QCOMPARE(combo.currentText(), QString("Gamma Bank"));
}

// With bounding rect (10, 10, 80.6, 20.4), the proxy starts 1 up and left at (9, 9) and ends 1
// past the far edges, at 91.6 and 31.4; rounded to whole pixels this gives 83 × 22. The border
// width of 3 does not enter the geometry.
void TestControlObjCombx::proxyCoversObjectWithOnePixelMore()
{
    ControlObjCombx combo;
    combo.setBorderWpx(3);
    combo.setBoundingRect(QRectF(10, 10, 80.6, 20.4));
    QCOMPARE(combo.widgetPrxy()->geometry(), QRectF(9, 9, 83, 22));
}

// Design mode paints value and arrow, print mode the value only, and input mode neither; with
// printing switched off, print mode paints neither.
void TestControlObjCombx::drawsValueAndArrowByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("design") << int(PAINT_DESIGN) << true << true << true;
    QTest::newRow("input") << int(PAINT_INPUT) << true << false << false;
    QTest::newRow("print") << int(PAINT_PRINT) << true << true << false;
    QTest::newRow("print off") << int(PAINT_PRINT) << false << false << false;
}

void TestControlObjCombx::drawsValueAndArrowByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, print);
    QFETCH(bool, text);
    QFETCH(bool, arrow);
    ControlObjCombx combo;
    combo.setBoundingRect(QRectF(0, 0, 100, 30));
    combo.setContentData("WWW");
    combo.setIsPrint(print);
    combo.setPaintMode(Paint_Mode(mode));
    const QImage img = renderObject(&combo, QSize(100, 30));
    QCOMPARE(darkPixels(img, QRect(2, 2, 60, 26)) > 20, text);
    // The arrow fills the 10 x 10 square 1 pixel inside the top-right corner.
    QCOMPARE(qGray(img.pixel(94, 3)) < 100, arrow);
    // (90, 9) must stay light in every row, including those that draw the arrow.
    QVERIFY(qGray(img.pixel(90, 9)) > 200);
}

// The default sheet is 168 characters long. Setting the border colour rewrites the QComboBox sheet
// with the colour name and 29 blanks before each rule, while borderColor() keeps returning the
// number asserted here.
void TestControlObjCombx::borderColorOfTheComboBoxOnly()
{
    ControlObjCombx combo;
    const QString blanks(29, ' ');
    QCOMPARE(comboOf(combo)->styleSheet().size(), 168);
    combo.setBorderColor(QString("red"));
    QCOMPARE(comboOf(combo)->styleSheet(), "QComboBox{" + blanks + "border: 1px solid red;" +
                                               blanks + "border-radius: 3px;" + blanks +
                                               "padding: 1px 1px 1px 1px;}");
    QCOMPARE(combo.borderColor(), 0x1BA39Cu);
}

QTEST_MAIN(TestControlObjCombx)
#include "tst_controlobjcombx.moc"
