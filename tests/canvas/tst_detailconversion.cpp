/*
 * Tests the conversion between canvas control objects and TicketsDetail rows, in both directions:
 * detailFromObj writes an object into a row and objFromDetail builds an object back from one.
 * roundTrip builds an object through ControlFactory, sets common and kind-specific properties, and
 * converts it to a row and back. It compares both against a fresh default object of the same kind.
 * storedText and readBack pin down the exact text kept in single columns and how that text is
 * parsed again. The remaining tests cover imported picture bytes and widget types that give no
 * object.
 */
#include "DetailConversion.h"

#include "ControlFactory.h"
#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjLine.h"
#include "ControlObjPicture.h"
#include "ControlObjRect.h"
#include "ControlObjSeperateEdit.h"
#include "TestFonts.h"
#include "TicketsDetailColumns.h"

#include <QBuffer>
#include <QtTest>
#include <functional>
#include <memory>

using Setup = std::function<void(ControlObjPrototype *)>;
// Registers the std::function type with Qt's meta-type system so that addColumn<Setup> and QFETCH
// can carry a setup lambda as test data.
Q_DECLARE_METATYPE(Setup)

class TestDetailConversion : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every test resolves font families through the
    // same substitutions.
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void storedText_data();
    void storedText();
    void readBack();
    void importedPictureKeepsItsBytes();
    void unknownKindGivesNoObject_data();
    void unknownKindGivesNoObject();
};

namespace {

// Every column of the row as "name=value", for comparing rows.
QStringList dump(const TicketsDetail &row)
{
    // Walks ticketsDetailColumns() in its fixed order, so two dumps compare column by column.
    // Byte-array columns are written as hex so that picture bytes compare as text.
    QStringList fields;
    for (const TicketsDetailColumn &column : ticketsDetailColumns()) {
        const QVariant value = column.value(row);
        fields << QString::fromLatin1(column.name) + '=' +
                      (value.type() == QVariant::ByteArray ? value.toByteArray().toHex()
                                                           : value.toString());
    }
    return fields;
}

// A new default row for every call, so no field is carried over from an earlier conversion.
TicketsDetail rowOf(const ControlObjPrototype *obj)
{
    TicketsDetail row;
    detailFromObj("Slip", obj, row);
    return row;
}

// Encodes a 16x8 image of one colour to PNG in memory. The quality value is passed to
// QImage::save; importedPictureKeepsItsBytes relies on quality 100 giving different bytes from the
// default -1 for the same pixels, and checks this before using it.
QByteArray pngBytes(const QColor &color, int quality = -1)
{
    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", quality);
    return bytes;
}

// Unchecked static_cast: callers must pass an object that the factory built as T for the kind in
// use.
template <typename T> T *as(ControlObjPrototype *obj)
{
    return static_cast<T *>(obj);
}

// Sets each text style field handled here, so that losing any one of them in detailFromObj or
// objFromDetail changes the final dump comparison in roundTrip.
void textStyle(ControlObjPrototype *obj)
{
    auto *text = as<ControlObjText>(obj);
    text->setFontFamily("Arial");
    // A fractional size checks that half points survive, not only whole ones.
    text->setFontPtSz(10.5);
    text->setIsBold(true);
    text->setIsStrikeOut(true);
    text->setFontColor(0x123456);
    text->setHorAlign(Qt::AlignRight);
    text->setVerAlign(Qt::AlignTop);
    text->setTextFillingRule(TextFillingShrink);
}

void inputFlags(ControlObjPrototype *obj)
{
    obj->setIsRequired(true);
    obj->setObjEnabled(false);
    obj->setIsReadOnly(true);
    obj->setIsResetAtRenew(false);
}

} // namespace

void TestDetailConversion::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestDetailConversion::roundTrip_data()
{
    // Each row pairs a widget kind with a lambda that sets properties specific to that kind.
    // roundTrip applies the lambda after the properties common to all kinds.
    QTest::addColumn<int>("kind");
    QTest::addColumn<Setup>("setup");
    QTest::newRow("line") << int(OBJ_LINE) << Setup([](ControlObjPrototype *o) {
        as<ControlObjLine>(o)->setLineStyle(Qt::DashDotLine);
        as<ControlObjLine>(o)->setLineWidthPhy(0.35);
        as<ControlObjLine>(o)->setLineColor(0xFF8800);
    });
    QTest::newRow("rect") << int(OBJ_RECT) << Setup([](ControlObjPrototype *o) {
        as<ControlObjRect>(o)->setLineStyle(Qt::DotLine);
        as<ControlObjRect>(o)->setLineWidthPhy(1.2);
        as<ControlObjRect>(o)->setLineColor(0x0000FF);
    });
    QTest::newRow("edit") << int(OBJ_EDIT) << Setup([](ControlObjPrototype *o) {
        inputFlags(o);
        textStyle(o);
        auto *edit = as<ControlObjEdit>(o);
        edit->setPresetData(QVariant("42"));
        edit->setFormatType(Input_Format(2));
        edit->setCustomizedFormat("0.00");
        edit->setPrefix("No.");
        edit->setIsZeroClear(false);
        edit->setUsrRegExpPattern("[0-9]*");
        edit->setPlaceholder("amount");
    });
    QTest::newRow("amount box") << int(OBJ_FINANCIAL_EDIT) << Setup([](ControlObjPrototype *o) {
        inputFlags(o);
        textStyle(o);
        auto *amount = as<ControlObjFinancialEdit>(o);
        amount->setUnitRange(1, 9);
        amount->setIsDrawMonetaryUnit(false);
        amount->setIsShowZero(true);
        amount->setCurrency(CurrencyYuan);
        amount->setUnitRowPhyHeight(6.5);
    });
    QTest::newRow("monetary cells") << int(OBJ_SEPERATE_EDIT) << Setup([](ControlObjPrototype *o) {
        inputFlags(o);
        textStyle(o);
        auto *cells = as<ControlObjSeperateEdit>(o);
        cells->setUnitRange(0, 8);
        cells->setPrefixMode(PrefixZero);
        cells->setIsPrefixAll(true);
        cells->setIsDrawMonetaryUnit(false);
        cells->setPhyWidthOfSeperator(2.25);
    });
    // A second row for the same kind uses the custom separate mode and an editable count instead
    // of a unit range, so both branches are stored.
    QTest::newRow("post code cells") << int(OBJ_SEPERATE_EDIT) << Setup([](ControlObjPrototype *o) {
        auto *cells = as<ControlObjSeperateEdit>(o);
        cells->setSeperateMode(SeperateCustom);
        cells->setNumOfEditable(7);
        cells->setPhyWidthOfSeperator(1.5);
    });
    QTest::newRow("check box") << int(OBJ_CHECKBOX) << Setup([](ControlObjPrototype *o) {
        auto *check = as<ControlObjCheckBox>(o);
        check->setCheckStyle(CHECK_CROSS_CIRCLE);
        check->setCheckGroupId("sex");
        check->setPresetData(QVariant(int(Qt::Checked)));
        check->setIsResetAtRenew(false);
    });
    // The casts to ControlObjEdit presume that the factory builds a label as a ControlObjEdit.
    QTest::newRow("label") << int(OBJ_LABEL) << Setup([](ControlObjPrototype *o) {
        textStyle(o);
        as<ControlObjEdit>(o)->setPresetData(QVariant("Payee"));
        as<ControlObjEdit>(o)->setPrefix(">");
    });
    QTest::newRow("combo box") << int(OBJ_COMBX) << Setup([](ControlObjPrototype *o) {
        inputFlags(o);
        textStyle(o);
        as<ControlObjCombx>(o)->setIsOptionsFromDB(false);
        // The trailing empty option checks that an empty entry is kept in the stored list and not
        // dropped.
        as<ControlObjCombx>(o)->setOptionList({"Cash", "Cheque", ""});
        o->setPresetData(QVariant("Cash"));
    });
    QTest::newRow("date") << int(OBJ_DATETIME) << Setup([](ControlObjPrototype *o) {
        o->setObjEnabled(false);
        o->setIsReadOnly(true);
        textStyle(o);
        auto *date = as<ControlObjDatetime>(o);
        date->setIsRealTime(true);
        date->setDateTimeFormat(DatetimeFormatArabic2);
        date->setSeperatorType(Datetime_Seperator_Type(2));
        date->setOrderType(1);
        date->setIsShowSeperator(false);
        date->setCustomDatetimeFormat("dd.MM.yyyy");
        // Sets the bounding rect before reading splitSizes, so the split parts have a width to
        // share.
        date->setBoundingRect(QRectF(0, 0, 300, 40));
        QList<int> sizes = date->splitSizes();
        // Moves 20 from the third split part to the first, keeping the total the same, so a
        // non-default split has to survive the round trip.
        sizes[0] += 20;
        sizes[2] -= 20;
        date->setSplitSizes(sizes);
    });
    QTest::newRow("picture") << int(OBJ_PICTURE) << Setup([](ControlObjPrototype *o) {
        // The path does not exist, so the image can only come from the given bytes.
        restorePicture(as<ControlObjPicture>(o), "/gone/logo.png", pngBytes(Qt::red));
        as<ControlObjPicture>(o)->setFillMode(FILL_STRETCH);
        as<ControlObjPicture>(o)->setCanQuery(true);
    });
    QTest::newRow("barcode") << int(OBJ_BARCODE) << Setup([](ControlObjPrototype *o) {
        auto *barcode = as<ControlObjBarcode>(o);
        barcode->setPresetData(QVariant("12345"));
        barcode->setSymbology(20);
        barcode->setHasReadableTxt(false);
        barcode->setQRcodeVersion(4);
        barcode->setQRcodeErrCorrection(2);
        barcode->setIsKeepRegionSz(false);
    });
    // No kind-specific setup; roundTrip also skips its differs-from-default check for this kind.
    QTest::newRow("table") << int(OBJ_TABLE) << Setup([](ControlObjPrototype *) {});
}

void TestDetailConversion::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(Setup, setup);
    // A default object of the same kind is the baseline for the row comparison and for the border
    // and background checks.
    std::unique_ptr<ControlObjPrototype> fresh(ControlFactory::factory(ObjType(kind)));
    std::unique_ptr<ControlObjPrototype> obj(ControlFactory::factory(ObjType(kind)));
    obj->setControlObjID("Field_7");
    obj->setPhyRect(QRectF(12.5, 30.25, 40, 8.75));
    obj->setIsLocked(true);
    obj->setObjVisible(false);
    obj->setIsPrint(false);
    obj->setZValue(3.7);
    obj->bindToDB("Info_3", "Name");
    setup(obj.get());
    const TicketsDetail row = rowOf(obj.get());
    // If the row equals a default object's row, the setup changed nothing that is stored and the
    // round trip would prove nothing.
    if (kind != OBJ_TABLE)
        QVERIFY(dump(row) != dump(rowOf(fresh.get())));

    std::unique_ptr<ControlObjPrototype> back(objFromDetail(row));
    QVERIFY(back);
    back->setBoundingRect(obj->boundingRect()); // as placed on a scene after loading
    QCOMPARE(int(back->objType()), kind);
    QCOMPARE(back->controlObjID(), QStringLiteral("Field_7"));
    // The ID read back also becomes the original ID.
    QCOMPARE(back->originalID(), QStringLiteral("Field_7"));
    QCOMPARE(back->phyRect(), QRectF(12.5, 30.25, 40, 8.75));
    // A z value of 3.7 comes back as 3.0, so the stored z keeps only the whole part.
    QCOMPARE(back->zValue(), 3.0);
    // Border and background are not taken from the row; they equal a fresh object's.
    QCOMPARE(back->hasBorder(), fresh->hasBorder());
    QCOMPARE(back->backgroundColor(), fresh->backgroundColor());
    // Converting the rebuilt object again must give the same text in every column. This checks
    // that every field written was also read back.
    QCOMPARE(dump(rowOf(back.get())), dump(row));
}

void TestDetailConversion::storedText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // Each row names one column and the exact text expected in it after a single setter call on a
    // default object.
    QTest::newRow("line width") << int(OBJ_LINE) << Setup([](ControlObjPrototype *o) {
        as<ControlObjLine>(o)->setLineWidthPhy(0.35);
    }) << "reserve2"
                                << "0.35";
    QTest::newRow("six digits") << int(OBJ_FINANCIAL_EDIT) << Setup([](ControlObjPrototype *o) {
        // 2345678.5 is stored with six significant digits as "2.34568e+06". readBack shows that
        // this reads back as 2345680.0, so the extra precision is lost.
        as<ControlObjFinancialEdit>(o)->setUnitRowPhyHeight(2345678.5);
    }) << "reserve2"
                                << "2.34568e+06";
    // For the unit range (0, 11) the end goes to reserve3 and the start to reserve4, the reverse
    // of the setter's argument order.
    QTest::newRow("range end") << int(OBJ_FINANCIAL_EDIT) << Setup([](ControlObjPrototype *o) {
        as<ControlObjFinancialEdit>(o)->setUnitRange(0, 11);
    }) << "reserve3"
                               << "11";
    QTest::newRow("range start") << int(OBJ_FINANCIAL_EDIT) << Setup([](ControlObjPrototype *o) {
        as<ControlObjFinancialEdit>(o)->setUnitRange(0, 11);
    }) << "reserve4"
                                 << "0";
    QTest::newRow("font")
        << int(OBJ_EDIT) << Setup([](ControlObjPrototype *o) {
               as<ControlObjText>(o)->setFontFamily("Arial");
               as<ControlObjText>(o)->setFontPtSz(9);
               as<ControlObjText>(o)->setIsBold(true);
           })
        << "printFont"
        << "Bold=True,Underline=False,Strikethrough=False,Italic=False,Name=Arial,Size=9";
    // A partly checked state is stored as "1". readBack shows "1" reading back as fully checked,
    // so the partial state does not survive.
    QTest::newRow("partly checked") << int(OBJ_CHECKBOX) << Setup([](ControlObjPrototype *o) {
        o->setPresetData(QVariant(int(Qt::PartiallyChecked)));
    }) << "reserve3"
                                    << "1";
    QTest::newRow("alignment centre") << int(OBJ_COMBX) << Setup([](ControlObjPrototype *o) {
        as<ControlObjText>(o)->setHorAlign(Qt::AlignHCenter);
    }) << "reserve6"
                                      << "2";
}

void TestDetailConversion::storedText()
{
    QFETCH(int, kind);
    QFETCH(Setup, setup);
    QFETCH(QString, column);
    QFETCH(QString, text);
    std::unique_ptr<ControlObjPrototype> obj(ControlFactory::factory(ObjType(kind)));
    setup(obj.get());
    // contains() matches whole entries only, so the column must hold exactly this text and nothing
    // more.
    QVERIFY(dump(rowOf(obj.get())).contains(column + '=' + text));
}

void TestDetailConversion::readBack()
{
    // Each row below has only a widget type and one column set; everything else stays at the row's
    // defaults.
    TicketsDetail amountRow;
    amountRow.setWidgetType(OBJ_FINANCIAL_EDIT);
    amountRow.setReserve2("2.34568e+06");
    std::unique_ptr<ControlObjPrototype> amount(objFromDetail(amountRow));
    QCOMPARE(as<ControlObjFinancialEdit>(amount.get())->unitRowPhyHeight(), 2345680.0);

    TicketsDetail checkRow;
    checkRow.setWidgetType(OBJ_CHECKBOX);
    checkRow.setReserve3("1");
    std::unique_ptr<ControlObjPrototype> check(objFromDetail(checkRow));
    QCOMPARE(check->presetData().toInt(), int(Qt::Checked));

    TicketsDetail comboRow;
    comboRow.setWidgetType(OBJ_COMBX);
    // Options are read from one ';'-separated string.
    comboRow.setReserve8("A;B");
    std::unique_ptr<ControlObjPrototype> combo(objFromDetail(comboRow));
    QCOMPARE(as<ControlObjCombx>(combo.get())->optionList(), (QStringList{"A", "B"}));

    TicketsDetail editRow;
    editRow.setWidgetType(OBJ_EDIT);
    // A non-Latin family name and a half-point size are parsed from the same comma-separated
    // key=value text that storedText checks.
    editRow.setPrintFont(
        "Bold=False,Underline=True,Strikethrough=False,Italic=True,Name=宋体,Size=10.5");
    std::unique_ptr<ControlObjPrototype> edit(objFromDetail(editRow));
    auto *text = as<ControlObjText>(edit.get());
    QVERIFY(text->isUnderline() && text->isItalic() && !text->isBold());
    QCOMPARE(text->fontFamily(), QStringLiteral("宋体"));
    QCOMPARE(text->fontPtSz(), 10.5);
}

void TestDetailConversion::importedPictureKeepsItsBytes()
{
    // As the old-database import stores a picture: the old Windows path and
    // PNG bytes from another encoder than the object's own.
    const QByteArray stored = pngBytes(Qt::darkGreen, 100);
    // Checks the premise: if both encodings gave the same bytes, the final comparison could not
    // tell kept bytes from re-encoded ones.
    QVERIFY(stored != pngBytes(Qt::darkGreen));
    TicketsDetail row;
    row.setWidgetType(OBJ_PICTURE);
    row.setWidgetName("Picture_0");
    row.setReserve1("C:\\Users\\clerk\\Pictures\\stamp.png");
    row.setPicture(stored);

    std::unique_ptr<ControlObjPrototype> obj(objFromDetail(row));
    auto *picture = as<ControlObjPicture>(obj.get());
    QCOMPARE(picture->imgPath(), QStringLiteral("C:\\Users\\clerk\\Pictures\\stamp.png"));
    // The image is decoded from the stored bytes even though the path does not exist.
    QCOMPARE(picture->image().size(), QSize(16, 8));
    // Writing the object back gives the imported bytes unchanged, not bytes re-encoded by the
    // object.
    QCOMPARE(rowOf(picture).picture(), stored);
}

void TestDetailConversion::unknownKindGivesNoObject_data()
{
    // Zero, a negative value and a value past the known kinds must each give a null object, not a
    // crash or a default kind.
    QTest::addColumn<int>("widgetType");
    QTest::newRow("none") << 0;
    QTest::newRow("above table") << 13;
    QTest::newRow("negative") << -1;
}

void TestDetailConversion::unknownKindGivesNoObject()
{
    QFETCH(int, widgetType);
    TicketsDetail row;
    row.setWidgetType(widgetType);
    QVERIFY(!objFromDetail(row));
}

QTEST_MAIN(TestDetailConversion)
#include "tst_detailconversion.moc"
