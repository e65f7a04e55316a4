// The style sheets the kit's widgets write for themselves, pinned whole: a
// wrong class name or a lost piece changes the look without any error.
#include "LenConverter.h"
#include "UIKitButton.h"
#include "UIKitCheckBox.h"
#include "UIKitComboBox.h"
#include "UIKitContainer.h"
#include "UIKitDoubleSpinbox.h"
#include "UIKitImageList.h"
#include "UIKitLabel.h"
#include "UIKitLineEdit.h"
#include "UIKitRadioButton.h"
#include "UIKitScrollArea.h"
#include "UIKitSlider.h"
#include "UIKitSpinbox.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

using SheetOf = std::function<QString()>;
// Registers the std::function type with Qt's meta-type system, which QTest::addColumn<SheetOf> and
// QFETCH need in order to keep a callable in the data table and hand it back for each row.
Q_DECLARE_METATYPE(SheetOf)

class TestUIKitSheets : public QObject
{
    Q_OBJECT

private slots:
    // Each row's callable sets LenConverter::m_rem itself, so resetting it to 0 after every row
    // keeps one row's rem from carrying over past it.
    void cleanup() { LenConverter::m_rem = 0; }
    void pinnedSheets_data();
    void pinnedSheets();
};

namespace {

// The four button rules from the colours of one type, in the order
// text, background, border for the normal, checked, hover and pressed states.
QString buttonSheet(const QStringList &normal, const QStringList &checked, const QStringList &hover,
                    const QStringList &pressed, const QString &width, const QString &radius,
                    const QString &font = "14")
{
    // Each arg call fills the %n markers in argument order. Width is shared by all four rules.
    // Font size, margin, padding and radius appear only in the normal rule, so the state rules
    // keep them. For filledSheet the normal rule gets #ffffff text, font 14, a #108ee9 background
    // and a 1px solid #d3d3d3 border with radius 4.
    return QString("UIKitButton {color: %1;font-size: %2px;background-color: %3;border: %4px "
                   "solid %5;margin: 0px;padding: 0.1em;border-radius: %6px;}")
               .arg(normal[0], font, normal[1], width, normal[2], radius) +
           QString("UIKitButton:checked {color: %1;background-color: %2;border: %3px solid %4;}")
               .arg(checked[0], checked[1], width, checked[2]) +
           QString("UIKitButton:hover, UIKitButton:hover:checked, UIKitButton:hover:unchecked "
                   "{color: %1;background-color: %2;border: %3px solid %4;}")
               .arg(hover[0], hover[1], width, hover[2]) +
           QString("UIKitButton:pressed, UIKitButton:pressed:checked, "
                   "UIKitButton:pressed:unchecked {color: %1;background-color: %2;border: %3px "
                   "solid %4;}")
               .arg(pressed[0], pressed[1], width, pressed[2]);
}

// Expected for type 0 and for an out-of-range type. Its font stays at the default "14" at both
// rems, unlike the rows that call setFontRemSz, so a freshly built button's font does not follow
// the rem.
const QString filledSheet =
    buttonSheet({"#ffffff", "#108ee9", "#d3d3d3"}, {"#ffffff", "#108ee9", "#d3d3d3"},
                {"#ffffff", "#49a9ee", "#d3d3d3"}, {"#ffffff", "#0e77ca", "#d3d3d3"}, "1", "4");

// One text serves both spin box classes. It is written with UIKitSpinbox as the selector, and only
// the font size is a parameter.
QString spinSheet(const QString &c, const QString &font)
{
    QString s = "UIKitSpinbox {color: #404040;background-color: #ffffff;font-size: " + font +
                "px;border: 1px solid #d3d3d3;selection-background-color: "
                "#13b585;}UIKitSpinbox:hover {border: 1px solid #108ee9;}UIKitSpinbox:pressed "
                "{border: 2px solid #108ee9;}UIKitSpinbox:disabled,UIKitSpinbox:read-only "
                "{color: #e0e0e0;}UIKitSpinbox::up-button,UIKitSpinbox::up-button:disabled "
                "{subcontrol-origin: border;subcontrol-position: top right; width: "
                "1.00em;background: #c2c2c2;border: none;margin-top: 1px;margin-right: "
                "1px;margin-bottom: 0px;margin-left: 0px;}UIKitSpinbox::up-button:hover "
                "{background: #13b585;}UIKitSpinbox::up-button:pressed {background: "
                "#138765;}UIKitSpinbox::up-arrow {image: "
                "url(:/SpinboxArrow/images/arrow_up.svg);width: 0.5em;height: "
                "0.3em;}UIKitSpinbox::up-arrow:disabled,UIKitSpinbox::up-arrow:off {image: "
                "url(:/SpinboxArrow/images/arrow_up_disabled.svg);}UIKitSpinbox::down-button "
                "{subcontrol-origin: border;subcontrol-position: bottom right;width: "
                "1.00em;background: #c2c2c2;border: none;margin-top: 0px;margin-right: "
                "1px;margin-bottom: 1px;margin-left: 0px;}UIKitSpinbox::down-button:hover "
                "{background: #13b585;}UIKitSpinbox::down-button:pressed {background: "
                "#138765;}UIKitSpinbox::down-arrow {image: "
                "url(:/SpinboxArrow/images/arrow_down.svg);width: 0.5em;height: "
                "0.3em;}UIKitSpinbox::down-arrow:disabled,UIKitSpinbox::down-arrow:off {image: "
                "url(:/SpinboxArrow/images/arrow_down_disabled.svg);}";
    // QString::replace changes every occurrence in place. With "UIKitDoubleSpinbox" it renames
    // each selector, the ::up-button and ::down-arrow ones included. With "UIKitSpinbox" it
    // changes nothing.
    return s.replace("UIKitSpinbox", c);
}

// This is the sheet on the combo box itself. The popup list and its vertical scroll bar carry
// sheets of their own, checked against comboListSheet and comboScrollBarSheet.
QString comboBoxSheet(const QString &font)
{
    return "UIKitComboBox {color: #404040;font-size: " + font +
           "px;border: 1px solid #d3d3d3;border-radius: 0px;padding: 0.1em;min-height: "
           "1.1em;min-width: 6em;selection-background-color: #49a9ee;}UIKitComboBox:disabled "
           "{color: #e0e0e0;border-color: #bfbfbf;}UIKitComboBox:hover {border-color: "
           "#108ee9;}UIKitComboBox:editable {background: #ffffff;selection-background-color: "
           "#49a9ee;}UIKitComboBox:read-only {background: #ffffff;}UIKitComboBox:!editable:on "
           "{background: #ffffff;}UIKitComboBox::drop-down {subcontrol-origin: "
           "padding;subcontrol-position: top right;width: 1.57em;background: "
           "#c2c2c2;border-left-width: 1px;border-left-color: #d3d3d3;border-left-style: "
           "solid;border-top-right-radius: 0px;border-bottom-right-radius: "
           "0px;}UIKitComboBox::drop-down:disabled {background: "
           "#fafafa;}UIKitComboBox::drop-down:hover {background: "
           "#13b585;}UIKitComboBox::down-arrow {width: 0.7em;height: 0.7em;image: "
           "url(:/SpinboxArrow/images/arrow_down.svg);}UIKitComboBox::down-arrow:on,"
           "UIKitComboBox::down-arrow:disabled {image: "
           "url(:/SpinboxArrow/images/arrow_down_disabled.svg);}";
}

QString comboListSheet(const QString &font)
{
    // The selector is the QAbstractItemView base class rather than a kit class, because this sheet
    // is read from the combo box's view() and not from the box.
    return "QAbstractItemView {color: #404040;font-size: " + font +
           "px;outline: 0px;border-radius: 0px;border: 1px solid #d3d3d3;}QAbstractItemView::item "
           "{height: 1.1em;border-radius: 0px;}QAbstractItemView::item:alternate {border: "
           "none;}QAbstractItemView::item:hover {background: "
           "#49a9ee;}QAbstractItemView::item:selected {background: #108ee9;}";
}

// Fixed text with no font size, so it is the same at both rems. It is expected for the scroll bars
// of the combo box view and the scroll area, and, with the border-right-width piece removed, for
// the image list's.
const QString comboScrollBarSheet =
    "QScrollBar:vertical{ border: none;background: #00000000;margin: 0px;padding: 0px;width: "
    "0.83em;}QScrollBar::handle:vertical{min-height: 20px;background: #ffffff;border: 1px solid "
    "#d3d3d3;border-right-width: 0;}QScrollBar::handle:vertical:hover{background: "
    "#f7f7f7;}QScrollBar::handle:vertical:pressed{background: "
    "#e8e8e8;}QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, "
    "QScrollBar::add-page:vertical, QScrollBar::add-line:vertical, "
    "QScrollBar::sub-line:vertical,QScrollBar::sub-page:vertical {width: 0px;height: 0px;}";

// The indicator size is used as both width and height. Colour, font and indicator are parameters
// because the updateStyleSheet rows change all three.
QString checkBoxSheet(const QString &color, const QString &font, const QString &indicator)
{
    return "UIKitCheckBox {spacing: 3px;padding: 0.1em;color: " + color + ";font-size: " + font +
           "px;}UIKitCheckBox::indicator {width: " + indicator + "px;height: " + indicator +
           "px;}UIKitCheckBox::indicator:unchecked {image: "
           "url(:/Check/images/uncheck.svg);}UIKitCheckBox::indicator:unchecked:hover {image: "
           "url(:/Check/images/uncheck_hover.svg);}UIKitCheckBox::indicator:checked {image: "
           "url(:/Check/images/check.svg);}";
}

// Unlike the check box sheet, the text colour is fixed here, since the radio button rows only
// change the indicator size.
QString radioSheet(const QString &font, const QString &indicator)
{
    return "UIKitRadioButton{padding: 0.1em;color: #404040;font-size: " + font +
           "px;}UIKitRadioButton::indicator{width: " + indicator + "px;height: " + indicator +
           "px;}UIKitRadioButton::indicator:unchecked{image: "
           "url(:/Radio/images/radio_unchecked.svg);}UIKitRadioButton::indicator:unchecked:"
           "hover{image: url(:/Radio/images/radio_unchecked_hover.svg);}UIKitRadioButton::"
           "indicator:unchecked:pressed{image: "
           "url(:/Radio/images/radio_unchecked_press.svg);}UIKitRadioButton::indicator:checked{"
           "image: url(:/Radio/images/radio_checked.svg);}";
}

// Only the font size varies. The read-only, disabled and read-only hover and focus states share
// one rule that puts back the 1px #d3d3d3 border.
QString lineEditSheet(const QString &font)
{
    return "UIKitLineEdit{color: #404040;font-size: " + font +
           "px;background-color: #ffffff;selection-background-color: #13b585;border: 1px solid "
           "#d3d3d3;}UIKitLineEdit:hover{border: 1px solid #108ee9;}UIKitLineEdit:focus{border: "
           "2px solid #108ee9;}UIKitLineEdit:read-only, UIKitLineEdit:read-only:hover, "
           "UIKitLineEdit:read-only:focus,UIKitLineEdit:disabled {color: #e0e0e0;border: 1px "
           "solid #d3d3d3;}";
}

// Primary rows pass #404040 with the normal font, and Secondary rows pass #909090 with the smaller
// size.
QString labelSheet(const QString &color, const QString &font)
{
    return "UIKitLabel{color: " + color + ";font-size: " + font +
           "px;padding: 0.1em;}UIKitLabel:disabled{color: #e0e0e0;}";
}

// Pixel sizes only and no font, so the expected text is identical at both rems.
const QString sliderSheet =
    "UIKitSlider::groove:horizontal {background: #C0C0C0;  height: 3px;  border-radius: 1px;  "
    "}UIKitSlider::handle:horizontal {background: #ffffff;width: 18px;margin-top: "
    "-9px;margin-bottom: -9px;border-radius: 9px;border: 1px solid "
    "#c2c2c2;}UIKitSlider::handle:horizontal:hover {background: "
    "#f7f7f7;}UIKitSlider::handle:horizontal:pressed {background: "
    "#e8e8e8;}UIKitSlider::add-page:horizontal {background: "
    "#d0d0d0;}UIKitSlider::sub-page:horizontal {background: #08a274;}";

// Turns a widget factory into a SheetOf. make returns a new widget, then adjusts it, and the sheet
// is read after both. The unique_ptr deletes the widget when the callable returns, so each call
// builds a fresh widget at whatever rem is current.
template <typename W, typename Make, typename Then> SheetOf sheetOf(Make make, Then then)
{
    return [make, then] {
        std::unique_ptr<W> w(make());
        // Runs before the sheet is read, so rows can tell a setter that changes the sheet at once
        // from one that waits for updateStyleSheet.
        then(*w);
        return w->styleSheet();
    };
}

template <typename W, typename Make> SheetOf sheetOf(Make make)
{
    // For rows with no adjustment, an empty then leaves the widget as constructed.
    return sheetOf<W>(make, [](W &) {});
}

UIKitButton *button(int type)
{
    // The int is cast without any check, so a row can pass 7, outside the types the other rows
    // use, and expect the type 0 sheet.
    return new UIKitButton("b", UIKitButton::Type(type));
}

} // namespace

// Every row is added twice, once for each rem in the loop, with "rem N: " in front so the tags
// stay distinct. The rem is applied when the row runs, not here, because this function runs before
// any row does.
void TestUIKitSheets::pinnedSheets_data()
{
    QTest::addColumn<SheetOf>("sheetOf");
    QTest::addColumn<QString>("expected");

    const QString white = "#ffffff", blue = "#108ee9", hover = "#49a9ee", press = "#0e77ca",
                  grey = "#d3d3d3", none = "#00000000";
    // Expected sizes per rem: font 14 or 12, small 12 or 10, and indicator 15 or 13 px. For
    // example, at rem 10 a primary label expects font-size 12px and a secondary one 10px.
    for (int rem : {12, 10}) {
        const QString font = rem == 12 ? "14" : "12", small = rem == 12 ? "12" : "10",
                      indicator = rem == 12 ? "15" : "13";
        // rem is captured by value, so each wrapper keeps its own loop pass's value. The wrapper
        // sets LenConverter::m_rem before calling the row's code, because the widgets turn rem
        // sizes into pixels when they are built or set.
        auto row = [rem](const QString &name, SheetOf s, const QString &expected) {
            QTest::newRow(qPrintable(QString("rem %1: %2").arg(rem).arg(name)))
                << SheetOf([rem, s] {
                       LenConverter::m_rem = rem;
                       return s();
                   })
                << expected;
        };

        row("button type 0", sheetOf<UIKitButton>([] { return button(0); }), filledSheet);
        row("button type 1", sheetOf<UIKitButton>([] { return button(1); }),
            buttonSheet({blue, white, blue}, {white, blue, grey}, {hover, white, hover},
                        {press, white, press}, "1", "4"));
        row("button type 2", sheetOf<UIKitButton>([] { return button(2); }),
            buttonSheet({"#404040", white, grey}, {white, blue, grey}, {white, hover, grey},
                        {white, press, grey}, "1", "0"));
        // Type 3 expects a border width of 0 and #00000000 for background and border in every
        // state but checked.
        row("button type 3", sheetOf<UIKitButton>([] { return button(3); }),
            buttonSheet({blue, none, none}, {white, blue, grey}, {"#48aaee", none, none},
                        {"#0f77c9", none, none}, "0", "0"));
        row("button type 4", sheetOf<UIKitButton>([] { return button(4); }),
            buttonSheet({white, white, grey}, {white, blue, grey}, {white, hover, grey},
                        {white, press, grey}, "0", "0"));
        // An out-of-range type is expected to give exactly the type 0 sheet.
        row("button type 7 as type 0", sheetOf<UIKitButton>([] { return button(7); }), filledSheet);
        // 1.17 rem is 14.04 px at rem 12 and 11.7 px at rem 10. The expectations are 14 and 12,
        // the same as font, so at rem 10 only the font piece differs from filledSheet.
        row("button setFontRemSz(1.17)",
            sheetOf<UIKitButton>([] { return button(0); },
                                 [](UIKitButton &b) { b.setFontRemSz(1.17); }),
            buttonSheet({white, blue, grey}, {white, blue, grey}, {white, hover, grey},
                        {white, press, grey}, "1", "4", font));
        // A pixel font size is expected in the sheet right away, without updateStyleSheet, and it
        // is 20 at both rems.
        row("button setFontPxSz(20) at once",
            sheetOf<UIKitButton>([] { return button(0); },
                                 [](UIKitButton &b) { b.setFontPxSz(20); }),
            buttonSheet({white, blue, grey}, {white, blue, grey}, {white, hover, grey},
                        {white, press, grey}, "1", "4", "20"));
        // The colour and border width setters alone leave the sheet as it was built; the next row
        // shows them taking effect through updateStyleSheet.
        row("button style setters wait",
            sheetOf<UIKitButton>([] { return button(0); },
                                 [](UIKitButton &b) {
                                     b.setBgColor("#ff0000");
                                     b.setBorderWidth("3");
                                 }),
            filledSheet);
        // After updateStyleSheet the new width reaches all four rules, since width is shared, but
        // the new background reaches only the normal rule. The checked, hover and pressed rules
        // keep their colours.
        row("button style setters after updateStyleSheet",
            sheetOf<UIKitButton>([] { return button(0); },
                                 [](UIKitButton &b) {
                                     b.setBgColor("#ff0000");
                                     b.setBorderWidth("3");
                                     b.updateStyleSheet();
                                 }),
            buttonSheet({white, "#ff0000", grey}, {white, blue, grey}, {white, hover, grey},
                        {white, press, grey}, "3", "4"));

        row("label primary",
            sheetOf<UIKitLabel>([] { return new UIKitLabel("l", UIKitLabel::Primary); }),
            labelSheet("#404040", font));
        row("label secondary",
            sheetOf<UIKitLabel>([] { return new UIKitLabel("l", UIKitLabel::Secondary); }),
            labelSheet("#909090", small));
        // Unlike the button setters, setColor is expected in the sheet without any
        // updateStyleSheet call.
        row("label setColor at once",
            sheetOf<UIKitLabel>([] { return new UIKitLabel("l", UIKitLabel::Primary); },
                                [](UIKitLabel &l) { l.setColor("#ff0000"); }),
            labelSheet("#ff0000", font));
        // Only the font piece of the line edit sheet depends on the rem.
        row("line edit", sheetOf<UIKitLineEdit>([] {
                return new UIKitLineEdit("p", Qt::AlignLeft, UIKitLineEdit::Text);
            }),
            lineEditSheet(font));
        row("spin box", sheetOf<UIKitSpinbox>([] { return new UIKitSpinbox(0, 9, 1); }),
            spinSheet("UIKitSpinbox", font));
        // 0.25 rem is 3 px at rem 12 and 2.5 px at rem 10, and both rows expect "3".
        row("spin box setFontRemSz(0.25)",
            sheetOf<UIKitSpinbox>([] { return new UIKitSpinbox(0, 9, 1); },
                                  [](UIKitSpinbox &s) { s.setFontRemSz(0.25); }),
            spinSheet("UIKitSpinbox", "3"));
        row("double spin box",
            sheetOf<UIKitDoubleSpinbox>([] { return new UIKitDoubleSpinbox(0, 1, 0.05); }),
            spinSheet("UIKitDoubleSpinbox", font));
        row("combo box",
            sheetOf<UIKitComboBox>([] { return new UIKitComboBox(UIKitComboBox::Selectable); }),
            comboBoxSheet(font));
        // The box is built on the stack because the sheet read here is the view's, which sheetOf
        // cannot reach since it returns the widget's own sheet. The box is destroyed when the
        // lambda returns.
        row(
            "combo box list",
            [] {
                UIKitComboBox box(UIKitComboBox::Editable);
                return box.view()->styleSheet();
            },
            comboListSheet(font));
        row(
            "combo box list after setFontRemSz(1.0)",
            [] {
                UIKitComboBox box(UIKitComboBox::Editable);
                // 1.0 rem is 12 px at rem 12 and 10 px at rem 10, the small size. The one call is
                // expected to update both the view's sheet and the box's.
                box.setFontRemSz(1.0);
                return box.view()->styleSheet() + box.styleSheet();
            },
            comboListSheet(small) + comboBoxSheet(small));
        row(
            "combo box scroll bar",
            [] {
                UIKitComboBox box(UIKitComboBox::Selectable);
                // The scroll bar of the popup view; its expected sheet is the same at both rems.
                return box.view()->verticalScrollBar()->styleSheet();
            },
            comboScrollBarSheet);
        // The default text colour #404040, with the font and indicator sizes of the current rem.
        row("check box", sheetOf<UIKitCheckBox>([] { return new UIKitCheckBox("c"); }),
            checkBoxSheet("#404040", font, indicator));
        // None of the three setters is expected to change the sheet by itself.
        row("check box setters wait",
            sheetOf<UIKitCheckBox>([] { return new UIKitCheckBox("c"); },
                                   [](UIKitCheckBox &c) {
                                       c.setFontColor("#ff0000");
                                       c.setFontRemSz(2.0);
                                       c.setIndicatorSz(2.0);
                                   }),
            checkBoxSheet("#404040", font, indicator));
        // 2.0 rem becomes 24 px at rem 12 and 20 px at rem 10, for font and indicator alike, and
        // the text colour is replaced too.
        row("check box setters after updateStyleSheet",
            sheetOf<UIKitCheckBox>([] { return new UIKitCheckBox("c"); },
                                   [](UIKitCheckBox &c) {
                                       c.setFontColor("#ff0000");
                                       c.setFontRemSz(2.0);
                                       c.setIndicatorSz(2.0);
                                       c.updateStyleSheet();
                                   }),
            checkBoxSheet("#ff0000", QString::number(2 * rem), QString::number(2 * rem)));
        row("radio button", sheetOf<UIKitRadioButton>([] { return new UIKitRadioButton("r"); }),
            radioSheet(font, indicator));
        // As with the check box, the indicator size alone does not reach the sheet before
        // updateStyleSheet.
        row("radio button setters wait",
            sheetOf<UIKitRadioButton>([] { return new UIKitRadioButton("r"); },
                                      [](UIKitRadioButton &r) { r.setIndicatorSz(2.0); }),
            radioSheet(font, indicator));
        row("radio button setters after updateStyleSheet",
            sheetOf<UIKitRadioButton>([] { return new UIKitRadioButton("r"); },
                                      [](UIKitRadioButton &r) {
                                          r.setIndicatorSz(2.0);
                                          r.updateStyleSheet();
                                      }),
            radioSheet(font, QString::number(2 * rem)));
        // Built with pixel width and height; the expected sheet has no rem-based piece.
        row("slider", sheetOf<UIKitSlider>([] { return new UIKitSlider(200, 30); }), sliderSheet);
        row(
            "scroll area and its scroll bar",
            [] {
                // The three strings appear in the expected text as border width, border colour and
                // background colour.
                UIKitScrollArea area("1", "#d3d3d3", "#ffffff");
                return area.styleSheet() + area.verticalScrollBar()->styleSheet();
            },
            "UIKitScrollArea {border: 1px solid #d3d3d3;background-color: #ffffff;}" +
                comboScrollBarSheet);
        row(
            "image list and its scroll bar",
            [] {
                UIKitImageList list;
                return list.styleSheet() + list.verticalScrollBar()->styleSheet();
            },
            "UIKitImageList { border: none; outline: 0px; }UIKitImageList::item {outline: "
            "0px;border-radius: 3px;border: 1px solid #d3d3d3;}UIKitImageList::item:selected "
            "{background: #108ee9;}UIKitImageList::item:hover {border-color: #108ee9;}" +
                QString(comboScrollBarSheet).remove(";border-right-width: 0"));
        row("container", sheetOf<UIKitContainer>([] {
                // The arguments appear in the expected sheet as background, border width, border
                // colour and padding; the last "0" matches the margin of 0px.
                return new UIKitContainer(VERTICAL, "#ffffff", "1", "#d3d3d3", "2", "0");
            }),
            "UIKitContainer{background-color: #ffffff;border: 1px solid #d3d3d3;padding: "
            "2px;margin: 0px;}");
    }
}

void TestUIKitSheets::pinnedSheets()
{
    QFETCH(SheetOf, sheetOf);
    QFETCH(QString, expected);
    // The callable runs here, after the previous row's cleanup, so the widget is built at the rem
    // set by this row's wrapper.
    QCOMPARE(sheetOf(), expected);
}

QTEST_MAIN(TestUIKitSheets)
#include "tst_uikitsheets.moc"
