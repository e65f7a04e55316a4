// Start-up in a temporary application folder with the built translation
// files: the language option of "Settings.ini" decides what the main window's
// ribbon, a message box of the prompt layer and Qt's own buttons say.
#include "ApplicationInfo.h"
#include "ApplicationSettings.h"
#include "CalendarWidget.h"
#include "ImportFromOldDbDialog.h"
#include "LenConverter.h"
#include "MainDatabase.h"
#include "MainWindow.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "SettingsWidget.h"
#include "ShellGlobals.h"
#include "StartUp.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Looks for an exact text match among every descendant label and button; a text carrying an "&"
// mnemonic or rich-text markup won't equal the plain string.
bool showsText(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return true;
    }
    return false;
}

// Uses mkdir rather than mkpath, so it fails if the translations folder already exists; each row
// therefore needs its own fresh temporary folder.
bool copyTranslations(const QString &appDir)
{
    const QDir built(QStringLiteral(SW_QM_DIR));
    QDir target(appDir);
    if (!target.mkdir(QStringLiteral("translations")))
        return false;
    const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files) {
        if (!QFile::copy(built.filePath(file), appDir + QStringLiteral("/translations/") + file))
            return false;
    }
    return files.size() == 6;
}

} // namespace

class TestTranslatedStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LenConverter::initRem();
        ApplicationInfo::init();
    }

    // Installed translators stay for the whole process: the rows without
    // translation run first, and the Japanese files are asked before the
    // Chinese ones.
    void startsInChosenLanguage_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<QString>("ribbonSection");
        QTest::addColumn<QString>("boxHeadline");
        QTest::addColumn<QString>("cancelButton");
        QTest::newRow("1 English") << 1 << true << "Clipboard"
                                   << "Please specify a file to import."
                                   << "Cancel";
        // Option 0 with no .qm files present: the texts stay English, showing that the option
        // alone translates nothing.
        QTest::newRow("0 without files: English") << 0 << false << "Clipboard"
                                                  << "Please specify a file to import."
                                                  << "Cancel";
        QTest::newRow("0 Chinese") << 0 << true << "剪贴板"
                                   << "请指定要导入的文件。"
                                   << "取消";
        QTest::newRow("2 Japanese") << 2 << true << "クリップボード"
                                    << "インポートするファイルを指定してください。"
                                    << "キャンセル";
    }

    void startsInChosenLanguage()
    {
        QFETCH(int, option);
        QFETCH(bool, withFiles);
        QFETCH(QString, ribbonSection);
        QFETCH(QString, boxHeadline);
        QFETCH(QString, cancelButton);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Pointing the shared appDirPath at a fresh folder for each row keeps one row's
        // Settings.ini and translations out of the next row.
        appDirPath = dir.path();
        if (withFiles)
            QVERIFY(copyTranslations(dir.path()));
        {
            // Scoped so the QSettings is destroyed and its value synced before setupLanguage reads
            // it.
            QSettings ini(dir.filePath(QStringLiteral("Settings.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/languageOption"), option);
        }
        // An empty string means the main database was prepared without error; closeMainDatabase at
        // the end of the test pairs with it.
        QCOMPARE(prepareMainDatabase(), QString());
        {
            // The settings, window and answerer live in this block, so they are destroyed before
            // closeMainDatabase runs.
            ApplicationSettings settings;
            setupLanguage(settings);
            // setupLanguage leaves the option it read in the global languageOption.
            QCOMPARE(languageOption, option);

            MainWindow window(nullptr);
            // The ribbon section text shows whether the translation reached widgets that were
            // built at start-up.
            QVERIFY(showsText(&window, ribbonSection));

            // Settings page, "Import From Old DB", Import without a file.
            PromptAnswerer answerer;
            // The first answer handles the import dialog's own request. Pressing Import there with
            // no file chosen raises the message box, which becomes the second request; 0 then
            // closes the dialog.
            answerer.enqueue([](const PromptRequest &request) {
                auto *dialog = qobject_cast<ImportFromOldDbDialog *>(request.dialog);
                if (dialog)
                    dialog->onClickedImportButton();
                return QVariant(0);
            });
            // Answer for that message box.
            answerer.enqueue(QVariant(true));
            auto *settingsPage = window.findChild<SettingsWidget *>();
            QVERIFY(settingsPage);
            settingsPage->onClickedImportFromOldDB();
            const QList<PromptRequest> requests = answerer.requests();
            // Exactly the dialog and its message box; only the message box headline is compared
            // with the row.
            QCOMPARE(requests.size(), 2);
            QCOMPARE(requests[1].kind, PromptRequest::MessageBox);
            QCOMPARE(requests[1].headline, boxHeadline);

            // A bare button box takes its Cancel text from Qt's own translations, so this checks
            // that those were loaded as well.
            QDialogButtonBox buttons(QDialogButtonBox::Cancel);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancelButton);
        }
        // Pairs with prepareMainDatabase and runs after the window has been destroyed.
        closeMainDatabase();
    }

    // Qt's own texts in the calendar follow the language option, and the
    // fill-in page's header names the activity, not the edit-box object.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("january");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("editHeader");
        QTest::newRow("0 Chinese") << 0 << "一月"
                                   << "周一"
                                   << "编辑";
        QTest::newRow("2 Japanese") << 2 << "1月"
                                    << "月"
                                    << "編集";
        QTest::newRow("1 English") << 1 << "January"
                                   << "Mon"
                                   << "Edit";
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(int, option);
        QFETCH(QString, january);
        QFETCH(QString, monday);
        QFETCH(QString, editHeader);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        appDirPath = dir.path();
        // A fresh folder per row, because copyTranslations refuses an existing translations
        // folder.
        QVERIFY(copyTranslations(dir.path()));
        {
            QSettings ini(dir.filePath(QStringLiteral("Settings.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/languageOption"), option);
        }
        ApplicationSettings settings;
        setupLanguage(settings);

        CalendarWidget calendar;
        calendar.show();
        // The month button is found by the object name QCalendarWidget gives it internally.
        auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        auto *grid = calendar.findChild<QCalendarWidget *>();
        QVERIFY(grid);
        // Showing January 2026 makes the month button display the January name in the calendar's
        // locale.
        grid->setCurrentPage(2026, 1);
        QCOMPARE(month->text(), january);
        // Day 1 is Monday in QLocale's numbering.
        QCOMPARE(grid->locale().dayName(1, QLocale::ShortFormat), monday);
        // Looked up with the FillInWidget context and the "filling in a ticket" disambiguation, so
        // the activity sense is checked rather than some other "Edit".
        QCOMPARE(QCoreApplication::translate("FillInWidget", "Edit", "filling in a ticket"),
                 editHeader);
        // Resets the process-wide default locale before the next row.
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(TestTranslatedStartUp)
#include "tst_translatedstartup.moc"
