#ifndef SCREENSHOT_H
#define SCREENSHOT_H

#include "WidgetryGlobal.h"

#include <QWidget>

#include <functional>
#include <memory>

class PaintMouseRect;

// The eyedropper's window: grabs the desktop once, shows the frozen grab full
// screen and follows the pointer with a panel showing the colour under it. A
// left click or Alt reports that colour by screenColor and closes the window;
// Escape closes it without a colour. Closing does not delete it.
// Internal to the kit; exported for its tests only.
class WIDGETRY_EXPORT Screenshot : public QWidget
{
    Q_OBJECT

public:
    // Grabs the given rectangle of the desktop. The default grabs the primary
    // screen; tests put a pixmap of their own in its place.
    using Grabber = std::function<QPixmap(const QRect &)>;
    static void setGrabber(Grabber grabber);
    static QPixmap defaultGrab(const QRect &rect);

    explicit Screenshot(QWidget *parent = nullptr);
    ~Screenshot() override;

    PaintMouseRect *panel() const { return mouseRect.get(); }

signals:
    void cursorPosChange(int x, int y);
    void screenColor(QColor color);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    const QRect &screenRect();
    std::shared_ptr<QPixmap> screenGrab();
    std::shared_ptr<QPixmap> background();
    void reportColor();

    QRect m_screenRect;
    std::shared_ptr<QPixmap> m_background;
    std::shared_ptr<QPixmap> m_screenGrab;
    std::shared_ptr<PaintMouseRect> mouseRect;
};

#endif // SCREENSHOT_H
