/*
 * Shows the start-up splash: a background photo with one overlay label above it. The overlay
 * paints a scalable picture, the logo and the product name in an 800 by 600 design space, scaled
 * to the label's size. The constructor builds the overlay at design size. fitInto then shrinks
 * background and overlay to the available area of the screen under the cursor, or of the primary
 * screen, and centres the window there.
 */
#include "SplashScreen.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString backgroundPath = QStringLiteral(":/Login/Images/loginBackground.jpg");
// The overlay is drawn for this size; its picture is vector art of any size.
const QSize overlayDesign(800, 600);

QImage overlayArt(const QSize &pixels)
{
    // Setting the scaled size before read has the reader decode straight to the requested pixel
    // size.
    QImageReader reader(QStringLiteral(":/Login/Images/loading.png"));
    reader.setScaledSize(pixels);
    return reader.read();
}

// The overlay at the given size: the logo and the product name above the
// spinner and its track, laid out in the design's coordinates.
QPixmap overlayPicture(const QSize &size, qreal ratio)
{
    // The pixmap holds size times ratio device pixels, 1600 by 1200 for 800 by 600 at ratio 2,
    // while painting uses logical coordinates.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    painter.drawImage(QRect(QPoint(0, 0), size), overlayArt(size * ratio));
    // From here on, coordinates are design coordinates: at 400 by 300, the logo rectangle (352,
    // 110, 96, 96) lands at (176, 55, 48, 48).
    painter.scale(qreal(size.width()) / overlayDesign.width(),
                  qreal(size.height()) / overlayDesign.height());
    painter.drawPixmap(QRect(352, 110, 96, 96),
                       QPixmap(QStringLiteral(":/common/Images/logo.png")));
    QFont font = QGuiApplication::font();
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 214, overlayDesign.width(), 52), Qt::AlignCenter,
                     QObject::tr("Slipwright"));
    return picture;
}

QScreen *shownScreen()
{
    // screenAt returns null when the cursor lies on no screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

SplashScreen::SplashScreen(QWidget *parent)
    : QSplashScreen(static_cast<QScreen *>(nullptr), QPixmap(backgroundPath),
                    Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    // setParent without flags would reset the window flags, so the splash and stay-on-top flags
    // are passed again.
    if (parent)
        setParent(parent, windowFlags());
    auto *layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignHCenter);
    setLayout(layout);

    QLabel *overlay = createLabel(QString(), overlayDesign.width(), overlayDesign.height());
    overlay->setPixmap(overlayPicture(overlayDesign, devicePixelRatioF()));
    layout->addWidget(overlay);
    if (QScreen *screen = shownScreen())
        fitInto(screen->availableGeometry());
}

void SplashScreen::fitInto(const QRect &area)
{
    const QPixmap background(backgroundPath);
    QSize size = background.size();
    // Only shrinks: a 1920 by 1080 background in a 1366 by 728 area becomes 1294 by 728, while a
    // smaller background is never enlarged.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    if (size != background.size())
        setPixmap(background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    const QMargins margins = layout()->contentsMargins();
    // The overlay must fit inside the background less the layout margins.
    const QSize room = size.shrunkBy(margins);
    QSize overlaySize = overlayDesign;
    if (overlaySize.width() > room.width() || overlaySize.height() > room.height())
        overlaySize.scale(room, Qt::KeepAspectRatio);
    auto *overlay = findChild<QLabel *>();
    // Redraws only on a size change, so an area that fits the design keeps the pixmap built in the
    // constructor.
    if (overlay->size() != overlaySize) {
        overlay->setFixedSize(overlaySize);
        overlay->setPixmap(overlayPicture(overlaySize, devicePixelRatioF()));
    }
    // alignedRect centres the final size inside the available area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}
