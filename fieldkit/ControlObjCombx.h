#ifndef CONTROLOBJCOMBX_H
#define CONTROLOBJCOMBX_H

#include "ControlObjText.h"
#include "FieldKitGlobal.h"

#include <QStringList>

class QComboBox;
class QGraphicsProxyWidget;

// A value picked from a list of options or typed freely. An editable
// QComboBox, embedded through a proxy item, is shown in input mode only; in
// design and print mode the object draws the value itself. The value is the
// combo box's current text, held in contentData in both directions.
class FIELDKIT_EXPORT ControlObjCombx : public ControlObjText
{
    Q_OBJECT
public:
    explicit ControlObjCombx(QGraphicsItem *parent = nullptr);
    ~ControlObjCombx() override;

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    void setPaintMode(const Paint_Mode &mode) override;
    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;
    void setFont(const QFont &font) override;

    void setOptionList(const QStringList &options);
    QStringList optionList() const;
    QString textAt(int index) const;
    int currentIndx() const;
    void setCurrentIndx(int index);
    QString currentText() const;
    void setCurrentText(const QString &text);
    bool isOptionsFromDB() const { return m_isOptionsFromDB; }
    void setIsOptionsFromDB(bool on);
    QGraphicsProxyWidget *widgetPrxy() const { return m_widgetPrxy; }

    using ControlObjPrototype::setBorderColor;
    // Colours the embedded combo box's border only (the required-value check).
    void setBorderColor(const QString &color);

    void syncContentData();
    void syncComboxText();
    void syncCombxGeometry();
    void syncCombxFont();
    void showHideCombx();
    void onHoverEvent(bool entered);
    void drawCombxText(QPainter *painter);
    void drawCombxFeature(QPainter *painter);

signals:
    void currentIndexChanged(int index, const QString &table, const QString &column);

public slots:
    void onCurrentIndexChanged(int index);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool blocksUserChange(const QEvent *event) const;

    QComboBox *m_comboBox = nullptr;
    QGraphicsProxyWidget *m_widgetPrxy = nullptr;
    bool m_isOptionsFromDB = true;
};

#endif // CONTROLOBJCOMBX_H
