// Every file dialog the program opens, read back as the user reads it in
// Chinese and Japanese: caption and filter come from the translators (they
// differ from the English ones), and the filter still names the same files.
#include "ApplicationSettings.h"
#include "ExcelExportSteps.h"
#include "FileDataStreamHandle.h"
#include "ImportFromOldDbDialog.h"
#include "InfoBrowseWidget.h"
#include "LenConverter.h"
#include "OpenFileWidget.h"
#include "PictureSection.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "TicketPropertyDlg.h"
#include "datastore/DataStoreFixture.h"
#include "translations/BuiltTranslations.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>
#include <functional>

namespace {

using Opener = std::function<void()>;

// Each opener builds a fresh object and triggers its file chooser; the position in this list is
// the "dialog" column of readInLanguage. The list is a function-local static, built on first use.
const QList<QPair<const char *, Opener>> &fileDialogs()
{
    static const QList<QPair<const char *, Opener>> dialogs{
        {"old database import", [] { ImportFromOldDbDialog().onClickedBrowseButton(); }},
        {"ticket export", [] { FileDataStreamHandle().exportTicket("Bank", "Slip"); }},
        {"ticket import", [] { FileDataStreamHandle().selectImportFile(); }},
        {"ticket picture", [] { TicketPropertyDlg().onBrowseBgPixmap(); }},
        {"picture object", [] { PictureSection(QStringLiteral("Picture")).onClickedBrwsBtn(); }},
        {"batch workbook", [] { OpenFileWidget().chooseFile(); }},
        {"client table import", [] { InfoBrowseWidget().importFromExcel(); }},
        {"Excel export",
         [] { ExcelExportSteps::askExportPath(nullptr, QStringLiteral("Slip.xlsx")); }},
    };
    return dialogs;
}

// The file patterns of a filter, "*.xls *.xlsx" and so on, in order.
QStringList patterns(const QString &filter)
{
    // Needs "*." followed by letters or digits, so "*.*" or a lone "*" yields no pattern.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.[A-Za-z0-9]+"));
    QStringList found;
    auto it = pattern.globalMatch(filter);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

} // namespace

class TestDialogCaptions : public QObject
{
    Q_OBJECT

    DataStoreFixture *m_store = nullptr;

    // The inner block destroys the QSettings, which syncs the value to disk before setupLanguage
    // reads the settings.
    void chooseLanguage(int option)
    {
        {
            QSettings ini(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/languageOption"), option);
        }
        ApplicationSettings settings;
        setupLanguage(settings);
    }

    // The dialog's request as the prompt layer sees it, cancelled.
    PromptRequest askedIn(int option, const Opener &open)
    {
        // The single queued empty answer cancels the dialog. If the opener asks nothing, a default
        // PromptRequest comes back, and its empty headline fails the English check in
        // readInLanguage.
        chooseLanguage(option);
        PromptAnswerer answers;
        answers.enqueue(QString());
        open();
        const QList<PromptRequest> requests = answers.requests();
        return requests.isEmpty() ? PromptRequest() : requests.first();
    }

private slots:
    void initTestCase()
    {
        LenConverter::initRem();
        m_store = new DataStoreFixture;
        QVERIFY(m_store->opened);
        // setupLanguage looks for the .qm files in this folder; the copy fails unless exactly six
        // were found.
        QVERIFY(copyBuiltTranslations(appDirPath));
    }

    void cleanupTestCase()
    {
        delete m_store;
        // Restores the C default locale after the language switches.
        QLocale::setDefault(QLocale::c());
    }

    void readInLanguage_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("languageOption");
        // Two rows per dialog, option 0 for Chinese and 2 for Japanese, with option 1 (English) as
        // the reference inside each row; eight openers give sixteen rows.
        for (int i = 0; i < fileDialogs().size(); ++i) {
            const QByteArray name(fileDialogs()[i].first);
            QTest::newRow((name + ", Chinese").constData()) << i << 0;
            QTest::newRow((name + ", Japanese").constData()) << i << 2;
        }
    }

    void readInLanguage()
    {
        QFETCH(int, dialog);
        QFETCH(int, languageOption);
        const Opener &open = fileDialogs()[dialog].second;
        // Opens the same dialog twice, English first; each askedIn call runs setupLanguage again
        // before opening.
        const PromptRequest english = askedIn(1, open);
        const PromptRequest shown = askedIn(languageOption, open);
        QCOMPARE(shown.kind, english.kind);
        QVERIFY(!english.headline.isEmpty() && !english.filter.isEmpty());
        // Caption and filter must both differ from English, meaning a translator supplied them; on
        // failure the shown text is printed.
        QVERIFY2(shown.headline != english.headline, qPrintable(shown.headline));
        QVERIFY2(shown.filter != english.filter, qPrintable(shown.filter));
        QVERIFY(!patterns(english.filter).isEmpty());
        // The translated filter must list the same patterns in the same order; for example, "*.xls
        // *.xlsx" must appear in both even though the description around it changed.
        QCOMPARE(patterns(shown.filter), patterns(english.filter));
    }
};

QTEST_MAIN(TestDialogCaptions)
#include "tst_dialogcaptions.moc"
