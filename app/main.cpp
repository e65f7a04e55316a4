#include "ApplicationInfo.h"
#include "ApplicationSettings.h"
#include "LenConverter.h"
#include "MainDatabase.h"
#include "MainWindow.h"
#include "SplashScreen.h"
#include "StartUp.h"
#include "WheelGuard.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LenConverter::initRem();
    // Before any translator: the identifier keeps the untranslated name.
    ApplicationInfo::init();

    appDirPath = QCoreApplication::applicationDirPath();
    setupScaleFactor();
    setupAppearance();
    WheelGuard::install();

    // Before anything is reported or asked: in the user's language.
    ApplicationSettings settings;
    setupLanguage(settings);

    // One copy per application folder: two copies would overwrite each
    // other's work in the one database.
    QLockFile folderLock(applicationLockPath());
    if (!claimApplicationFolder(folderLock))
        return 2;

    const QString databaseError = prepareMainDatabase();
    if (!databaseError.isEmpty()) {
        reportDatabaseFailure(databaseError);
        closeMainDatabase();
        return 1;
    }

    int exitCode = 0;
    {
        readPrintSolutions(settings);
        readUpdateFlag(settings);

        auto *splash = new SplashScreen(nullptr);
        splash->show();
        QCoreApplication::processEvents(QEventLoop::AllEvents);

        MainWindow window(nullptr);
        window.setWindowTitle(mainWindowTitle());
        storeVersionRow();
        window.show();
        splash->finish(&window);
        delete splash;

        exitCode = app.exec();
    }
    closeMainDatabase();
    // The new copy that a restart starts must find the folder free.
    folderLock.unlock();
    restartIfRequested();
    return exitCode;
}
