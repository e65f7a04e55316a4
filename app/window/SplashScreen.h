#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>

// The picture shown while the program starts: the login background with the
// "loading" overlay centred on it, above every other window.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);
};

#endif // SPLASHSCREEN_H
