#ifndef CONTROLOBJFINANCIALEDIT_H
#define CONTROLOBJFINANCIALEDIT_H

#include "ControlObjText.h"
#include "DigitCellCursor.h"
#include "FieldKitGlobal.h"
#include "UnitRange.h"

#include <QColor>
#include <QStringList>
#include <QVector>

// Which sign is shown before the amount; stored as int.
enum Currency : int
{
    CurrencyNone = 0,   // no sign
    CurrencyYuan = 1,   // "¥"
    CurrencyDollar = 2, // "$"
    CurrencyPound = 3,  // "£"
    CurrencyCent = 4,   // "￠"
    CurrencyUSD = 5     // "USD"
};

// The amount box: a row of digit cells, one per monetary unit, under an
// optional row of unit captions. The content value is the amount as a
// decimal text with two decimals ("5678.00"), "" for an empty box; the cells
// and the content are kept in step while the user types.
class FIELDKIT_EXPORT ControlObjFinancialEdit : public ControlObjText
{
    Q_OBJECT

public:
    explicit ControlObjFinancialEdit(QGraphicsItem *parent = nullptr);
    ~ControlObjFinancialEdit() override;

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    void adjustTextStyle() override;
    void setPresetData(const QVariant &data) override;
    void setPaintMode(const Paint_Mode &mode) override;
    // False while the content is no amount or doesn't fit the unit range;
    // the cells then stay empty rather than show another amount.
    bool isValid() override;
    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;

    // Settings.
    Currency currencySign() const { return m_currencySign; }
    void setCurrency(const Currency &currency);
    int unitStart() const { return m_unitStart; }
    int unitEnd() const { return m_unitEnd; }
    _UnitRange unitRange() const { return {m_unitStart, m_unitEnd}; }
    bool setUnitRange(const int &start, const int &end);
    bool setUnitRange(const _UnitRange &range);
    double unitRowPhyHeight() const { return m_unitRowPhyHeight; }
    void setUnitRowPhyHeight(const double &mm);
    double unitRowHeight() const;
    bool isDrawMonetaryUnit() const { return m_isDrawMonetaryUnit; }
    void setIsDrawMonetaryUnit(bool on);
    bool isShowZero() const { return m_isShowZero; }
    void setIsShowZero(bool on);
    bool isShowLimit() const { return m_isShowLimit; }
    void setIsShowLimit(bool on);
    int limitUnit() const { return m_limitUnit; }
    void setLimitUnit(int unit);
    int numOfEditable() const { return m_numOfEditable; }
    void setNumOfEditable(int n);
    int indxOfYuan() const { return m_indxOfYuan; }
    int indxOfLimitUnit() const { return m_indxOfLimitUnit; }
    void updateIndxOfYuan();
    void updateIndxOfLimitUnit();

    // Cells.
    QString digitAt(int i) const { return m_digitList.value(i); }
    void setDigitAt(int i, const QString &digit);
    QRectF rectAt(int i) const { return m_editableRects.value(i); }
    void setRectAt(int i, const QRectF &rect);
    int hitEditable(const QPointF &point) const;
    void resetEditable();
    void syncEditableGeometry();
    void fillZeroToTrail();
    void removePrefixZero();
    QString digitsToString() const;
    void stringToDigits(const QString &text);
    void syncContentData();
    void syncDigitList();
    void updateDigitByKey(int key, const QString &text);

    // Cursor.
    int cursorIndx() const { return m_cursor.index(); }
    bool isCursorShown() const { return m_cursor.isShown(); }
    void resetCurosr();
    void increaseCursor();
    void decreaseCursor();
    void moveCursorTo(int i);
    void triggerDrawCursor();
    void setFocusable(bool on);

    // Painting.
    void drawControl(QPainter *painter);
    void drawFrameRect(QPainter *painter);
    void drawUnits(QPainter *painter);
    void drawCursor(QPainter *painter);
    void drawInactiveRect(QPainter *painter);
    void drawDigits(QPainter *painter);
    void drawCurrencySign(QPainter *painter);
    void drawContent(QPainter *painter);

protected:
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void backspace();
    int cellWidthCount() const { return qMax(1, m_numOfEditable); }

    int m_numOfEditable = 0;
    DigitCellCursor m_cursor;
    QColor m_cursorColor;
    QStringList m_digitList;
    QVector<QRectF> m_editableRects;
    Currency m_currencySign = CurrencyNone;
    double m_unitRowPhyHeight = 5.0;
    int m_limitUnit = 11;
    int m_unitStart = 0;
    int m_unitEnd = 0;
    bool m_isDrawMonetaryUnit = true;
    bool m_isShowLimit = false;
    bool m_isShowZero = false;
    int m_indxOfYuan = -1;
    int m_indxOfLimitUnit = -1;
};

#endif // CONTROLOBJFINANCIALEDIT_H
