/*
 * Keeps an int content value and a hidden QCheckBox in step in both directions. setContentData
 * pushes the value into the widget with its signals blocked, while a change in the widget, from a
 * click in input mode or from a button group, writes the widget's check state back through
 * syncContentData. Painting ignores the widget's own look: it reads the widget's check state and
 * draws an SVG mark chosen by the check style. The proxy item places the widget in the scene at
 * zero size and hidden, and the destructor detaches the widget before deleting both.
 */
#include "ControlObjCheckBox.h"

#include "SvgResource.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QSvgRenderer>

namespace {
const char *const TickMark = ":/image/image/tick.svg";
const char *const CrossMark = ":/image/image/cross.svg";
const char *const CircleMark = ":/image/image/circle.svg";
const char *const BlockMark = ":/image/image/block.svg";
} // namespace

ControlObjCheckBox::ControlObjCheckBox(QGraphicsItem *parent) : ControlObjPrototype(parent)
{
    m_objType = OBJ_CHECKBOX;
    setFlag(QGraphicsItem::ItemClipsToShape, false);
    m_checkBx = new QCheckBox;
    m_widgetPrxy = new QGraphicsProxyWidget(this);
    m_widgetPrxy->setWidget(m_checkBx);
    // An empty geometry and hiding mean the widget only holds state and group membership and never
    // draws.
    m_widgetPrxy->setGeometry(QRectF());
    m_widgetPrxy->hide();
    // Every change of the widget's state, whether from a user or a group, is written back into the
    // content value.
    connect(m_checkBx, &QCheckBox::stateChanged, this, &ControlObjCheckBox::syncContentData);
    // Kept square; resize also enforces this for corner drags.
    setProportional(true);
    // The explicit class keeps the constructor call on this class's version; the box starts
    // unchecked with preset 0.
    ControlObjCheckBox::setPresetData(QVariant(0));
}

ControlObjCheckBox::~ControlObjCheckBox()
{
    // Detaching first means deleting the proxy does not delete the widget as well, so it is
    // deleted once, here.
    m_widgetPrxy->setWidget(nullptr);
    delete m_checkBx;
    delete m_widgetPrxy;
}

void ControlObjCheckBox::setCheckStyle(const Check_Style &style)
{
    m_checkStyle = style;
    setIsModified(true);
    update();
}

void ControlObjCheckBox::setCheckGroupId(const QString &groupId)
{
    m_checkGroupId = groupId;
}

void ControlObjCheckBox::renew()
{
    if (!isResetAtRenew())
        return;
    // Keeps the widget's stateChanged from reaching syncContentData while the preset is restored.
    const QSignalBlocker blocker(m_checkBx);
    ControlObjCheckBox::setContentData(presetData());
}

void ControlObjCheckBox::setContentData(const QVariant &value)
{
    ControlObjPrototype::setContentData(value);
    syncCheckBxState();
    update();
}

void ControlObjCheckBox::setPresetData(const QVariant &value)
{
    ControlObjPrototype::setPresetData(value);
    setContentData(value);
}

void ControlObjCheckBox::syncCheckBxState()
{
    const QSignalBlocker blocker(m_checkBx);
    // Any nonzero value checks the widget and zero clears it through uncheckWidget; with signals
    // blocked, the stored value stays as given.
    if (contentData().toInt() != 0)
        m_checkBx->setChecked(true);
    else
        uncheckWidget();
}

void ControlObjCheckBox::syncContentData()
{
    // Stored as the widget reports it; a user's click is not a design change.
    ControlObjPrototype::setContentData(QVariant(int(m_checkBx->checkState())));
    update();
}

// Qt refuses to uncheck the checked button of an exclusive group, which
// would leave a tick on screen and on paper while the value says 0.
void ControlObjCheckBox::uncheckWidget()
{
    // Exclusivity is dropped only for the single setChecked call and then restored, so the group's
    // other members are not touched.
    QButtonGroup *group = m_checkBx->group();
    if (group && group->exclusive()) {
        group->setExclusive(false);
        m_checkBx->setChecked(false);
        group->setExclusive(true);
    } else {
        m_checkBx->setChecked(false);
    }
}

void ControlObjCheckBox::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (paintMode() == PAINT_INPUT) {
        // In input mode a checked box is unchecked even inside an exclusive group, so a click
        // toggles both ways; clicking an unchecked box lets its group uncheck the sibling.
        if (m_checkBx->isChecked())
            uncheckWidget();
        else
            m_checkBx->click();
    }
    ControlObjPrototype::mousePressEvent(event);
}

void ControlObjCheckBox::resize(HandleDirect direct, const QPointF &scenePoint)
{
    // Only corner handles resize; the box stays square with the smaller of the two drag distances
    // as its side, e.g. a drag of (30,-20) from the anchor gives a side of 20.
    const QRectF r = boundingRect();
    const bool corner = direct == HANDLE_TOP_LEFT || direct == HANDLE_TOP_RIGHT ||
                        direct == HANDLE_BOTTOM_RIGHT || direct == HANDLE_BOTTOM_LEFT;
    if (!corner) {
        // Edge handles keep the current rectangle.
        setBoundingRect(r);
        return;
    }
    const bool movesLeft = direct == HANDLE_TOP_LEFT || direct == HANDLE_BOTTOM_LEFT;
    const bool movesTop = direct == HANDLE_TOP_LEFT || direct == HANDLE_TOP_RIGHT;
    // The anchor is the corner opposite the dragged one.
    const QPointF anchor(movesLeft ? r.right() : r.left(), movesTop ? r.bottom() : r.top());
    const QPointF drag = mapFromScene(scenePoint) - anchor;
    const double side = qMin(qAbs(drag.x()), qAbs(drag.y()));
    const QPointF dragged =
        adjustExpectRect(QRectF(anchor, QSizeF(drag.x(), drag.y())), QSizeF(side, side), true);
    // The edges on the dragged side move to the new corner; the anchor stays.
    const double x = movesLeft ? dragged.x() : anchor.x();
    const double y = movesTop ? dragged.y() : anchor.y();
    const double w = movesLeft ? anchor.x() - dragged.x() : dragged.x() - anchor.x();
    const double h = movesTop ? anchor.y() - dragged.y() : dragged.y() - anchor.y();
    setBoundingRect(QRectF(x, y, w, h));
}

void ControlObjCheckBox::designPaint(QPainter *painter)
{
    drawBorder(painter);
    drawCheckState(painter);
    drawLockedSign(painter);
}

void ControlObjCheckBox::inputPaint(QPainter *painter)
{
    drawBorder(painter);
    drawCheckState(painter);
}

void ControlObjCheckBox::printPaint(QPainter *painter)
{
    // Printing draws only the mark, without the border, and nothing when the object is not
    // printed.
    if (isPrint())
        drawCheckState(painter);
}

void ControlObjCheckBox::drawCheckState(QPainter *painter)
{
    // Draws from the widget's state, which group changes may have set, rather than from the stored
    // value.
    switch (m_checkBx->checkState()) {
    case Qt::Unchecked:
        drawUnchecked(painter);
        break;
    case Qt::PartiallyChecked:
        drawPartiallyChecked(painter);
        break;
    case Qt::Checked:
        drawChecked(painter);
        break;
    }
}

void ControlObjCheckBox::drawUnchecked(QPainter *painter)
{
    drawStyleMark(painter, Qt::Unchecked);
}

void ControlObjCheckBox::drawPartiallyChecked(QPainter *painter)
{
    drawStyleMark(painter, Qt::PartiallyChecked);
}

void ControlObjCheckBox::drawChecked(QPainter *painter)
{
    drawStyleMark(painter, Qt::Checked);
}

void ControlObjCheckBox::drawStyleMark(QPainter *painter, Qt::CheckState state)
{
    // An unknown style value draws no mark at all.
    switch (m_checkStyle) {
    case CHECK_EMPTY_TICK:
        drawEmptyTick(painter, state);
        break;
    case CHECK_CROSS_TICK:
        drawCrossTick(painter, state);
        break;
    case CHECK_EMPTY_CIRCLE:
        drawEmptyCircle(painter, state);
        break;
    case CHECK_CROSS_CIRCLE:
        drawCrossCircle(painter, state);
        break;
    case CHECK_TICK_BLOCK:
        drawEmptyTickBlock(painter, state);
        break;
    default:
        break;
    }
}

void ControlObjCheckBox::drawEmptyTick(QPainter *painter, Qt::CheckState state)
{
    if (state == Qt::Checked)
        drawMark(painter, TickMark);
}

void ControlObjCheckBox::drawCrossTick(QPainter *painter, Qt::CheckState state)
{
    drawMark(painter, state == Qt::Checked ? TickMark : CrossMark);
}

void ControlObjCheckBox::drawEmptyCircle(QPainter *painter, Qt::CheckState state)
{
    if (state == Qt::Checked)
        drawMark(painter, CircleMark);
}

void ControlObjCheckBox::drawCrossCircle(QPainter *painter, Qt::CheckState state)
{
    drawMark(painter, state == Qt::Checked ? CircleMark : CrossMark);
}

void ControlObjCheckBox::drawEmptyTickBlock(QPainter *painter, Qt::CheckState state)
{
    // Nothing is drawn when unchecked; a tick marks partly checked and a block marks checked.
    if (state == Qt::PartiallyChecked)
        drawMark(painter, TickMark);
    else if (state == Qt::Checked)
        drawMark(painter, BlockMark);
}

// Rendered as vectors at the target size, so a 600 dpi print stays sharp.
void ControlObjCheckBox::drawMark(QPainter *painter, const QString &resource)
{
    QSvgRenderer *renderer = svgResource(resource);
    // An invalid resource draws nothing rather than failing.
    if (!renderer->isValid())
        return;
    const QRectF r = boundingRect();
    // The target is rounded to whole units, e.g. (10.4, 5.6, 20.5, 20.5) becomes (10, 6, 21, 21),
    // so the mark lines up with pixels.
    renderer->render(painter,
                     QRectF(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())));
}
