/*
 * Builds ribbon controls, sections and pages inside a GlobalsScope set to a given scale factor,
 * then checks their sizes, font pixels, grid cells, style sheet text and rendered pixels.
 * makeControl turns a kind string into one of the four ribbon controls, so the data-driven tests
 * can share one column. cellOf reads a button's place back from its parent's QGridLayout, and
 * rendered paints a shown widget onto a white RGB32 image for pixel checks. Expected numbers are
 * design sizes scaled by the factor, for example 76x86 at factor1366 gives 54x61, so a change to
 * the scaling shows up in several rows at once.
 */
#include "LenConverter.h"
#include "MainWidget.h"
#include "QRibbonComboBox.h"
#include "QRibbonPushButton.h"
#include "QRibbonSpinBox.h"
#include "QRibbonToolButton.h"
#include "RibbonTestSupport.h"
#include "TopTabBar.h"

#include <QGridLayout>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>

using namespace RibbonTest;

// Sizes, grid places, style sheets and pictures of the ribbon and its controls.
class TestRibbonLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsScaleTheirSizes_data();
    void controlsScaleTheirSizes();
    void ribbonAndSectionsAt1366();
    void designHeaderKeepsItsSize();
    void iconSizeFollowsButtonSize_data();
    void iconSizeFollowsButtonSize();
    void gridPlacesButtons();
    void styleSheetsArePinned_data();
    void styleSheetsArePinned();
    void separatorColourFollowsFlag_data();
    void separatorColourFollowsFlag();
    void checkedToolButtonShowsPressedFace();
    void toolTipOnlyWhenNotEmpty_data();
    void toolTipOnlyWhenNotEmpty();
    void pagePaintsItsSheet();
    void spinBoxArrowsLoad();
    void mainWidgetHoldsTheRibbon();
};

namespace {

// Any kind other than "tool", "push" or "combo" yields a spin box. The widget has no parent, so
// the caller owns it and must delete it.
QWidget *makeControl(const QString &kind, const QSize &size)
{
    if (kind == "tool")
        return new QRibbonToolButton(QIcon(), "t", "", size, false);
    if (kind == "push")
        return new QRibbonPushButton(QIcon(), "p", "", size);
    if (kind == "combo")
        return new QRibbonComboBox("", size);
    return new QRibbonSpinBox(size);
}

QPoint cellOf(QAbstractButton *button)
{
    // Assumes the button sits directly in a widget whose layout is a QGridLayout, as a
    // QRibbonSection gives it. The result carries the column as x and the row as y, so QPoint(2,
    // 1) means column 2, row 1.
    auto *grid = qobject_cast<QGridLayout *>(button->parentWidget()->layout());
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
    return QPoint(column, row);
}

QImage rendered(QWidget *widget)
{
    // The widget is shown first so its layout and style sheet are in force before painting; areas
    // the widget leaves unpainted read as white.
    widget->show();
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

} // namespace

void TestRibbonLayout::initTestCase()
{
    // As at start-up: the widget kit is loaded, with the pictures of its
    // resource collection (the spin box's arrows).
    LenConverter::initRem();
}

// Each row gives a kind, a factor, the design size passed to the constructor, the size expected
// after scaling and the font pixel size. At factor 1 sizes pass through unchanged and the font is
// 14 px. At factor1366 the buttons get 12 px and the combo 9 px. At 0.5, a 73x28 spin box becomes
// 37x14, its 36.5 px width rounding up.
void TestRibbonLayout::controlsScaleTheirSizes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<int>("fontPx");
    QTest::newRow("tool 76x86 at 1366")
        << "tool" << factor1366 << QSize(76, 86) << QSize(54, 61) << 12;
    QTest::newRow("push 105x44 at 1366")
        << "push" << factor1366 << QSize(105, 44) << QSize(75, 31) << 12;
    QTest::newRow("combo 200x31 at 1366")
        << "combo" << factor1366 << QSize(200, 31) << QSize(142, 22) << 9;
    QTest::newRow("tool 86x86 at 1") << "tool" << 1.0 << QSize(86, 86) << QSize(86, 86) << 14;
    QTest::newRow("push 79x32 at 1") << "push" << 1.0 << QSize(79, 32) << QSize(79, 32) << 14;
    QTest::newRow("combo 200x31 at 1") << "combo" << 1.0 << QSize(200, 31) << QSize(200, 31) << 14;
    QTest::newRow("spin 110x28 at 1") << "spin" << 1.0 << QSize(110, 28) << QSize(110, 28) << 14;
    QTest::newRow("spin 73x28 at 0.5") << "spin" << 0.5 << QSize(73, 28) << QSize(37, 14) << 7;
}

void TestRibbonLayout::controlsScaleTheirSizes()
{
    QFETCH(QString, kind);
    QFETCH(double, factor);
    QFETCH(QSize, design);
    QFETCH(QSize, expected);
    QFETCH(int, fontPx);
    // The control is built inside the scope so that it reads this row's factor when constructed.
    GlobalsScope globals(factor);
    QScopedPointer<QWidget> control(makeControl(kind, design));
    // Polishing before the reads makes sure any style applied at polish time is included in the
    // size and font checked below.
    control->ensurePolished();
    QCOMPARE(control->size(), expected);
    QCOMPARE(control->minimumSize(), expected);
    // Current, minimum and maximum size must all equal the scaled size, which means the control
    // cannot be resized by its layout.
    QCOMPARE(control->maximumSize(), expected);
    QCOMPARE(control->font().pixelSize(), fontPx);
    QCOMPARE(control->font().hintingPreference(), QFont::PreferVerticalHinting);
}

void TestRibbonLayout::ribbonAndSectionsAt1366()
{
    GlobalsScope globals(factor1366);
    QRibbon ribbon;
    // At factor1366 the ribbon is fixed at 115 px high, and a section inside it at 86 px.
    QCOMPARE(ribbon.height(), 115);
    QCOMPARE(ribbon.maximumHeight(), 115);
    // Whatever the screen, the window may narrow to 1024 px with the
    // navigation bar beside the ribbon.
    QVERIFY(ribbon.minimumWidth() > 0);
    // The navigation bar's 282 design px scale to 200 px, so the ribbon's minimum width may be at
    // most 824 px for both to fit in 1024.
    QVERIFY(ribbon.minimumWidth() + scaledPx(282) <= 1024);
    QCOMPARE(scaledPx(282), 200);
    // The start page's section titled Clipboard, measured for its fixed 86 px height.
    QWidget *section = sectionOf(ribbon.m_startPage, "Clipboard");
    QVERIFY(section);
    QCOMPARE(section->height(), 86);
    QCOMPARE(section->maximumHeight(), 86);
}

void TestRibbonLayout::designHeaderKeepsItsSize()
{
    GlobalsScope globals(factor1366);
    QRibbon ribbon;
    QLabel *caption = nullptr;
    // Finds the label whose text is Design; its parent widget, not the page, is the header whose
    // size is checked.
    for (QLabel *label : ribbon.m_designPage->findChildren<QLabel *>())
        if (label->text() == "Design")
            caption = label;
    QVERIFY(caption);
    QWidget *header = caption->parentWidget();
    QCOMPARE(header->size(), QSize(105, 160));
    QLabel *logo = nullptr;
    // Any other label in the header is taken as the logo; if there are several, the last one found
    // wins.
    for (QLabel *label : header->findChildren<QLabel *>())
        if (label != caption)
            logo = label;
    QVERIFY(logo);
    // The header's 105x160 and the logo's 58x46 are not scaled at factor1366, unlike the controls.
    QCOMPARE(logo->size(), QSize(58, 46));
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
}

// The rows run once for each factor. sizeKind 1 adds the button as large and 0 as small. Expected
// icons are scaled, e.g. 42 at factor 1 and qRound(42 * factor1366) otherwise. An invalid QSize
// means the section keeps the preset 17x19, as for a 90x44 button of either kind and for an 86x86
// button added as small.
void TestRibbonLayout::iconSizeFollowsButtonSize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<int>("sizeKind");
    QTest::addColumn<QSize>("icon"); // invalid: keeps the icon size it had

    for (double factor : {1.0, factor1366}) {
        auto scaled = [factor](int n) { return qRound(factor * n); };
        // The suffix keeps the row names unique across the two passes of the loop.
        const char *at = factor == 1.0 ? "at 1" : "at 1366";
        QTest::addRow("small 105x44 %s", at)
            << factor << "push" << QSize(105, 44) << 0 << QSize(scaled(25), scaled(25));
        QTest::addRow("large 86x86 %s", at)
            << factor << "tool" << QSize(86, 86) << 1 << QSize(scaled(42), scaled(42));
        QTest::addRow("large 76x86 %s", at)
            << factor << "tool" << QSize(76, 86) << 1 << QSize(scaled(35), scaled(35));
        QTest::addRow("large 62x86 %s", at)
            << factor << "tool" << QSize(62, 86) << 1 << QSize(scaled(42), scaled(42));
        QTest::addRow("small 90x44 %s", at) << factor << "push" << QSize(90, 44) << 0 << QSize();
        QTest::addRow("large 90x44 %s", at) << factor << "push" << QSize(90, 44) << 1 << QSize();
        QTest::addRow("86x86 as small %s", at) << factor << "tool" << QSize(86, 86) << 0 << QSize();
    }
}

void TestRibbonLayout::iconSizeFollowsButtonSize()
{
    QFETCH(double, factor);
    QFETCH(QString, kind);
    QFETCH(QSize, design);
    QFETCH(int, sizeKind);
    QFETCH(QSize, icon);
    GlobalsScope globals(factor);
    QWidget page;
    auto *section = new QRibbonSection(&page, "s", false);
    auto *button = static_cast<QAbstractButton *>(makeControl(kind, design));
    // An odd preset that no scaling rule produces, so an icon size the section left alone can be
    // told apart from one it set.
    const QSize before(17, 19);
    button->setIconSize(before);
    if (sizeKind == 1)
        section->addLargeWidget(button, sizeKind);
    else
        section->addSmallWidget(button, sizeKind, 1);
    QCOMPARE(button->iconSize(), icon.isValid() ? icon : before);
    // Whether or not the icon is resized, the section makes every added button Expanding in both
    // directions.
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestRibbonLayout::gridPlacesButtons()
{
    GlobalsScope globals;
    QWidget page;
    auto *section = new QRibbonSection(&page, "s", false);
    auto *large1 = new QRibbonToolButton(QIcon(), "1", "", QSize(86, 86), false);
    auto *large2 = new QRibbonToolButton(QIcon(), "2", "", QSize(86, 86), false);
    auto *small = new QRibbonPushButton(QIcon(), "3", "", QSize(105, 44));
    // Each large button moves the next free column on by two, so the large buttons land at columns
    // 0 and 2 and the small one at column 4.
    section->addLargeWidget(large1, 1);
    section->addLargeWidget(large2, 1);
    section->addSmallWidget(small, 0, 1);
    QCOMPARE(cellOf(large1), QPoint(0, 0));
    QCOMPARE(cellOf(large2), QPoint(2, 0));
    QCOMPARE(cellOf(small), QPoint(4, 0));

    // A large button with two small ones stacked beside it, then another large one.
    auto *clipboard = new QRibbonSection(&page, "c", false);
    auto *paste = new QRibbonToolButton(QIcon(), "p", "", QSize(76, 86), false);
    auto *cut = new QRibbonPushButton(QIcon(), "x", "", QSize(105, 44));
    auto *copy = new QRibbonPushButton(QIcon(), "c", "", QSize(105, 44));
    auto *remove = new QRibbonToolButton(QIcon(), "d", "", QSize(62, 86), false);
    clipboard->addLargeWidget(paste, 1);
    clipboard->addSmallWidget(cut, 0, 1);
    // nextRow puts copy under cut in the same column 2, at row 1. The following large button then
    // takes column 3, just after the small column, rather than two columns on.
    clipboard->nextRow();
    clipboard->addSmallWidget(copy, 0, 1);
    clipboard->addLargeWidget(remove, 1);
    QCOMPARE(cellOf(paste), QPoint(0, 0));
    QCOMPARE(cellOf(cut), QPoint(2, 0));
    QCOMPARE(cellOf(copy), QPoint(2, 1));
    QCOMPARE(cellOf(remove), QPoint(3, 0));
}

// The sheets must match character for character, so any change of spacing or order in a sheet
// fails here. The font-size inside each follows the factor: 14 px at 1 and 12 px at factor1366 for
// buttons and most labels, 9 px for the combo, and 7 px for the spin box at 0.5.
void TestRibbonLayout::styleSheetsArePinned_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("push at 1") << "push" << 1.0
                               << "QPushButton{background: white;border: none; color: "
                                  "#404040;font-size:14px;}QPushButton:hover{ background: "
                                  "#F2F7FA;}QPushButton:pressed{ background: #E8F0F6;}";
    QTest::newRow("tool at 1366")
        << "tool" << factor1366
        << "QToolButton{background: #FFFFFF; border: none; "
           "color:#404040;font-size:12px;}QToolButton:hover{ background: "
           "#F2F7FA;}QToolButton:pressed{ background: #E8F0F6;}QToolButton:checked{ background: "
           "#E8F0F6;}";
    QTest::newRow("combo at 1366")
        << "combo" << factor1366
        << "QComboBox{background: #FFFFFF;color: #404040;border: 1px solid "
           "#D9D9D9;border-radius:3px;font-size:9px;}QComboBox:hover{ background: "
           "#F2F7FA;}QComboBox:pressed{ background: "
           "#E8F0F6;}QComboBox::down-arrow{image:url(:/ribbon/images/RibbonUp.svg); width: 7px; "
           "}QComboBox::drop-down{border:none;}";
    QTest::newRow("spin at 0.5")
        << "spin" << 0.5
        << "QRibbonSpinBox {color: #404040;font-size:7px;border: 1px solid "
           "#D9D9D9;border-radius:3px;selection-background-color: #4BA6F1;}QRibbonSpinBox:hover "
           "{border: 1px solid #4BA6F1;}QRibbonSpinBox:pressed {border: 1px solid "
           "#0E75CC;}QRibbonSpinBox::up-button,QRibbonSpinBox::up-button:disabled "
           "{subcontrol-origin: border;subcontrol-position: top right; width: 1.00em;background: "
           "#c2c2c2;border: none;margin-top: 1px;margin-right: 1px;margin-bottom: 0px;margin-left: "
           "0px;}QRibbonSpinBox::up-button:hover {background: "
           "#4BA6F1;}QRibbonSpinBox::up-button:pressed {background: "
           "#0E75CC;}QRibbonSpinBox::up-arrow {image: "
           "url(:/SpinboxArrow/images/arrow_up.svg);width: "
           "0.5em;height: 0.3em;}QRibbonSpinBox::down-button {subcontrol-origin: "
           "border;subcontrol-position: bottom right;width: 1.00em;background: #c2c2c2;border: "
           "none;margin-top: 0px;margin-right: 1px;margin-bottom: 1px;margin-left: "
           "0px;}QRibbonSpinBox::down-button:hover {background: "
           "#4BA6F1;}QRibbonSpinBox::down-button:pressed {background: "
           "#0E75CC;}QRibbonSpinBox::down-arrow {image: "
           "url(:/SpinboxArrow/images/arrow_down.svg);width: 0.5em;height: 0.3em;}";
    QTest::newRow("ribbon") << "ribbon" << 1.0
                            << "QRibbon{background-color: #FFFFFF; border-bottom: 1px solid "
                               "#ECECEC;}";
    QTest::newRow("page") << "page" << 1.0 << "TabPageProtocol{background-color: #FFFFFF;}";
    QTest::newRow("start label at 1366")
        << "start label" << factor1366 << "QLabel{color: #8C8C8C;font-size:12px ;}";
    QTest::newRow("print label at 1366")
        << "print label" << factor1366 << "QLabel{color: #8C8C8C;font-size:12px ;}";
    QTest::newRow("print label at 1")
        << "print label" << 1.0 << "QLabel{color: #8C8C8C;font-size:14px ;}";
    QTest::newRow("section title at 1")
        << "section title" << 1.0 << "QLabel{color: #8C8C8C;font-size:14px ;}";
    QTest::newRow("system caption at 1366")
        << "system caption" << factor1366 << "QLabel{color: #404040;font-size: 15px;}";
    QTest::newRow("design caption at 1366")
        << "design caption" << factor1366 << "QLabel{font-size: 13px;color: #FFFFFF;}";
}

void TestRibbonLayout::styleSheetsArePinned()
{
    QFETCH(QString, kind);
    QFETCH(double, factor);
    QFETCH(QString, sheet);
    GlobalsScope globals(factor);
    QRibbon ribbon;
    // Returns the first label on the page whose text matches exactly, or null, which the QVERIFY
    // below then reports.
    auto labelOn = [](QWidget *page, const QString &text) -> QWidget * {
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->text() == text)
                return label;
        return nullptr;
    };
    QScopedPointer<QWidget> control;
    QWidget *widget = nullptr;
    if (kind == "ribbon")
        widget = &ribbon;
    else if (kind == "page")
        widget = ribbon.m_designPage;
    else if (kind == "start label")
        widget = labelOn(ribbon.m_startPage, "Print Solution:");
    else if (kind == "print label")
        widget = labelOn(ribbon.m_printPage, "Print Solution:");
    else if (kind == "section title")
        widget = labelOn(ribbon.m_printPage, "Files");
    else if (kind == "system caption")
        widget = labelOn(ribbon.m_systemPage, "System setting");
    else if (kind == "design caption")
        widget = labelOn(ribbon.m_designPage, "Design");
    else {
        // Controls are built fresh with a 10x10 size, which does not appear in any expected sheet.
        control.reset(makeControl(kind, QSize(10, 10)));
        widget = control.data();
    }
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), sheet);
}

void TestRibbonLayout::separatorColourFollowsFlag_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<bool>("lineShows");
    // With the white flag no #ECECEC pixel may appear at the separator's place; without it, the
    // grey line must show.
    QTest::newRow("white separator") << true << false;
    QTest::newRow("grey separator") << false << true;
}

void TestRibbonLayout::separatorColourFollowsFlag()
{
    QFETCH(bool, white);
    QFETCH(bool, lineShows);
    GlobalsScope globals;
    QRibbonSection section(nullptr, "Title", white);
    section.resize(200, section.height());
    const QImage image = rendered(&section);
    // The separator stands at the right edge, over the middle rows.
    int grey = 0;
    // Counts grey pixels in the last 8 columns of the middle row; a single one is enough to count
    // the line as shown.
    for (int x = image.width() - 8; x < image.width(); ++x)
        grey += image.pixelColor(x, image.height() / 2) == QColor("#ECECEC");
    QCOMPARE(grey > 0, lineShows);
}

void TestRibbonLayout::checkedToolButtonShowsPressedFace()
{
    GlobalsScope globals;
    // Unlike the other tool buttons here, this one gets true as its last argument, and setChecked
    // is expected to take effect. The pixel at (3, 3) must change from #E8F0F6, the :checked
    // background pinned in the tool sheet, to white.
    QRibbonToolButton button(QIcon(), "", "", QSize(62, 86), true);
    button.setChecked(true);
    QCOMPARE(rendered(&button).pixelColor(3, 3), QColor("#E8F0F6"));
    button.setChecked(false);
    QCOMPARE(rendered(&button).pixelColor(3, 3), QColor("#FFFFFF"));
}

void TestRibbonLayout::toolTipOnlyWhenNotEmpty_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("toolTip");
    // Each kind gets an empty, a single-space and a real tool tip. A single space is kept as the
    // tool tip, and only the empty one leaves toolTip() null.
    for (const char *kind : {"tool", "push", "combo"}) {
        QTest::addRow("%s empty", kind) << kind << "";
        QTest::addRow("%s blank", kind) << kind << " ";
        QTest::addRow("%s text", kind) << kind << "Tip";
    }
}

void TestRibbonLayout::toolTipOnlyWhenNotEmpty()
{
    QFETCH(QString, kind);
    QFETCH(QString, toolTip);
    GlobalsScope globals;
    QScopedPointer<QWidget> control;
    if (kind == "tool")
        control.reset(new QRibbonToolButton(QIcon(), "t", toolTip, QSize(10, 10), false));
    else if (kind == "push")
        control.reset(new QRibbonPushButton(QIcon(), "p", toolTip, QSize(10, 10)));
    else
        control.reset(new QRibbonComboBox(toolTip, QSize(10, 10)));
    QCOMPARE(control->toolTip(), toolTip);
    QCOMPARE(control->toolTip().isNull(), toolTip.isEmpty());
}

void TestRibbonLayout::pagePaintsItsSheet()
{
    GlobalsScope globals;
    // With a dark grey application palette and a black image underneath, any area the page does
    // not paint itself shows as grey or black rather than white.
    QPalette grey;
    grey.setColor(QPalette::Window, Qt::darkGray);
    QApplication::setPalette(grey);
    TabPageTicketDesignEdit page;
    page.resize(1600, 163);
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    page.render(&image);
    // The palette is restored before the checks, so a failing compare does not leave it changed
    // for later tests.
    QApplication::setPalette(QPalette());
    // The blue header at the left edge, the page's own white face beyond the sections.
    QCOMPARE(image.pixelColor(50, 5), QColor("#0E75CC"));
    // At x 1590 of a 1600 px page, beyond the sections, the pixel must come from the page's white
    // sheet and not from the grey palette.
    QCOMPARE(image.pixelColor(1590, 5), QColor("#FFFFFF"));
}

void TestRibbonLayout::spinBoxArrowsLoad()
{
    // These are the images the spin box and combo sheets pinned above refer to, so a missing
    // resource would leave those controls without arrows.
    for (const char *path :
         {":/SpinboxArrow/images/arrow_up.svg", ":/SpinboxArrow/images/arrow_down.svg"}) {
        QVERIFY2(!QImage(path).isNull(), path);
    }
    QVERIFY(!QImage(":/ribbon/images/RibbonUp.svg").isNull());
}

void TestRibbonLayout::mainWidgetHoldsTheRibbon()
{
    GlobalsScope globals;
    MainWidget mainWidget;
    // Exactly one ribbon must exist, and it must be a direct child of the main widget.
    const QList<QRibbon *> ribbons = mainWidget.findChildren<QRibbon *>();
    QCOMPARE(ribbons.size(), 1);
    QRibbon *ribbon = ribbons.first();
    QCOMPARE(ribbon->parentWidget(), &mainWidget);
    // In the right-hand column, between the ticket tab bar and the page stack.
    QLayout *column = nullptr;
    // Only the child layouts of the main widget's top layout are searched; the one that holds the
    // ribbon becomes the column.
    for (QObject *child : mainWidget.layout()->children())
        if (auto *layout = qobject_cast<QLayout *>(child); layout && layout->indexOf(ribbon) >= 0)
            column = layout;
    QVERIFY(column);
    const int at = column->indexOf(ribbon);
    // The ribbon needs a neighbour on each side: the tab bar before it and a QStackedWidget after
    // it.
    QVERIFY(at > 0 && at + 1 < column->count());
    QCOMPARE(column->itemAt(at - 1)->widget(), mainWidget.tabBar());
    QVERIFY(qobject_cast<QStackedWidget *>(column->itemAt(at + 1)->widget()));
}

QTEST_MAIN(TestRibbonLayout)
#include "tst_ribbonlayout.moc"
