/*
 * Tests UpdateDialog against a LocalHttpServer. serve() puts a JSON manifest on the server and
 * writes its address into Settings.ini under the temporary appDirPath, while init() answers
 * /package.bin with the 200000-byte package. Every test function gets a fresh server and starts
 * with no Settings.ini or installer.exe, so no result carries over between tests. The helpers find
 * widgets by type and text: page 0 of the stacked widget holds the tips label and page 1 the
 * version page. LaunchRecorder collects what the dialog launches, so tests can count installer
 * starts.
 */
#include "ApplicationInfo.h"
#include "LaunchRecorder.h"
#include "LenConverter.h"
#include "LocalHttpServer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "TranslationFixture.h"
#include "UIKitButton.h"
#include "UIKitCheckBox.h"
#include "UpdateDialog.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Without a sha256 argument the real SHA-256 of the package is announced in hex; passing one lets
// a test announce a wrong hash. The size goes in as a double because JSON numbers are doubles, and
// the relative url is expected to reach the /package.bin answer set up in init().
QByteArray manifest(const QString &version, const QString &fileName, const QByteArray &package,
                    const QByteArray &sha256 = QByteArray())
{
    return QJsonDocument(
               QJsonObject{
                   {"version", version},
                   {"fileName", fileName},
                   {"size", double(package.size())},
                   {"sha256",
                    QString::fromLatin1(
                        sha256.isEmpty()
                            ? QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()
                            : sha256)},
                   {"url", "package.bin"},
                   {"notes", "Batch printing is faster."}})
        .toJson();
}

} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in init() and deleted in cleanup(), so request counts start anew for every test
    // function.
    LocalHttpServer *m_server = nullptr;
    const QByteArray m_package = QByteArray(200000, 'u');

    // The QSettings object writes the address when it leaves scope, so Settings.ini is on disk
    // before the test builds its dialog.
    void serve(const QByteArray &json)
    {
        m_server->setAnswer(QStringLiteral("/manifest.json"), {200, json});
        QSettings settings(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AppUpdate/manifestUrl"),
                          m_server->url(QStringLiteral("/manifest.json")).toString());
    }

    static QLabel *tipsLabel(UpdateDialog &dialog)
    {
        return dialog.findChild<QStackedWidget *>()->widget(0)->findChild<QLabel *>();
    }

    static UIKitButton *button(UpdateDialog &dialog, const QString &text)
    {
        // Matches the shown English text exactly, so a translated or renamed button is not found;
        // callers dereference the result without a null check.
        for (UIKitButton *b : dialog.findChildren<UIKitButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Shows the dialog and waits for the version page of a newer version.
    void reachVersionPage(UpdateDialog &dialog)
    {
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.findChild<QStackedWidget *>()->currentIndex(), 1, 10000);
    }

private slots:
    void initTestCase()
    {
        // Points appDirPath at the temporary directory so Settings.ini and installer.exe land
        // there; initRem must run before any widget is sized, because every rem conversion gives 0
        // while the rem is 0.
        appDirPath = m_dir.path();
        LenConverter::initRem();
        ApplicationInfo::init();
    }

    void init()
    {
        m_server = new LocalHttpServer;
        m_server->setAnswer(QStringLiteral("/package.bin"), {200, m_package});
        // Without these removals, a test that serves no manifest or checks for installer.exe would
        // see what an earlier test left.
        QFile::remove(appDirPath + QStringLiteral("/Settings.ini"));
        QFile::remove(appDirPath + QStringLiteral("/installer.exe"));
    }

    void cleanup() { delete m_server; }

    void checksOnEveryShow()
    {
        // The test expects this announced version not to count as newer, so the dialog stops on
        // the tips page.
        serve(manifest("02.03.01.05", "Slipwright-02.03.01.05", m_package));
        UpdateDialog dialog;
        dialog.show();
        QCOMPARE(tipsLabel(dialog)->text(), QStringLiteral("Checking ..."));
        QTRY_COMPARE_WITH_TIMEOUT(tipsLabel(dialog)->text(),
                                  QStringLiteral("It's the latest version."), 10000);
        QCOMPARE(m_server->requestCount(), 1);
        dialog.hide();
        dialog.show();
        // Showing again resets the tips to Checking at once, before any answer, and makes a second
        // request; the first show made exactly one.
        QCOMPARE(tipsLabel(dialog)->text(), QStringLiteral("Checking ..."));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, 10000);
    }

    // With no update address nothing is asked, and the dialog says where the
    // address is set rather than that the version is the latest.
    void noAddressSaysSo()
    {
        UpdateDialog dialog;
        dialog.show();
        // Waits for any text other than Checking rather than for a fixed text, so QVERIFY2 can
        // report the full message if it is wrong.
        QTRY_VERIFY_WITH_TIMEOUT(tipsLabel(dialog)->text() != QStringLiteral("Checking ..."),
                                 10000);
        const QString tips = tipsLabel(dialog)->text();
        QVERIFY2(tips.startsWith(QStringLiteral("No update address is set")), qPrintable(tips));
        for (const char *place : {"\"Settings.ini\"", "\"AppUpdate\"", "\"manifestUrl\""})
            QVERIFY(tips.contains(QLatin1String(place)));
        QVERIFY(!tips.contains(QStringLiteral("latest")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // The picture behind the pages leaves the panel's bottom edge showing,
    // in the colour of its sides.
    void panelShowsItsBottomEdge()
    {
        UpdateDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *panel = dialog.findChild<QWidget *>(QStringLiteral("m_centerWidget"));
        QVERIFY(panel);
        const QImage image = panel->grab().toImage();
        // The left column at half height gives the side colour, which must differ from white for
        // the bottom-edge comparison to mean anything.
        const QColor side = image.pixelColor(0, image.height() / 2);
        QVERIFY(side != QColor(Qt::white));
        for (int x : {image.width() / 4, image.width() / 2, image.width() * 3 / 4})
            QCOMPARE(image.pixelColor(x, image.height() - 1), side);
    }

    void showsVersionAfterLastDash()
    {
        // With fileName a-b-c the version shown is the text after the last dash, c; the Install
        // button stays hidden until a download finishes.
        serve(manifest("9.0", "a-b-c", m_package));
        UpdateDialog dialog;
        reachVersionPage(dialog);
        QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        const bool shown = std::any_of(labels.begin(), labels.end(),
                                       [](QLabel *l) { return l->text() == QLatin1String("c"); });
        QVERIFY(shown);
        QVERIFY(!button(dialog, QStringLiteral("Install"))->isVisible());
    }

    void goodPackageStartsInstallerOnce()
    {
        serve(manifest("9.0", "Slipwright-9.0", m_package));
        LaunchRecorder launches;
        UpdateDialog dialog;
        reachVersionPage(dialog);
        // Install becomes visible only after the download; by then the installer must have been
        // launched once, from appDirPath and with that directory as its working directory.
        QTest::mouseClick(button(dialog, QStringLiteral("Download")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(button(dialog, QStringLiteral("Install"))->isVisible(), 10000);
        QCOMPARE(launches.launches().size(), 1);
        QCOMPARE(launches.launches()[0].program, appDirPath + QStringLiteral("/installer.exe"));
        QCOMPARE(launches.launches()[0].workingDirectory, appDirPath);
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/installer.exe")));
    }

    void brokenPackageRunsNothing()
    {
        // The announced hash is that of the text other, so the 200000 downloaded bytes cannot
        // match it.
        const QByteArray otherHash =
            QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
        serve(manifest("9.0", "Slipwright-9.0", m_package, otherHash));
        LaunchRecorder launches;
        UpdateDialog dialog;
        reachVersionPage(dialog);
        QTest::mouseClick(button(dialog, QStringLiteral("Download")), Qt::LeftButton);
        // A failed check sends the dialog back to page 0 with the tips in the red #f22b3d,
        // launches nothing and leaves no installer.exe behind.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.findChild<QStackedWidget *>()->currentIndex(), 0, 10000);
        QVERIFY(tipsLabel(dialog)->styleSheet().contains(QStringLiteral("#f22b3d")));
        QVERIFY(launches.launches().isEmpty());
        QVERIFY(!QFile::exists(appDirPath + QStringLiteral("/installer.exe")));
    }

    void closingAbortsDownload()
    {
        QTranslator translator;
        // Installs a translation of Operation canceled for the UpdateDialog context, so the test
        // also shows that the cancel message goes through translation.
        QVERIFY(writeTranslation(m_dir.path(), QStringLiteral("update"),
                                 {{"UpdateDialog", {{"Operation canceled", "操作已取消"}}}}));
        QVERIFY(translator.load(m_dir.filePath(QStringLiteral("update.qm"))));
        QCoreApplication::installTranslator(&translator);
        m_server->setAnswer(QStringLiteral("/package.bin"), {200, m_package, true});
        serve(manifest("9.0", "Slipwright-9.0", m_package));
        UpdateDialog dialog;
        reachVersionPage(dialog);
        QTest::mouseClick(button(dialog, QStringLiteral("Download")), Qt::LeftButton);
        auto *bar = dialog.findChild<QProgressBar *>();
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 10000);
        dialog.reject();
        QTRY_COMPARE_WITH_TIMEOUT(tipsLabel(dialog)->text(), QStringLiteral("操作已取消"), 10000);
        QVERIFY(tipsLabel(dialog)->styleSheet().contains(QStringLiteral("#f22b3d")));
        QCoreApplication::removeTranslator(&translator);
    }

    void hugePackageCountsKibibytes()
    {
        UpdateDialog dialog;
        // Called directly, with no server: 3000000000 bytes exceed the int range of QProgressBar
        // (at most 2147483647), so the bar counts kibibytes, and 3000000000 / 1024 truncates to
        // 2929687.
        dialog.onNewVersionFound(3000000000LL, QStringLiteral("Slipwright-9.0"), QString());
        dialog.onClickedDownload();
        QCOMPARE(dialog.findChild<QProgressBar *>()->maximum(), int(3000000000LL / 1024));
    }

    void dontRemindClickedTwice()
    {
        dontShowUpdateInfo = false;
        UpdateDialog dialog;
        auto *box = dialog.findChild<UIKitCheckBox *>();
        QVERIFY(!box->isChecked());
        QSettings settings(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
        box->click();
        QVERIFY(dontShowUpdateInfo);
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("AppUpdate/isDontShowUpdateInfo")).toBool(), true);
        box->click();
        QVERIFY(!dontShowUpdateInfo);
        settings.sync();
        // Unchecking writes false rather than removing the key, so the file keeps the choice
        // explicitly.
        QVERIFY(settings.contains(QStringLiteral("AppUpdate/isDontShowUpdateInfo")));
        QCOMPARE(settings.value(QStringLiteral("AppUpdate/isDontShowUpdateInfo")).toBool(), false);
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
