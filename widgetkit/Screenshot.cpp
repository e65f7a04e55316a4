/*
 * Runs the eyedropper window. The desktop is grabbed once through a replaceable grabber and kept
 * in two pixmaps: one shared with the panel, and a copy painted as the background. Each pointer
 * move reaches the panel through cursorPosChange.
 */
#include "Screenshot.h"

#include "PaintMouseRect.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
Screenshot::Grabber &grabber()
{
    // A function-local static, so setGrabber works before any window exists and each new window
    // grabs with the latest grabber.
    static Screenshot::Grabber g = &Screenshot::defaultGrab;
    return g;
}
} // namespace

void Screenshot::setGrabber(Grabber g)
{
    // An empty function restores the default grab.
    grabber() = g ? std::move(g) : Grabber(&Screenshot::defaultGrab);
}

QPixmap Screenshot::defaultGrab(const QRect &rect)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    // Window id 0 grabs from the whole desktop, limited to the given rectangle.
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
}

Screenshot::Screenshot(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    background();
    // background() has already grabbed, so the panel gets the same cached grab rather than a
    // second one.
    mouseRect = std::make_shared<PaintMouseRect>(screenGrab(), this);
    connect(this, &Screenshot::cursorPosChange, mouseRect.get(), &PaintMouseRect::onPostionChange);
    mouseRect->show();
    mouseRect->raise();
    showFullScreen();
    setMouseTracking(true);
    const QPoint pointer = QCursor::pos();
    // Sent after the connect so the panel is placed before the first move.
    emit cursorPosChange(pointer.x(), pointer.y());
    show();
}

// The panel is a child as well: it must go before Qt deletes the children,
// or the shared pointer would delete it a second time.
Screenshot::~Screenshot()
{
    mouseRect.reset();
}

// The whole virtual desktop, computed once.
const QRect &Screenshot::screenRect()
{
    // Without a primary screen the rect stays invalid and is looked up again on the next call.
    if (!m_screenRect.isValid()) {
        QScreen *screen = QGuiApplication::primaryScreen();
        m_screenRect = screen ? screen->virtualGeometry() : QRect();
    }
    return m_screenRect;
}

std::shared_ptr<QPixmap> Screenshot::screenGrab()
{
    if (!m_screenGrab)
        m_screenGrab = std::make_shared<QPixmap>(grabber()(screenRect()));
    return m_screenGrab;
}

std::shared_ptr<QPixmap> Screenshot::background()
{
    if (!m_background)
        m_background = std::make_shared<QPixmap>(*screenGrab());
    return m_background;
}

void Screenshot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The grab is drawn from the window's origin at the size of the virtual desktop.
    painter.drawPixmap(QRect(0, 0, screenRect().width(), screenRect().height()), *background());
}

void Screenshot::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->localPos().toPoint();
    emit cursorPosChange(p.x(), p.y());
    QWidget::mouseMoveEvent(e);
}

// With no colour read yet (the pointer never lay over the grab) the window
// closes without reporting one.
void Screenshot::reportColor()
{
    if (mouseRect->color().isValid())
        emit screenColor(mouseRect->color());
}

void Screenshot::mousePressEvent(QMouseEvent *e)
{
    // Only the left button picks; other presses do nothing.
    if (e->button() != Qt::LeftButton)
        return;
    reportColor();
    mouseRect->setMouseTracking(false);
    close();
}

void Screenshot::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        mouseRect->setMouseTracking(false);
        close();
    } else if (e->key() == Qt::Key_Alt) {
        reportColor();
        close();
    } else {
        e->ignore();
    }
}
