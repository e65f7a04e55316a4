/*
 * Prints tickets built through WorkSpaceFixture and checks them with the poppler command-line
 * tools: pdftotext gives words with their boxes, pdffonts the embedded fonts, and pdftoppm pixels.
 * Most tests paint pages onto a 600-dpi PDF through printPages, then parse the tool output into mm
 * or font names. The rotated test paints into an image instead. All output goes to one temporary
 * directory, and initTestCase installs the font substitutions that the expected font names depend
 * on.
 */
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "TestFonts.h"
#include "ToolRun.h"
#include "WorkSpaceFixture.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// Pages of a 100 x 50 mm ticket rendered by the workspace onto a 600-dpi PDF
// printer and read back with poppler.
class TestWorkSpacePrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serialNumbersCountPerPage();
    void backgroundOnlyWithItsFlag_data();
    void backgroundOnlyWithItsFlag();
    void rotatedPageWithoutTargetLandsOnThePage();
    void barcodeTextTakesAFontThePageEmbeds_data();
    void barcodeTextTakesAFontThePageEmbeds();

private:
    WorkSpace *openSlip(WorkSpaceFixture &fixture, bool printBackground);
    // Holds every PDF and image the tests write. Test rows reuse the same file names, so each row
    // overwrites the previous row's output.
    QTemporaryDir m_dir;
};

namespace {

// The ticket is 100 x 50 mm. The serial edit's box is the area its printed number must fall
// inside.
const QSizeF pageMm(100, 50);
const QRectF serialMm(10, 10, 50, 12);

// One word read back from a PDF: its 1-based page number, its text, and its bounding box in mm.
struct Word
{
    int page;
    QString text;
    QRectF mm;
};

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    return TestSupport::runTool(program, arguments, output);
}

// Prints `pages` pages the way the print code does: one paint per page.
bool printPages(WorkSpace *ws, const QString &pdf, int pages)
{
    // Zero margins and full-page mode make paperRect cover the whole sheet, so the painted
    // rectangle starts at the paper's corner. At 600 dpi the 100 mm width is about 2362 device
    // pixels.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    printer.setResolution(600);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 0; page < pages; ++page) {
        // A new page is started before every page but the first, so n pages take n - 1 calls.
        if (page > 0 && !printer.newPage())
            return false;
        ws->paint(&painter, printer.paperRect(QPrinter::DevicePixel), false, QString(), 0);
    }
    return painter.end();
}

// pdftotext -bbox writes HTML with one word element per word, in points. Splitting on "<page "
// leaves the preamble at index 0, so page indices start at 1. Each box is scaled by 25.4 / 72 mm
// per point, so 72 pt becomes 25.4 mm. A failed tool run yields no words.
QList<Word> wordsOf(const QString &pdf)
{
    QByteArray html;
    if (!run("pdftotext", {"-bbox", pdf, "-"}, &html))
        return {};
    const QRegularExpression wordPattern(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    const double mmPerPt = 25.4 / 72;
    QList<Word> words;
    const QStringList pages = QString::fromUtf8(html).split("<page ");
    for (int page = 1; page < pages.size(); ++page) {
        for (auto it = wordPattern.globalMatch(pages.at(page)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QRectF pt(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            words << Word{page, m.captured(5), QRectF(pt.topLeft() * mmPerPt, pt.size() * mmPerPt)};
        }
    }
    return words;
}

// The embedded fonts' names, as pdffonts lists them.
QStringList fontsOf(const QString &pdf)
{
    QByteArray listing;
    if (!run("pdffonts", {pdf}, &listing))
        return {};
    QStringList names;
    const QStringList lines = QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i)
        names << lines.at(i).section(' ', 0, 0);
    return names;
}

} // namespace

// Installed before any painting so that family names in the designs resolve to fonts that are
// present.
void TestWorkSpacePrint::initTestCase()
{
    TestSupport::installFontSubstitutions();
    QVERIFY(m_dir.isValid());
}

// Builds a one-field slip on the 100 x 50 mm page, sets a red background and its print flag on the
// template, and opens it in filling mode. Returns null if any step fails.
WorkSpace *TestWorkSpacePrint::openSlip(WorkSpaceFixture &fixture, bool printBackground)
{
    TicketsDetail serial = WorkSpaceFixture::row("Serial", OBJ_EDIT, serialMm);
    serial.setReserve1("8"); // serial number
    serial.setDefaultValue("5");
    serial.setPrintFont(
        "Bold=False,Underline=False,Strikethrough=False,Italic=False,Name=Arial,Size=14");
    if (!fixture.opened || !fixture.addSlip({serial}, pageMm) ||
        !DataStoreFixture::exec("UPDATE TicketsTemplate SET backgroundColor = ?, "
                                "isPrintBackground = ? WHERE id = ?",
                                {0xFF0000, printBackground, fixture.templateId}))
        return nullptr;
    return fixture.open(1, false);
}

void TestWorkSpacePrint::serialNumbersCountPerPage()
{
    WorkSpaceFixture fixture;
    WorkSpace *ws = openSlip(fixture, false);
    QVERIFY(ws);
    const QString pdf = m_dir.filePath("serials.pdf");
    // The serial starts at 5 and advances once per printed page, so pages 1 to 3 are expected to
    // read 5, 6 and 7, each inside serialMm. The field then holds 8, the next value.
    QVERIFY(printPages(ws, pdf, 3));

    const QList<Word> words = wordsOf(pdf);
    QCOMPARE(words.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        const Word &word = words.at(page - 1);
        QCOMPARE(word.page, page);
        QCOMPARE(word.text, QString::number(4 + page));
        QVERIFY2(serialMm.contains(word.mm), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                            .arg(word.mm.x())
                                                            .arg(word.mm.y())
                                                            .arg(word.mm.width())
                                                            .arg(word.mm.height())));
    }
    QCOMPARE(ws->controlManage()->objById("Serial")->contentData().toString(), QStringLiteral("8"));
}

void TestWorkSpacePrint::backgroundOnlyWithItsFlag_data()
{
    QTest::addColumn<bool>("printBackground");
    QTest::newRow("flag off") << false;
    QTest::newRow("flag on") << true;
}

void TestWorkSpacePrint::backgroundOnlyWithItsFlag()
{
    QFETCH(bool, printBackground);
    WorkSpaceFixture fixture;
    WorkSpace *ws = openSlip(fixture, printBackground);
    QVERIFY(ws);
    const QString pdf = m_dir.filePath("background.pdf");
    QVERIFY(printPages(ws, pdf, 1));
    // Renders the single page at 50 dpi to background.ppm, about 197 x 98 pixels for 100 x 50 mm.
    QVERIFY(run("pdftoppm", {"-r", "50", "-singlefile", pdf, m_dir.filePath("background")}));
    QImage page(m_dir.filePath("background.ppm"));
    QVERIFY(!page.isNull());

    int red = 0, grey = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Strongly red pixels count as background. Near-grey pixels within 3 pixels of an edge
            // count as the page border.
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                ++red;
            else if (c.red() < 245 && qAbs(c.red() - c.green()) < 8 &&
                     qAbs(c.green() - c.blue()) < 8 &&
                     (x < 3 || y < 3 || x >= page.width() - 3 || y >= page.height() - 3))
                ++grey; // the page border
        }
    }
    // With the flag on, red must cover more than half the page and a grey border must show; with
    // it off, neither may appear.
    QCOMPARE(red > page.width() * page.height() / 2, printBackground);
    QCOMPARE(grey > 0, printBackground);
}

void TestWorkSpacePrint::rotatedPageWithoutTargetLandsOnThePage()
{
    WorkSpaceFixture fixture;
    WorkSpace *ws = openSlip(fixture, true);
    QVERIFY(ws);
    // The image is as wide as the scene is high. An empty target rectangle is passed, and red at
    // the centre and near the lower left must show that the turned page still covers the image.
    const QSizeF scene = ws->sceneSize();
    // The page turned on its side: as wide as the scene is high.
    QImage turned(qRound(scene.height()), qRound(scene.width()), QImage::Format_RGB32);
    turned.fill(Qt::white);
    QPainter painter(&turned);
    ws->paintRotated(&painter, QRectF(), false, QString(), 0);
    painter.end();
    for (const QPoint &at : {QPoint(turned.width() / 2, turned.height() / 2),
                             QPoint(turned.width() / 4, turned.height() - 20)})
        QCOMPARE(turned.pixelColor(at), QColor(Qt::red));
}

void TestWorkSpacePrint::barcodeTextTakesAFontThePageEmbeds_data()
{
    QTest::addColumn<QString>("editFont");
    QTest::addColumn<QString>("embedded");
    // Each row gives the family of an extra text field, or none, and the single font the PDF must
    // embed.
    QTest::newRow("the page's text in the program's default family") << "宋体"
                                                                     << "NotoSerifCJKsc-Regular";
    QTest::newRow("the page's text in the barcode's own family") << "Arial"
                                                                 << "LiberationSans";
    QTest::newRow("no text on the page") << ""
                                         << "LiberationSans";
}

// The barcode's readable text is printed in a family the page's text
// already embeds, so that a file embeds one font where the design uses one;
// a page without text keeps the barcode's own.
void TestWorkSpacePrint::barcodeTextTakesAFontThePageEmbeds()
{
    QFETCH(QString, editFont);
    QFETCH(QString, embedded);
    TicketsDetail barcode = WorkSpaceFixture::row("Bar_0", OBJ_BARCODE, QRectF(10, 25, 60, 20));
    // Reserve3 and reserve4 select the symbology and the readable text line, per the comments.
    barcode.setReserve3("20"); // Code 128
    barcode.setReserve4("1");  // readable text shown
    barcode.setDefaultValue("Slip-0042");
    QList<TicketsDetail> rows{barcode};
    if (!editFont.isEmpty()) {
        TicketsDetail name = WorkSpaceFixture::row("Name", OBJ_EDIT, QRectF(10, 5, 60, 10));
        name.setDefaultValue("Alpha");
        name.setPrintFont(QStringLiteral("Bold=False,Underline=False,Strikethrough=False,"
                                         "Italic=False,Name=%1,Size=14")
                              .arg(editFont));
        rows << name;
    }
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened && fixture.addSlip(rows, pageMm));
    WorkSpace *ws = fixture.open(1, false);
    const QString pdf = m_dir.filePath("barcode.pdf");
    QVERIFY(printPages(ws, pdf, 1));
    // Exactly one embedded font is expected, and the barcode's readable text must still come back
    // as words starting with Slip-.
    QCOMPARE(fontsOf(pdf), QStringList{embedded});
    const QList<Word> words = wordsOf(pdf);
    QVERIFY(std::any_of(words.begin(), words.end(),
                        [](const Word &word) { return word.text.startsWith("Slip-"); }));
}

QTEST_MAIN(TestWorkSpacePrint)
#include "tst_workspaceprint.moc"
