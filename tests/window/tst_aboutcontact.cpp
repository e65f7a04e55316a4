/*
 * Checks the About and Contact dialogs. It covers the identifier that ApplicationInfo reports
 * after init, plus the About dialog's label texts and maximum size. It also checks that Ok closes
 * the Contact dialog with result 0, and that activating its link label sends exactly one launch,
 * as LaunchRecorder records it.
 */
#include "AboutDialog.h"
#include "ApplicationInfo.h"
#include "ContactInfoDialog.h"
#include "LaunchRecorder.h"
#include "ModalDriver.h"

#include <QLabel>
#include <QtTest>

class TestAboutContact : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplicationInfo::init(); }
    void aboutShowsIdentifier();
    void contactOkEndsWithZero();
    void contactLinkOpensThroughLauncher();
};

void TestAboutContact::aboutShowsIdentifier()
{
    QCOMPARE(ApplicationInfo::identifier(), QString("Korvex-Slipwright-02.03.01.05"));
    AboutDialog dialog;
    QStringList texts;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains("Korvex-Slipwright-02.03.01.05"));
    QVERIFY(texts.contains("Version Info"));
    QCOMPARE(dialog.maximumSize(), QSize(655 + 76, 300 + 98));
}

void TestAboutContact::contactOkEndsWithZero()
{
    ContactInfoDialog dialog;
    // A nonzero result is set first, so a 0 from exec can only come from the Ok click.
    dialog.setResult(5);
    // The callback is queued before exec, which blocks until the dialog closes. It clicks every
    // row button whose text is Ok.
    onNextModal([](QDialog *shown) {
        for (QPushButton *button : rowButtons(shown))
            if (button->text() == "Ok")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
}

void TestAboutContact::contactLinkOpensThroughLauncher()
{
    LaunchRecorder recorder;
    ContactInfoDialog dialog;
    QLabel *link = nullptr;
    // The last label whose text begins with an anchor is taken as the link.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text().startsWith("<a href="))
            link = label;
    QVERIFY(link);
    QCOMPARE(link->text(), QString("<a href=\"https://www.example.com/slipwright\">"
                                   "www.example.com/slipwright</a>"));
    // Emitting the signal acts as a click on the link. The recorder should then hold one launch,
    // for the same URL.
    emit link->linkActivated("https://www.example.com/slipwright");
    QCOMPARE(recorder.launches().size(), 1);
    QCOMPARE(recorder.launches().first().url, QUrl("https://www.example.com/slipwright"));
}

QTEST_MAIN(TestAboutContact)
#include "tst_aboutcontact.moc"
