#include "EmptyWidget.h"

#include "ShellGlobals.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

EmptyWidget::EmptyWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(scaledPx(250));
    auto *picture = new QLabel;
    const QSize size(scaledPx(250), scaledPx(203));
    picture->setFixedSize(size);
    picture->setScaledContents(true);
    picture->setStyleSheet(QStringLiteral("QLabel{background-color: white; border: none;}"));
    // The drawing is rendered at the size it is shown in: its own size is
    // 2000 x 1624, a picture of over 12 MB that was only scaled down again.
    QImageReader reader(QStringLiteral(":/WorkSpace/Images/emptyBarTop.png"));
    const qreal ratio = picture->devicePixelRatioF();
    reader.setScaledSize(size * ratio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(ratio);
    picture->setPixmap(pixmap);
    layout->addWidget(picture);
    layout->addStretch();
}
