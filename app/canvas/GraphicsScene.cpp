#include "GraphicsScene.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"

#include <QPainter>
#include <QtMath>

namespace {

// Differences below this many millimetres are rounding noise of the
// millimetre to scene-unit round trip.
const double PhyTolerance = 0.001;

bool differs(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) > PhyTolerance || qAbs(a.y() - b.y()) > PhyTolerance ||
           qAbs(a.width() - b.width()) > PhyTolerance ||
           qAbs(a.height() - b.height()) > PhyTolerance;
}

} // namespace

GraphicsScene::GraphicsScene(QObject *parent) : QGraphicsScene(parent)
{
    m_controlManage = new ControlManage(this);
}

GraphicsScene::~GraphicsScene() = default;

double GraphicsScene::ratio() const
{
    const double page = m_phySize.width();
    const double scene = sceneRect().width();
    if (!(page > 0) || !(scene > 0) || !qIsFinite(page) || !qIsFinite(scene))
        return 0;
    return scene / page;
}

double GraphicsScene::phyToScene(double mm) const
{
    return mm * ratio();
}

double GraphicsScene::sceneToPhy(double units) const
{
    const double r = ratio();
    return r > 0 ? units / r : 0;
}

void GraphicsScene::syncItemFromPhy(ControlObjPrototype *obj)
{
    const double r = ratio();
    if (!obj || r <= 0)
        return;
    const QRectF mm = obj->phyRect();
    const QPointF topLeft = obj->mapFromScene(QPointF(mm.x() * r, mm.y() * r));
    obj->setBoundingRect(QRectF(topLeft, QSizeF(mm.width() * r, mm.height() * r)));
    obj->setBorderWpx(int(r));
}

void GraphicsScene::syncPhyFromItem(ControlObjPrototype *obj)
{
    const double r = ratio();
    if (!obj || r <= 0)
        return;
    // Mapped corner and size rather than a normalised rectangle: a line
    // keeps its direction in the sign of its width and height.
    const QRectF box = obj->boundingRect();
    const QPointF topLeft = obj->mapToScene(box.topLeft());
    const QRectF mm(topLeft.x() / r, topLeft.y() / r, box.width() / r, box.height() / r);
    if (differs(mm, obj->phyRect()))
        obj->setPhyRect(mm);
}

void GraphicsScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    if (m_backgroundArmed) {
        const QRectF page = sceneRect();
        painter->save();
        QPen border(QColor(127, 127, 127, 100), 6);
        border.setJoinStyle(Qt::RoundJoin);
        painter->setPen(border);
        painter->drawRect(page);
        painter->setPen(Qt::NoPen);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (m_backgroundImage.isNull()) {
            painter->fillRect(page, QBrush(m_backgroundColor, Qt::SolidPattern));
        } else {
            const QRectF target(qRound(page.x()), qRound(page.y()), qRound(page.width()),
                                qRound(page.height()));
            painter->drawImage(target, m_backgroundImage, QRectF(m_backgroundImage.rect()),
                               Qt::NoOpaqueDetection);
        }
        painter->restore();
    }
    m_backgroundArmed = true;
}

void GraphicsScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    if (!m_dimmed)
        return;
    painter->save();
    painter->fillRect(sceneRect(), QColor(0, 0, 0, 128));
    painter->restore();
}
