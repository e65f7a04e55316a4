#ifndef GRAPHICSSCENE_H
#define GRAPHICSSCENE_H

#include <QColor>
#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QSizeF>

class AbstractMouseTool;
class ControlManage;
class ControlObjPrototype;
class CreateTool;
class QMenu;
class ResizeTool;
class SelectTool;

// The page of one ticket. Knows the paper size in millimetres and converts
// between millimetres and scene units with r = scene width / page width (the
// workspace makes the scene k whole units per millimetre on both axes), draws
// the page background and the dimming mask, and owns the ticket's registry.
// Mouse events go to the current tool: the create tool for one press and
// release after enterCreateMode, the resize tool from a press on a handle of
// the single selected object to its release, the select tool otherwise.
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

    // 0 select, 1 create, 2 resize.
    int mode() const { return m_mode; }
    bool isCreateMode() const { return m_createMode; }
    void enterSelectMode();
    void enterCreateMode(int objType);
    void exitCreateMode();
    // One step of 2 scene units for every unlocked selected object.
    void moveSelectedUp();
    void moveSelectedDown();
    void moveSelectedLeft();
    void moveSelectedRight();
    // Qt's own handling of the event (selection, rubber band, moving).
    void defaultMouseEvent(QGraphicsSceneMouseEvent *event);
    // The design context menu: Copy, Cut, Paste and Delete, enabled by the
    // selection and the clipboard. The caller owns it.
    QMenu *createContextMenu(QWidget *parent = nullptr);

signals:
    void requestUpdateObjPosAtRuler();
    void createModeExit();
    void switchViewCursor(const QCursor &cursor);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // Scene units per millimetre; 0 when either width is missing.
    double ratio() const;
    void setFirstViewDragMode(int dragMode);
    void afterMouseEvent();

    ControlManage *m_controlManage = nullptr;
    bool m_dimmed = false;
    bool m_backgroundArmed = true;
    bool m_editable = false;
    QSizeF m_phySize = QSizeF(0, 0);
    AbstractMouseTool *m_currentTool = nullptr;
    CreateTool *m_createTool = nullptr;
    SelectTool *m_selectTool = nullptr;
    ResizeTool *m_resizeTool = nullptr;
    int m_createType = -2;
    int m_mode = 0;
    bool m_createMode = false;
    QImage m_backgroundImage;
    QColor m_backgroundColor = Qt::white;
};

#endif // GRAPHICSSCENE_H
