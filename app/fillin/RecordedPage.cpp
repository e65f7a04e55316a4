#include "RecordedPage.h"

#include <QPainter>
#include <QPrinter>

RecordedPage::RecordedPage(const QPrinter &printer)
    : m_pixels(printer.pageLayout().fullRectPixels(printer.resolution()).size()),
      m_millimetres(printer.pageLayout().fullRect(QPageLayout::Millimeter).size()),
      m_dpi(printer.resolution())
{}

// A picture takes itself for drawn at the screen's default resolution and
// scales everything up by the target's resolution over it when played; this
// page was drawn at the printer's own, so that scale is undone first.
void RecordedPage::playOn(QPainter &painter) const
{
    const qreal defaultDpiX = QPicture::metric(PdmDpiX);
    const qreal defaultDpiY = QPicture::metric(PdmDpiY);
    const QPaintDevice *target = painter.device();
    painter.save();
    painter.scale(defaultDpiX / target->logicalDpiX(), defaultDpiY / target->logicalDpiY());
    painter.drawPicture(QPointF(0, 0), *this);
    painter.restore();
}

int RecordedPage::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_pixels.width();
    case PdmHeight:
        return m_pixels.height();
    case PdmWidthMM:
        return qRound(m_millimetres.width());
    case PdmHeightMM:
        return qRound(m_millimetres.height());
    // Fonts are sized against the logical resolution while the page is drawn.
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    default:
        return QPicture::metric(metric);
    }
}
