#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjLine.h"
#include "ControlObjPicture.h"
#include "DateEdit.h"
#include "TestFonts.h"
#include "ToolRun.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A filled-in slip printed the way the fill-in page prints it: the scene in
// print mode rendered onto a PDF printer, read back with poppler. Each value
// must land at its physical place on the paper, and nothing but the values
// (no borders, arrows, handles or embedded editors) may reach the paper.
class TestPrintOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsLandAtTheirPlace_data();
    void textsLandAtTheirPlace();
    void marksLandAtTheirPlace_data();
    void marksLandAtTheirPlace();
    void nothingButTheValuesIsPrinted();

private:
    struct Word
    {
        QString text;
        QRectF mm;
    };
    QList<Word> wordsNamed(const QString &text) const;
    QRect pixelsOf(const QRectF &mm) const;
    QRect inkWithin(const QRect &area) const;

    QList<Word> m_words;
    QImage m_page;
};

namespace {

const QSizeF paperMm(210, 99);
const double unitsPerMm = 4; // the canvas's scale; the library takes any
const int dpi = 150;
const double pxPerMm = dpi / 25.4;
const int handle = 2; // splitter handle width of the date editor

// Where the objects sit on the paper, in millimetres.
const QRectF checkMm(20, 20, 6, 6);
const QRectF pictureMm(40, 15, 30, 15);
const QRectF code128Mm(100, 10, 60, 18);
const QRectF qrMm(150, 40, 25, 25);
const QRectF comboMm(20, 40, 60, 8);
const QRectF hiddenMm(100, 40, 40, 8);
const QRectF dateMm(20, 55, 75, 8);
const QRectF lineMm(10, 85, 190, 0);
// The date's split sizes in scene units as the designer dragged them: the
// year section 120 wide, the month 60, the day the rest.
QList<int> dateSizes;

QRectF unitsOf(const QRectF &mm)
{
    return QRectF(mm.topLeft() * unitsPerMm, mm.size() * unitsPerMm);
}

template <typename T> T *place(QGraphicsScene &scene, const QRectF &mm)
{
    auto *obj = new T;
    obj->setPhyRect(mm);
    obj->setBoundingRect(unitsOf(mm));
    scene.addItem(obj);
    return obj;
}

void buildSlip(QGraphicsScene &scene)
{
    auto *check = place<ControlObjCheckBox>(scene, checkMm);
    check->setCheckStyle(CHECK_TICK_BLOCK);
    check->setContentData(2);

    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    auto *picture = place<ControlObjPicture>(scene, pictureMm);
    picture->setFillMode(FILL_STRETCH);
    picture->setImage(red);

    auto *code128 = place<ControlObjBarcode>(scene, code128Mm);
    code128->setSymbology(20);
    code128->setBoundingRect(unitsOf(code128Mm));
    code128->setContentData("Slip-0042");
    code128->syncReadableTextPixSz();

    auto *qr = place<ControlObjBarcode>(scene, qrMm);
    qr->setContentData("Slipwright");

    auto *combo = place<ControlObjCombx>(scene, comboMm);
    combo->setFontFamily("Arial");
    combo->setFontPtSz(12);
    combo->setOptionList({"Alpha Bank", "Beta Bank"});
    combo->setContentData("Beta Bank");

    auto *hidden = place<ControlObjCombx>(scene, hiddenMm);
    hidden->setContentData("Hidden");
    hidden->setIsPrint(false);

    // Separators hidden: only the three numbers are printed, each centred in
    // the section the designer dragged over its pre-printed box.
    auto *date = place<ControlObjDatetime>(scene, dateMm);
    date->setFontFamily("Arial");
    date->setFontPtSz(12);
    date->setSeperatorType(SeperatorSlash);
    date->setIsShowSeperator(false);
    date->setContentData(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 3)));
    const int sep = qobject_cast<DateEdit *>(date->widgetPrxy()->widget())->widget(1)->width();
    const int day = qRound(unitsOf(dateMm).width()) - 180 - 2 * sep - 4 * handle;
    dateSizes = {120, sep, 60, sep, day};
    date->setSplitSizes(dateSizes);

    auto *line = place<ControlObjLine>(scene, lineMm);
    line->setLineWidthPix(2);

    // Filled in on screen, then printed.
    for (const Paint_Mode mode : {PAINT_INPUT, PAINT_PRINT}) {
        for (QGraphicsItem *item : scene.items()) {
            if (auto *obj = dynamic_cast<ControlObjPrototype *>(item))
                obj->setPaintMode(mode);
        }
    }
}

bool printSlip(const QString &pdf)
{
    QGraphicsScene scene(QRectF(QPointF(0, 0), paperMm * unitsPerMm));
    buildSlip(scene);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(paperMm, QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    printer.setResolution(600);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    scene.render(&painter, printer.paperRect(QPrinter::DevicePixel), scene.sceneRect(),
                 Qt::IgnoreAspectRatio);
    return painter.end();
}

// Runs a poppler tool; false when it could not run or failed.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    return TestSupport::runTool(program, arguments, output);
}

} // namespace

void TestPrintOutput::initTestCase()
{
    TestSupport::installFontSubstitutions();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("slip.pdf");
    QVERIFY(printSlip(pdf));

    QByteArray html;
    QVERIFY2(run("pdftotext", {"-bbox", pdf, "-"}, &html), "pdftotext could not read the page");
    const QString bbox = QString::fromUtf8(html);
    const QRegularExpression wordPattern(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    const double mmPerPt = 25.4 / 72;
    for (auto it = wordPattern.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRectF pt(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        m_words.append({m.captured(5), QRectF(pt.topLeft() * mmPerPt, pt.size() * mmPerPt)});
    }

    QVERIFY(run("pdftoppm",
                {"-r", QString::number(dpi), "-gray", "-singlefile", pdf, dir.filePath("slip")}));
    QVERIFY(m_page.load(dir.filePath("slip.pgm")));
    // The whole paper (its size in whole points), nothing cut off or added.
    QVERIFY(qAbs(m_page.width() - paperMm.width() * pxPerMm) < 2);
    QVERIFY(qAbs(m_page.height() - paperMm.height() * pxPerMm) < 2);
}

QList<TestPrintOutput::Word> TestPrintOutput::wordsNamed(const QString &text) const
{
    QList<Word> found;
    for (const Word &word : m_words) {
        if (word.text == text)
            found.append(word);
    }
    return found;
}

QRect TestPrintOutput::pixelsOf(const QRectF &mm) const
{
    return QRectF(mm.topLeft() * pxPerMm, mm.size() * pxPerMm).toAlignedRect() & m_page.rect();
}

// The bounding box of the dark pixels inside `area`; null when there are none.
QRect TestPrintOutput::inkWithin(const QRect &area) const
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(m_page.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

void TestPrintOutput::textsLandAtTheirPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("boxMm");    // where the text must lie
    QTest::addColumn<double>("centreMm"); // where its centre must be; < 0: anywhere in the box

    QList<double> dateCentres;
    double x = dateMm.x() * unitsPerMm;
    for (int i = 0; i < dateSizes.size(); ++i) {
        if (i % 2 == 0)
            dateCentres << (x + dateSizes.at(i) / 2.0) / unitsPerMm;
        x += dateSizes.at(i) + handle;
    }
    // Left-aligned combo text starts at the object's left edge.
    QTest::newRow("combo") << "Beta" << comboMm << -1.0;
    QTest::newRow("combo second word") << "Bank" << comboMm << -1.0;
    QTest::newRow("date year") << "2024" << dateMm << dateCentres[0];
    QTest::newRow("date month") << "03" << dateMm << dateCentres[1];
    QTest::newRow("date day") << "15" << dateMm << dateCentres[2];
    // The readable text of a linear code: under the bars, centred under them.
    QTest::newRow("barcode text") << "Slip-0042" << code128Mm << code128Mm.center().x();
}

void TestPrintOutput::textsLandAtTheirPlace()
{
    QFETCH(QString, text);
    QFETCH(QRectF, boxMm);
    QFETCH(double, centreMm);
    const QList<Word> found = wordsNamed(text);
    QCOMPARE(found.size(), 1); // printed once: no editor printed under it
    const QRectF word = found.first().mm;
    const QString where = QString("%1 printed at x %2-%3, y %4-%5 mm")
                              .arg(text)
                              .arg(word.left())
                              .arg(word.right())
                              .arg(word.top())
                              .arg(word.bottom());
    QVERIFY2(boxMm.adjusted(-0.3, -0.3, 0.3, 0.3).contains(word), qPrintable(where));
    if (centreMm >= 0)
        QVERIFY2(qAbs(word.center().x() - centreMm) < 0.6, qPrintable(where));
    if (text == "Beta")
        QVERIFY2(qAbs(word.left() - boxMm.left()) < 0.6, qPrintable(where));
}

void TestPrintOutput::marksLandAtTheirPlace_data()
{
    QTest::addColumn<QRectF>("inkMm");
    // The block mark fills the middle 72 % of its box.
    QTest::newRow("check box") << checkMm.adjusted(0.84, 0.84, -0.84, -0.84);
    QTest::newRow("picture") << pictureMm;
    // A QR code fitted into its square covers it from corner to corner.
    QTest::newRow("QR code") << qrMm;
    QTest::newRow("line") << lineMm.adjusted(0, -0.25, 0, 0.25);
}

void TestPrintOutput::marksLandAtTheirPlace()
{
    QFETCH(QRectF, inkMm);
    const QRect expected = pixelsOf(inkMm);
    const QRect ink = inkWithin(pixelsOf(inkMm.adjusted(-3, -3, 3, 3)));
    const int slack = qCeil(0.4 * pxPerMm) + 1; // anti-aliased edges, square line caps
    const QString where = QString("ink at (%1, %2) %3 x %4 px, expected (%5, %6) %7 x %8 px")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height());
    QVERIFY2(!ink.isNull(), qPrintable(where));
    QVERIFY2(qAbs(ink.left() - expected.left()) <= slack &&
                 qAbs(ink.right() - expected.right()) <= slack &&
                 qAbs(ink.top() - expected.top()) <= slack &&
                 qAbs(ink.bottom() - expected.bottom()) <= slack,
             qPrintable(where));
}

// Borders, the combo box's arrow, selection handles, embedded editors and
// objects whose printing is off leave the paper white.
void TestPrintOutput::nothingButTheValuesIsPrinted()
{
    QVERIFY(wordsNamed("Hidden").isEmpty());
    QVERIFY(wordsNamed("/").isEmpty());
    QStringList texts;
    for (const Word &word : m_words)
        texts << word.text;
    QCOMPARE(texts.size(), 6);

    QList<QRect> allowed;
    for (const QRectF &mm : {checkMm, pictureMm, code128Mm, qrMm, lineMm})
        allowed << pixelsOf(mm.adjusted(-0.5, -0.5, 0.5, 0.5));
    for (const Word &word : m_words)
        allowed << pixelsOf(word.mm.adjusted(-0.5, -0.5, 0.5, 0.5));
    int stray = 0;
    QPoint first;
    for (int y = 0; y < m_page.height(); ++y) {
        for (int x = 0; x < m_page.width(); ++x) {
            if (qGray(m_page.pixel(x, y)) > 230)
                continue;
            const QPoint p(x, y);
            if (std::none_of(allowed.cbegin(), allowed.cend(),
                             [&p](const QRect &r) { return r.contains(p); })) {
                if (stray++ == 0)
                    first = p;
            }
        }
    }
    QVERIFY2(stray == 0, qPrintable(QString("%1 stray pixels, first at %2, %3 mm; words: %4")
                                        .arg(stray)
                                        .arg(first.x() / pxPerMm)
                                        .arg(first.y() / pxPerMm)
                                        .arg(texts.join(' '))));
}

QTEST_MAIN(TestPrintOutput)
#include "tst_printoutput.moc"
