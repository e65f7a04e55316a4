#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>

class QRect;

// The picture shown while the program starts: the login background with the
// "loading" overlay (logo, product name, spinner and progress track) centred
// on it, above every other window, wholly on the screen that shows it.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);

    // Shrinks the background to the largest size that fits the area (never
    // beyond its own size), the overlay with it where it would not fit, and
    // centres the splash in the area.
    void fitInto(const QRect &area);
};

#endif // SPLASHSCREEN_H
