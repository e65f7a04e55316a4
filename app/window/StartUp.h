#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

class ApplicationSettings;
class QLockFile;

// The steps of the program's start-up that main() runs in order; each is a
// function of its own so that tests can run it in-process.

// min(1, width / 1920) for an available desktop width in pixels.
double scaleFactorForWidth(int availableWidth);
// Sets uiScaleFactor from the primary screen's available width.
void setupScaleFactor();
// Font substitutions, the optional program font, palette and style sheet.
void setupAppearance();
// The application style sheet that setupAppearance installs.
QString applicationStyleSheet();
// languageOption from the settings; 0 installs the "Chinese", 2 the
// "Japanese" translators, any other option none (an earlier call's are
// removed). The default locale follows the option (Chinese, English,
// Japanese; otherwise the system's).
void setupLanguage(ApplicationSettings &settings);
// printSolutionNameList, and currentPrintSolution when a default is named.
// A default whose stored offsets are refused leaves currentPrintSolution
// empty and is reported (stderr, and a box where a user can see one).
void readPrintSolutions(ApplicationSettings &settings);
// dontShowUpdateInfo from the settings.
void readUpdateFlag(ApplicationSettings &settings);
// Loads and installs the three translators of a language ("Chinese",
// "Japanese") from the "translations" folder; a missing file leaves its
// translator empty. Replaces the translators of an earlier call.
void installTranslators(const QString &language);
// "Slipwright 02.03.01.05" with the product name translated.
QString mainWindowTitle();
// Opens the main database and brings a fresh or older file up to the fixed
// tables and the default login. Returns an empty text on success, else why
// the file cannot be used.
QString prepareMainDatabase();
// Tells why the main database cannot be used: on stderr with the file's
// path, and in a message box where a user can see one.
void reportDatabaseFailure(const QString &reason);
// The lock file that lets one copy of the program at a time use the
// application folder.
QString applicationLockPath();
// What became of the application folder's lock.
enum class FolderLock
{
    // Ours for as long as the lock object lives.
    Taken,
    // A copy holds it: one that runs on this computer, or one whose lock
    // stays in place although the user said that no copy uses the folder.
    HeldByRunningCopy,
    // Its owner cannot be checked (an empty or damaged file, or one written
    // on another computer) and the user said that a copy uses the folder, or
    // nobody could be asked (then stderr says why).
    LeftInPlace,
    // The folder takes no files (no right to write there, a full disk, no
    // such folder), so the program could run there only unlocked.
    Unwritable
};
// Takes the folder's lock for as long as lock lives. A lock whose process is
// gone (a copy that was killed) is taken over at once; one whose owner cannot
// be checked only when the user says that no other copy uses the folder, and
// only while it is still the file the user was told of.
FolderLock lockApplicationFolder(QLockFile &lock);
// Takes the folder's lock as lockApplicationFolder does, or tells why the
// program cannot run on the folder (as reportDatabaseFailure tells its
// failure). False ends the start.
bool claimApplicationFolder(QLockFile &lock);
// Writes the program's version into the version row of the main database.
void storeVersionRow();

// Ends the event loop so that the program starts anew: main() starts the
// new instance once this one has closed its database (restartIfRequested).
void requestRestart();
bool isRestartRequested();
// Starts the program file again, detached, without arguments, in the
// application folder, once, when a restart was requested.
void restartIfRequested();

#endif // STARTUP_H
