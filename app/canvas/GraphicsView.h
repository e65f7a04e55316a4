#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include <QCursor>
#include <QGraphicsView>

class CornerBox;
class Ruler;

// Shows a ticket's scene with rulers along its top and left edges, zooms in
// steps of 1.1 (eight steps in, eleven out from a reset) and offers a
// one-drag zoom: armed, each mouse move zooms one step in (rightwards of the
// press) or out, and the release ends the mode.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QGraphicsScene *scene);

    Ruler *horizontalRuler() const { return m_hRuler; }
    Ruler *verticalRuler() const { return m_vRuler; }
    CornerBox *cornerBox() const { return m_cornerBox; }
    double inverseZoom() const { return m_inverseZoom; }
    bool isZoomMode() const { return m_zoomMode; }

    void zoomIn();
    void zoomOut();
    void zoomReset();
    void setZoomMode(bool armed);
    void setRulersHidden(bool hidden);
    void setRulerScale(const QSizeF &pageMm, const QSizeF &sceneSize);
    void updateRulerRanges();

public slots:
    void updateRulerMarks();
    void switchCursorTo(const QCursor &cursor);

signals:
    void zoomModeTerminated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void zoomBy(double factor);
    void updateRulers();

    CornerBox *m_cornerBox;
    Ruler *m_hRuler;
    Ruler *m_vRuler;
    QWidget *m_viewportWidget;
    double m_inverseZoom = 1.0;
    bool m_zoomMode = false;
    bool m_isDragging = false;
    int m_dragStartX = 0;
    int m_dragStartY = 0;
};

#endif // GRAPHICSVIEW_H
