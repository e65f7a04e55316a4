#ifndef GRAPHICSSCENE_H
#define GRAPHICSSCENE_H

#include <QColor>
#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QSizeF>

class ControlManage;
class ControlObjPrototype;

// The page of one ticket. Knows the paper size in millimetres and converts
// between millimetres and scene units with r = scene width / page width (the
// workspace makes the scene k whole units per millimetre on both axes), draws
// the page background and the dimming mask, and owns the ticket's registry.
// Without a page or scene width there is no ratio: conversions give 0 and the
// object synchronisations change nothing.
class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GraphicsScene(QObject *parent = nullptr);
    ~GraphicsScene() override;

    ControlManage *controlManage() const { return m_controlManage; }

    QSizeF phySize() const { return m_phySize; }
    void setPhySize(const QSizeF &mm) { m_phySize = mm; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    QImage backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const QImage &image) { m_backgroundImage = image; }

    // Whether page and scene both have a width, so that units convert.
    bool hasPageScale() const { return ratio() > 0; }
    double phyToScene(double mm) const;
    double sceneToPhy(double units) const;
    // Scene rectangle and border width of the object from its phyRect.
    void syncItemFromPhy(ControlObjPrototype *obj);
    // phyRect of the object from its place on the scene; a rectangle within
    // 0.001 mm of the stored one is not written, so a mere selection leaves
    // the object unmodified.
    void syncPhyFromItem(ControlObjPrototype *obj);

    // The next background pass draws the page (border, colour or picture)
    // only when armed; every pass re-arms it. The print render disarms it for
    // one pass when the template's background is not printed.
    void setBackgroundArmed(bool armed) { m_backgroundArmed = armed; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed) { m_dimmed = dimmed; }

signals:
    void requestUpdateObjPosAtRuler();
    void createModeExit();
    void switchViewCursor(const QCursor &cursor);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // Scene units per millimetre; 0 when either width is missing.
    double ratio() const;

    ControlManage *m_controlManage = nullptr;
    bool m_dimmed = false;
    bool m_backgroundArmed = true;
    bool m_editable = false;
    QSizeF m_phySize = QSizeF(0, 0);
    QImage m_backgroundImage;
    QColor m_backgroundColor = Qt::white;
};

#endif // GRAPHICSSCENE_H
