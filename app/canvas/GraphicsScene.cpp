/*
 * Keeps the ticket page: converts between millimetres and scene units, feeds mouse events to one
 * of three tools, offers the design context menu and paints the page background and dimming mask.
 * The constructor makes the registry and the create, select and resize tools; a press picks the
 * tool, move and release go to the same tool, and every release returns to select mode. After each
 * mouse event the scene repaints and asks for the ruler positions to be refreshed.
 */
#include "GraphicsScene.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "CreateTool.h"
#include "ResizeTool.h"
#include "SelectTool.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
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

// A change of design in the registry repaints the whole scene.
GraphicsScene::GraphicsScene(QObject *parent) : QGraphicsScene(parent)
{
    m_controlManage = new ControlManage(this);
    connect(m_controlManage, &ControlManage::designChanged, this, [this] { update(); });
    m_createTool = new CreateTool(this);
    m_selectTool = new SelectTool(this);
    m_resizeTool = new ResizeTool(this);
    // Runs before any view shows the scene, so only the mode and current tool are set here; the
    // drag mode is left unset.
    enterSelectMode();
    // The resize tool learns its target from the select tool, which mousePressEvent then checks
    // for a handle.
    connect(m_selectTool, &SelectTool::resizeTargetChanged, m_resizeTool,
            &ResizeTool::onResizeTargetChanged);
}

GraphicsScene::~GraphicsScene() = default;

// !(x > 0) also rejects NaN, and the finiteness test rejects infinity; e.g. a 210 mm page on an
// 840-unit scene gives 4.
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

// Guarded so that a missing ratio gives 0 instead of a division by zero.
double GraphicsScene::sceneToPhy(double units) const
{
    const double r = ratio();
    return r > 0 ? units / r : 0;
}

// With r 4, a phyRect of (10, 20, 30, 5) mm becomes the scene point (40, 80), mapped into item
// coordinates, with a size of 120 by 20; the border width truncates r, so 3.8 gives 3.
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
    // The inverse of syncItemFromPhy: with r 4 a box 120 units wide is 30 mm.
    const QRectF mm(topLeft.x() / r, topLeft.y() / r, box.width() / r, box.height() / r);
    if (differs(mm, obj->phyRect()))
        obj->setPhyRect(mm);
}

// Only the first view gets the drag mode; with no view nothing changes.
void GraphicsScene::setFirstViewDragMode(int dragMode)
{
    if (!views().isEmpty())
        views().first()->setDragMode(QGraphicsView::DragMode(dragMode));
}

void GraphicsScene::enterSelectMode()
{
    m_mode = 0;
    m_createMode = false;
    m_currentTool = m_selectTool;
    setFirstViewDragMode(QGraphicsView::RubberBandDrag);
}

// NoDrag keeps a press from starting a rubber band while the create tool draws.
void GraphicsScene::enterCreateMode(int objType)
{
    m_mode = 1;
    m_createMode = true;
    m_createType = objType;
    m_currentTool = m_createTool;
    setFirstViewDragMode(QGraphicsView::NoDrag);
}

void GraphicsScene::exitCreateMode()
{
    enterSelectMode();
    emit createModeExit();
}

// A step of 2 scene units; with r 4 that is 0.5 mm.
void GraphicsScene::moveSelectedUp()
{
    m_controlManage->moveSelectedBy(QPointF(0, -2.0));
    emit requestUpdateObjPosAtRuler();
}

void GraphicsScene::moveSelectedDown()
{
    m_controlManage->moveSelectedBy(QPointF(0, 2.0));
    emit requestUpdateObjPosAtRuler();
}

void GraphicsScene::moveSelectedLeft()
{
    m_controlManage->moveSelectedBy(QPointF(-2.0, 0));
    emit requestUpdateObjPosAtRuler();
}

void GraphicsScene::moveSelectedRight()
{
    m_controlManage->moveSelectedBy(QPointF(2.0, 0));
    emit requestUpdateObjPosAtRuler();
}

// Event types other than press, move and release are ignored.
void GraphicsScene::defaultMouseEvent(QGraphicsSceneMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        QGraphicsScene::mousePressEvent(event);
        break;
    case QEvent::GraphicsSceneMouseMove:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
}

void GraphicsScene::afterMouseEvent()
{
    update();
    emit requestUpdateObjPosAtRuler();
}

// Checked in order: create mode first, then a handle of the resize target, else select mode. In
// create mode the current tool stays the one enterCreateMode set.
void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_createMode) {
        m_createTool->setCreateType(m_createType);
    } else if (m_resizeTool->target() && m_resizeTool->handle() != HANDLE_NONE) {
        m_mode = 2;
        m_currentTool = m_resizeTool;
        setFirstViewDragMode(QGraphicsView::NoDrag);
    } else {
        enterSelectMode();
    }
    m_currentTool->mousePress(event);
    afterMouseEvent();
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    m_currentTool->mouseMove(event);
    afterMouseEvent();
}

// Every release returns to select mode, so create and resize last a single press and release;
// createModeExit is not emitted here.
void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_currentTool->mouseRelease(event);
    enterSelectMode();
    afterMouseEvent();
}

QMenu *GraphicsScene::createContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const bool hasSelection = !selectedItems().isEmpty();
    QAction *copy = menu->addAction(tr("Copy"), m_controlManage, &ControlManage::onCopyRequested);
    QAction *cut = menu->addAction(tr("Cut"), m_controlManage, &ControlManage::onCutRequested);
    QAction *paste =
        menu->addAction(tr("Paste"), m_controlManage, &ControlManage::onPasteRequested);
    menu->addSeparator();
    QAction *remove =
        menu->addAction(tr("Delete"), m_controlManage, &ControlManage::onDeleteRequested);
    copy->setEnabled(hasSelection);
    cut->setEnabled(hasSelection);
    remove->setEnabled(hasSelection);
    paste->setEnabled(!m_controlManage->isClipboardEmpty());
    return menu;
}

// Qt's handling runs first so items see the event; a scene that is not editable shows no menu.
void GraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsScene::contextMenuEvent(event);
    if (!m_editable)
        return;
    QMenu *menu = createContextMenu();
    menu->exec(event->screenPos());
    // exec blocks until the menu closes, so the menu is deleted only after its action has run.
    delete menu;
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
            // The picture's target is rounded to whole units, e.g. x 0.4 becomes 0.
            const QRectF target(qRound(page.x()), qRound(page.y()), qRound(page.width()),
                                qRound(page.height()));
            painter->drawImage(target, m_backgroundImage, QRectF(m_backgroundImage.rect()),
                               Qt::NoOpaqueDetection);
        }
        painter->restore();
    }
    // Re-armed after every pass, so one disarm skips only one background.
    m_backgroundArmed = true;
}

// A dimmed scene gets black at alpha 128 over the page rectangle, above all items.
void GraphicsScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    if (!m_dimmed)
        return;
    painter->save();
    painter->fillRect(sceneRect(), QColor(0, 0, 0, 128));
    painter->restore();
}
