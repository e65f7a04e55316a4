#ifndef CONTROLOBJSEPERATEEDIT_H
#define CONTROLOBJSEPERATEEDIT_H

#include "ControlObjText.h"
#include "DigitCellCursor.h"
#include "FieldKitGlobal.h"
#include "UnitRange.h"

#include <QColor>
#include <QStringList>
#include <QVector>

// What the cells of a separated digit box hold; stored as int.
enum SeperateMode : int
{
    SeperateMonetary = 0, // an amount, unit words in the gaps
    SeperateIDCard = 1,   // 18 characters
    SeperatePostNum = 2,  // 6 digits
    SeperateCustom = 3    // any text, one character per cell
};

// Which mark fills the empty cells before an amount; stored as int.
enum Prefix_Mode : int
{
    PrefixNone = 0,
    PrefixCross = 1, // "ⓧ"
    PrefixZero = 2   // "零"
};

// The separated digit box: a row of equal character cells with a gap of
// fixed physical width between them. In monetary mode the content is an
// amount text ("56.78"), drawn in capital numerals while the box has no
// focus; in the other modes it is the cells' characters joined.
class FIELDKIT_EXPORT ControlObjSeperateEdit : public ControlObjText
{
    Q_OBJECT

public:
    explicit ControlObjSeperateEdit(QGraphicsItem *parent = nullptr);
    ~ControlObjSeperateEdit() override;

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    void setPresetData(const QVariant &data) override;
    void setPaintMode(const Paint_Mode &mode) override;
    // False while the content doesn't fit the cells: an amount outside the
    // unit range (or no amount at all) in monetary mode, more characters
    // than cells in the other modes.
    bool isValid() override;
    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;

    // Settings.
    SeperateMode seperateMode() const { return m_seperateMode; }
    void setSeperateMode(const SeperateMode &mode);
    int numOfEditable() const { return m_numOfEditable; }
    void setNumOfEditable(int n);
    int numOfSeperator() const;
    double phyWidthOfSeperator() const { return m_phyWidthOfSeperator; }
    void setPhyWidthOfSeperator(double mm);
    double pixWidthOfSeperator() const;
    int unitStart() const { return m_unitStart; }
    int unitEnd() const { return m_unitEnd; }
    _UnitRange unitRange() const { return {m_unitStart, m_unitEnd}; }
    bool setUnitRange(const int &start, const int &end);
    bool setUnitRange(const _UnitRange &range);
    bool isDrawMonetaryUnit() const { return m_isDrawMonetaryUnit; }
    void setIsDrawMonetaryUnit(bool on);
    bool isPrefixAll() const { return m_isPrefixAll; }
    void setIsPrefixAll(bool on);
    Prefix_Mode prefixMode() const { return m_prefixMode; }
    void setPrefixMode(const Prefix_Mode &mode);
    int indxOfYuan() const { return m_indxOfYuan; }
    void updateIndxOfYuan();

    // Cells and cursor.
    QString charAt(int i) const { return m_digitsList.value(i); }
    void setCharAt(int i, const QString &text);
    QRectF rectAt(int i) const { return m_editableRects.value(i); }
    int hitEditable(const QPointF &point) const;
    void resetEditable();
    void syncRectGeometry();
    int cursorIndx() const { return m_cursor.index(); }
    bool isCursorShown() const { return m_cursor.isShown(); }
    void resetCursor();
    void increaseCursor();
    void decreaseCursor();
    void moveCursorTo(int i);
    void triggerDrawCursor();
    bool isFocusable() const;
    void setFocusable(bool on);
    bool isInputMethodAcceptable() const;
    void setInputMethodAcceptable(bool on);

    // Content.
    void fillZeroToTrail();
    void removePrefixZero();
    QString strListToStr(const QStringList &list) const;
    void strToList(const QString &text);
    void syncContentData();
    void syncDigitsList();
    void updateContentByKey(const int &key, const QString &text);
    void deleteCharUnderCursor();

    // Painting.
    void drawFrameRect(QPainter *painter);
    void drawCursor(QPainter *painter);
    void drawCharacters(QPainter *painter);
    void drawChineseDigit(QPainter *painter);
    void drawPrefix(QPainter *painter);
    void drawMonetaryUnit(QPainter *painter);
    void drawContent(QPainter *painter);

protected:
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool isDigitMode() const;
    void writeFromCursor(const QString &text);
    void drawMonetaryContent(QPainter *painter);

    SeperateMode m_seperateMode = SeperateMonetary;
    double m_phyWidthOfSeperator = 4.0;
    DigitCellCursor m_cursor;
    QColor m_cursorColor;
    int m_numOfEditable = 0;
    QStringList m_digitsList;
    QVector<QRectF> m_editableRects;
    bool m_isDrawMonetaryUnit = true;
    bool m_isPrefixAll = false;
    Prefix_Mode m_prefixMode = PrefixCross;
    int m_unitStart = 0;
    int m_unitEnd = 0;
    int m_indxOfYuan = -1;
};

#endif // CONTROLOBJSEPERATEEDIT_H
