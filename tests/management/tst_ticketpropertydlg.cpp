/*
 * Exercises the ticket property dialog through its own buttons, with file, colour and message
 * prompts answered from a PromptAnswerer queue. Pictures are real PNG files written to a temporary
 * folder, so the dialog's preview and icon scaling can be checked by pixel size. Pressing Ok
 * either raises a message and keeps the dialog open, or accepts it and exposes the chosen values
 * through ticketProperty.
 */
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "TicketPropertyDlg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TestTicketPropertyDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void okChecksTheValues_data();
    void okChecksTheValues();
    void fillRecordEnablesFillControls();
    void cancelledBrowseKeepsThePicture();

private:
    QString pictureFile(const QSize &size);
    // Kept for all tests; files are named by size, so a picture of the same size overwrites the
    // same file.
    QTemporaryDir m_dir;
};

void TestTicketPropertyDlg::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestTicketPropertyDlg::pictureFile(const QSize &size)
{
    // For 1200 by 800 pixels the file is '1200x800.png'.
    const QString path = m_dir.filePath(QString("%1x%2.png").arg(size.width()).arg(size.height()));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path);
    return path;
}

// A new ticket: the user browses a picture (or not), may switch to a fill
// colour, types the size and presses Ok.
void TestTicketPropertyDlg::okChecksTheValues_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QSize>("preview");
    QTest::addColumn<QSize>("icon");
    // A wide picture shows as a 300 by 200 preview and a 150 by 100 icon, and a tall one gives the
    // same sizes turned on their side. A fill colour shows neither. A bad width still shows the
    // browsed picture, because the picture is loaded before Ok is pressed.
    QTest::newRow("width 0") << QSize(1200, 800) << false << 0.0 << "Invalid size value."
                             << QSize(300, 200) << QSize(150, 100);
    QTest::newRow("picture mode without picture")
        << QSize() << false << 100.0 << "Background image should not be empty." << QSize()
        << QSize();
    QTest::newRow("wide picture") << QSize(1200, 800) << false << 100.0 << QString()
                                  << QSize(300, 200) << QSize(150, 100);
    QTest::newRow("tall picture") << QSize(800, 1200) << false << 100.0 << QString()
                                  << QSize(200, 300) << QSize(100, 150);
    QTest::newRow("fill colour after a picture")
        << QSize(1200, 800) << true << 100.0 << QString() << QSize() << QSize();
}

void TestTicketPropertyDlg::okChecksTheValues()
{
    QFETCH(QSize, picture);
    QFETCH(bool, fill);
    QFETCH(double, width);
    QFETCH(QString, message);
    QFETCH(QSize, preview);
    QFETCH(QSize, icon);
    PromptAnswerer answers;
    TicketPropertyDlg dialog;
    TicketProperty property;
    property.ticketName = "Receipt";
    property.folderName = "Bank";
    dialog.setTicketProperty(property);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("Receipt Property"));

    // Each click takes the next queued answer: the picture's path here, the colour below.
    if (picture.isValid()) {
        answers.enqueue(pictureFile(picture));
        QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    }
    if (fill) {
        QTest::mouseClick(dialog.fillChoice(), Qt::LeftButton);
        answers.enqueue(QColor(10, 20, 30));
        QTest::mouseClick(dialog.colorButton(), Qt::LeftButton);
    }
    // A failing Ok raises a message box, and this answer keeps it from blocking.
    if (!message.isEmpty())
        answers.enqueue(true);
    dialog.widthBox()->setValue(width);
    dialog.heightBox()->setValue(100);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    const QSize shownPreview = dialog.preview()->pixmap(Qt::ReturnByValue).size();
    // An empty pixmap is compared as an invalid size, so it matches QSize() in the data rows.
    QCOMPARE(shownPreview.isEmpty() ? QSize() : shownPreview, preview);
    const QList<QSize> iconSizes = dialog.iconButton()->icon().availableSizes();
    // value(0) gives an invalid QSize when the icon has no sizes, as in the fill and no-picture
    // rows.
    QCOMPARE(iconSizes.value(0), icon);

    const TicketProperty result = dialog.ticketProperty();
    // No queued answer is left over, so each prompt the row expects was actually asked.
    QCOMPARE(answers.pendingAnswers(), 0);
    if (!message.isEmpty()) {
        QCOMPARE(answers.requests().last().headline, message);
        QVERIFY(!result.isAccepted);
        // A refused Ok keeps the dialog open and leaves the property not accepted.
        QVERIFY(dialog.isVisible());
        return;
    }
    QVERIFY(result.isAccepted);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(result.ticketName, QString("Receipt"));
    QCOMPARE(result.folderName, QString("Bank"));
    QCOMPARE(result.isBlankBackground, fill);
    QCOMPARE(result.ticketWidth, width);
    // Choosing fill after a picture drops the picture, so backgroundPicture is null exactly when
    // fill is on.
    QCOMPARE(result.backgroundPicture.isNull(), fill);
    // iconPicture stays null even though the icon button shows a scaled icon.
    QVERIFY(result.iconPicture.isNull());
    if (fill)
        QCOMPARE(result.backgroundColor, QColor(10, 20, 30).rgb());
    else
        QCOMPARE(result.backgroundPicture.size(), picture);
}

void TestTicketPropertyDlg::fillRecordEnablesFillControls()
{
    TicketPropertyDlg dialog;
    TicketProperty property;
    // A record with a blank background loads with fill chosen. The picture path, browse and print
    // controls are disabled, and the colour, icon and delete controls are enabled.
    property.isBlankBackground = true;
    property.backgroundColor = 0xFF0000;
    dialog.setTicketProperty(property);
    QVERIFY(dialog.fillChoice()->isChecked());
    QVERIFY(!dialog.picturePath()->isEnabled());
    QVERIFY(!dialog.browseButton()->isEnabled());
    QVERIFY(!dialog.printCheckBox()->isEnabled());
    QVERIFY(dialog.colorButton()->isEnabled());
    QVERIFY(dialog.iconButton()->isEnabled());
    QVERIFY(dialog.deleteButton()->isEnabled());
}

void TestTicketPropertyDlg::cancelledBrowseKeepsThePicture()
{
    PromptAnswerer answers;
    TicketPropertyDlg dialog;
    answers.enqueue(pictureFile(QSize(1200, 800)));
    // The second browse is cancelled with an empty path.
    answers.enqueue(QString());
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    // The path field stays empty even after a picture was chosen. The picture from the first
    // browse and its 300 by 200 preview remain.
    QVERIFY(dialog.picturePath()->text().isEmpty());
    QCOMPARE(dialog.ticketProperty().backgroundPicture.size(), QSize(1200, 800));
    QCOMPARE(dialog.preview()->pixmap(Qt::ReturnByValue).size(), QSize(300, 200));
    QCOMPARE(answers.requests().at(0).filter,
             QString("Image(*.jpg *.jpeg *.png *.svg *.gif *.bmp)"));
}

QTEST_MAIN(TestTicketPropertyDlg)
#include "tst_ticketpropertydlg.moc"
