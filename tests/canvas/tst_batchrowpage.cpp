/*
 * Checks what WorkSpace draws for rows of a template's batch table. Slip builds a template of six
 * controls, among them a label, a picture, a QR barcode and a serial edit. It opens the template
 * in a workspace that is not in design mode and adds batch rows whose cells are keyed by control
 * id. pageImage renders a drawing call onto a white image; countPixels and the colour tests then
 * judge a millimetre area of that image, while valueOf reads the values a drawing reports.
 */
#include "BatchRowWindow.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GraphicsScene.h"
#include "PrintPage.h"
#include "TestFonts.h"
#include "WorkSpaceFixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

// The pages of batch rows, drawn by the fill-in workspace from a copy of the
// ticket: what a row supplies, what a cell nobody filled leaves as designed,
// and the open page left as it was.
class TestBatchRowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowPrintsWhatItSupplies_data();
    void rowPrintsWhatItSupplies();
    void emptyBarcodeShowsNoErrorText_data();
    void emptyBarcodeShowsNoErrorText();
    void openPageStaysAsItWas();
};

namespace {

const QString amountId = QStringLiteral("金额框_0");
const QString separatedId = QStringLiteral("分格框_0");
// The separated box follows the amount. The data rows show that a cell of its own overrides the
// formula, and that without a formula the box prints empty.
const QString amountFollowed = QStringLiteral("[分格框_0]=[金额框_0]");
const QRectF logoMm(120, 10, 30, 30);
const QRectF codeMm(120, 50, 30, 30);

// A 40 x 40 all-red PNG encoded in memory, which is the red that isRed looks for inside logoMm.
QByteArray redLogo()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Slip : WorkSpaceFixture
{
    // Returns nullptr when the database did not open or any setup step fails; the workspace opens
    // in mode 1, not in design.
    WorkSpace *openWith(const QString &formula)
    {
        TicketsDetail payee = row("Payee", OBJ_LABEL, QRectF(10, 40, 40, 8));
        payee.setDefaultValue(QStringLiteral("收款人"));
        TicketsDetail logo = row("Logo", OBJ_PICTURE, logoMm);
        logo.setPicture(redLogo());
        TicketsDetail code = row("Code", OBJ_BARCODE, codeMm);
        code.setDefaultValue("12345");
        code.setReserve3("58"); // QR code
        code.setReserve20("1"); // keeps its size
        TicketsDetail serial = row("Serial", OBJ_EDIT, QRectF(10, 60, 40, 8));
        serial.setReserve1("8");
        // The serial's designed start: the rows' pages count on from it, while the open page keeps
        // it.
        serial.setDefaultValue("5");
        if (!opened ||
            !addSlip({row(amountId, OBJ_FINANCIAL_EDIT, QRectF(10, 10, 60, 10)),
                      row(separatedId, OBJ_SEPERATE_EDIT, QRectF(10, 25, 60, 10)), payee, logo,
                      code, serial}) ||
            !exec("UPDATE TicketsTemplate SET ticketFormula = ? WHERE id = ?",
                  {formula, templateId}))
            return nullptr;
        return open(1, false);
    }

    // One batch row with these cells; every other cell stays NULL.
    bool addRow(const QVariantMap &cells)
    {
        // Column names are quoted so ids such as the Chinese ones stay valid. A QVariantMap's
        // keys() and values() both run in key order, so columns, marks and bound values line up.
        QStringList columns;
        QStringList marks;
        for (const QString &column : cells.keys()) {
            columns << QStringLiteral("\"%1\"").arg(column);
            marks << QStringLiteral("?");
        }
        // An empty map has no column list to name, hence DEFAULT VALUES.
        const QString statement =
            cells.isEmpty() ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(batchTable())
                            : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                  .arg(batchTable(), columns.join(','), marks.join(','));
        return exec(statement, cells.values());
    }
};

// Returns the first item for the id, or a marker that no expected value equals, so a control
// missing from the record fails the comparison instead of passing as empty text.
QString valueOf(const WIDGET_DATA &data, const QString &id)
{
    for (const WidgetDataItem &item : data) {
        if (item.detail.widgetName() == id)
            return item.value.toString();
    }
    return QStringLiteral("<missing>");
}

// The page as printed, one pixel per scene unit (5 per millimetre).
QImage pageImage(WorkSpace *ws, const std::function<void(QPainter *)> &draw)
{
    QImage image(ws->sceneSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(&painter);
    return image;
}

// Scales the millimetre rectangle by 5 and rounds it. The loops include bottom and right, which
// QRect puts one short of top plus height, so each pixel is visited once: logoMm becomes x 600 to
// 749 and y 50 to 199, 22500 pixels.
int countPixels(const QImage &image, const QRectF &mm, const std::function<bool(QColor)> &test)
{
    const QRect area(qRound(mm.x() * 5), qRound(mm.y() * 5), qRound(mm.width() * 5),
                     qRound(mm.height() * 5));
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool isRed(const QColor &c)
{
    // Thresholds rather than exact red, so scaled or smoothed edges of the logo still count.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isInk(const QColor &c)
{
    // Dark pixels count as ink; the white fill has lightness 255.
    return c.lightness() < 128;
}

// Kept in registry order, so comparing two such lists shows any control whose content changed.
QVariantList contentsOf(WorkSpace *ws)
{
    QVariantList values;
    for (const ControlObjPrototype *obj : ws->controlManage()->objList())
        values << obj->contentData();
    return values;
}

} // namespace

void TestBatchRowPage::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestBatchRowPage::rowPrintsWhatItSupplies_data()
{
    // formula goes into the template and cells into the single batch row; printed holds the values
    // expected per control id, and logoShown says whether the logo's red appears.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVariantMap>("cells");
    QTest::addColumn<QVariantMap>("printed");
    QTest::addColumn<bool>("logoShown");

    const QVariantMap amount{{amountId, "1234.56"}};
    QTest::newRow("amount, its formula partner without a cell")
        << amountFollowed << amount << QVariantMap{{amountId, "1234.56"}, {separatedId, "1234.56"}}
        << true;
    QTest::newRow("amount, its formula partner with a cell")
        << amountFollowed << QVariantMap{{amountId, "1234.56"}, {separatedId, "99"}}
        << QVariantMap{{amountId, "1234.56"}, {separatedId, "99"}} << true;
    QTest::newRow("amount without a formula")
        << QString() << amount << QVariantMap{{amountId, "1234.56"}, {separatedId, ""}} << true;
    // NULL cells leave the label's designed text and the designed picture.
    QTest::newRow("label and picture, NULL cells")
        << QString() << QVariantMap() << QVariantMap{{"Payee", "收款人"}} << true;
    // A text is no image, yet the cell wins over the designed picture.
    QTest::newRow("label and picture with values")
        << QString() << QVariantMap{{"Payee", "Li"}, {"Logo", "logo.png"}}
        << QVariantMap{{"Payee", "Li"}} << false;
    // Empty strings, unlike NULL, replace both: the label prints nothing and the picture goes.
    QTest::newRow("label and picture, empty strings")
        << QString() << QVariantMap{{"Payee", ""}, {"Logo", ""}}
        << QVariantMap{{"Payee", ""}, {"Logo", ""}} << false;
}

void TestBatchRowPage::rowPrintsWhatItSupplies()
{
    QFETCH(QString, formula);
    QFETCH(QVariantMap, cells);
    QFETCH(QVariantMap, printed);
    QFETCH(bool, logoShown);
    Slip slip;
    WorkSpace *ws = slip.openWith(formula);
    QVERIFY(ws);
    QVERIFY(slip.addRow(cells));

    WIDGET_DATA record;
    const QImage page = pageImage(ws, [&](QPainter *painter) {
        // Row 0 is the only row; the returned record holds what each control printed.
        record = ws->drawBatchRow(painter, QRectF(), false, slip.batchTable(), 0);
    });
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        QCOMPARE(valueOf(record, it.key()), it.value().toString());
    const int red = countPixels(page, logoMm, isRed);
    // More than 100 red pixels out of 22500 counts as shown; the failure message gives the count.
    QVERIFY2(logoShown == (red > 100), qPrintable(QString::number(red)));
}

void TestBatchRowPage::emptyBarcodeShowsNoErrorText_data()
{
    QTest::addColumn<bool>("printed");
    QTest::newRow("a batch row's page") << true;
    QTest::newRow("the fill-in page") << false;
}

// No symbol and no text: an empty barcode leaves its place blank.
void TestBatchRowPage::emptyBarcodeShowsNoErrorText()
{
    QFETCH(bool, printed);
    Slip slip;
    WorkSpace *ws = slip.openWith(QString());
    QVERIFY(ws);
    QVERIFY(slip.addRow({{"Code", ""}}));
    // A 5 mm margin also catches ink or error text drawn just outside the barcode's rectangle.
    const QRectF around = codeMm.adjusted(-5, -5, 5, 5);
    // The preset gives a symbol, so the place is checked where ink would be.
    QVERIFY(countPixels(pageImage(ws, [&](QPainter *p) { ws->drawPage(p, QRectF(), false); }),
                        around, isInk) > 0);

    QImage page;
    if (printed) {
        page = pageImage(ws, [&](QPainter *painter) {
            ws->drawBatchRow(painter, QRectF(), false, slip.batchTable(), 0);
        });
    } else {
        // The fill-in case empties the barcode directly and renders the live scene.
        ws->controlManage()->objById("Code")->setContentData(QString());
        page = pageImage(ws, [&](QPainter *painter) { ws->scene()->render(painter); });
    }
    QCOMPARE(countPixels(page, around, isInk), 0);
}

// A batch and a preview draw from a copy: the page keeps its values and its
// serial numbers, while the rows' pages count the serial number on.
void TestBatchRowPage::openPageStaysAsItWas()
{
    Slip slip;
    WorkSpace *ws = slip.openWith(amountFollowed);
    QVERIFY(ws);
    QVERIFY(slip.addRow({{amountId, "10.00"}, {"Payee", "Li"}}));
    QVERIFY(slip.addRow({{amountId, "20.00"}, {"Payee", "Wang"}}));
    ws->controlManage()->objById(amountId)->setContentData("7.00");
    ws->controlManage()->objById("Payee")->setContentData("typed");
    // Taken after the typing, so the check at the end covers the typed values too.
    const QVariantList before = contentsOf(ws);

    // As a batch draws its rows: one copy of the page, a row loaded at a time.
    const std::unique_ptr<PrintPage> copy = ws->makePrintPage();
    // Cells come back in the order of the copy's column ids, which is the order loadRow takes them
    // in.
    BatchRowWindow rows(slip.batchTable(), copy->columnIds());
    QStringList serials;
    for (int row = 0; row < 2; ++row) {
        QStringList cells;
        QVERIFY(rows.values(row, &cells));
        copy->loadRow(cells);
        // The image is discarded; only what drawing does to the copy's widget data is read.
        pageImage(ws, [&](QPainter *painter) { copy->render(painter, QRectF(), false); });
        serials << valueOf(copy->widgetData(), "Serial");
    }
    pageImage(ws, [&](QPainter *painter) { ws->drawPage(painter, QRectF(), false); });

    // Counting on from the designed 5, the two rows print 6 and 7.
    QCOMPARE(serials, QStringList({"6", "7"}));
    QCOMPARE(contentsOf(ws), before);
    QCOMPARE(ws->controlManage()->objById("Serial")->contentData().toString(), QString("5"));
}

QTEST_MAIN(TestBatchRowPage)
#include "tst_batchrowpage.moc"
