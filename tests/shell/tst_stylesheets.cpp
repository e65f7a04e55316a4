/*
 * Pins the exact style sheets and sizes that the style helpers and widget factories produce, both
 * at factor 1.0 and at the 1366-wide factor. Each row of pinnedSheets carries a SheetOf, a
 * function that builds a fresh widget, styles or makes it, and returns its sheet. Widgets are
 * therefore created only when the row runs, after uiScaleFactor has been set. sheetAfter applies a
 * style function to a widget that has a starting sheet, sheetOfMade reads a factory-made widget,
 * and dialogSheet finds one part of a BaseInteractDlg. cleanup resets the global factor after
 * every test.
 */
#include "BaseInteractDlg.h"
#include "RunnablePrototype.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WaitProgressDlg.h"
#include "WidgetFactories.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using SheetOf = std::function<QString()>;
// Registers the function type with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(SheetOf)

namespace {
// 1366 / 1920, about 0.7115, used by the smaller screen rows.
const double small = 1366.0 / 1920.0;

// The sheet a style function leaves on a fresh widget that had `before`.
template <typename Widget = QWidget>
SheetOf sheetAfter(std::function<void(Widget *)> style, const QString &before = QString())
{
    // Captures the style function and the starting sheet by value, so the widget is built only
    // when the row calls the function.
    return [style, before] {
        Widget widget;
        // Starting from `before` shows whether a helper replaces the sheet, appends to it or
        // leaves it alone.
        widget.setStyleSheet(before);
        style(&widget);
        return widget.styleSheet();
    };
}

template <typename Widget> SheetOf sheetOfMade(std::function<Widget *()> make)
{
    // Takes ownership of the factory's widget, so it is deleted right after its sheet is read.
    return [make] { return std::unique_ptr<Widget>(make())->styleSheet(); };
}

// Tries the object name first and then the class name. If several children have that class, the
// last one found wins. "missing" makes a failed lookup show as a readable value in the comparison.
SheetOf dialogSheet(const char *objectOrClass)
{
    return [objectOrClass] {
        BaseInteractDlg dialog(QSize(416, 188));
        QWidget *w = dialog.findChild<QWidget *>(objectOrClass);
        if (!w) {
            for (QWidget *child : dialog.findChildren<QWidget *>())
                if (qstrcmp(child->metaObject()->className(), objectOrClass) == 0)
                    w = child;
        }
        return w ? w->styleSheet() : QStringLiteral("missing");
    };
}
} // namespace

class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uiScaleFactor = 1.0; }

    void pinnedSheets_data();
    void pinnedSheets();
    void colorButton_data();
    void colorButton();
    void factorySizes();
    void lineEditAndComboBox();
};

void TestStyleSheets::pinnedSheets_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<SheetOf>("sheetOf");
    QTest::addColumn<QString>("expected");

    // row adds one data row. labelFont wraps setLabelFontSize in a sheet function that starts from
    // a red label sheet.
    const auto row = [](const char *name, double factor, SheetOf sheetOf, const QString &expected) {
        QTest::newRow(name) << factor << sheetOf << expected;
    };
    const auto labelFont = [](int mode) {
        return sheetAfter(
            std::function<void(QWidget *)>([mode](QWidget *w) { setLabelFontSize(w, 13, mode); }),
            "QLabel{color:red;}");
    };
    // Modes 0 and 1 replace the starting sheet and write 13 unscaled, even at the small factor.
    // Mode 2 leaves the starting sheet untouched.
    row("label font mode 0", small, labelFont(0), "QLabel{font-size:13px;}");
    row("label font mode 1", small, labelFont(1), "QLabel{margin-top:13px;font-size:13px;}");
    row("label font mode 2 leaves the sheet", 1.0, labelFont(2), "QLabel{color:red;}");

    const SheetOf label = sheetAfter(
        std::function<void(QWidget *)>([](QWidget *w) { setLabelStyle(w, 14, "#404040"); }));
    // setLabelStyle scales its size. 14 stays 14 at 1.0. At the small factor it becomes 12,
    // because 14 x 0.7115 = 9.96 is raised to 12, the same result scaledFontPx gives.
    row("label style 1", 1.0, label, "QLabel{font-size: 14px; color: #404040;}");
    row("label style 1366", small, label, "QLabel{font-size: 12px; color: #404040;}");

    // Appends a second QLineEdit rule after the existing one; 16 is written unscaled at the small
    // factor.
    row("line edit font appended", small,
        sheetAfter(
            std::function<void(QWidget *)>([](QWidget *w) { appendLineEditFontSize(w, 16); }),
            "QLineEdit{color:red;}"),
        "QLineEdit{color:red;}QLineEdit{font-size:16px;}");

    const SheetOf flat = sheetAfter(std::function<void(QWidget *)>(
        [](QWidget *w) { setFlatButtonStyle(w, 14, "#FFFFFF", "rgba(0, 0, 0, 0)"); }));
    // The font size here follows the pixel rule, not the font rule. At the small factor 14 becomes
    // 9 (9.96 truncated), which is below the font floor of 12.
    row("flat button 1", 1.0, flat,
        "QPushButton{font-size: 14px; color: #FFFFFF; background-color: rgba(0, 0, 0, "
        "0);border: none;outline: none;}");
    row("flat button 1366", small, flat,
        "QPushButton{font-size: 9px; color: #FFFFFF; background-color: rgba(0, 0, 0, "
        "0);border: none;outline: none;}");

    // The paddings are written as given at the small factor: the first number goes to top and
    // bottom, the second to left and right.
    row("image button", small, sheetAfter(std::function<void(QWidget *)>([](QWidget *w) {
            setImageButtonStyle(w, ":/n.svg", ":/h.svg", ":/p.svg", 2, 4);
        })),
        "QPushButton{padding-top: 2px;padding-bottom: 2px;padding-left: 4px;padding-right: "
        "4px;image: url(:/n.svg);border: none;}QPushButton:hover{image: "
        "url(:/h.svg);}QPushButton:pressed{image: url(:/p.svg);}");

    const SheetOf outlined = sheetAfter(std::function<void(QWidget *)>(
        [](QWidget *w) { setOutlinedIconButtonStyle(w, ":/n.svg", ":/h.svg", ":/p.svg", 20); }));
    const QString outlinedSheet =
        "QPushButton{font-size: %1px;color: #108EE9;border-radius: 3px;border: 1px solid "
        "#108EE9;background-color: #FFFFFF;image: url(:/n.svg);}QPushButton:hover{color: "
        "#49A9EE;border: 1px solid #49A9EE;image: url(:/h.svg);}QPushButton:pressed{color: "
        "#0E77CA;border: 1px solid #0E77CA;image: url(:/p.svg);}";
    // 20 becomes 15 at the small factor (14.23 rounded up), which is the font rule.
    row("outlined button 1", 1.0, outlined, outlinedSheet.arg(20));
    row("outlined button 1366", small, outlined, outlinedSheet.arg(15));

    // Width 8 is written unscaled. The four colours go to background, handle, border and hover
    // handle, in that order.
    row("vertical scroll bar", small, sheetAfter(std::function<void(QWidget *)>([](QWidget *w) {
            setVScrollBarStyle(w, 8, "#F0F0F0", "#C0C0C0", "#E5E5E5", "#A0A0A0");
        })),
        "QScrollBar:vertical{background-color: #F0F0F0; border: 1px solid #E5E5E5; width: 8px; "
        "padding: 0px;}QScrollBar::handle:vertical{background-color: "
        "#C0C0C0;}QScrollBar::handle:vertical:hover{background-color: "
        "#A0A0A0;}QScrollBar::sub-line:vertical, QScrollBar::add-line:vertical{width: 0; "
        "height: 0; }");
    // Same layout as the vertical sheet, with horizontal selectors.
    row("horizontal scroll bar", 1.0, sheetAfter(std::function<void(QWidget *)>([](QWidget *w) {
            setHScrollBarStyle(w, 8, "#F0F0F0", "#C0C0C0", "#E5E5E5", "#A0A0A0");
        })),
        "QScrollBar:horizontal{background-color: #F0F0F0; border: 1px solid #E5E5E5; width: "
        "8px; padding: 0px;}QScrollBar::handle:horizontal{background-color: "
        "#C0C0C0;}QScrollBar::handle:horizontal:hover{background-color: "
        "#A0A0A0;}QScrollBar::sub-line:horizontal, QScrollBar::add-line:horizontal{width: 0; "
        "height: 0; }");

    const SheetOf toolButton = sheetAfter(std::function<void(QWidget *)>(
        [](QWidget *w) { setToolButtonColorStyle(w, 20, "#108EE9", "#FFFFFF"); }));
    const QString toolSheet = "QToolButton{font-size: %1px;color: #108EE9;background-color: "
                              "#FFFFFF;border: 1px solid #108EE9;border-radius: 4px;}";
    // 20 becomes 15 at the small factor, as for the outlined button.
    row("tool button colour 1", 1.0, toolButton, toolSheet.arg(20));
    row("tool button colour 1366", small, toolButton, toolSheet.arg(15));

    const SheetOf combo =
        sheetAfter(std::function<void(QWidget *)>([](QWidget *w) { setComboBoxStyle(w); }));
    const QString comboSheet =
        "QComboBox{background: #FFFFFF;color: #404040;border: none;border-radius:3px;font-size:"
        "%1px;}QComboBox:hover{border:none; background: #F2F7FA;}QComboBox:pressed{border:none; "
        "background: #E8F0F6;}QComboBox::down-arrow{image:url(:/ribbon/images/RibbonUp.svg); "
        "width: 7px; }QComboBox::drop-down{border:none;}";
    // The combo font is 12 at 1.0 and 8 at the small factor (12 x 0.7115 = 8.54, truncated). It
    // follows the pixel rule, with no floor of 12.
    row("combo box 1", 1.0, combo, comboSheet.arg(12));
    row("combo box 1366", small, combo, comboSheet.arg(8));

    // The menu bar and radio button sheets are fixed: no size in them changes at the small factor.
    row("menu bar", small,
        sheetAfter(std::function<void(QWidget *)>([](QWidget *w) { setMenuBarStyle(w); })),
        "QMenuBar{background-color:#66CC99;font:13px;}QMenuBar::item{background-color: white; "
        "padding:5px 15px 5px 15px;margin:5px 1px 2px "
        "1px;}QMenuBar::item:selected{background-color:#666666;color:white;}");

    row("radio button", small,
        sheetAfter(std::function<void(QWidget *)>([](QWidget *w) { setRadioButtonStyle(w); })),
        "QRadioButton:indicator:unchecked{image: "
        "url(:/common/Images/Common_Radio_Uncheck.svg);}QRadioButton:indicator:unchecked:hover{"
        "image: url(:/common/Images/Common_Radio_Hover.svg);}QRadioButton:indicator:unchecked:"
        "pressed{image: url(:/common/Images/Common_Radio_Check.svg);}QRadioButton:indicator:"
        "checked{image: url(:/common/Images/Common_Radio_Check.svg);}QRadioButton{font-size:12px;"
        "}QRadioButton:checked{color:#108EE9;}QRadioButton:unchecked{color:#666666;}");

    // Factory buttons write their font size by the font rule: 20 becomes 15 at the small factor.
    const SheetOf secondary = sheetOfMade(
        std::function<QPushButton *()>([] { return createSecondaryButton(90, 30, 20, "Cancel"); }));
    const QString secondarySheet =
        "QPushButton{font-size: %1px;color: #8C8C8C;background-color: #FFFFFF;border: 1px solid "
        "#E5E5E5;border-radius: 3px;}QPushButton:hover{color: #49A9EE;border: 1px solid "
        "#49A9EE;}QPushButton:pressed{color: #0E77CA;border: 1px solid #0E77CA;}";
    row("secondary button 1", 1.0, secondary, secondarySheet.arg(20));
    row("secondary button 1366", small, secondary, secondarySheet.arg(15));

    const SheetOf primary = sheetOfMade(
        std::function<QPushButton *()>([] { return createPrimaryButton(90, 30, 20, "Ok"); }));
    const QString primarySheet =
        "QPushButton{font-size: %1px;color: #FFFFFF;background-color: #108EE9;border: 1px solid "
        "#E5E5E5;border-radius: 3px;}QPushButton:hover{background-color: #49A9EE;border: 1px "
        "solid #49A9EE;}QPushButton:pressed{background-color: #0E77CA;border: 1px solid "
        "#0E77CA;}";
    row("primary button 1", 1.0, primary, primarySheet.arg(20));
    row("primary button 1366", small, primary, primarySheet.arg(15));

    const SheetOf lineEdit = sheetOfMade(
        std::function<QLineEdit *()>([] { return createLineEdit(100, 30, 20, "", nullptr); }));
    // createLineEdit writes its font size as a sheet: 20, or 15 at the small factor.
    row("line edit 1", 1.0, lineEdit, "QLineEdit{font-size:20px;}");
    row("line edit 1366", small, lineEdit, "QLineEdit{font-size:15px;}");

    // Each dialog part is looked up inside a freshly built dialog.
    row("dialog panel", small, dialogSheet("m_centerWidget"),
        "QWidget#m_centerWidget{background-color: #FFFFFF;border: 1px solid "
        "#9E9E9F;border-radius: 6px;}");
    row("dialog title strip", small, dialogSheet("BaseTitleWidget"),
        "BaseTitleWidget{background-color: #F6F6F6;border-bottom: 1px solid "
        "#DDDDDD;border-top-left-radius: 6px;border-top-right-radius: 6px;}");
    row("dialog close button", small, dialogSheet("closeButton"),
        "QPushButton{padding-top: 0px;padding-bottom: 0px;padding-left: 0px;padding-right: "
        "0px;image: url(:/common/Images/close_grey.svg);border: none;}QPushButton:hover{image: "
        "url(:/common/Images/close.svg);}QPushButton:pressed{image: "
        "url(:/common/Images/close.svg);}");
    // The wait dialog is built around a new RunnablePrototype and its own sheet is read.
    row(
        "wait dialog", small, [] { return WaitProgressDlg(new RunnablePrototype).styleSheet(); },
        "WaitProgressDlg{background-color: white; border: 1px solid black;}");
}

void TestStyleSheets::pinnedSheets()
{
    QFETCH(double, factor);
    QFETCH(SheetOf, sheetOf);
    // The factor is set before the function runs, since the widgets are only made inside it.
    uiScaleFactor = factor;
    QTEST(sheetOf(), "expected");
}

void TestStyleSheets::colorButton_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("label");
    // The label colour is the complement of each channel. 255 - 160 = 95 (5f), 255 - 176 = 79 (4f)
    // and 255 - 192 = 63 (3f). White gives black.
    QTest::newRow("white") << QColor(Qt::white) << "#000000";
    QTest::newRow("slate") << QColor(160, 176, 192) << "#5f4f3f";
}

void TestStyleSheets::colorButton()
{
    QFETCH(QColor, color);
    QFETCH(QString, label);
    QPushButton button;
    setColorButtonStyle(&button, color);
    QCOMPARE(button.text(), label);
    // The sheet is pinned with its exact whitespace: 32 spaces before each declaration and 31
    // before the closing brace.
    const QString blanks32(32, ' ');
    QCOMPARE(button.styleSheet(), "QPushButton{" + blanks32 + "background-color: " + color.name() +
                                      ";" + blanks32 + "color: " + label + ";" + QString(31, ' ') +
                                      "}");
}

void TestStyleSheets::factorySizes()
{
    // At the small factor, 80 x 32 gives 56 x 22 (56.9 and 22.8 truncated), fixed as both minimum
    // and maximum size.
    uiScaleFactor = small;
    std::unique_ptr<QPushButton> button(createPushButton(80, 32, "x"));
    QCOMPARE(button->minimumSize(), QSize(56, 22));
    QCOMPARE(button->maximumSize(), QSize(56, 22));

    // Scaled to 0, the width is left free; unscaled, 1 stays 1.
    std::unique_ptr<QLabel> scaled(createScaledLabel("a", 1, 0));
    QCOMPARE(scaled->maximumWidth(), QWIDGETSIZE_MAX);
    std::unique_ptr<QLabel> plain(createLabel("a", 1, 0));
    QCOMPARE(plain->maximumWidth(), 1);
    // The plain label also asks for vertical-only font hinting.
    QCOMPARE(plain->font().hintingPreference(), QFont::PreferVerticalHinting);

    // A tool button always gets its size; a push button of 0 x 0 stays free.
    std::unique_ptr<QToolButton> tool(createToolButton(0, 0, "t", Qt::ToolButtonTextOnly));
    QCOMPARE(tool->maximumSize(), QSize(0, 0));
    std::unique_ptr<QPushButton> free(createPushButton(0, 0, "x"));
    QCOMPARE(free->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestStyleSheets::lineEditAndComboBox()
{
    std::unique_ptr<QLineEdit> bare(createLineEdit(100, 30, 14, "", nullptr));
    // With no placeholder and a null pattern, the line edit gets neither a validator nor a
    // placeholder.
    QVERIFY(!bare->validator());
    QVERIFY(bare->placeholderText().isEmpty());

    std::unique_ptr<QLineEdit> checked(createLineEdit(100, 30, 14, "Name", "[0-9]+"));
    QCOMPARE(checked->placeholderText(), QString("Name"));
    QVERIFY(checked->validator());
    // Typing "1a2" keeps only the digits, which shows the pattern is applied as a validator.
    QTest::keyClicks(checked.get(), "1a2");
    QCOMPARE(checked->text(), QString("12"));

    // A combo box that is not editable gets no validator even when a pattern is given. An editable
    // one gets one, and at factor 1.0 its width of 120 becomes the maximum.
    std::unique_ptr<QComboBox> fixed(createComboBox(0, 0, false, "[0-9]+"));
    QVERIFY(!fixed->validator());
    std::unique_ptr<QComboBox> editable(createComboBox(120, 0, true, "[0-9]+"));
    QVERIFY(editable->validator());
    QCOMPARE(editable->maximumWidth(), 120);
}

QTEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"
