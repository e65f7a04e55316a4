/*
 * Amount box object: each cell holds one digit text and one rectangle, and a DigitCellCursor marks
 * the cell being typed into. Text and cells are kept in step in both directions. setContentData
 * and renew turn the stored text into cells through syncDigitList. Typing and Backspace edit the
 * cells, tidy the zeros, then rebuild the text with syncContentData. The cell rectangles come from
 * the bounding rectangle and the unit range, so setBoundingRect and setUnitRange recompute them.
 * The cursor blinks by a timer only while the object has focus, and painting depends on the paint
 * mode.
 */
#include "ControlObjFinancialEdit.h"

#include "AmountCells.h"
#include "DigitCellDrawing.h"

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

// Gives the sign text drawn before the amount; CurrencyNone and any value outside the enum give an
// empty string.
QString signTextOf(Currency currency)
{
    switch (currency) {
    case CurrencyYuan:
        return QStringLiteral("¥");
    case CurrencyDollar:
        return QStringLiteral("$");
    case CurrencyPound:
        return QStringLiteral("£");
    case CurrencyCent:
        return QStringLiteral("\uFFE0");
    case CurrencyUSD:
        return QStringLiteral("USD");
    default:
        return QString();
    }
}

} // namespace

// The cursor is drawn as a half-transparent fill (alpha 127 of 255). The box starts with no sign
// and with units 0 to 11, which setUnitRange turns into twelve empty cells.
ControlObjFinancialEdit::ControlObjFinancialEdit(QGraphicsItem *parent)
    : ControlObjText(parent), m_cursorColor(0x66, 0xCC, 0x99, 127)
{
    m_objType = OBJ_FINANCIAL_EDIT;
    setCurrency(CurrencyNone);
    setUnitRange(0, 11);
}

ControlObjFinancialEdit::~ControlObjFinancialEdit() = default;

void ControlObjFinancialEdit::renew()
{
    // Objects not marked to reset keep what was filled in.
    if (!isResetAtRenew())
        return;
    // The base setter followed by syncDigitList does the same work as this class's setContentData
    // override.
    ControlObjPrototype::setContentData(presetData());
    syncDigitList();
}

void ControlObjFinancialEdit::setBoundingRect(const QRectF &rect)
{
    ControlObjPrototype::setBoundingRect(rect);
    // The cell rectangles are derived from the bounding rectangle, so they must follow every
    // change to it.
    syncEditableGeometry();
}

void ControlObjFinancialEdit::setContentData(const QVariant &data)
{
    ControlObjPrototype::setContentData(data);
    // Rebuilds the cells from the new text so the box shows the stored amount.
    syncDigitList();
}

// The fitting measures no more of the value than the cells could ever show
// (no amount they take comes near it): a long stored value would otherwise
// be laid out again for every font size tried, for many seconds.
void ControlObjFinancialEdit::adjustTextStyle()
{
    const int shown = 256;
    QString text = prefix() + contentData().toString();
    // Example: a 300-character text is cut to 256 characters, or to 255 when character 256 is the
    // first half of a surrogate pair, so the cut never splits a character.
    if (text.size() > shown)
        text.truncate(text.at(shown - 1).isHighSurrogate() ? shown - 1 : shown);
    adjustTextStyleFor(text);
}

void ControlObjFinancialEdit::setPresetData(const QVariant &data)
{
    ControlObjPrototype::setPresetData(data);
    // A new preset is also shown at once as the content.
    setContentData(data);
}

void ControlObjFinancialEdit::setPaintMode(const Paint_Mode &mode)
{
    ControlObjText::setPaintMode(mode);
    // Outside input mode the object can't take focus, so the cursor never starts blinking there.
    setFocusable(mode == PAINT_INPUT);
}

bool ControlObjFinancialEdit::isValid()
{
    return AmountCells::fitsUnitRange(contentData().toString(), unitRange());
}

void ControlObjFinancialEdit::designPaint(QPainter *painter)
{
    drawControl(painter);
    drawContent(painter);
    ControlObjText::designPaint(painter);
}

void ControlObjFinancialEdit::inputPaint(QPainter *painter)
{
    // The grey for locked cells is painted first, so the frame, cursor and digits lie on top of
    // it.
    if (m_isShowLimit)
        drawInactiveRect(painter);
    drawControl(painter);
    drawContent(painter);
    ControlObjText::inputPaint(painter);
}

void ControlObjFinancialEdit::printPaint(QPainter *painter)
{
    // Print output carries only the digits and the sign: no background, frame, captions or cursor.
    if (isPrint())
        drawContent(painter);
}

void ControlObjFinancialEdit::setCurrency(const Currency &currency)
{
    m_currencySign = currency;
    // A value outside the enum is still stored as the currency, but the previous sign text is
    // kept.
    if (currency >= CurrencyNone && currency <= CurrencyUSD)
        m_prefix = signTextOf(currency);
    setIsModified(true);
}

bool ControlObjFinancialEdit::setUnitRange(const int &start, const int &end)
{
    // A refused range leaves the cells and the cursor as they were; only the modified flag
    // changes.
    if (end < 1 || !AmountCells::namesUnits(start, end)) {
        setIsModified(true);
        return false;
    }
    m_unitStart = start;
    m_unitEnd = end;
    m_cursor.reset();
    // Example: units 0 to 11 give 12 cells. Cell i then shows unit 11 - i, so the highest unit is
    // leftmost.
    m_numOfEditable = end - start + 1;
    // The cells are rebuilt empty before they are placed, because syncEditableGeometry only
    // resizes rectangles that already exist.
    resetEditable();
    syncEditableGeometry();
    updateIndxOfYuan();
    setIsModified(true);
    return true;
}

bool ControlObjFinancialEdit::setUnitRange(const _UnitRange &range)
{
    return setUnitRange(range.start, range.end);
}

void ControlObjFinancialEdit::setUnitRowPhyHeight(const double &mm)
{
    m_unitRowPhyHeight = mm;
    setIsModified(true);
}

double ControlObjFinancialEdit::unitRowHeight() const
{
    // A new object has no physical size yet.
    if (qFuzzyIsNull(phyHeight()))
        return 0.0;
    // Converts millimetres to item units by the ratio of height to physical height. Example: 5 mm
    // in an object 80 units and 20 mm high gives 20.
    return m_unitRowPhyHeight * height() / phyHeight();
}

void ControlObjFinancialEdit::setIsDrawMonetaryUnit(bool on)
{
    m_isDrawMonetaryUnit = on;
    setIsModified(true);
}

void ControlObjFinancialEdit::setIsShowZero(bool on)
{
    m_isShowZero = on;
    setIsModified(true);
}

void ControlObjFinancialEdit::setIsShowLimit(bool on)
{
    m_isShowLimit = on;
    setIsModified(true);
}

void ControlObjFinancialEdit::setLimitUnit(int unit)
{
    m_limitUnit = unit;
    updateIndxOfLimitUnit();
    setContentData(QString());
    setIsModified(true);
}

void ControlObjFinancialEdit::setNumOfEditable(int n)
{
    // Every length and position is divided by the cell count.
    m_numOfEditable = qMax(1, n);
    // The old cursor index may lie past the new cell count.
    m_cursor.reset();
    resetEditable();
    syncEditableGeometry();
}

void ControlObjFinancialEdit::updateIndxOfYuan()
{
    // Stores the cell index that AmountCells reports for unit 2 in the current range;
    // removePrefixZero passes it on when zeros are shown.
    m_indxOfYuan = AmountCells::cellOfUnit(2, unitRange());
}

void ControlObjFinancialEdit::updateIndxOfLimitUnit()
{
    // The index stays -1 unless limits are shown and the limit unit lies in the range below its
    // top. Cell i shows unit m_unitEnd - i, so units 0 to 11 with limit 8 give cell 3; cells 0 to
    // 2 are then greyed and skipped by the cursor.
    m_indxOfLimitUnit = -1;
    // The leftmost unit needs no locking.
    if (m_isShowLimit && m_unitStart <= m_limitUnit && m_limitUnit < m_unitEnd)
        m_indxOfLimitUnit = m_unitEnd - m_limitUnit;
}

void ControlObjFinancialEdit::setDigitAt(int i, const QString &digit)
{
    // Out-of-range indices are ignored, so callers can pass a cursor index without checking it.
    if (i >= 0 && i < m_digitList.size())
        m_digitList[i] = digit;
}

void ControlObjFinancialEdit::setRectAt(int i, const QRectF &rect)
{
    if (i >= 0 && i < m_editableRects.size())
        m_editableRects[i] = rect;
}

int ControlObjFinancialEdit::hitEditable(const QPointF &point) const
{
    return DigitCellDrawing::hitCell(m_editableRects, point);
}

void ControlObjFinancialEdit::resetEditable()
{
    m_digitList = QStringList();
    m_editableRects.clear();
    // Adds one empty text and one empty rectangle per cell, so both lists have length
    // m_numOfEditable.
    for (int i = 0; i < m_numOfEditable; ++i) {
        m_digitList.append(QString());
        m_editableRects.append(QRectF());
    }
}

void ControlObjFinancialEdit::syncEditableGeometry()
{
    const QRectF r = boundingRect();
    const double u = unitRowHeight();
    const double cellW = r.width() / cellWidthCount();
    for (int i = 0; i < m_editableRects.size(); ++i)
        m_editableRects[i] = QRectF(r.x() + i * cellW, r.y() + u, cellW, r.height() - u);
    update();
}

void ControlObjFinancialEdit::fillZeroToTrail()
{
    AmountCells::fillZeroToTrail(&m_digitList, m_cursor.index());
}

void ControlObjFinancialEdit::removePrefixZero()
{
    // With zeros shown, the cell index from updateIndxOfYuan goes to AmountCells; otherwise -1 is
    // passed.
    AmountCells::removePrefixZero(&m_digitList, m_isShowZero ? m_indxOfYuan : -1);
}

QString ControlObjFinancialEdit::digitsToString() const
{
    return AmountCells::cellsToAmount(m_digitList, m_unitStart);
}

void ControlObjFinancialEdit::stringToDigits(const QString &text)
{
    QStringList cells;
    AmountCells::amountToCells(text, unitRange(), &cells);
    // The converted cells go before whatever m_digitList already holds. syncDigitList empties the
    // list first, so in that path the cells come from the text alone.
    m_digitList = cells + m_digitList;
    removePrefixZero();
}

void ControlObjFinancialEdit::syncContentData()
{
    // Writes the field directly rather than calling setContentData, which would clear the cells
    // and rebuild them from the text; the change signal is still emitted.
    m_contentData = QVariant(digitsToString());
    emit contentDataChanged();
}

void ControlObjFinancialEdit::syncDigitList()
{
    m_digitList.clear();
    stringToDigits(contentData().toString());
    update();
}

void ControlObjFinancialEdit::updateDigitByKey(int key, const QString &text)
{
    Q_UNUSED(text)
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return;
    // The key code names the digit; its text may be missing in synthetic events.
    setDigitAt(m_cursor.index(), QString(QChar(key)));
    // The steps run in this order because fillZeroToTrail reads the cursor index before the cursor
    // advances, and the text is rebuilt only after the cells are final.
    fillZeroToTrail();
    removePrefixZero();
    increaseCursor();
    syncContentData();
}

void ControlObjFinancialEdit::resetCurosr()
{
    m_cursor.reset();
}

void ControlObjFinancialEdit::increaseCursor()
{
    m_cursor.increase(m_numOfEditable);
}

void ControlObjFinancialEdit::decreaseCursor()
{
    // While limits are shown, the limit cell's index is passed as the bound for stepping back;
    // otherwise -1 is passed.
    m_cursor.decrease(m_isShowLimit ? m_indxOfLimitUnit : -1);
}

void ControlObjFinancialEdit::moveCursorTo(int i)
{
    // The target index is checked against the cell count by DigitCellCursor.
    m_cursor.moveTo(i, m_numOfEditable);
}

void ControlObjFinancialEdit::triggerDrawCursor()
{
    m_cursor.toggle();
}

void ControlObjFinancialEdit::setFocusable(bool on)
{
    setFlag(ItemIsFocusable, on);
}

void ControlObjFinancialEdit::drawControl(QPainter *painter)
{
    const QRectF r = boundingRect();
    const double u = unitRowHeight();
    // The background covers the digit area below the caption row, one unit in from each side, so
    // the frame lines stay visible.
    fillBackground(painter, QRectF(r.x() + 1, r.y() + u + 1, r.width() - 2, r.height() - u - 2));
    drawFrameRect(painter);
    drawUnits(painter);
    drawCursor(painter);
}

void ControlObjFinancialEdit::drawFrameRect(QPainter *painter)
{
    if (m_editableRects.isEmpty())
        return;
    painter->save();
    painter->setPen(DigitCellDrawing::framePen());
    painter->setBrush(Qt::NoBrush);
    // A line along the top of the cells separates them from the caption row.
    painter->drawLine(m_editableRects.first().topLeft(), m_editableRects.last().topRight());
    const double cellW = width() / cellWidthCount();
    // A vertical line at each cell's left edge runs the full height, captions included.
    for (int i = 0; i < m_numOfEditable; ++i) {
        const double x = objX() + i * cellW;
        painter->drawLine(QPointF(x, objY()), QPointF(x, objY() + height()));
    }
    painter->restore();
}

void ControlObjFinancialEdit::drawUnits(QPainter *painter)
{
    if (!m_isDrawMonetaryUnit)
        return;
    painter->save();
    painter->setPen(DigitCellDrawing::framePen());
    painter->setFont(font());
    painter->setBrush(Qt::NoBrush);
    const double cellW = width() / cellWidthCount();
    for (int i = 0; i < m_numOfEditable; ++i) {
        const QRectF caption(objX() + i * cellW, objY(), cellW, unitRowHeight());
        // Cell i gets the caption of unit m_unitEnd - i, matching the order of the digit cells.
        painter->drawText(caption, Qt::AlignCenter, AmountCells::unitCaption(m_unitEnd - i));
    }
    painter->restore();
}

void ControlObjFinancialEdit::drawCursor(QPainter *painter)
{
    // Nothing is drawn in the off phase of the blink or in a read-only object.
    if (m_cursor.isShown() && !isReadOnly())
        painter->fillRect(rectAt(m_cursor.index()), m_cursorColor);
}

void ControlObjFinancialEdit::drawInactiveRect(QPainter *painter)
{
    for (int i = 0; i < m_indxOfLimitUnit && i < m_editableRects.size(); ++i)
        painter->fillRect(m_editableRects.at(i), Qt::gray);
}

void ControlObjFinancialEdit::drawDigits(QPainter *painter)
{
    DigitCellDrawing::drawCentred(painter, DigitCellDrawing::solidPen(fontColor()), font(),
                                  m_editableRects, m_digitList);
}

void ControlObjFinancialEdit::drawCurrencySign(QPainter *painter)
{
    // The sign goes in the cell just left of the first filled cell. When that index falls outside
    // the cells, as when the amount starts at cell 0, no sign is drawn.
    const int signCell = AmountCells::firstFilled(m_digitList) - 1;
    if (signCell < 0 || signCell >= m_editableRects.size())
        return;
    DigitCellDrawing::drawCentred(painter, DigitCellDrawing::solidPen(fontColor()), font(),
                                  {m_editableRects.at(signCell)}, {prefix()});
}

void ControlObjFinancialEdit::drawContent(QPainter *painter)
{
    drawDigits(painter);
    drawCurrencySign(painter);
}

void ControlObjFinancialEdit::timerEvent(QTimerEvent *event)
{
    // Only the cursor's blink timer is handled here; any other timer goes to the base class.
    if (!m_cursor.isBlinkTimer(event->timerId())) {
        ControlObjText::timerEvent(event);
        return;
    }
    triggerDrawCursor();
    update();
}

void ControlObjFinancialEdit::focusInEvent(QFocusEvent *event)
{
    // Blinking runs only between gaining and losing focus.
    m_cursor.startBlink(this);
    ControlObjText::focusInEvent(event);
}

void ControlObjFinancialEdit::focusOutEvent(QFocusEvent *event)
{
    m_cursor.stopBlink(this);
    ControlObjText::focusOutEvent(event);
}

void ControlObjFinancialEdit::keyPressEvent(QKeyEvent *event)
{
    // The base handling runs first; editing follows only for a focused, writable object.
    ControlObjText::keyPressEvent(event);
    if (!hasFocus() || isReadOnly())
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        decreaseCursor();
        break;
    case Qt::Key_Right:
        increaseCursor();
        break;
    case Qt::Key_Backspace:
        backspace();
        break;
    default:
        // Every other key goes to updateDigitByKey, which ignores all but the digit keys.
        updateDigitByKey(event->key(), event->text());
        break;
    }
    update();
}

void ControlObjFinancialEdit::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    ControlObjText::mousePressEvent(event);
    // A press outside every cell leaves the cursor where it is.
    int cell = hitEditable(event->pos());
    if (cell < 0)
        return;
    // The locked cells left of the limit unit hand the cursor to the limit cell.
    if (m_isShowLimit && cell < m_indxOfLimitUnit)
        cell = m_indxOfLimitUnit;
    moveCursorTo(cell);
    event->accept();
    update();
}

void ControlObjFinancialEdit::backspace()
{
    // On an empty cell the cursor steps back first, so Backspace clears the digit to its left; the
    // cursor does not advance afterwards.
    if (digitAt(m_cursor.index()).isEmpty())
        decreaseCursor();
    setDigitAt(m_cursor.index(), QString());
    fillZeroToTrail();
    removePrefixZero();
    syncContentData();
}
