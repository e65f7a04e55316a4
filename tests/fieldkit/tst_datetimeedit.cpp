/*
 * Tests DateEdit and TimeEdit, editors whose sections alternate value labels and separator labels
 * and are reached like a splitter's, through count, widget, sizes and handleWidth. Most cases set
 * the format, order and separator settings, then a date-time, and compare the label texts. Others
 * check that split sizes set with setSizes are kept or reset, that an editor built with
 * SectionBuild::Held matches one built at once, and where printSections puts its text. The helpers
 * read the labels in section order and find the inked columns of a printed image by a grey
 * threshold.
 */
#include "DateEdit.h"
#include "TestFonts.h"
#include "TimeEdit.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

// Reads the text of each section in order, value and separator labels alike.
QStringList labelTexts(const DateTimeEditPrototype &edit)
{
    QStringList texts;
    for (int i = 0; i < edit.count(); ++i)
        texts << qobject_cast<QLabel *>(edit.widget(i))->text();
    return texts;
}

bool isInk(QRgb pixel)
{
    // Pixels darker than mid grey (below 128) count as ink.
    return qGray(pixel) < 128;
}

// Left and right ink columns within [x0, x1), or (-1, -1) when blank.
QPair<int, int> inkSpan(const QImage &image, int x0, int x1)
{
    QPair<int, int> span(-1, -1);
    for (int x = x0; x < x1; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixel(x, y))) {
                if (span.first < 0)
                    span.first = x;
                span.second = x;
                break;
            }
        }
    }
    return span;
}

QImage printed(DateTimeEditPrototype &edit, const QRectF &rect)
{
    // Paints on white at the origin, so section x positions are image columns.
    QImage image(rect.toRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    edit.printSections(&painter, QRectF(QPointF(0, 0), rect.size()));
    return image;
}

} // namespace

// Each slot is a QtTest case; a slot ending in _data feeds rows to the slot of the same name
// without the suffix.
class DateTimeEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dateTexts_data();
    void dateTexts();
    void timeTexts_data();
    void timeTexts();
    void newEditorsShowNow();
    void unknownFormatKeepsTexts();
    void wordsOutsideDays();
    void sizesKeptOrReset();
    void heldAtBuildAsBuiltAndRebuilt_data();
    void heldAtBuildAsBuiltAndRebuilt();
    void printNeverShownUsesStoredSizes_data();
    void printNeverShownUsesStoredSizes();
};

void DateTimeEditTest::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void DateTimeEditTest::dateTexts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("seperator");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("labels");

    const QDate march15(2024, 3, 15);
    // The rows give the scheme: format 0 to 4 choose the number style, order chooses which fields
    // appear and in what sequence, and separator 0 gives date words, 2 dashes, 3 slashes and 4
    // colons.
    QTest::newRow("CN1") << march15 << 0 << 0 << 0 << true
                         << QStringList{"贰零贰肆", "年", "零叁", "月", "壹拾伍", "日"};
    QTest::newRow("CN2") << march15 << 1 << 0 << 0 << true
                         << QStringList{"贰零贰肆", "年", "叁", "月", "壹拾伍", "日"};
    QTest::newRow("CN3") << march15 << 2 << 0 << 0 << true
                         << QStringList{"二〇二四", "年", "三", "月", "十五", "日"};
    QTest::newRow("Arabic1") << march15 << 3 << 0 << 0 << true
                             << QStringList{"2024", "年", "03", "月", "15", "日"};
    QTest::newRow("Arabic2") << march15 << 4 << 0 << 0 << true
                             << QStringList{"2024", "年", "3", "月", "15", "日"};
    // Hidden word separators become two spaces and hidden single-character ones one space, so the
    // section count does not change.
    QTest::newRow("words hidden") << march15 << 4 << 0 << 0 << false
                                  << QStringList{"2024", "  ", "3", "  ", "15", "  "};
    QTest::newRow("D-M-Y dash") << march15 << 3 << 1 << 2 << true
                                << QStringList{"15", "-", "03", "-", "2024"};
    QTest::newRow("Y-D-M colon") << march15 << 4 << 2 << 4 << true
                                 << QStringList{"2024", ":", "15", ":", "3"};
    QTest::newRow("Y-M words") << march15 << 4 << 3 << 0 << true
                               << QStringList{"2024", "年", "3", "月"};
    QTest::newRow("M-D slash") << march15 << 4 << 4 << 3 << true << QStringList{"3", "/", "15"};
    QTest::newRow("M-D slash hidden")
        << march15 << 4 << 4 << 3 << false << QStringList{"3", " ", "15"};
    QTest::newRow("M-Y words hidden")
        << march15 << 4 << 5 << 0 << false << QStringList{"3", "  ", "2024", "  "};
    QTest::newRow("D-M slash") << march15 << 4 << 6 << 3 << true << QStringList{"15", "/", "3"};
    QTest::newRow("Y dash") << march15 << 4 << 7 << 2 << true << QStringList{"2024"};
    // Time words, an order above 7 or a separator of 5 leave a date editor with no sections at
    // all.
    QTest::newRow("time words") << march15 << 4 << 0 << 1 << true << QStringList{};
    QTest::newRow("unknown order") << march15 << 4 << 8 << 0 << true << QStringList{};
    QTest::newRow("unknown seperator") << march15 << 4 << 0 << 5 << true << QStringList{};

    const QDate day10(2024, 10, 10);
    // The 10th in each style: format 0 keeps a leading 零, format 1 drops it, and format 2 uses
    // plain numerals.
    QTest::newRow("CN1 10") << day10 << 0 << 4 << 3 << true << QStringList{"零壹拾", "/", "零壹拾"};
    QTest::newRow("CN2 10") << day10 << 1 << 4 << 3 << true << QStringList{"壹拾", "/", "壹拾"};
    QTest::newRow("CN3 10") << day10 << 2 << 4 << 3 << true << QStringList{"十", "/", "十"};
    const QDate day20(2024, 12, 20);
    QTest::newRow("CN1 20") << day20 << 0 << 4 << 3 << true << QStringList{"壹拾贰", "/", "零贰拾"};
    QTest::newRow("CN2 20") << day20 << 1 << 4 << 3 << true << QStringList{"壹拾贰", "/", "贰拾"};
    QTest::newRow("CN3 20") << day20 << 2 << 4 << 3 << true << QStringList{"十二", "/", "二十"};
    QTest::newRow("CN3 31") << QDate(2024, 1, 31) << 2 << 4 << 3 << true
                            << QStringList{"一", "/", "三十一"};
    QTest::newRow("CN1 23") << QDate(2024, 1, 23) << 0 << 4 << 3 << true
                            << QStringList{"零壹", "/", "贰拾叁"};
}

void DateTimeEditTest::dateTexts()
{
    QFETCH(QDate, date);
    QFETCH(int, format);
    QFETCH(int, order);
    QFETCH(int, seperator);
    QFETCH(bool, shown);
    QFETCH(QStringList, labels);

    DateEdit edit;
    edit.setDateFormat(format);
    edit.setDateOrderType(DateOrderType(order));
    edit.setSeperatorType(Datetime_Seperator_Type(seperator));
    edit.setIsShowSeperator(shown);
    // The date comes with a time of 9:05:03 that the date labels are expected to ignore.
    edit.setDateTime(QDateTime(date, QTime(9, 5, 3)));
    QCOMPARE(labelTexts(edit), labels);
}

void DateTimeEditTest::timeTexts_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("seperator");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("labels");

    // Hours, minutes and seconds show without leading zeros.
    QTest::newRow("H-M-S words") << 0 << 1 << true << QStringList{"9", "时", "5", "分", "3", "秒"};
    QTest::newRow("H-M-S words hidden")
        << 0 << 1 << false << QStringList{"9", "  ", "5", "  ", "3", "  "};
    QTest::newRow("H-M words") << 1 << 1 << true << QStringList{"9", "时", "5", "分"};
    QTest::newRow("H-M-S colon") << 0 << 4 << true << QStringList{"9", ":", "5", ":", "3"};
    QTest::newRow("H-M dash hidden") << 1 << 2 << false << QStringList{"9", " ", "5"};
    QTest::newRow("date words") << 0 << 0 << true << QStringList{};
    QTest::newRow("unknown order") << 2 << 1 << true << QStringList{};
}

void DateTimeEditTest::timeTexts()
{
    QFETCH(int, order);
    QFETCH(int, seperator);
    QFETCH(bool, shown);
    QFETCH(QStringList, labels);

    TimeEdit edit;
    edit.setTimeOrderType(TimeOrderType(order));
    edit.setSeperatorType(Datetime_Seperator_Type(seperator));
    edit.setIsShowSeperator(shown);
    edit.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 3)));
    QCOMPARE(labelTexts(edit), labels);
}

void DateTimeEditTest::newEditorsShowNow()
{
    const QDate today = QDate::currentDate();
    DateEdit date;
    // Default settings: format 4, year-month-day order and date words shown, so the expected
    // labels are built from today's date.
    QCOMPARE(date.dateFormat(), 4);
    QCOMPARE(date.dateOrderType(), DateOrderYearMonthDay);
    QCOMPARE(date.seperatorType(), SeperatorDateWords);
    QVERIFY(date.isShowSeperator());
    QCOMPARE(labelTexts(date),
             (QStringList{QString::number(today.year()), "年", QString::number(today.month()), "月",
                          QString::number(today.day()), "日"}));

    TimeEdit time;
    QCOMPARE(time.seperatorType(), SeperatorTimeWords);
    QCOMPARE(time.timeOrderType(), TimeOrderHourMinuteSecond);
    // Only the separator words are checked, since the current time can move between construction
    // and reading.
    const QStringList labels = labelTexts(time);
    QCOMPARE(labels.size(), 6);
    QCOMPARE(labels.at(1), QString("时"));
    QCOMPARE(labels.at(5), QString("秒"));
}

void DateTimeEditTest::unknownFormatKeepsTexts()
{
    DateEdit edit;
    edit.setDateTime(QDateTime(QDate(2024, 3, 15), QTime()));
    // The unknown format 9 leaves the editor on its old texts, even when a new date arrives.
    edit.setDateFormat(9);
    edit.setDateTime(QDateTime(QDate(1999, 12, 31), QTime()));
    QCOMPARE(labelTexts(edit), (QStringList{"2024", "年", "3", "月", "15", "日"}));

    // An invalid value shows empty fields, not a year 0.
    edit.setDateFormat(3);
    edit.setDateTime(QDateTime());
    QCOMPARE(labelTexts(edit), (QStringList{"", "年", "", "月", "", "日"}));
}

void DateTimeEditTest::wordsOutsideDays()
{
    // 32, -1 and 40 are all outside the day numbers and give empty strings.
    QCOMPARE(DateEdit::capitalWords(32, true), QString());
    QCOMPARE(DateEdit::capitalWords(-1, false), QString());
    QCOMPARE(DateEdit::plainWords(40), QString());
    QCOMPARE(DateEdit::capitalWords(30, true), QString("零叁拾"));
}

void DateTimeEditTest::sizesKeptOrReset()
{
    DateEdit edit;
    const int word = edit.widget(1)->maximumWidth();
    const QList<int> designed{120, word, 40, word, 60, word};
    // The width is the sum of the designed sizes (120 + 40 + 60 plus three word widths) plus five
    // handles, so setSizes can keep each size exactly.
    edit.setGeometry(0, 0, 220 + 3 * word + 5 * edit.handleWidth(), 30);
    edit.setSizes(designed);
    QCOMPARE(edit.sizes(), designed);

    // Hiding the separators keeps the value sections at their set sizes.
    edit.setIsShowSeperator(false);
    QCOMPARE(edit.sizes().at(0), 120);
    QCOMPARE(edit.sizes().at(2), 40);
    QCOMPARE(edit.sizes().at(4), 60);

    // Setting the order, even to the value it already holds, rebuilds the sections and resets
    // their sizes.
    edit.setDateOrderType(DateOrderYearMonthDay);
    QVERIFY(edit.sizes().at(0) != 120 || edit.sizes().at(2) != 40);
}

void DateTimeEditTest::heldAtBuildAsBuiltAndRebuilt_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("separator");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("showSeparator");
    QTest::newRow("capital date, words hidden")
        << false << int(DatetimeFormatCN1) << int(SeperatorDateWords) << 0 << false;
    QTest::newRow("date, day first, dashes")
        << false << int(DatetimeFormatArabic2) << int(SeperatorDash) << int(DateOrderDayMonthYear)
        << true;
    QTest::newRow("date, time words")
        << false << int(DatetimeFormatArabic1) << int(SeperatorTimeWords) << 0 << true;
    QTest::newRow("time, colons hidden")
        << true << 0 << int(SeperatorColon) << int(TimeOrderHourMinute) << false;
    QTest::newRow("time, date words") << true << 0 << int(SeperatorDateWords) << 0 << true;
}

// An editor whose sections are held from its construction, given the settings
// of a stored object and released, is the one built at once and rebuilt for
// them: labels, sizes and print.
void DateTimeEditTest::heldAtBuildAsBuiltAndRebuilt()
{
    QFETCH(bool, time);
    QFETCH(int, format);
    QFETCH(int, separator);
    QFETCH(int, order);
    QFETCH(bool, showSeparator);
    const QDateTime value(QDate(2024, 3, 5), QTime(9, 7, 30));
    QFont font;
    font.setPixelSize(13);
    std::unique_ptr<DateTimeEditPrototype> built;
    std::unique_ptr<DateTimeEditPrototype> held;
    if (time) {
        built.reset(new TimeEdit);
        // The held editor gets the same settings but has no sections until it is released.
        held.reset(new TimeEdit(nullptr, SectionBuild::Held));
    } else {
        built.reset(new DateEdit(DatetimeFormatArabic1));
        held.reset(new DateEdit(DatetimeFormatArabic1, nullptr, SectionBuild::Held));
    }
    QCOMPARE(held->count(), 0);
    // Holding the built editor's rebuilds puts both editors through the same setters without a
    // rebuild in between, then both release and lay out in the same order.
    built->holdRebuilds();
    for (DateTimeEditPrototype *edit : {built.get(), held.get()}) {
        edit->setEditFont(font);
        edit->setDateTime(value);
        edit->setGeometry(0, 0, 260, 30);
        if (auto *date = qobject_cast<DateEdit *>(edit)) {
            date->setDateFormat(format);
            date->setDateOrderType(DateOrderType(order));
        } else {
            static_cast<TimeEdit *>(edit)->setTimeOrderType(TimeOrderType(order));
        }
        edit->setSeperatorType(Datetime_Seperator_Type(separator));
        edit->setIsShowSeperator(showSeparator);
        edit->releaseRebuilds();
        edit->layoutSections();
    }
    QCOMPARE(labelTexts(*held), labelTexts(*built));
    QCOMPARE(held->sizes(), built->sizes());
    const QRectF rect(0, 0, 260, 30);
    // The two printed images must match pixel for pixel.
    QCOMPARE(printed(*held, rect), printed(*built, rect));
}

void DateTimeEditTest::printNeverShownUsesStoredSizes_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("separators shown") << true;
    QTest::newRow("separators hidden") << false;
}

// The object sets the stored split sizes of an editor that has never been on
// screen, possibly before its final geometry; printing must still put each
// text in the middle of its designed section.
void DateTimeEditTest::printNeverShownUsesStoredSizes()
{
    QFETCH(bool, shown);
    DateEdit edit;
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    edit.setEditFont(font);
    edit.setSeperatorType(SeperatorDash);
    edit.setIsShowSeperator(shown);
    edit.setDateTime(QDateTime(QDate(2024, 3, 15), QTime()));
    // The sizes are set against a 10×10 geometry, far below their sum, and only then does the
    // geometry grow to the exact total.
    edit.setGeometry(0, 0, 10, 10);
    const int sep = edit.widget(1)->maximumWidth();
    const QList<int> designed{140, sep, 60, sep, 100};
    edit.setSizes(designed);
    const int handle = edit.handleWidth();
    // 300 is 140 + 60 + 100; the two separators and four handles make up the rest of the width.
    const int width = 300 + 2 * sep + 4 * handle;
    edit.setGeometry(0, 0, width, 40);

    const QImage image = printed(edit, QRectF(0, 0, width, 40));
    int x = 0;
    for (int i = 0; i < designed.size(); ++i) {
        const QPair<int, int> ink = inkSpan(image, x, x + designed.at(i));
        // Odd sections are separators, inked only when shown; each value section must have ink
        // centred within 3 pixels of its designed middle.
        if (i % 2 == 1) {
            QCOMPARE(ink.first >= 0, shown);
        } else {
            QVERIFY2(ink.first >= 0, qPrintable(QString("field %1 blank").arg(i / 2)));
            const int centre = (ink.first + ink.second) / 2;
            QVERIFY(qAbs(centre - (x + designed.at(i) / 2)) <= 3);
        }
        // Steps past the section and the handle after it.
        x += designed.at(i) + handle;
    }
    // Nothing is drawn past the last section.
    QCOMPARE(inkSpan(image, x, width).first, -1);
}

QTEST_MAIN(DateTimeEditTest)
#include "tst_datetimeedit.moc"
