#ifndef SHELLGLOBALS_H
#define SHELLGLOBALS_H

// The globals of the shell, set at start-up and read across the program, and
// the small helpers that read them. appDirPath, validatedName and
// hashPassword belong to the data store and come in with it.
#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "PrintSolutionParam.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Sizes are written for a 1920-pixel-wide screen and multiplied by this
// factor; 1.0 until start-up sets it.
extern double uiScaleFactor;
extern int languageOption;
extern bool dontShowUpdateInfo;
// The printer names that have a print solution, in "Settings.ini" order.
extern QStringList printSolutionNameList;
extern PrintSolutionParam currentPrintSolution;
// Set only by a successful login.
extern QString loginUserName;

// px times uiScaleFactor, truncated toward zero.
int scaledPx(int px);
// px times uiScaleFactor rounded up, never below 12: font sizes of style sheets.
int scaledFontPx(int px);
// The start folder of the file dialogs: the user's desktop folder, or the
// home folder when there is none.
QString desktopLocation();

// Pictures are stored as PNG bytes. Encoding a null picture gives empty
// bytes; bytes that hold no picture give a null one.
QByteArray imageToPngBytes(const QImage &image);
QByteArray pixmapToPngBytes(const QPixmap &pixmap);
QImage imageFromBytes(const QByteArray &bytes);
QPixmap pixmapFromBytes(const QByteArray &bytes);

#endif // SHELLGLOBALS_H
