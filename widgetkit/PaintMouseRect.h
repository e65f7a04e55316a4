#ifndef PAINTMOUSERECT_H
#define PAINTMOUSERECT_H

#include "WidgetryGlobal.h"

#include <QWidget>

#include <memory>

// The eyedropper's panel: follows the pointer inside the pick window and
// shows the grabbed pixel under it with its RGB and CMY values. Where the
// pointer lies outside the grab (several screens, or an empty grab) it keeps
// the last colour it read. Internal to the kit; exported for its tests only.
class WIDGETRY_EXPORT PaintMouseRect : public QWidget
{
    Q_OBJECT

public:
    PaintMouseRect(std::shared_ptr<QPixmap> screenGrab, QWidget *parent);

    // The colour of the last paint; invalid before anything was read.
    QColor color() const { return m_color; }

public slots:
    void onPostionChange(int x, int y);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int pointerX = 0;
    int pointerY = 0;
    std::shared_ptr<QPixmap> screenGrab;
    QImage grabImage; // the grab as an image, converted once
    QColor m_color;
};

#endif // PAINTMOUSERECT_H
