#include "StartUp.h"

#include "ApplicationSettings.h"
#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "FontSubstitutions.h"
#include "Launcher.h"
#include "MainDatabase.h"
#include "MainSchema.h"
#include "MessageBoxes.h"
#include "ShellGlobals.h"
#include "SystemVersionFacade.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QPalette>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTranslator>
#include <cstdio>

namespace {

const QString programVersion = QStringLiteral("02") + QStringLiteral(".") + QStringLiteral("03") +
                               QStringLiteral(".") + QStringLiteral("01") + QStringLiteral(".") +
                               QStringLiteral("05");

bool restartRequested = false;

QString mainDatabasePath()
{
    return appDirPath + QLatin1Char('/') + mainDatabaseName();
}

// On stderr always, and in a box where a user can see one: without a screen
// nobody could answer a box.
void reportStartFailure(const QString &headline, const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    showMessageBox(headline, text, Warning, false, StandardBoxSize);
}

} // namespace

double scaleFactorForWidth(int availableWidth)
{
    const double x = availableWidth / 1920.0;
    return x < 1.0 ? x : 1.0;
}

void setupScaleFactor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        uiScaleFactor = scaleFactorForWidth(screen->availableGeometry().width());
}

QString applicationStyleSheet()
{
    return QStringLiteral(
        "QMenu{border: 1px solid #C8C8C8; font: 14px; background-color: white; padding: 5px 0px "
        "5px 0px;}"
        "QMenu::item{color: #686868; padding: 3px 15px 3px 25px; margin: 1px 3px 1px 12px;}"
        "QMenu::item:selected:enabled{background-color: #F2F7FA; color: #686868; border-radius: "
        "5px;}"
        "QMenu::item:selected:!enabled{background-color: #f7f7f7; color: #bebebe; "
        "border-radius: 5px;}"
        "QMenu::item:pressed:enabled{background-color: #E8F0F6; color: #686868; border-radius: "
        "5px;}"
        "QMenu::separator{margin: 0px 5px 0px 5px;}"
        "QLineEdit{border: 1px solid #D9D9D9; border-radius: 3px;}"
        "QLineEdit:focus{border: 1px solid #4BA6F1; border-radius: 3px;}"
        "QToolTip{color: #FFFFFF; background-color: #E74C3C; padding: 2px; border-radius: 3px;}");
}

void setupAppearance()
{
    installFontSubstitutions();
    const QString fontFile = appDirPath + QStringLiteral("/typefaces/SourceHanSansCN-Medium.otf");
    if (QFile::exists(fontFile))
        QFontDatabase::addApplicationFont(fontFile);
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("思源黑体 CN Medium"));
    QApplication::setFont(font);

    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(QStringLiteral("#EAEAEA"))));
    palette.setBrush(QPalette::All, QPalette::HighlightedText,
                     QBrush(QColor(QStringLiteral("#404040"))));
    QApplication::setPalette(palette);

    qApp->setStyleSheet(applicationStyleSheet());
}

namespace {

// The translators installed by the last call, so that choosing a language
// again replaces them instead of stacking a second set under the first.
QList<QTranslator *> &installedTranslators()
{
    static QList<QTranslator *> translators;
    return translators;
}

void removeTranslators()
{
    for (QTranslator *translator : installedTranslators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installedTranslators().clear();
}

// Qt's own widgets (the calendar's month and day names among them) speak the
// default locale's language: it follows the language option like the
// translators do. Other options keep the system's locale.
QLocale localeForLanguage(int option)
{
    switch (option) {
    case 0:
        return QLocale(QLocale::Chinese, QLocale::China);
    case 1:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case 2:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    default:
        return QLocale::system();
    }
}

} // namespace

void installTranslators(const QString &language)
{
    removeTranslators();
    // Qt asks the translator installed last first, so "_TextControl" wins
    // over "_LANG" over "_basic" for a text that several files hold.
    const QStringList suffixes{QStringLiteral("_basic.qm"), QStringLiteral("_LANG.qm"),
                               QStringLiteral("_TextControl.qm")};
    for (const QString &suffix : suffixes) {
        auto *translator = new QTranslator;
        translator->load(appDirPath + QStringLiteral("/translations/") + language + suffix);
        QCoreApplication::installTranslator(translator);
        installedTranslators().append(translator);
    }
}

void setupLanguage(ApplicationSettings &settings)
{
    languageOption = settings.language();
    if (languageOption == 0)
        installTranslators(QStringLiteral("Chinese"));
    else if (languageOption == 2)
        installTranslators(QStringLiteral("Japanese"));
    else
        removeTranslators();
    QLocale::setDefault(localeForLanguage(languageOption));
}

void readPrintSolutions(ApplicationSettings &settings)
{
    printSolutionNameList = settings.printSolutionNames();
    const QString name = settings.defaultPrintSolution();
    if (!name.isEmpty())
        currentPrintSolution = settings.printSolution(name);
}

void readUpdateFlag(ApplicationSettings &settings)
{
    dontShowUpdateInfo = settings.isDontShowUpdateInfo();
}

QString mainWindowTitle()
{
    return QObject::tr("Slipwright") + QStringLiteral(" ") + programVersion;
}

QString prepareMainDatabase()
{
    const QString openError = openMainDatabase();
    if (!openError.isEmpty())
        return openError;
    // SQLite opens any file; a file that is no database fails its first
    // statement, before anything is written to it.
    QSqlQuery probe(mainConnection.database());
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return probe.lastError().text();
    if (!ensureMainSchema())
        return QObject::tr("The fixed tables cannot be created.");
    if (!ensureDefaultLogin())
        return QObject::tr("The default login cannot be stored.");
    return QString();
}

void reportDatabaseFailure(const QString &reason)
{
    const QString path = QDir::toNativeSeparators(mainDatabasePath());
    const QString text = QObject::tr("Cannot open the database %1: %2").arg(path, reason);
    reportStartFailure(QObject::tr("Cannot open the database!"), text);
}

QString applicationLockPath()
{
    return appDirPath + QStringLiteral("/Slipwright.lock");
}

bool lockApplicationFolder(QLockFile &lock)
{
    // A running copy holds its lock however long it runs: only a lock whose
    // process has gone counts as stale. That test compares the running
    // process's file name with the application name the lock holds, which
    // is the program file's name as long as nobody sets another.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    return lock.error() != QLockFile::LockFailedError;
}

void reportAlreadyRunning()
{
    const QString folder = QDir::toNativeSeparators(appDirPath);
    reportStartFailure(QObject::tr("The program is already running!"),
                       QObject::tr("Another copy of the program is already\nrunning on the folder "
                                   "%1.\nUse that copy, or close it first.")
                           .arg(folder));
}

void storeVersionRow()
{
    SystemVersionFacade *facade = createSystemVersionFacade();
    facade->storeProgramVersion();
    delete facade;
}

void requestRestart()
{
    restartRequested = true;
    // Ends every running loop, the main one included. Where none runs (a
    // dialog driven without exec), exiting would only make the next loop
    // return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool isRestartRequested()
{
    return restartRequested;
}

void restartIfRequested()
{
    if (!restartRequested)
        return;
    restartRequested = false;
    Launcher::startDetached(QCoreApplication::applicationFilePath(), QStringList(), appDirPath);
}
