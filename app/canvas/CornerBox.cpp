/*
 * Paints the corner square in its background colour with the unit name, "mm" or "inch", centred on
 * it; setInchMode changes the unit and repaints, and a double click does nothing.
 */
#include "CornerBox.h"

#include <QPainter>

CornerBox::CornerBox(QWidget *parent) : QWidget(parent) {}

void CornerBox::setInchMode(bool inch)
{
    m_isMm = !inch;
    update();
}

void CornerBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    painter.drawText(rect(), Qt::AlignCenter,
                     m_isMm ? QStringLiteral("mm") : QStringLiteral("inch"));
}

void CornerBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The unit is not switched from here.
    Q_UNUSED(event)
}
