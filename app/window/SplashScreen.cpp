#include "SplashScreen.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QLabel>
#include <QVBoxLayout>

SplashScreen::SplashScreen(QWidget *parent)
    : QSplashScreen(static_cast<QScreen *>(nullptr),
                    QPixmap(QStringLiteral(":/Login/Images/loginBackground.jpg")),
                    Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    if (parent)
        setParent(parent, windowFlags());
    auto *layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignHCenter);
    setLayout(layout);

    QLabel *overlay = createLabel(QString(), 800, 600);
    overlay->setPixmap(QPixmap(QStringLiteral(":/Login/Images/loading.png")));
    layout->addWidget(overlay);
}
