/*
 * Tests ControlObjDatetime: its defaults, the date or time editor it embeds through its graphics
 * proxy, and how format, separator, order and show-separator changes rebuild that editor's section
 * labels and split sizes. They also cover how paint mode shows, hides or locks the editor, when a
 * click asks for a calendar, how real-time mode refreshes the value on paint, and where printed
 * numbers land. Most tests build a fresh object, give it a bounding rect, content and paint mode,
 * then compare editor labels, split sizes or the ink of a rendered image. The helpers read an
 * editor's section texts and measure where ink lies.
 */
#include "ControlObjDatetime.h"
#include "DateEdit.h"
#include "ObjectImage.h"
#include "TestFonts.h"
#include "TimeEdit.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fixed content so labels are predictable: the date gives "2024", "03", "15" and the time gives
// "9", "5", "3".
const QDateTime march15(QDate(2024, 3, 15), QTime(9, 5, 3));

// Returns every splitter section's text in order, numbers and separators interleaved, e.g.
// {"2024", "年", "03", "月", "15", "日"}.
QStringList labelTexts(const QWidget *editor)
{
    QStringList texts;
    // The editors passed here are the proxy's DateEdit or TimeEdit widget, read as the shared
    // splitter prototype.
    const auto *splitter = static_cast<const DateTimeEditPrototype *>(editor);
    for (int i = 0; i < splitter->count(); ++i)
        texts << qobject_cast<QLabel *>(splitter->widget(i))->text();
    return texts;
}

// Left and right ink columns of [x0, x1) between the rows top and bottom.
QPair<int, int> inkSpan(const QImage &image, int x0, int x1, int top, int bottom)
{
    // (-1, -1) means no ink; callers test first == -1 for an empty area.
    QPair<int, int> span(-1, -1);
    for (int x = x0; x < x1; ++x) {
        for (int y = top; y < bottom; ++y) {
            // Gray below 128 counts as ink; one dark pixel marks the column, so the row scan stops
            // there.
            if (qGray(image.pixel(x, y)) < 128) {
                if (span.first < 0)
                    span.first = x;
                // Keeps moving right, so it ends on the rightmost inked column.
                span.second = x;
                break;
            }
        }
    }
    return span;
}

} // namespace

class DatetimeObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newObject();
    void customFormat();
    void timeFormat();
    void presetFromText();
    void editorFollowsPaintMode();
    void calendarRequest_data();
    void calendarRequest();
    void realTimeEmitsOnlyOnChange();
    void splitSizesKeptOrReset();
    void printNeverShownUsesStoredSizes();
    void heldRebuildsEndAsOneByOne_data();
    void heldRebuildsEndAsOneByOne();
};

void DatetimeObjectTest::initTestCase()
{
    // Text is rendered with the substituted fonts, so measured widths and centres do not depend on
    // the machine's fonts.
    TestSupport::installFontSubstitutions();
}

void DatetimeObjectTest::newObject()
{
    const QDateTime before = QDateTime::currentDateTime();
    ControlObjDatetime object;
    QCOMPARE(object.objType(), OBJ_DATETIME);
    QCOMPARE(object.dateTimeFormat(), DatetimeFormatArabic1);
    QCOMPARE(object.seperatorType(), SeperatorDateWords);
    QCOMPARE(object.orderType(), 0);
    QVERIFY(object.isShowSeperator());
    QVERIFY(!object.isRealTime());
    QVERIFY(!object.isModified());
    QCOMPARE(object.customDatetimeFormat(), QString("yyyy-MM-dd"));
    // The default content is the current moment; the one-second slack covers clock truncation
    // between reading before and constructing.
    QVERIFY(object.contentData().toDateTime() >= before.addSecs(-1));

    object.setBoundingRect(QRectF(0, 0, 300, 40));
    object.setContentData(march15);
    object.setPaintMode(PAINT_DESIGN);
    auto *editor = qobject_cast<DateEdit *>(object.widgetPrxy()->widget());
    QVERIFY(editor);
    QVERIFY(object.widgetPrxy()->isVisible());
    // Format 3 with the default date-word separator: zero-padded month and day, each followed by
    // its word.
    QCOMPARE(editor->dateFormat(), 3);
    QCOMPARE(labelTexts(editor), (QStringList{"2024", "年", "03", "月", "15", "日"}));
    // In design mode the splitter handles can be dragged.
    QVERIFY(editor->handle(1)->isEnabled());
    // The editor fills the whole 300 x 40 bounding rect.
    QCOMPARE(editor->geometry(), QRect(0, 0, 300, 40));
}

void DatetimeObjectTest::customFormat()
{
    ControlObjDatetime object;
    object.setBoundingRect(QRectF(0, 0, 200, 40));
    object.setHasBorder(false);
    object.setContentData(march15);
    object.setPaintMode(PAINT_DESIGN);
    object.setDateTimeFormat(DatetimeFormatCustom);
    QVERIFY(object.isModified());
    QVERIFY(object.isCustomSection());
    // The custom format draws its text itself, so the editor is hidden and a single section spans
    // the full width.
    QVERIFY(!object.widgetPrxy()->isVisible());
    QCOMPARE(object.splitSizes(), QList<int>{200});

    // The "yyyy-MM-dd" text is drawn centred in the object.
    const QImage image = renderObject(&object, QSize(200, 40));
    const QPair<int, int> ink = inkSpan(image, 0, 200, 0, 40);
    QVERIFY(ink.first > 10);
    // Centred means the ink midpoint is within 3 px of 100, e.g. ink 60..140 gives (60 + 140) / 2
    // = 100.
    QVERIFY(qAbs((ink.first + ink.second) / 2 - 100) <= 3);
}

void DatetimeObjectTest::timeFormat()
{
    ControlObjDatetime object;
    object.setBoundingRect(QRectF(0, 0, 200, 40));
    object.setContentData(march15);
    object.setDateTimeFormat(DatetimeFormatTime);
    auto *editor = qobject_cast<TimeEdit *>(object.widgetPrxy()->widget());
    QVERIFY(editor);
    QVERIFY(object.isTimeSection());
    // Time fields are not zero-padded, unlike the date's "03".
    QCOMPARE(labelTexts(editor), (QStringList{"9", "时", "5", "分", "3", "秒"}));

    object.setSeperatorType(SeperatorColon);
    object.setOrderType(3);
    // Order 3 is rejected for the time editor and the order reads back as 0.
    QCOMPARE(object.orderType(), 0);
    // With colons no separator follows the last number, so five labels instead of six.
    QCOMPARE(labelTexts(editor), (QStringList{"9", ":", "5", ":", "3"}));
    object.setOrderType(1);
    // Order 1 drops the seconds.
    QCOMPARE(labelTexts(editor), (QStringList{"9", ":", "5"}));

    // Back to a date format: the date editor returns with the new style.
    object.setDateTimeFormat(DatetimeFormatCN3);
    auto *dateEditor = qobject_cast<DateEdit *>(object.widgetPrxy()->widget());
    QVERIFY(dateEditor);
    // The colon separator set while in time format carries over to the rebuilt date editor, shown
    // in Chinese numerals.
    QCOMPARE(labelTexts(dateEditor), (QStringList{"二〇二四", ":", "三", ":", "十五"}));
}

void DatetimeObjectTest::presetFromText()
{
    ControlObjDatetime object;
    object.setIsModified(false);
    // A text preset is parsed as an ISO date-time, copied into the content, and marks the object
    // modified.
    object.setPresetData(QString("2024-03-15T09:05:03"));
    QCOMPARE(object.presetData(), QVariant(march15));
    QCOMPARE(object.contentData(), QVariant(march15));
    QVERIFY(object.isModified());

    object.setContentData(QString("no date"));
    // Unparseable text still stores a QDateTime, only an invalid one.
    QCOMPARE(object.contentData().userType(), int(QMetaType::QDateTime));
    QVERIFY(!object.contentData().toDateTime().isValid());
    // renew restores the content from the preset.
    object.renew();
    QCOMPARE(object.contentData(), QVariant(march15));
}

void DatetimeObjectTest::editorFollowsPaintMode()
{
    ControlObjDatetime object;
    object.setBoundingRect(QRectF(0, 0, 200, 40));
    auto *editor = qobject_cast<DateEdit *>(object.widgetPrxy()->widget());

    object.setPaintMode(PAINT_INPUT);
    QVERIFY(object.widgetPrxy()->isVisible());
    // Input mode shows the editor but locks its handles, so section sizes cannot be dragged while
    // filling in.
    QVERIFY(!editor->handle(1)->isEnabled());

    object.setPaintMode(PAINT_PRINT);
    QVERIFY(!object.widgetPrxy()->isVisible());
    // Print mode hides both the proxy and the editor, so neither reaches the paper.
    QVERIFY(!editor->isVisible());
    // A format change while printing does not bring an editor back.
    object.setDateTimeFormat(DatetimeFormatTime);
    QVERIFY(!object.widgetPrxy()->isVisible());

    object.setPaintMode(PAINT_DESIGN);
    QVERIFY(object.widgetPrxy()->isVisible());
    // Returning to design shows the time editor built while printing, with its handles unlocked.
    QVERIFY(qobject_cast<TimeEdit *>(object.widgetPrxy()->widget())->handle(1)->isEnabled());
}

void DatetimeObjectTest::calendarRequest_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("realTime");
    QTest::addColumn<bool>("requested");
    // Only input mode without real time asks for a calendar; a real-time value is not picked by
    // hand.
    QTest::newRow("input") << int(PAINT_INPUT) << false << true;
    QTest::newRow("input, real time") << int(PAINT_INPUT) << true << false;
    QTest::newRow("design") << int(PAINT_DESIGN) << false << false;
}

// Clicked through a view, so the embedded editor is in the way as it is for
// the user.
void DatetimeObjectTest::calendarRequest()
{
    QFETCH(int, mode);
    QFETCH(bool, realTime);
    QFETCH(bool, requested);

    QGraphicsScene scene(0, 0, 400, 200);
    auto *object = new ControlObjDatetime;
    object->setBoundingRect(QRectF(50, 50, 200, 40));
    object->setContentData(march15);
    object->setIsRealTime(realTime);
    scene.addItem(object);
    object->setPaintMode(Paint_Mode(mode));
    QCOMPARE(object->isShowCalendar(), requested);
    QGraphicsView view(&scene);
    view.resize(450, 250);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy spy(object, &ControlObjDatetime::aboutToShowCalendar);
    // Scene point (150, 70) is the middle of the object's rect (50, 50, 200, 40).
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(150, 70)));
    QCOMPARE(spy.count(), requested ? 1 : 0);
    if (requested)
        QCOMPARE(spy.at(0).at(0).toDateTime(), march15);
}

void DatetimeObjectTest::realTimeEmitsOnlyOnChange()
{
    ControlObjDatetime object;
    object.setBoundingRect(QRectF(0, 0, 200, 40));
    object.setContentData(march15);
    object.setIsRealTime(true);
    object.setPaintMode(PAINT_INPUT);
    QSignalSpy changed(&object, &ControlObjPrototype::contentDataChanged);

    const QDateTime before = QDateTime::currentDateTime();
    renderObject(&object, QSize(200, 40));
    // The first paint in real-time input mode replaces the content with the current moment and
    // emits once.
    QCOMPARE(changed.count(), 1);
    QVERIFY(object.contentData().toDateTime() >= before.addSecs(-1));

    // Further repaints change the value only when the shown second moved on.
    int expected = 1;
    for (int i = 0; i < 5; ++i) {
        const QDateTime shown = object.contentData().toDateTime();
        renderObject(&object, QSize(200, 40));
        // Compared in whole seconds, so repaints within the same shown second emit nothing.
        if (object.contentData().toDateTime().toSecsSinceEpoch() != shown.toSecsSinceEpoch())
            ++expected;
        QCOMPARE(changed.count(), expected);
    }
}

void DatetimeObjectTest::splitSizesKeptOrReset()
{
    ControlObjDatetime object;
    object.setBoundingRect(QRectF(0, 0, 300, 40));
    QList<int> designed = object.splitSizes();
    // Date words give six sections: three numbers and three words.
    QCOMPARE(designed.size(), 6);
    const int moved = 20;
    designed[0] += moved;
    // Twenty units move from the month to the year, keeping the total width.
    designed[2] -= moved;
    object.setIsModified(false);
    object.setSplitSizes(designed);
    // Setting split sizes from code is not a user edit and leaves the modified flag clear.
    QVERIFY(!object.isModified());
    QCOMPARE(object.splitSizes(), designed);

    auto *editor = qobject_cast<DateEdit *>(object.widgetPrxy()->widget());
    // A drag reported by the editor is a user edit and marks the object modified.
    emit editor->splitterMoved(designed.at(0), 1);
    QVERIFY(object.isModified());

    object.setIsShowSeperator(false);
    // Hiding separators keeps the number sections' designed sizes.
    QCOMPARE(object.splitSizes().at(0), designed.at(0));
    QCOMPARE(object.splitSizes().at(2), designed.at(2));

    object.setSeperatorType(SeperatorDateWords);
    // Setting the separator type resets the sizes, even to its current value (date words is the
    // default).
    QVERIFY(object.splitSizes().at(0) != designed.at(0));
}

// A ticket printed straight after loading: the object was never on screen
// and got its stored split sizes before its geometry.
void DatetimeObjectTest::printNeverShownUsesStoredSizes()
{
    ControlObjDatetime object;
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    object.setSeperatorType(SeperatorSlash);
    object.setFont(font);
    object.setContentData(march15);
    const int sep =
        qobject_cast<DateEdit *>(object.widgetPrxy()->widget())->widget(1)->maximumWidth();
    const int handle = 2;
    const QList<int> designed{140, sep, 60, sep, 100};
    // Numbers 140 + 60 + 100 = 300, two separators and four handles between five sections; e.g.
    // sep 10 gives 328.
    const int width = 300 + 2 * sep + 4 * handle;
    // Sizes are set before the geometry, as when loading a stored object.
    object.setSplitSizes(designed);
    object.setBoundingRect(QRectF(0, 0, width, 40));
    object.setIsShowSeperator(false);
    object.setPaintMode(PAINT_PRINT);

    const QImage image = renderObject(&object, QSize(width, 40));
    int x = 0;
    for (int i = 0; i < designed.size(); ++i) {
        const QPair<int, int> ink = inkSpan(image, x, x + designed.at(i), 0, 40);
        // Odd sections are hidden separators and must stay blank; even ones hold a number centred
        // within 3 px.
        if (i % 2 == 1) {
            QCOMPARE(ink.first, -1);
        } else {
            QVERIFY(ink.first >= 0);
            QVERIFY(qAbs((ink.first + ink.second) / 2 - (x + designed.at(i) / 2)) <= 3);
        }
        // Sections are laid out left to right, each followed by a 2-unit handle.
        x += designed.at(i) + handle;
    }

    object.setIsPrint(false);
    // With printing turned off nothing at all is drawn.
    QCOMPARE(inkSpan(renderObject(&object, QSize(width, 40)), 0, width, 0, 40).first, -1);
}

QTEST_MAIN(DatetimeObjectTest)
// Restoring from a row holds the rebuilds of the section editors while the
// properties are set, then sets the stored sizes: labels and sizes end as
// when each property rebuilds them in turn, those of the editor not shown
// (revealed by a switch of the format) included.
void DatetimeObjectTest::heldRebuildsEndAsOneByOne_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("seperator");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("show");
    QTest::newRow("date words") << int(DatetimeFormatCN1) << int(SeperatorDateWords) << 0 << true;
    QTest::newRow("date words hidden")
        << int(DatetimeFormatCN2) << int(SeperatorTimeWords) << 4 << false;
    QTest::newRow("date slashes") << int(DatetimeFormatArabic2) << int(SeperatorSlash) << 7 << true;
    QTest::newRow("date dashes hidden")
        << int(DatetimeFormatArabic2) << int(SeperatorDash) << 1 << false;
    QTest::newRow("time colons") << int(DatetimeFormatTime) << int(SeperatorColon) << 1 << true;
    QTest::newRow("custom slashes hidden")
        << int(DatetimeFormatCustom) << int(SeperatorSlash) << 0 << false;
}

void DatetimeObjectTest::heldRebuildsEndAsOneByOne()
{
    QFETCH(int, format);
    QFETCH(int, seperator);
    QFETCH(int, order);
    QFETCH(bool, show);
    // held defers section rebuilds until release; oneByOne rebuilds after each setter. Both get
    // the same property sequence.
    ControlObjDatetime held, oneByOne;
    held.holdSectionRebuilds();
    for (ControlObjDatetime *object : {&held, &oneByOne}) {
        // A new object shows the current moment: both show the same one, so
        // that a second passing between them cannot tell them apart.
        object->setContentData(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        object->setDateTimeFormat(Datetime_Format(format));
        object->setSeperatorType(Datetime_Seperator_Type(seperator));
        object->setOrderType(order);
        object->setIsShowSeperator(show);
    }
    // Releasing rebuilds once with all properties in place, before the stored sizes arrive.
    held.releaseSectionRebuilds();
    for (ControlObjDatetime *object : {&held, &oneByOne})
        object->setSplitSizes({60, 9, 50, 9, 70, 9});
    // The second pass switches between time and date format, so the editor that was hidden is
    // compared too.
    for (int step = 0; step < 2; ++step) {
        for (ControlObjDatetime *object : {&held, &oneByOne})
            object->setBoundingRect(QRectF(0, 0, 72, 24));
        QCOMPARE(labelTexts(held.widgetPrxy()->widget()),
                 labelTexts(oneByOne.widgetPrxy()->widget()));
        QCOMPARE(held.splitSizes(), oneByOne.splitSizes());
        for (ControlObjDatetime *object : {&held, &oneByOne})
            object->setDateTimeFormat(object->isTimeSection() ? DatetimeFormatCN1
                                                              : DatetimeFormatTime);
    }
}

#include "tst_datetimeobject.moc"
