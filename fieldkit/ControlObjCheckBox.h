#ifndef CONTROLOBJCHECKBOX_H
#define CONTROLOBJCHECKBOX_H

#include "ControlObjPrototype.h"
#include "FieldKitGlobal.h"

class QCheckBox;
class QGraphicsProxyWidget;

// Which marks a check box draws, stored as int:
// 0 tick when checked; 1 cross, tick when checked; 2 circle when checked;
// 3 cross, circle when checked; 4 tick when partly checked, block when checked.
enum Check_Style : int
{
    CHECK_EMPTY_TICK = 0,
    CHECK_CROSS_TICK = 1,
    CHECK_EMPTY_CIRCLE = 2,
    CHECK_CROSS_CIRCLE = 3,
    CHECK_TICK_BLOCK = 4
};

// A square box the user ticks while filling in a ticket; only the mark is
// printed. The content value is a Qt::CheckState as int. The embedded, never
// shown QCheckBox lets the caller put boxes into exclusive button groups.
class FIELDKIT_EXPORT ControlObjCheckBox : public ControlObjPrototype
{
    Q_OBJECT
public:
    explicit ControlObjCheckBox(QGraphicsItem *parent = nullptr);
    ~ControlObjCheckBox() override;

    Check_Style checkStyle() const { return m_checkStyle; }
    void setCheckStyle(const Check_Style &style);
    QString checkGroupId() const { return m_checkGroupId; }
    void setCheckGroupId(const QString &groupId);
    QCheckBox *checkBx() const { return m_checkBx; }
    QGraphicsProxyWidget *widgetPrxy() const { return m_widgetPrxy; }

    void renew() override;
    void setContentData(const QVariant &value) override;
    void setPresetData(const QVariant &value) override;
    void resize(HandleDirect direct, const QPointF &scenePoint) override;

    void syncCheckBxState();

public slots:
    void syncContentData();

    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void uncheckWidget();
    void drawCheckState(QPainter *painter);
    void drawUnchecked(QPainter *painter);
    void drawPartiallyChecked(QPainter *painter);
    void drawChecked(QPainter *painter);
    void drawEmptyTick(QPainter *painter, Qt::CheckState state);
    void drawCrossTick(QPainter *painter, Qt::CheckState state);
    void drawEmptyCircle(QPainter *painter, Qt::CheckState state);
    void drawCrossCircle(QPainter *painter, Qt::CheckState state);
    void drawEmptyTickBlock(QPainter *painter, Qt::CheckState state);
    void drawStyleMark(QPainter *painter, Qt::CheckState state);
    void drawMark(QPainter *painter, const QString &resource);

    QCheckBox *m_checkBx = nullptr;
    Check_Style m_checkStyle = CHECK_EMPTY_TICK;
    QGraphicsProxyWidget *m_widgetPrxy = nullptr;
    QString m_checkGroupId;
};

#endif // CONTROLOBJCHECKBOX_H
