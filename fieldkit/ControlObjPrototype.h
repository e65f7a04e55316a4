#ifndef CONTROLOBJPROTOTYPE_H
#define CONTROLOBJPROTOTYPE_H

#include "FieldKitGlobal.h"
#include "FieldKitTypes.h"

#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QVariant>

class SizeDashRect;
class SizeHandleRect;

// Common base of every control object placed on a ticket template.
//
// An object has two geometries that the library never converts between: the
// bounding rectangle in scene units (item coordinates, stored unchanged, so
// width and height may be zero or negative) and the physical rectangle in
// millimetres. Setters of stored properties mark the object modified; the
// content value, the geometry and the paint mode only emit their notifiers.
class FIELDKIT_EXPORT ControlObjPrototype : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(ObjType objType READ objType)
    Q_PROPERTY(Paint_Mode paintMode READ paintMode WRITE setPaintMode NOTIFY paintModeChanged)
    Q_PROPERTY(
        QString controlObjID READ controlObjID WRITE setControlObjID NOTIFY controlObjIDChanged)
    Q_PROPERTY(QVariant contentData READ contentData WRITE setContentData NOTIFY contentDataChanged)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setIsLocked NOTIFY isLockedChanged)
    Q_PROPERTY(
        QRectF boundingRect READ boundingRect WRITE setBoundingRect NOTIFY boundingRectChanged)

public:
    // Item type shared by every kind; code walking a scene recognises
    // control objects by it and tells the kinds apart by objType().
    enum
    {
        Type = UserType - 1
    };

    explicit ControlObjPrototype(QGraphicsItem *parent = nullptr);
    ~ControlObjPrototype() override;

    // Virtual operations, in the order subclasses extend them.
    int type() const override;
    virtual void renew();
    QRectF boundingRect() const override;
    virtual void setBoundingRect(const QRectF &rect);
    virtual void setContentData(const QVariant &data);
    virtual void setPresetData(const QVariant &data);
    QPainterPath shape() const override;
    virtual void setPaintMode(const Paint_Mode &mode);
    virtual void resize(HandleDirect direct, const QPointF &scenePoint);
    virtual bool isValid();
    virtual void setupReszHandleAndDashRect();
    virtual void designPaint(QPainter *painter);
    virtual void inputPaint(QPainter *painter);
    virtual void printPaint(QPainter *painter);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Identity and binding.
    ObjType objType() const { return static_cast<ObjType>(m_objType); }
    QString originalID() const { return m_originalID; }
    void setOriginalID(const QString &id);
    QString controlObjID() const { return m_controlObjID; }
    void setControlObjID(const QString &id);
    QString tableDB() const { return m_tableDB; }
    QString columnDB() const { return m_columnDB; }
    _Database_Table_Col tableColDB() const;
    bool isBindingToDB() const;
    void bindToDB(const QString &table, const QString &column);
    void bindToDB(const _Database_Table_Col &tableCol);
    void unbindToDB();

    // Stored properties.
    bool isModified() const { return m_isModified; }
    void setIsModified(bool modified);
    int borderWpx() const { return m_borderWpx; }
    void setBorderWpx(int px);
    bool hasBorder() const { return m_hasBorder; }
    void setHasBorder(bool on);
    uint borderColor() const { return m_borderColor; }
    void setBorderColor(const uint &rgb);
    bool isPrint() const { return m_isPrint; }
    void setIsPrint(bool on);
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool locked);
    bool isRequired() const { return m_isRequired; }
    void setIsRequired(bool on);
    bool isObjVisible() const { return m_isObjVisible; }
    void setObjVisible(bool on);
    bool isObjEnabled() const { return m_isObjEnabled; }
    void setObjEnabled(bool on);
    bool isReadOnly() const { return m_isReadOnly; }
    void setIsReadOnly(bool on);
    bool isResetAtRenew() const { return m_isResetAtRenew; }
    void setIsResetAtRenew(bool on);
    int tabOrder() const { return m_tabOrder; }
    void setTabOrder(int order);
    int backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(int style);
    uint backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const uint &rgb);
    QVariant contentData() const { return m_contentData; }
    QVariant presetData() const { return m_presetData; }
    Paint_Mode paintMode() const { return m_paintMode; }

    // Geometry in scene units.
    double objX() const { return boundingRect().x(); }
    double objY() const { return boundingRect().y(); }
    double width() const { return boundingRect().width(); }
    double height() const { return boundingRect().height(); }
    QPointF objPos() const;
    void setObjPos(const QPointF &pos);
    void setObjX(double x);
    void setObjY(double y);
    void setWidth(double w);
    void setHeight(double h);
    void setObjCenter(const QPointF &center);
    void moveObjBy(const QPointF &delta);
    QPointF scenePos() const;
    QRectF sceneBoundingRect() const;

    // Physical geometry in millimetres.
    QRectF phyRect() const { return m_phyRect; }
    void setPhyRect(const QRectF &mm);
    QPointF phyPos() const { return m_phyRect.topLeft(); }
    double phyWidth() const { return m_phyRect.width(); }
    double phyHeight() const { return m_phyRect.height(); }

    void updateGeometry();
    static QPointF adjustExpectRect(QRectF anchorAndVector, QSizeF expected, bool fromAnchor);
    HandleDirect hitTest(const QPointF &scenePoint) const;
    int pointSzToPixSz(double pt) const;

    // Z-order among overlapping control objects.
    void bringObjToFront();
    void bringObjToBack();
    void raiseObjUp();
    void lowerObjDown();

    // Selection handles and outline.
    void setReszHandleState(SelectionHandleState state);
    void showResizerHandle(bool on);
    void setDashRectState(SelectionDashRectState state);
    void showDashRect(bool on);
    void setLeadingFlag(bool leading);
    bool isProportional() const { return m_isProportional; }
    void setProportional(bool on);

    // Drawing pieces shared by the kinds.
    void drawBorder(QPainter *painter);
    void drawLockedSign(QPainter *painter);
    void fillBackground(QPainter *painter, const QRectF &rect);

    void setSelectableAndMovable(bool on);

public slots:
    void onLockedChanged();

signals:
    void paintModeChanged();
    void controlObjIDChanged();
    void boundingRectChanged();
    void contentDataChanged();
    void isLockedChanged(bool locked);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    // Handle state 2 when unlocked and selected, else 0; movable unless locked.
    void applyLockState();

    // Fields, in declaration order; kinds write m_objType in their
    // constructors and may replace the handles (the line keeps two).
    int m_objType = -1;
    QString m_originalID;
    QString m_controlObjID;
    QString m_tableDB;
    QString m_columnDB;
    bool m_isModified = false;
    int m_borderWpx = 1;
    bool m_hasBorder = true;
    uint m_borderColor = 0x1BA39C;
    bool m_isPrint = true;
    bool m_isLocked = false;
    bool m_isRequired = false;
    bool m_isObjVisible = true;
    bool m_isObjEnabled = true;
    bool m_isReadOnly = false;
    bool m_isResetAtRenew = true;
    int m_tabOrder = 0;
    int m_backgroundStyle = 0;
    uint m_backgroundColor = 0xFFFFFF;
    QVariant m_contentData;
    QVariant m_presetData;
    Paint_Mode m_paintMode = PAINT_DESIGN;
    QRectF m_boundingRect;
    QRectF m_phyRect;
    QList<SizeHandleRect *> m_handles;
    SizeDashRect *m_dashRect = nullptr;
    QImage m_lockImage;
    bool m_isProportional = false;
    double m_savedZValue = 0.0;

private:
    QList<ControlObjPrototype *> overlappingByZ() const;
    static void assignZValues(const QList<ControlObjPrototype *> &objects,
                              const QList<double> &values);
};

#endif // CONTROLOBJPROTOTYPE_H
