/*
 * Shows the scene with rulers and a corner box in a 24-pixel margin above and left of the
 * viewport. m_inverseZoom holds the inverse of all zoom applied since the last reset and bounds
 * further zooming. Every zoom, scroll and resize refreshes both rulers: their ranges from where
 * the scene's top-left lands in the view, their marks from the corners of the selected items.
 */
#include "GraphicsView.h"

#include "CanvasGeometry.h"
#include "CornerBox.h"
#include "Ruler.h"

#include <QMouseEvent>

namespace {

const int RulerSize = 25;
const int RulerMargin = 24;
// The rulers end this many pixels before the view's far edge.
const int RulerInset = 26;
// Each zoom step scales by 1.1 in or by 1/1.1 out.
const double ZoomStep = 1.1;

} // namespace

GraphicsView::GraphicsView(QGraphicsScene *scene)
    : QGraphicsView(scene), m_cornerBox(new CornerBox(this)),
      m_hRuler(new Ruler(Ruler::Horizontal, this, this, 1.0)),
      m_vRuler(new Ruler(Ruler::Vertical, this, this, 1.0)), m_viewportWidget(new QWidget)
{
    setViewport(m_viewportWidget);
    setViewportMargins(RulerMargin, RulerMargin, 0, 0);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setStyleSheet(QStringLiteral("GraphicsView{background-color: #FFFFFF; border: none;}"));
}

void GraphicsView::zoomBy(double factor)
{
    scale(factor, factor);
    updateRulers();
}

// Stops once the inverse falls below 0.5: after eight steps it is 1/1.1^8, about 0.467, so a ninth
// is refused.
void GraphicsView::zoomIn()
{
    if (m_inverseZoom < 0.5)
        return;
    m_inverseZoom /= ZoomStep;
    zoomBy(ZoomStep);
}

// Stops once the inverse exceeds 2.6: eleven steps reach 1.1^11, about 2.85, so a twelfth is
// refused.
void GraphicsView::zoomOut()
{
    if (m_inverseZoom > 2.6)
        return;
    m_inverseZoom *= ZoomStep;
    zoomBy(1 / ZoomStep);
}

// Scaling by the stored inverse undoes every step, e.g. after two steps in it scales by 1/1.21 and
// returns to 1.
void GraphicsView::zoomReset()
{
    const double back = m_inverseZoom;
    m_inverseZoom = 1.0;
    zoomBy(back);
}

void GraphicsView::setZoomMode(bool armed)
{
    m_zoomMode = armed;
}

// The margins follow only at the next resize, where rulers hidden on both axes drop them to zero.
void GraphicsView::setRulersHidden(bool hidden)
{
    m_hRuler->setHidden(hidden);
    m_vRuler->setHidden(hidden);
    m_cornerBox->setHidden(hidden);
}

// Units per millimetre for each axis, e.g. 840 units over 210 mm gives 4; a page size of zero
// leaves that ruler's scale as it was.
void GraphicsView::setRulerScale(const QSizeF &pageMm, const QSizeF &sceneSize)
{
    m_hRuler->setSizes(pageMm, sceneSize);
    m_vRuler->setSizes(pageMm, sceneSize);
    if (pageMm.width() > 0)
        m_hRuler->setScale(sceneSize.width() / pageMm.width());
    if (pageMm.height() > 0)
        m_vRuler->setScale(sceneSize.height() / pageMm.height());
    updateRulerRanges();
}

// The visible scene range along each ruler: with the scene's corner 50 pixels in and a scale of 2,
// x runs from -25 to (width - 26 - 50) / 2. Both axes use the horizontal scale m11, and a scale of
// 0 stops before the division.
void GraphicsView::updateRulerRanges()
{
    if (!scene())
        return;
    const QPoint origin = mapFromScene(sceneRect().topLeft());
    const double m = transform().m11();
    if (m == 0)
        return;
    const double lowerX = -origin.x() / m;
    const double upperX = (width() - RulerInset - origin.x()) / m;
    m_hRuler->setRange(lowerX, upperX, upperX - lowerX);
    m_hRuler->update();
    const double lowerY = -origin.y() / m;
    const double upperY = (height() - RulerInset - origin.y()) / m;
    m_vRuler->setRange(lowerY, upperY, upperY - lowerY);
    m_vRuler->update();
}

// Both rulers get the same lists, with the top-left corners passed twice; with no selection every
// list is empty.
void GraphicsView::updateRulerMarks()
{
    if (!scene())
        return;
    QList<QPointF> topLeft, bottomLeft, bottomRight;
    for (QGraphicsItem *item : scene()->selectedItems()) {
        const QRectF r = objSceneRect(item);
        topLeft << mapFromScene(r.topLeft());
        bottomLeft << mapFromScene(r.bottomLeft());
        bottomRight << mapFromScene(r.bottomRight());
    }
    m_hRuler->setSelectionMarks(topLeft, bottomLeft, topLeft, bottomRight);
    m_vRuler->setSelectionMarks(topLeft, bottomLeft, topLeft, bottomRight);
}

void GraphicsView::updateRulers()
{
    updateRulerRanges();
    updateRulerMarks();
}

// Compares only cursor shapes, so a cursor of the shape already shown is not set again.
void GraphicsView::switchCursorTo(const QCursor &cursor)
{
    if (viewport()->cursor().shape() != cursor.shape())
        viewport()->setCursor(cursor);
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (m_zoomMode) {
        m_isDragging = true;
        m_dragStartX = qRound(event->localPos().x());
        m_dragStartY = qRound(event->localPos().y());
    }
    QGraphicsView::mousePressEvent(event);
}

// Each move event while dragging is one step; a move at or left of the press x zooms out.
void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_zoomMode && m_isDragging) {
        if (qRound(event->localPos().x()) > m_dragStartX)
            zoomIn();
        else
            zoomOut();
    }
    QGraphicsView::mouseMoveEvent(event);
}

// Any release in zoom mode ends it, so the mode lasts one drag, and zoomModeTerminated tells the
// caller.
void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_zoomMode) {
        m_isDragging = false;
        m_zoomMode = false;
        emit zoomModeTerminated();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

// The horizontal ruler starts 25 pixels in and is 26 pixels shorter than the view, and the
// vertical one likewise downwards.
void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_hRuler->isHidden() && m_vRuler->isHidden()) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    setViewportMargins(RulerMargin, RulerMargin, 0, 0);
    m_hRuler->setGeometry(RulerSize, 0, width() - RulerInset, RulerSize);
    m_vRuler->setGeometry(0, RulerSize, RulerSize, height() - RulerInset);
    m_cornerBox->setGeometry(0, 0, RulerSize, RulerSize);
    updateRulers();
}

// Scrolling moves the scene under the rulers, so their ranges and marks are refreshed after the
// base scroll.
void GraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRulers();
}
