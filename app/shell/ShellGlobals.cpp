/*
 * Defines the shell's globals with their start values, and helpers that scale pixel sizes by
 * uiScaleFactor, pick the file-dialog start folder, and encode or decode pictures as PNG bytes
 * through an in-memory buffer.
 */
#include "ShellGlobals.h"

#include <QBuffer>
#include <QDir>
#include <QStandardPaths>

#include <cmath>

double uiScaleFactor = 1.0;
int languageOption = 0;
bool dontShowUpdateInfo = false;
QStringList printSolutionNameList;
PrintSolutionParam currentPrintSolution;
QString loginUserName;

int scaledPx(int px)
{
    // At factor 1.5, 15 gives 22.5, truncated to 22.
    return static_cast<int>(px * uiScaleFactor);
}

int scaledFontPx(int px)
{
    // At factor 1.25, 13 gives 16.25, rounded up to 17; at 0.75, 10 gives 8, which the floor then
    // raises to 12.
    const int size = static_cast<int>(std::ceil(px * uiScaleFactor));
    return size < 12 ? 12 : size;
}

QString desktopLocation()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A path can be returned for a folder that does not exist, so its existence is checked as
    // well.
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

namespace {
template <typename Picture> QByteArray pngBytes(const Picture &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes into bytes, and -1 keeps Qt's default PNG compression.
    picture.save(&buffer, "PNG", -1);
    buffer.close();
    return bytes;
}
} // namespace

QByteArray imageToPngBytes(const QImage &image)
{
    return pngBytes(image);
}

QByteArray pixmapToPngBytes(const QPixmap &pixmap)
{
    return pngBytes(pixmap);
}

QImage imageFromBytes(const QByteArray &bytes)
{
    QImage image;
    // The format is detected from the data; if loading fails, the image stays null.
    image.loadFromData(bytes);
    return image;
}

QPixmap pixmapFromBytes(const QByteArray &bytes)
{
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    return pixmap;
}
