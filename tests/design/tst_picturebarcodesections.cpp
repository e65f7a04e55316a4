/*
 * Drives the barcode and picture sections of the property bar through a KindsFixture document and
 * checks what each edit does to the selected object, the undo stack and the saved data. Each test
 * opens a fresh fixture, selects an object by id, changes an input of its section as a user would,
 * and then compares the object's values, the section's widgets and, for barcodes, the decoded
 * print rendering. File choices are fed through the fixture's queue of prompt answers, enqueued
 * before the click that asks for them. The render and writePng helpers paint an object alone into
 * an image and write a one-coloured PNG to pick.
 */
#include "BarcodeDecoder.h"
#include "BarcodeSection.h"
#include "ControlObjBarcode.h"
#include "ControlObjPicture.h"
#include "KindsFixture.h"
#include "PictureSection.h"
#include "PositionSection.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

class TestPictureBarcodeSections : public QObject
{
    Q_OBJECT

private slots:
    void ean13IsOneStepAndDecodes();
    void qrRowsAndValues();
    void keepSizeIsDirectAndSaved();
    void qrCodeHeightFollowsTypedWidth();
    void chosenPictureIsShownAndStored();
    void undoBringsBackADeletedFilesPicture();
    void unreadableFileChangesNothing();

private:
    static QImage render(ControlObjPrototype *obj, Paint_Mode mode);
    static bool writePng(const QString &path, const QColor &color);
};

// The object alone on white paper, three device pixels per scene unit.
QImage TestPictureBarcodeSections::render(ControlObjPrototype *obj, Paint_Mode mode)
{
    // Three device pixels per scene unit give the decoder enough pixels per bar or module to read
    // the code.
    const double scale = 3;
    const QPointF margin(20, 20);
    const QRectF rect = obj->boundingRect();
    // The image is the bounding rectangle plus 20 units of slack on every side, times three: a 100
    // by 40 unit object gives a 420 by 240 pixel image.
    QImage img(((rect.size() + QSizeF(40, 40)) * scale).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    // The requested mode holds only for this paint; afterwards the object is put into design mode,
    // whatever mode it had before the call.
    obj->setPaintMode(mode);
    QPainter painter(&img);
    painter.scale(scale, scale);
    // Moving by the margin minus the top-left corner puts the object's corner at (20, 20) in scene
    // units, so it sits in the middle of the 40-unit slack.
    painter.translate(margin - rect.topLeft());
    obj->paint(&painter, nullptr);
    painter.end();
    obj->setPaintMode(PAINT_DESIGN);
    return img;
}

bool TestPictureBarcodeSections::writePng(const QString &path, const QColor &color)
{
    // A 40 by 40 image of one colour; the result is false when the file cannot be written, which
    // the callers check with QVERIFY.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

// Choosing EAN 13 changes the symbology and its preset data together, and the printed code decodes
// to the twelve preset digits plus the EAN-13 check digit: weights 1,3,1,3... over 123456789012
// sum to 92, so the check digit is 8.
void TestPictureBarcodeSections::ean13IsOneStepAndDecodes()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *barcode = static_cast<ControlObjBarcode *>(fixture.select("Bar_0"));
    BarcodeSection *section = fixture.bar()->barcodeSection();
    section->symbologyCmbx()->setCurrentIndex(section->symbologyCmbx()->findText("EAN 13"));
    // One undo step covers both the symbology and the new preset data, so a single undo restores
    // both.
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(barcode->symbology(), -2);
    QCOMPARE(barcode->presetData().toString(), QString("123456789012"));
    QCOMPARE(section->presetEdit()->text(), QString("123456789012"));
    QVERIFY(section->rowLabel(2)->isVisible());
    QVERIFY(!section->qrVersionCmbx()->isVisible());
    QCOMPARE(BarcodeDecoder::decode(render(barcode, PAINT_PRINT)), QStringList{"1234567890128"});

    fixture.select("Bar_0");
    // The undo brings back the previous symbology and preset, and the section's combo box and
    // preset edit refill to match.
    fixture.page->onUndoRequested();
    QCOMPARE(barcode->symbology(), 20);
    QCOMPARE(barcode->presetData().toString(), QString("Slip-1"));
    QCOMPARE(section->symbologyCmbx()->currentText(), QString("Code128"));
    QCOMPARE(section->presetEdit()->text(), QString("Slip-1"));
}

void TestPictureBarcodeSections::qrRowsAndValues()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *barcode = static_cast<ControlObjBarcode *>(fixture.select("Bar_0"));
    BarcodeSection *section = fixture.bar()->barcodeSection();
    // Index 0 selects the symbology whose preset data is "QR Code"; it hides the readable-text
    // check box and shows the fourth row with version and error correction.
    section->symbologyCmbx()->setCurrentIndex(0);
    QCOMPARE(barcode->presetData().toString(), QString("QR Code"));
    QVERIFY(!section->readableChckBx()->isVisible());
    QVERIFY(section->rowLabel(3)->isVisible());
    QVERIFY(section->qrCorrectCmbx()->isVisible());
    QCOMPARE(section->qrCorrectCmbx()->currentText(), QString("Low"));

    // The last version entry maps to 40 and the first to 0, so both ends of the list reach the
    // object.
    section->qrVersionCmbx()->setCurrentIndex(section->qrVersionCmbx()->count() - 1);
    QCOMPARE(barcode->QRcodeVersion(), 40);
    section->qrVersionCmbx()->setCurrentIndex(0);
    QCOMPARE(barcode->QRcodeVersion(), 0);
    section->qrCorrectCmbx()->setCurrentIndex(section->qrCorrectCmbx()->findText("High"));
    QCOMPARE(barcode->QRcodeErrCorrection(), 4);
    // Four undo steps: the symbology, the two version changes and the error correction, one step
    // per change.
    QCOMPARE(fixture.undoStack()->count(), 4);
    QCOMPARE(BarcodeDecoder::decode(render(barcode, PAINT_PRINT)), QStringList{"QR Code"});
}

// The keep-size box writes to the object directly, outside the undo stack, and the flag survives
// save and reopen.
void TestPictureBarcodeSections::keepSizeIsDirectAndSaved()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *barcode = static_cast<ControlObjBarcode *>(fixture.select("Bar_0"));
    QVERIFY(!barcode->isKeepRegionSz());
    DesignFixture::tick(fixture.bar()->barcodeSection()->keepSizeChckBx());
    QVERIFY(barcode->isKeepRegionSz());
    // A zero count shows that ticking the box made no undo step.
    QCOMPARE(fixture.undoStack()->count(), 0);
    QVERIFY(fixture.save());
    // The flag is stored as "1" in the reserve20 column of the object's row.
    QCOMPARE(fixture.stored("reserve20", "Bar_0"), QString("1"));
    QVERIFY(fixture.reopen());
    fixture.select("Bar_0");
    QVERIFY(fixture.bar()->barcodeSection()->keepSizeChckBx()->isChecked());
}

// A QR code stays square: the greyed height shows the width typed for it at
// once, not only after the code is selected again.
void TestPictureBarcodeSections::qrCodeHeightFollowsTypedWidth()
{
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *barcode = static_cast<ControlObjBarcode *>(fixture.select("Bar_0"));
    BarcodeSection *section = fixture.bar()->barcodeSection();
    // Switch to the QR symbology first; keep-size then makes the code square and the height box is
    // greyed.
    section->symbologyCmbx()->setCurrentIndex(0);
    DesignFixture::tick(section->keepSizeChckBx());
    QVERIFY(barcode->isKeepRegionSz());
    PositionSection *position = fixture.bar()->positionSection();
    QVERIFY(!position->heightSpin()->isEnabled());

    position->widthSpin()->setFocus();
    position->widthSpin()->selectAll();
    // Typed digits are applied on Return; with the square rule the height becomes 30 as well.
    QTest::keyClicks(position->widthSpin(), "30");
    QTest::keyClick(position->widthSpin(), Qt::Key_Return);
    QCOMPARE(barcode->phyRect().size(), QSizeF(30, 30));
    QCOMPARE(position->heightSpin()->value(), 30.0);
}

void TestPictureBarcodeSections::chosenPictureIsShownAndStored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stamp.png");
    QVERIFY(writePng(path, Qt::red));
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *picture = static_cast<ControlObjPicture *>(fixture.select("Pic_0"));
    PictureSection *section = fixture.bar()->pictureSection();
    // Stretch fill makes the 40 by 40 red image cover the whole frame, so the centre pixel of the
    // rendering is red.
    section->fillModeCmbx()->setCurrentIndex(FILL_STRETCH);

    // An empty answer stands for a cancelled file dialog; the count stays 1, the fill mode change
    // alone.
    fixture.answers.enqueue(QString());
    QTest::mouseClick(section->browseBtn(), Qt::LeftButton);
    QCOMPARE(fixture.undoStack()->count(), 1);
    fixture.answers.enqueue(path);
    QTest::mouseClick(section->browseBtn(), Qt::LeftButton);
    // The second click's request carries the file dialog's headline.
    QCOMPARE(fixture.answers.requests().last().headline, QString("Browse Picture"));
    QCOMPARE(fixture.undoStack()->count(), 2);
    QCOMPARE(picture->imgPath(), path);
    // The Path box shows the chosen file at once, not only after reselection.
    QCOMPARE(section->pathEdit()->text(), path);
    // The design rendering shows the loaded picture at once.
    const QImage shown = render(picture, PAINT_DESIGN);
    QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::red));

    QVERIFY(fixture.save());
    // The path is stored in reserve1 of the object's row.
    QCOMPARE(fixture.stored("reserve1", "Pic_0"), path);
    // Reopened from the stored bytes alone.
    QVERIFY(QFile::remove(path));
    QVERIFY(fixture.reopen());
    picture = static_cast<ControlObjPicture *>(fixture.select("Pic_0"));
    // The content data holds the file's own bytes, which begin with the PNG signature, so the
    // picture rebuilds after its file is gone.
    QCOMPARE(picture->contentData().toByteArray().left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(picture->image().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(fixture.bar()->pictureSection()->pathEdit()->text(), path);
}

// Undoing the second choice brings back the first picture although its file was deleted, so the
// image comes from what the undo step kept and not from the disk.
void TestPictureBarcodeSections::undoBringsBackADeletedFilesPicture()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.png");
    const QString second = dir.filePath("second.png");
    QVERIFY(writePng(first, Qt::red));
    QVERIFY(writePng(second, Qt::blue));
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *picture = static_cast<ControlObjPicture *>(fixture.select("Pic_0"));
    PictureSection *section = fixture.bar()->pictureSection();
    fixture.answers.enqueue(first);
    QTest::mouseClick(section->browseBtn(), Qt::LeftButton);
    QVERIFY(QFile::remove(first));
    fixture.answers.enqueue(second);
    QTest::mouseClick(section->browseBtn(), Qt::LeftButton);
    // The second choice replaced the image with the blue one.
    QCOMPARE(picture->image().pixelColor(5, 5), QColor(Qt::blue));

    fixture.page->onUndoRequested();
    QCOMPARE(picture->imgPath(), first);
    QCOMPARE(picture->image().pixelColor(5, 5), QColor(Qt::red));
    // The Path box follows the undo as well.
    QCOMPARE(section->pathEdit()->text(), first);
}

void TestPictureBarcodeSections::unreadableFileChangesNothing()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.png");
    const QString bad = dir.filePath("notes.png");
    QVERIFY(writePng(good, Qt::red));
    // A file with a picture's suffix but text inside, which no image reader accepts.
    QFile text(bad);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    KindsFixture fixture;
    QVERIFY(fixture.openKinds());
    auto *picture = static_cast<ControlObjPicture *>(fixture.select("Pic_0"));
    PictureSection *section = fixture.bar()->pictureSection();
    fixture.answers.enqueue(good);
    QTest::mouseClick(section->browseBtn(), Qt::LeftButton);

    // Both a non-image file and a directory are refused with a message box and leave the object as
    // it was.
    for (const QString &path : {bad, dir.path()}) {
        fixture.answers.enqueue(path);
        // True answers the message box the refusal raises.
        fixture.answers.enqueue(true);
        QTest::mouseClick(section->browseBtn(), Qt::LeftButton);
        QCOMPARE(fixture.answers.requests().last().kind, PromptRequest::MessageBox);
        // The count stays at the one step of the good choice: a refused file adds none.
        QCOMPARE(fixture.undoStack()->count(), 1);
        QCOMPARE(picture->imgPath(), good);
        QCOMPARE(picture->image().pixelColor(5, 5), QColor(Qt::red));
    }
}

QTEST_MAIN(TestPictureBarcodeSections)
#include "tst_picturebarcodesections.moc"
