/*
 * Draws the eyedropper panel. Screenshot feeds it pointer positions, which serve both to place the
 * panel inside its parent and to read the pixel of the grab.
 */
#include "PaintMouseRect.h"

#include <QPainter>

PaintMouseRect::PaintMouseRect(std::shared_ptr<QPixmap> screenGrab, QWidget *parent)
    : QWidget(parent), screenGrab(std::move(screenGrab))
{
    if (this->screenGrab)
        grabImage = this->screenGrab->toImage();
    setMouseTracking(true);
    setFixedSize(110, 96);
    hide();
}

void PaintMouseRect::onPostionChange(int x, int y)
{
    pointerX = x;
    pointerY = y;
    raise();
    const QSize room = parentWidget() ? parentWidget()->size() : QSize();
    // The panel sits 4 px right of the pointer and flips to the left side when it would pass the
    // parent's edge: at x 1850 in a 1920-wide parent, 1850 + 4 + 110 = 1964, so left becomes 1736;
    // the vertical rule does the same with 26 px.
    const int left = x + 4 + width() > room.width() ? x - 4 - width() : x + 4;
    const int top = y + 26 + height() > room.height() ? y - 26 - height() : y + 26;
    move(left, top);
    update();
}

void PaintMouseRect::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width(), h = height();
    painter.fillRect(rect(), QColor(0, 0, 0, 160));
    if (grabImage.valid(pointerX, pointerY))
        m_color = QColor(grabImage.pixel(pointerX, pointerY));
    const QString rgb =
        QString("RGB:(%1,%2,%3)").arg(m_color.red()).arg(m_color.green()).arg(m_color.blue());
    const QString cmy = QString("CMY:(%1,%2,%3)")
                            .arg(255 - m_color.red())
                            .arg(255 - m_color.green())
                            .arg(255 - m_color.blue());
    // The top h - 35 pixels show the colour, leaving 35 pixels for the two text lines; CMY is 255
    // minus each RGB channel.
    painter.fillRect(QRect(0, 0, w, h - 35), m_color);
    painter.setPen(QPen(Qt::darkGreen, 1));
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
    painter.setPen(Qt::white);
    painter.drawText(QPoint(6, h - 24), rgb);
    painter.drawText(QPoint(6, h - 7), cmy);
}
