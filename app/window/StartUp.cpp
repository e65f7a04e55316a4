#include "StartUp.h"

#include "ApplicationSettings.h"
#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "FontSubstitutions.h"
#include "Launcher.h"
#include "MainDatabase.h"
#include "MainSchema.h"
#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "SqlFailureLog.h"
#include "SystemVersionFacade.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QPalette>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QThread>
#include <QTranslator>
#include <cstdio>
#include <optional>

namespace {

const QString programVersion = QStringLiteral("02") + QStringLiteral(".") + QStringLiteral("03") +
                               QStringLiteral(".") + QStringLiteral("01") + QStringLiteral(".") +
                               QStringLiteral("05");

bool restartRequested = false;

QString mainDatabasePath()
{
    return appDirPath + QLatin1Char('/') + mainDatabaseName();
}

// Without a screen nobody could answer a box.
bool isHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// On stderr always, and in a box where a user can see one.
void reportStartFailure(const QString &headline, const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (isHeadless() && !PromptLayer::hasAnswerer())
        return;
    showMessageBox(headline, text, Warning, false, StandardBoxSize);
}

// The step that failed, and on its own line the database's reason for it.
QString withDatabaseReason(const QString &failedStep)
{
    const QString reason = lastFailureText();
    return reason.isEmpty() ? failedStep : failedStep + QLatin1Char('\n') + reason;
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
    if (name.isEmpty())
        return;
    // A refused solution reads as none: the first print then sets one up.
    currentPrintSolution = settings.printSolution(name);
    if (settings.refusedPrintSolutions().contains(name))
        reportStartFailure(QObject::tr("The default print solution cannot be used."),
                           QObject::tr("Settings.ini holds offsets for %1\nthat no sheet can "
                                       "hold. Nothing prints with them:\nset up its print "
                                       "solution again.")
                               .arg(name));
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
    clearLastFailure();
    if (!ensureMainSchema())
        return withDatabaseReason(QObject::tr("The fixed tables cannot be created."));
    clearLastFailure();
    if (!ensureDefaultLogin())
        return withDatabaseReason(QObject::tr("The default login cannot be stored."));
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

namespace {

// How long ago the lock file was written, in the largest unit that fits.
QString lockAgeText(const QDateTime &written)
{
    const qint64 minutes = qMax<qint64>(0, written.secsTo(QDateTime::currentDateTime()) / 60);
    if (minutes < 120)
        return minutes == 1 ? QObject::tr("1 minute") : QObject::tr("%1 minutes").arg(minutes);
    if (minutes < 48 * 60)
        return QObject::tr("%1 hours").arg(minutes / 60);
    return QObject::tr("%1 days").arg(minutes / (24 * 60));
}

// What the lock file tells of its owner, as far as it can be read.
QString lockOwnerText(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    QString text = lock.getLockInfo(&pid, &host, &application)
                       ? QObject::tr("The lock was written on the computer \"%1\".").arg(host)
                       : QObject::tr("The lock file is empty or damaged.");
    const QDateTime written = QFileInfo(applicationLockPath()).lastModified();
    if (written.isValid())
        text += QLatin1Char('\n') + QObject::tr("It is %1 old.").arg(lockAgeText(written));
    return text;
}

// Only the user knows whether a copy on another computer (or one that left
// an unreadable lock) still uses the folder.
bool userTakesLockOver(const QLockFile &lock)
{
    if (!PromptLayer::hasAnswerer() && isHeadless()) {
        std::fprintf(stderr, "%s\n",
                     QObject::tr("The lock file %1 cannot be checked. Remove it when no copy of "
                                 "the program uses the folder.")
                         .arg(QDir::toNativeSeparators(applicationLockPath()))
                         .toLocal8Bit()
                         .constData());
        std::fflush(stderr);
        return false;
    }
    const QString detail =
        QObject::tr("The folder %1 is locked by a copy of the program\nthat cannot be checked "
                    "from here.")
            .arg(QDir::toNativeSeparators(appDirPath)) +
        QLatin1Char('\n') + lockOwnerText(lock) + QLatin1Char('\n') +
        QObject::tr("Press Ok only if no copy uses the folder:\nthis copy then takes the lock "
                    "over.");
    return showMessageBox(QObject::tr("Is another copy of the program running?"), detail, Tips,
                          true, StandardBoxSize);
}

// The lock file as it stands: enough to tell whether the file the user
// judged is still the one in place, since a copy that replaced it may have
// written the same bytes (none, at first).
struct LockFileState
{
    bool exists = false;
    QByteArray bytes;
    QDateTime written;

    bool operator==(const LockFileState &other) const
    {
        return exists == other.exists && bytes == other.bytes && written == other.written;
    }
    bool operator!=(const LockFileState &other) const { return !(*this == other); }
};

// A file that cannot be read counts as empty: its owner cannot be checked
// either.
LockFileState lockFileState()
{
    LockFileState state;
    QFile file(applicationLockPath());
    state.exists = file.exists();
    if (state.exists && file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    state.written = QFileInfo(file).lastModified();
    return state;
}

// A lock written on this computer names a process that runs: tryLock takes
// over a lock whose process has gone.
bool heldOnThisComputer(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) &&
           (host.isEmpty() || host == QSysInfo::machineHostName());
}

// A copy removing a lock file holds its guard for a moment only.
const int guardWait = 5000;

// Removes the lock file the user judged and takes the lock in its place, both
// under the guard that QLockFile's own removal of a stale lock takes, so that
// no other copy removes a lock between the check and the removal, nor the new
// lock before it is held. Without a result when the file changed or stays:
// the caller reads it anew.
std::optional<FolderLock> takeLockOver(QLockFile &lock, const LockFileState &judged)
{
    QLockFile guard(applicationLockPath() + QStringLiteral(".rmlock"));
    if (!guard.tryLock(guardWait))
        return guard.error() == QLockFile::LockFailedError
                   ? std::nullopt
                   : std::optional<FolderLock>(FolderLock::Unwritable);
    if (lockFileState() != judged || !lock.removeStaleLockFile())
        return std::nullopt;
    if (lock.tryLock(0))
        return FolderLock::Taken;
    return lock.error() == QLockFile::LockFailedError
               ? std::nullopt
               : std::optional<FolderLock>(FolderLock::Unwritable);
}

// Rounds of reading the lock anew after a removal failed or another copy got
// in between; each such round means that some copy holds or takes the lock.
const int lockRounds = 4;

void reportUnwritableFolder()
{
    reportStartFailure(QObject::tr("The folder takes no files!"),
                       QObject::tr("No file can be written in the folder %1,\nso the program "
                                   "can neither lock it against a second copy\nnor keep its "
                                   "database there. Allow writing there\n(or free some space) "
                                   "and start again.")
                           .arg(QDir::toNativeSeparators(appDirPath)));
}

void reportAlreadyRunning()
{
    const QString folder = QDir::toNativeSeparators(appDirPath);
    reportStartFailure(QObject::tr("The program is already running!"),
                       QObject::tr("Another copy of the program is already\nrunning on the folder "
                                   "%1.\nUse that copy, or close it first.")
                           .arg(folder));
}

} // namespace

FolderLock lockApplicationFolder(QLockFile &lock)
{
    // A running copy holds its lock however long it runs: only a lock whose
    // process has gone counts as stale. That test compares the running
    // process's file name with the application name the lock holds, which
    // is the program file's name as long as nobody sets another.
    lock.setStaleLockTime(0);
    LockFileState judged; // the file that the user said no copy uses
    for (int round = 0; round < lockRounds; ++round) {
        if (lock.tryLock(0))
            return FolderLock::Taken;
        if (lock.error() != QLockFile::LockFailedError)
            return FolderLock::Unwritable;
        const LockFileState found = lockFileState();
        if (!found.exists)
            continue; // removed in between: try again
        if (heldOnThisComputer(lock))
            return FolderLock::HeldByRunningCopy;
        if (found != judged) {
            if (!userTakesLockOver(lock))
                return FolderLock::LeftInPlace;
            judged = found;
        }
        if (const std::optional<FolderLock> outcome = takeLockOver(lock, judged))
            return *outcome;
    }
    // Every round met a lock that another copy holds or has just taken, or
    // the judged file would not go: its owner holds it still.
    return FolderLock::HeldByRunningCopy;
}

bool claimApplicationFolder(QLockFile &lock)
{
    switch (lockApplicationFolder(lock)) {
    case FolderLock::Taken:
        return true;
    case FolderLock::HeldByRunningCopy:
        reportAlreadyRunning();
        return false;
    case FolderLock::Unwritable:
        reportUnwritableFolder();
        return false;
    case FolderLock::LeftInPlace: // the user's answer, or stderr said why
        return false;
    }
    return false;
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
