/*
 * Base graphics object for the form objects. It stores its rectangle in item coordinates and sends
 * every geometry setter through the virtual setBoundingRect, which keeps the handles and the
 * dashed outline in place. paint dispatches on the paint mode to designPaint, inputPaint or
 * printPaint, which subclasses override. Most setters mark the object as modified. Selection,
 * locking and the proportional setting together decide which resize handles are shown. The z-order
 * operations move the object among the objects that overlap it by swapping their existing z
 * values, without making new ones.
 */
#include "ControlObjPrototype.h"

#include "SizeDashRect.h"
#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
// Z value a hovered object takes in input mode, so it is drawn above the other objects until the
// pointer leaves.
constexpr double HoverZValue = 1000.0;

QPointF handleAnchor(HandleDirect direct, const QRectF &r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (direct) {
    case HANDLE_TOP_LEFT:
        return {x, y};
    case HANDLE_TOP:
        return {x + w / 2, y};
    case HANDLE_TOP_RIGHT:
        return {x + w, y};
    case HANDLE_RIGHT:
        return {x + w, y + h / 2};
    case HANDLE_BOTTOM_RIGHT:
        return {x + w, y + h};
    case HANDLE_BOTTOM:
        return {x + w / 2, y + h};
    case HANDLE_BOTTOM_LEFT:
        return {x, y + h};
    case HANDLE_LEFT:
        return {x, y + h / 2};
    case HANDLE_CENTER:
        return {x + w / 2, y + h / 2};
    default:
        // Unknown directions give NaN, which updateGeometry uses to leave that handle where it is.
        return {qQNaN(), qQNaN()};
    }
}

// In proportional mode only these handles are offered.
bool isCorner(HandleDirect direct)
{
    return direct == HANDLE_TOP_LEFT || direct == HANDLE_TOP_RIGHT ||
           direct == HANDLE_BOTTOM_RIGHT || direct == HANDLE_BOTTOM_LEFT;
}

// Decoded once and shared by every object: a template opens hundreds of them.
QImage lockImage()
{
    static const QImage image(QStringLiteral(":/image/image/locked.png"));
    return image;
}
} // namespace

ControlObjPrototype::ControlObjPrototype(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_lockImage(lockImage())
{
    setAcceptHoverEvents(true);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemClipsToShape | ItemSendsGeometryChanges);
    // This call runs the base version even in subclasses, since the object is still being built;
    // ControlObjLine replaces the handles it makes.
    setupReszHandleAndDashRect();
}

ControlObjPrototype::~ControlObjPrototype() = default;

int ControlObjPrototype::type() const
{
    // overlappingByZ relies on this value to pick out form objects among the scene's items.
    return Type;
}

void ControlObjPrototype::renew()
{
    if (m_isResetAtRenew)
        setContentData(presetData());
}

QRectF ControlObjPrototype::boundingRect() const
{
    return m_boundingRect;
}

void ControlObjPrototype::setBoundingRect(const QRectF &rect)
{
    // Qt requires this call before the bounding rectangle changes, so that the scene can drop the
    // old area from its index.
    prepareGeometryChange();
    m_boundingRect = rect;
    updateGeometry();
    update();
    emit boundingRectChanged();
}

void ControlObjPrototype::setContentData(const QVariant &data)
{
    m_contentData = data;
    emit contentDataChanged();
}

void ControlObjPrototype::setPresetData(const QVariant &data)
{
    m_presetData = data;
    m_isModified = true;
}

QPainterPath ControlObjPrototype::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(boundingRect());
    return path;
}

void ControlObjPrototype::setPaintMode(const Paint_Mode &mode)
{
    m_paintMode = mode;
    // Design mode always shows and enables the object. Input mode applies the object's own visible
    // and enabled settings. Print mode only turns off selecting and moving.
    if (mode == PAINT_DESIGN) {
        setVisible(true);
        setEnabled(true);
        setSelectableAndMovable(true);
    } else if (mode == PAINT_INPUT) {
        setSelectableAndMovable(false);
        setVisible(m_isObjVisible);
        setEnabled(m_isObjEnabled);
    } else {
        setSelectableAndMovable(false);
    }
    emit paintModeChanged();
}

void ControlObjPrototype::resize(HandleDirect direct, const QPointF &scenePoint)
{
    const QPointF p = mapFromScene(scenePoint);
    const QRectF old = boundingRect();
    QRectF r = old;
    const bool movesLeft =
        direct == HANDLE_TOP_LEFT || direct == HANDLE_BOTTOM_LEFT || direct == HANDLE_LEFT;
    const bool movesRight =
        direct == HANDLE_TOP_RIGHT || direct == HANDLE_RIGHT || direct == HANDLE_BOTTOM_RIGHT;
    const bool movesTop =
        direct == HANDLE_TOP_LEFT || direct == HANDLE_TOP || direct == HANDLE_TOP_RIGHT;
    const bool movesBottom =
        direct == HANDLE_BOTTOM_RIGHT || direct == HANDLE_BOTTOM || direct == HANDLE_BOTTOM_LEFT;
    // No normalisation: dragging past the opposite edge gives a negative size.
    if (movesLeft) {
        r.setX(p.x());
        r.setWidth(old.x() + old.width() - p.x());
    }
    if (movesRight)
        r.setWidth(p.x() - old.x());
    if (movesTop) {
        r.setY(p.y());
        r.setHeight(old.y() + old.height() - p.y());
    }
    if (movesBottom)
        r.setHeight(p.y() - old.y());
    setBoundingRect(r);
}

bool ControlObjPrototype::isValid()
{
    return true;
}

void ControlObjPrototype::setupReszHandleAndDashRect()
{
    m_handles.reserve(9);
    for (int d = HANDLE_TOP_LEFT; d <= HANDLE_LEFT; ++d)
        m_handles.append(new SizeHandleRect(this, static_cast<HandleDirect>(d)));
    m_dashRect = new SizeDashRect(this);
    updateGeometry();
}

void ControlObjPrototype::designPaint(QPainter *painter)
{
    drawBorder(painter);
    drawLockedSign(painter);
}

void ControlObjPrototype::inputPaint(QPainter *painter)
{
    drawBorder(painter);
}

void ControlObjPrototype::printPaint(QPainter *) {}

void ControlObjPrototype::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Nothing is painted for an object with both width and height zero.
    if (width() == 0 && height() == 0)
        return;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    switch (m_paintMode) {
    case PAINT_DESIGN:
        designPaint(painter);
        break;
    case PAINT_INPUT:
        inputPaint(painter);
        break;
    case PAINT_PRINT:
        printPaint(painter);
        break;
    default:
        break;
    }
}

void ControlObjPrototype::setOriginalID(const QString &id)
{
    m_originalID = id;
}

void ControlObjPrototype::setControlObjID(const QString &id)
{
    m_controlObjID = id;
    emit controlObjIDChanged();
    m_isModified = true;
    // The identifier is also shown as the tooltip.
    setToolTip(id);
}

_Database_Table_Col ControlObjPrototype::tableColDB() const
{
    return _Database_Table_Col(m_tableDB, m_columnDB);
}

bool ControlObjPrototype::isBindingToDB() const
{
    // Counts as bound only when both table and column are set.
    return !m_tableDB.isEmpty() && !m_columnDB.isEmpty();
}

void ControlObjPrototype::bindToDB(const QString &table, const QString &column)
{
    m_tableDB = table;
    m_columnDB = column;
    m_isModified = true;
}

void ControlObjPrototype::bindToDB(const _Database_Table_Col &tableCol)
{
    bindToDB(tableCol.first, tableCol.second);
}

void ControlObjPrototype::unbindToDB()
{
    m_tableDB = QString();
    m_columnDB = QString();
    m_isModified = true;
}

void ControlObjPrototype::setIsModified(bool modified)
{
    m_isModified = modified;
}

void ControlObjPrototype::setBorderWpx(int px)
{
    m_borderWpx = px;
}

void ControlObjPrototype::setHasBorder(bool on)
{
    m_hasBorder = on;
    m_isModified = true;
}

void ControlObjPrototype::setBorderColor(const uint &rgb)
{
    m_borderColor = rgb;
    m_isModified = true;
}

void ControlObjPrototype::setIsPrint(bool on)
{
    m_isPrint = on;
    m_isModified = true;
}

void ControlObjPrototype::setIsLocked(bool locked)
{
    m_isLocked = locked;
    if (m_paintMode == PAINT_DESIGN)
        applyLockState();
    m_isModified = true;
    emit isLockedChanged(locked);
}

void ControlObjPrototype::setIsRequired(bool on)
{
    m_isRequired = on;
    m_isModified = true;
}

void ControlObjPrototype::setObjVisible(bool on)
{
    m_isObjVisible = on;
    m_isModified = true;
}

void ControlObjPrototype::setObjEnabled(bool on)
{
    m_isObjEnabled = on;
    m_isModified = true;
}

void ControlObjPrototype::setIsReadOnly(bool on)
{
    m_isReadOnly = on;
    m_isModified = true;
}

void ControlObjPrototype::setIsResetAtRenew(bool on)
{
    m_isResetAtRenew = on;
    m_isModified = true;
}

void ControlObjPrototype::setTabOrder(int order)
{
    m_tabOrder = order;
    m_isModified = true;
}

void ControlObjPrototype::setBackgroundStyle(int style)
{
    m_backgroundStyle = style;
    m_isModified = true;
}

void ControlObjPrototype::setBackgroundColor(const uint &rgb)
{
    m_backgroundColor = rgb;
    m_isModified = true;
}

QPointF ControlObjPrototype::objPos() const
{
    return QPointF(objX(), objY());
}

void ControlObjPrototype::setObjPos(const QPointF &pos)
{
    QRectF r = boundingRect();
    r.moveTopLeft(pos);
    setBoundingRect(r);
}

void ControlObjPrototype::setObjX(double x)
{
    QRectF r = boundingRect();
    r.moveLeft(x);
    setBoundingRect(r);
}

void ControlObjPrototype::setObjY(double y)
{
    QRectF r = boundingRect();
    r.moveTop(y);
    setBoundingRect(r);
}

void ControlObjPrototype::setWidth(double w)
{
    QRectF r = boundingRect();
    r.setWidth(w);
    setBoundingRect(r);
}

void ControlObjPrototype::setHeight(double h)
{
    QRectF r = boundingRect();
    r.setHeight(h);
    setBoundingRect(r);
}

void ControlObjPrototype::setObjCenter(const QPointF &center)
{
    QRectF r = boundingRect();
    r.moveTopLeft(QPointF(center.x() - r.width() / 2, center.y() - r.height() / 2));
    setBoundingRect(r);
}

void ControlObjPrototype::moveObjBy(const QPointF &delta)
{
    setObjPos(objPos() + delta);
}

QPointF ControlObjPrototype::scenePos() const
{
    return mapToScene(objPos());
}

QRectF ControlObjPrototype::sceneBoundingRect() const
{
    return mapRectToScene(boundingRect());
}

void ControlObjPrototype::setPhyRect(const QRectF &mm)
{
    m_phyRect = mm;
    m_isModified = true;
}

void ControlObjPrototype::updateGeometry()
{
    const QRectF r = boundingRect();
    // Each handle is centred on its anchor by shifting it back by half the handle size.
    const QPointF half(SizeHandleRect::Size / 2, SizeHandleRect::Size / 2);
    for (SizeHandleRect *handle : qAsConst(m_handles)) {
        const QPointF anchor = handleAnchor(handle->direction(), r);
        if (!qIsNaN(anchor.x()))
            handle->setPos(anchor - half);
    }
    // Keep the outline's own rectangle current so that the view repaints
    // the area the outline covers, also before its first paint.
    if (m_dashRect)
        m_dashRect->setRect(r);
}

// Returns a point at the expected distance along the direction given by the signs of the
// rectangle's size. The distance is measured either from the anchor or back from the far end.
// Example: anchor (10,10), vector (-30,20) and expected size (5,5) give (5,15) from the anchor, or
// (-15,25) from the far end.
QPointF ControlObjPrototype::adjustExpectRect(QRectF anchorAndVector, QSizeF expected,
                                              bool fromAnchor)
{
    const double x = anchorAndVector.x(), y = anchorAndVector.y();
    const double w = anchorAndVector.width(), h = anchorAndVector.height();
    const double sx = w >= 0 ? 1.0 : -1.0;
    const double sy = h >= 0 ? 1.0 : -1.0;
    if (fromAnchor)
        return QPointF(x + sx * expected.width(), y + sy * expected.height());
    return QPointF(x + w - sx * expected.width(), y + h - sy * expected.height());
}

HandleDirect ControlObjPrototype::hitTest(const QPointF &scenePoint) const
{
    // The first handle in list order that contains the point wins.
    for (const SizeHandleRect *handle : m_handles) {
        if (handle->containsScenePoint(scenePoint))
            return handle->direction();
    }
    return HANDLE_NONE;
}

int ControlObjPrototype::pointSzToPixSz(double pt) const
{
    if (phyWidth() == 0)
        return 1;
    // Points become millimetres (25.4 mm per 72 pt) and are then scaled by pixels per millimetre.
    // Example: 12 pt is about 4.23 mm; at 200 px per 50 mm that gives 16.9, truncated to 16. The
    // result is never below 1.
    const int px = static_cast<int>(pt * 25.4 / 72 * width() / phyWidth());
    return px <= 0 ? 1 : px;
}

QList<ControlObjPrototype *> ControlObjPrototype::overlappingByZ() const
{
    QList<ControlObjPrototype *> objects;
    if (!scene())
        return objects;
    auto *self = const_cast<ControlObjPrototype *>(this);
    objects.append(self);
    // The scene's list includes this object too, so it is skipped below to avoid adding it twice.
    const auto items = scene()->items(sceneBoundingRect(), Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : items) {
        if (item != self && item->type() == Type)
            objects.append(static_cast<ControlObjPrototype *>(item));
    }
    // Sorted lowest z value first, the order that the z-order operations index into.
    std::sort(objects.begin(), objects.end(),
              [](const ControlObjPrototype *a, const ControlObjPrototype *b) {
                  return a->zValue() < b->zValue();
              });
    return objects;
}

void ControlObjPrototype::assignZValues(const QList<ControlObjPrototype *> &objects,
                                        const QList<double> &values)
{
    for (int i = 0; i < objects.size() && i < values.size(); ++i)
        objects.at(i)->setZValue(values.at(i));
}

static QList<double> zValuesOf(const QList<ControlObjPrototype *> &objects)
{
    QList<double> values;
    for (const ControlObjPrototype *object : objects)
        values.append(object->zValue());
    return values;
}

void ControlObjPrototype::bringObjToFront()
{
    QList<ControlObjPrototype *> objects = overlappingByZ();
    if (objects.isEmpty())
        return;
    QList<double> values = zValuesOf(objects);
    objects.removeOne(this);
    // Example: objects a, self and b with z values 1, 3 and 5. Self takes 5 and the rest take the
    // remaining values in order, a 1 and b 3, so no new z value is introduced.
    setZValue(values.takeLast());
    assignZValues(objects, values);
}

void ControlObjPrototype::bringObjToBack()
{
    QList<ControlObjPrototype *> objects = overlappingByZ();
    if (objects.isEmpty())
        return;
    QList<double> values = zValuesOf(objects);
    objects.removeOne(this);
    // Same as bringObjToFront, with the lowest value going to this object.
    setZValue(values.takeFirst());
    assignZValues(objects, values);
}

void ControlObjPrototype::raiseObjUp()
{
    const QList<ControlObjPrototype *> objects = overlappingByZ();
    QList<double> values = zValuesOf(objects);
    const int t = objects.indexOf(this);
    // Swaps z values with the next higher overlapping object; the topmost object stays where it
    // is.
    if (t >= 0 && t < objects.size() - 1)
        values.swapItemsAt(t, t + 1);
    assignZValues(objects, values);
}

void ControlObjPrototype::lowerObjDown()
{
    const QList<ControlObjPrototype *> objects = overlappingByZ();
    QList<double> values = zValuesOf(objects);
    const int t = objects.indexOf(this);
    // Swaps z values with the next lower overlapping object; the lowest object stays where it is.
    if (t > 0)
        values.swapItemsAt(t - 1, t);
    assignZValues(objects, values);
}

void ControlObjPrototype::setReszHandleState(SelectionHandleState state)
{
    for (SizeHandleRect *handle : qAsConst(m_handles)) {
        // With proportional resizing on, the edge handles are always turned off.
        const bool offered = !m_isProportional || isCorner(handle->direction());
        handle->setState(offered ? state : SelectionHandleOff);
    }
}

void ControlObjPrototype::showResizerHandle(bool on)
{
    setReszHandleState(on ? SelectionHandleActive : SelectionHandleOff);
}

void ControlObjPrototype::setDashRectState(SelectionDashRectState state)
{
    if (m_dashRect)
        m_dashRect->setState(state);
}

void ControlObjPrototype::showDashRect(bool on)
{
    setDashRectState(on ? SelectionDashRectActive : SelectionDashRectOff);
}

void ControlObjPrototype::setLeadingFlag(bool leading)
{
    for (SizeHandleRect *handle : qAsConst(m_handles))
        handle->setLeading(leading);
}

void ControlObjPrototype::setProportional(bool on)
{
    m_isProportional = on;
    // Reapplies the current selection so that the handle set changes at once.
    setReszHandleState(isSelected() ? SelectionHandleActive : SelectionHandleOff);
}

void ControlObjPrototype::drawBorder(QPainter *painter)
{
    if (!m_hasBorder)
        return;
    painter->save();
    painter->setPen(QPen(QColor(QRgb(m_borderColor)), 1));
    painter->setBrush(Qt::NoBrush);
    const QRectF r = boundingRect();
    // Moves the rectangle in by half a pixel and shrinks it by one, so the one-pixel pen lies
    // inside the bounds.
    painter->drawRect(QRectF(r.x() + 0.5, r.y() + 0.5, r.width() - 1, r.height() - 1));
    painter->restore();
}

void ControlObjPrototype::drawLockedSign(QPainter *painter)
{
    if (m_isLocked && isSelected() && !m_lockImage.isNull())
        painter->drawImage(objPos(), m_lockImage);
}

void ControlObjPrototype::fillBackground(QPainter *painter, const QRectF &rect)
{
    painter->save();
    // The background is drawn at 40 % opacity.
    painter->setOpacity(0.4);
    painter->fillRect(rect, QColor(QRgb(m_backgroundColor)));
    painter->restore();
}

void ControlObjPrototype::setSelectableAndMovable(bool on)
{
    // A locked object can be selected but never moved.
    setFlag(ItemIsMovable, on && !m_isLocked);
    setFlag(ItemIsSelectable, on);
}

void ControlObjPrototype::onLockedChanged()
{
    if (m_paintMode == PAINT_DESIGN)
        applyLockState();
}

void ControlObjPrototype::applyLockState()
{
    const bool showHandles = !m_isLocked && isSelected();
    setReszHandleState(showHandles ? SelectionHandleActive : SelectionHandleOff);
    setFlag(ItemIsMovable, !m_isLocked);
}

QVariant ControlObjPrototype::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedChange) {
        const bool selected = value.toBool();
        // A locked object shows the dashed outline when selected, but no resize handles.
        const bool showHandles = selected && !m_isLocked;
        setReszHandleState(showHandles ? SelectionHandleActive : SelectionHandleOff);
        setDashRectState(selected ? SelectionDashRectActive : SelectionDashRectOff);
    } else if (change == ItemPositionChange) {
        // A position change moves the object's scene rectangle, so listeners of
        // boundingRectChanged are told.
        emit boundingRectChanged();
    }
    return QGraphicsObject::itemChange(change, value);
}

void ControlObjPrototype::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_paintMode == PAINT_INPUT) {
        // The z value is saved so that hoverLeaveEvent can put it back.
        m_savedZValue = zValue();
        setZValue(HoverZValue);
    }
    QGraphicsObject::hoverEnterEvent(event);
}

void ControlObjPrototype::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_paintMode == PAINT_INPUT)
        setZValue(m_savedZValue);
    QGraphicsObject::hoverLeaveEvent(event);
}
