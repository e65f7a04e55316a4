/*
 * Edits a value shown as a fixed row of cells spread across the bounding rectangle, with optional
 * gaps between or after the cells. The content string is the stored value and m_digitsList holds
 * one string per cell. syncDigitsList rebuilds the cells from the content, and after each edit
 * syncContentData writes the cells back into the content. Monetary mode maps an amount onto a unit
 * range and paints capital numerals, prefix marks and unit captions. The ID card and post number
 * modes take digit keys only, while custom mode also takes other printable text and input-method
 * commits. Key and mouse events move a cursor that blinks on a timer while the item has focus.
 */
#include "ControlObjSeperateEdit.h"

#include "AmountCells.h"
#include "AmountInWords.h"
#include "DigitCellDrawing.h"

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

// One entry per character, so that a character outside the basic plane
// (a surrogate pair) keeps to one cell; at most limit entries, so that a
// long content costs no more than the cells look at.
QStringList characters(const QString &text, int limit)
{
    QStringList list;
    for (int i = 0; i < text.size() && list.size() < limit; ++i) {
        // A high surrogate followed by a low surrogate becomes one two-unit entry, and the
        // increment skips the low half. For example, with a limit of 6, "12345678" gives "1"
        // through "6".
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        list.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return list;
}

// Control characters (Enter, Tab, Escape, Delete) carry text too; none of
// them belongs in a printed cell.
bool isPrintable(const QString &text)
{
    for (const QChar c : text) {
        // Halves of a surrogate pair don't count as printable on their own, so they are let
        // through here.
        if (!c.isPrint() && !c.isSurrogate())
            return false;
    }
    // Empty text is refused, so an event that carries no text writes nothing.
    return !text.isEmpty();
}

} // namespace

ControlObjSeperateEdit::ControlObjSeperateEdit(QGraphicsItem *parent)
    : ControlObjText(parent), m_cursorColor(0x66, 0xCC, 0x99, 200)
{
    m_objType = OBJ_SEPERATE_EDIT;
    // The object starts in monetary mode with units 0 to 6, which gives seven cells with a 5 mm
    // gap, provided AmountCells accepts that range.
    setSeperateMode(SeperateMonetary);
    setPrefixMode(PrefixCross);
    m_isPrefixAll = false;
    setIsModified(true);
}

ControlObjSeperateEdit::~ControlObjSeperateEdit() = default;

void ControlObjSeperateEdit::renew()
{
    if (!isResetAtRenew())
        return;
    // The preset is written through the base setter, and the cells are then rebuilt from it.
    ControlObjPrototype::setContentData(presetData());
    syncDigitsList();
}

void ControlObjSeperateEdit::setBoundingRect(const QRectF &rect)
{
    ControlObjPrototype::setBoundingRect(rect);
    // This must follow the base call, because the cell layout reads the stored rectangle.
    syncRectGeometry();
}

void ControlObjSeperateEdit::setContentData(const QVariant &data)
{
    ControlObjPrototype::setContentData(data);
    syncDigitsList();
}

void ControlObjSeperateEdit::setPresetData(const QVariant &data)
{
    // The preset is only stored here; the cells pick it up at the next renew.
    ControlObjPrototype::setPresetData(data);
}

void ControlObjSeperateEdit::setPaintMode(const Paint_Mode &mode)
{
    ControlObjText::setPaintMode(mode);
    // Only input mode takes keyboard focus, so design and print modes never edit.
    setFocusable(mode == PAINT_INPUT);
    // Backspace inside an amount leaves an empty cell that the content already
    // counts as 0. Print the stored value, not the gap, so that a slip never
    // carries an empty box inside an amount and prints the same when reloaded.
    if (mode == PAINT_PRINT)
        syncDigitsList();
}

bool ControlObjSeperateEdit::isValid()
{
    const QString text = contentData().toString();
    if (m_seperateMode == SeperateMonetary)
        return AmountCells::fitsUnitRange(text, unitRange());
    // Counting stops at n+1 characters. With 6 cells, "1234567" gives 7 entries and is invalid,
    // while "123456" gives 6 and is valid.
    return characters(text, m_numOfEditable + 1).size() <= m_numOfEditable;
}

void ControlObjSeperateEdit::designPaint(QPainter *painter)
{
    drawFrameRect(painter);
    drawContent(painter);
    // The base text painting runs last, so it draws over the cells.
    ControlObjText::designPaint(painter);
}

void ControlObjSeperateEdit::inputPaint(QPainter *painter)
{
    // The translucent cursor highlight is painted first, so the frame and the characters draw over
    // it.
    drawCursor(painter);
    drawFrameRect(painter);
    drawContent(painter);
    ControlObjText::inputPaint(painter);
}

void ControlObjSeperateEdit::printPaint(QPainter *painter)
{
    // Printing draws only the values, without cell frames or the base text painting.
    if (isPrint())
        drawContent(painter);
}

void ControlObjSeperateEdit::setSeperateMode(const SeperateMode &mode)
{
    m_seperateMode = mode;
    double gap = 0.0;
    switch (mode) {
    case SeperateMonetary:
        // Units 0 to 6 give seven cells. If AmountCells refuses the range, the cell count stays as
        // it was.
        setUnitRange(0, 6);
        gap = 5.0;
        break;
    case SeperateIDCard:
        setNumOfEditable(18);
        break;
    case SeperatePostNum:
        setNumOfEditable(6);
        break;
    case SeperateCustom:
        setNumOfEditable(6);
        gap = 5.0;
        break;
    default:
        break;
    }
    // This is set after the cell count changes, and that change already ran a layout with the old
    // gap; the layout further down uses the new gap.
    m_phyWidthOfSeperator = gap;
    setInputMethodAcceptable(mode == SeperateCustom);
    // The cells follow the new gap at once, so that an object loaded with
    // its mode after its geometry still lands on the printed boxes.
    syncRectGeometry();
    setIsModified(true);
}

void ControlObjSeperateEdit::setNumOfEditable(int n)
{
    // Every length and position is divided by the cell count.
    m_numOfEditable = qMax(1, n);
    // The cursor goes back to the first cell and the cells are emptied. They stay empty until the
    // next syncDigitsList, because the content is not converted here.
    m_cursor.reset();
    resetEditable();
    syncRectGeometry();
    setIsModified(true);
}

int ControlObjSeperateEdit::numOfSeperator() const
{
    // Monetary mode has a gap after every cell, which holds that cell's unit caption, so 7 cells
    // have 7 gaps. The other modes have gaps only between cells, so 18 ID card cells have 17.
    const int gaps = m_seperateMode == SeperateMonetary ? m_numOfEditable : m_numOfEditable - 1;
    return qMax(0, gaps);
}

void ControlObjSeperateEdit::setPhyWidthOfSeperator(double mm)
{
    m_phyWidthOfSeperator = mm;
    syncRectGeometry();
    setIsModified(true);
}

double ControlObjSeperateEdit::pixWidthOfSeperator() const
{
    // A new object has no physical size yet.
    if (qFuzzyIsNull(phyWidth()))
        return 0.0;
    // The gap is converted from millimetres to scene units with the object's own scale. For
    // example, 5 mm on an object 400 units wide and 100 mm wide becomes 20 units.
    return m_phyWidthOfSeperator * width() / phyWidth();
}

bool ControlObjSeperateEdit::setUnitRange(const int &start, const int &end)
{
    // A range that ends below unit 2, the unit that updateIndxOfYuan looks for, is refused, as is
    // a range AmountCells does not name. A refused range leaves the stored range as it was, though
    // the object is still marked modified.
    if (end < 2 || !AmountCells::namesUnits(start, end)) {
        setIsModified(true);
        return false;
    }
    m_unitStart = start;
    m_unitEnd = end;
    // The cell count is end - start + 1, so units 0 to 6 give 7 cells.
    setNumOfEditable(end - start + 1);
    updateIndxOfYuan();
    setIsModified(true);
    return true;
}

bool ControlObjSeperateEdit::setUnitRange(const _UnitRange &range)
{
    return setUnitRange(range.start, range.end);
}

void ControlObjSeperateEdit::setIsDrawMonetaryUnit(bool on)
{
    m_isDrawMonetaryUnit = on;
    setIsModified(true);
}

void ControlObjSeperateEdit::setIsPrefixAll(bool on)
{
    m_isPrefixAll = on;
    setIsModified(true);
}

void ControlObjSeperateEdit::setPrefixMode(const Prefix_Mode &mode)
{
    m_prefixMode = mode;
    if (mode == PrefixNone)
        m_prefix.clear();
    else if (mode == PrefixCross)
        m_prefix = QStringLiteral("\u24E7");
    else if (mode == PrefixZero)
        m_prefix = QStringLiteral("零");
    setIsModified(true);
}

void ControlObjSeperateEdit::updateIndxOfYuan()
{
    // The index of the cell holding unit 2, which removePrefixZero uses.
    m_indxOfYuan = AmountCells::cellOfUnit(2, unitRange());
}

void ControlObjSeperateEdit::setCharAt(int i, const QString &text)
{
    // A write to an index outside the cell list is ignored.
    if (i >= 0 && i < m_digitsList.size())
        m_digitsList[i] = text;
}

int ControlObjSeperateEdit::hitEditable(const QPointF &point) const
{
    // A negative result means no cell was hit, and mousePressEvent relies on that.
    return DigitCellDrawing::hitCell(m_editableRects, point);
}

void ControlObjSeperateEdit::resetEditable()
{
    m_digitsList = QStringList();
    m_editableRects.clear();
    // Cells and rectangles are parallel lists of n entries each; the rectangles stay empty until
    // syncRectGeometry lays them out.
    for (int i = 0; i < m_numOfEditable; ++i) {
        m_digitsList.append(QString());
        m_editableRects.append(QRectF());
    }
}

void ControlObjSeperateEdit::syncRectGeometry()
{
    const QRectF r = boundingRect();
    const double gap = pixWidthOfSeperator();
    const int n = qMax(1, m_numOfEditable);
    // For example, a monetary object 400 wide with a gap of 20 and 7 cells gets cells (400 - 7 ×
    // 20) / 7 ≈ 37.14 wide, and cell i starts at x + i × 57.14.
    const double cellW = (r.width() - numOfSeperator() * gap) / n;
    for (int i = 0; i < m_editableRects.size(); ++i)
        m_editableRects[i] = QRectF(r.x() + i * (cellW + gap), r.y(), cellW, r.height());
    update();
}

void ControlObjSeperateEdit::resetCursor()
{
    m_cursor.reset();
}

void ControlObjSeperateEdit::increaseCursor()
{
    m_cursor.increase(m_numOfEditable);
}

void ControlObjSeperateEdit::decreaseCursor()
{
    m_cursor.decrease();
}

void ControlObjSeperateEdit::moveCursorTo(int i)
{
    m_cursor.moveTo(i, m_numOfEditable);
}

void ControlObjSeperateEdit::triggerDrawCursor()
{
    m_cursor.toggle();
}

bool ControlObjSeperateEdit::isFocusable() const
{
    // Focusability is read straight from the item flag rather than from a separate field.
    return flags() & ItemIsFocusable;
}

void ControlObjSeperateEdit::setFocusable(bool on)
{
    setFlag(ItemIsFocusable, on);
}

bool ControlObjSeperateEdit::isInputMethodAcceptable() const
{
    return flags() & ItemAcceptsInputMethod;
}

void ControlObjSeperateEdit::setInputMethodAcceptable(bool on)
{
    setFlag(ItemAcceptsInputMethod, on);
}

void ControlObjSeperateEdit::fillZeroToTrail()
{
    AmountCells::fillZeroToTrail(&m_digitsList, m_cursor.index());
}

void ControlObjSeperateEdit::removePrefixZero()
{
    AmountCells::removePrefixZero(&m_digitsList, m_indxOfYuan);
}

QString ControlObjSeperateEdit::strListToStr(const QStringList &list) const
{
    if (m_seperateMode == SeperateMonetary)
        return AmountCells::cellsToAmount(list, m_unitStart);
    // Cells are joined as they stand, so an empty cell adds nothing: cells "1", "", "3" give "13",
    // and rebuilding from that puts "1" and "3" in the first two cells.
    return list.join(QString());
}

void ControlObjSeperateEdit::strToList(const QString &text)
{
    if (m_seperateMode == SeperateMonetary) {
        QStringList cells;
        AmountCells::amountToCells(text, unitRange(), &cells);
        // This appends because syncDigitsList clears the list first, and this method depends on
        // that.
        m_digitsList += cells;
        removePrefixZero();
        return;
    }
    const QStringList chars = characters(text, m_numOfEditable);
    // Non-monetary modes always get exactly n entries; cells past the end of the text stay empty.
    for (int i = 0; i < m_numOfEditable; ++i)
        m_digitsList.append(chars.value(i));
}

void ControlObjSeperateEdit::syncContentData()
{
    // The content is written directly rather than through setContentData, which would rebuild the
    // cells from the string; the typed cells, including any empty ones, stay as they are.
    m_contentData = QVariant(strListToStr(m_digitsList));
    emit contentDataChanged();
}

void ControlObjSeperateEdit::syncDigitsList()
{
    m_digitsList.clear();
    strToList(contentData().toString());
    update();
}

void ControlObjSeperateEdit::updateContentByKey(const int &key, const QString &text)
{
    // For example, the key 7 in monetary mode with the cursor at cell 3 writes "7" there, tidies
    // the zeros around the yuan cell and moves the cursor to cell 4.
    if (isDigitMode() && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The key code names the digit; its text may be missing in synthetic events.
        setCharAt(m_cursor.index(), QString(QChar(key)));
        if (m_seperateMode == SeperateMonetary) {
            fillZeroToTrail();
            removePrefixZero();
        }
        increaseCursor();
    } else if (m_seperateMode == SeperateCustom && isPrintable(text)) {
        writeFromCursor(text);
    }
    syncContentData();
}

void ControlObjSeperateEdit::deleteCharUnderCursor()
{
    // If the cursor's cell is already empty, the cursor steps back first, so repeated Backspace
    // clears one cell at a time moving left; a filled cell is cleared where it is.
    if (charAt(m_cursor.index()).isEmpty())
        decreaseCursor();
    setCharAt(m_cursor.index(), QString());
    syncContentData();
}

void ControlObjSeperateEdit::drawFrameRect(QPainter *painter)
{
    painter->save();
    painter->setPen(DigitCellDrawing::framePen());
    painter->setBrush(Qt::NoBrush);
    for (const QRectF &cell : qAsConst(m_editableRects))
        painter->drawRect(cell);
    for (const QRectF &cell : qAsConst(m_editableRects))
        fillBackground(painter, cell);
    painter->restore();
}

void ControlObjSeperateEdit::drawCursor(QPainter *painter)
{
    // The blink timer toggles whether the cursor is shown; a read-only field never shows it.
    if (m_cursor.isShown() && !isReadOnly())
        painter->fillRect(rectAt(m_cursor.index()), m_cursorColor);
}

void ControlObjSeperateEdit::drawCharacters(QPainter *painter)
{
    // The raw cell text is drawn in the font colour; this is used for the non-monetary modes and
    // for a monetary field while it has focus.
    DigitCellDrawing::drawCentred(painter, DigitCellDrawing::solidPen(fontColor()), font(),
                                  m_editableRects, m_digitsList);
}

void ControlObjSeperateEdit::drawChineseDigit(QPainter *painter)
{
    QStringList numerals;
    for (const QString &cell : qAsConst(m_digitsList)) {
        const int value = cell.toInt();
        // An empty cell stays blank, and a value outside the numeral table is also left blank.
        const bool isDigit = !cell.isEmpty() && value >= 0 && value < capitalNumerals.size();
        numerals.append(isDigit ? capitalNumerals.at(value) : QString());
    }
    DigitCellDrawing::drawCentred(painter, DigitCellDrawing::solidPen(0), font(), m_editableRects,
                                  numerals);
}

void ControlObjSeperateEdit::drawPrefix(QPainter *painter)
{
    if (m_prefixMode == PrefixNone)
        return;
    const int first = AmountCells::firstFilled(m_digitsList);
    // Only the empty cells before the first filled one can get a mark. With 7 cells and the first
    // digit in cell 3, only cell 2 is marked unless every leading cell is marked. When no cell is
    // filled, first - 1 is -2, so marks appear only when every leading cell is marked.
    const int end = first < 0 ? m_digitsList.size() : first;
    QStringList marks;
    for (int i = 0; i < end; ++i)
        marks.append(m_isPrefixAll || i == first - 1 ? prefix() : QString());
    DigitCellDrawing::drawCentred(painter, DigitCellDrawing::solidPen(0), font(), m_editableRects,
                                  marks);
}

void ControlObjSeperateEdit::drawMonetaryUnit(QPainter *painter)
{
    QVector<QRectF> gaps;
    QStringList words;
    for (int i = 0; i < m_editableRects.size(); ++i) {
        const QRectF &cell = m_editableRects.at(i);
        // Each caption sits in the gap to the right of its cell and spans the object's full
        // height.
        gaps.append(QRectF(cell.right(), cell.top(), pixWidthOfSeperator(), height()));
        // The leftmost cell takes the highest unit: with units 0 to 6, cell 0 gets unit 6 and cell
        // 6 gets unit 0.
        words.append(AmountCells::unitCaption(m_unitEnd - i));
    }
    DigitCellDrawing::drawCentred(painter, DigitCellDrawing::solidPen(0), font(), gaps, words);
}

void ControlObjSeperateEdit::drawContent(QPainter *painter)
{
    if (m_seperateMode == SeperateMonetary)
        drawMonetaryContent(painter);
    else if (m_seperateMode >= SeperateIDCard && m_seperateMode <= SeperateCustom)
        drawCharacters(painter);
}

void ControlObjSeperateEdit::timerEvent(QTimerEvent *event)
{
    // Timers other than the cursor's blink timer go to the base class.
    if (!m_cursor.isBlinkTimer(event->timerId())) {
        ControlObjText::timerEvent(event);
        return;
    }
    triggerDrawCursor();
    update();
}

void ControlObjSeperateEdit::focusInEvent(QFocusEvent *event)
{
    // The cursor blinks only while the item has focus.
    m_cursor.startBlink(this);
    ControlObjText::focusInEvent(event);
}

void ControlObjSeperateEdit::focusOutEvent(QFocusEvent *event)
{
    m_cursor.stopBlink(this);
    ControlObjText::focusOutEvent(event);
}

void ControlObjSeperateEdit::keyPressEvent(QKeyEvent *event)
{
    ControlObjText::keyPressEvent(event);
    // The base class sees every key first; editing happens only with focus on a field that is not
    // read-only.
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
        deleteCharUnderCursor();
        break;
    default:
        // Keys without text, such as function keys, are ignored.
        if (!event->text().isEmpty())
            updateContentByKey(event->key(), event->text());
        break;
    }
    update();
}

void ControlObjSeperateEdit::inputMethodEvent(QInputMethodEvent *event)
{
    ControlObjText::inputMethodEvent(event);
    if (isReadOnly())
        return;
    // Input-method commits reach this item only in custom mode, the one mode that accepts them.
    if (isPrintable(event->commitString()))
        writeFromCursor(event->commitString());
    // The content is synced even when the event commits nothing, such as during preedit.
    syncContentData();
    update();
}

void ControlObjSeperateEdit::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    ControlObjText::mousePressEvent(event);
    // The event position is in item coordinates, the same coordinates as the cell rectangles,
    // which are built from boundingRect().
    const int cell = hitEditable(event->pos());
    if (cell < 0)
        return;
    moveCursorTo(cell);
    // The event is claimed only when a cell is hit.
    event->accept();
    update();
}

bool ControlObjSeperateEdit::isDigitMode() const
{
    return m_seperateMode == SeperateMonetary || m_seperateMode == SeperateIDCard ||
           m_seperateMode == SeperatePostNum;
}

// One character per cell from the cursor rightwards; what passes the last
// cell is dropped.
void ControlObjSeperateEdit::writeFromCursor(const QString &text)
{
    const QStringList chars = characters(text, m_numOfEditable);
    const int from = m_cursor.index();
    for (int i = 0; i < chars.size() && from + i < m_numOfEditable; ++i)
        setCharAt(from + i, chars.at(i));
    // For example, with 6 cells, the cursor at 4 and the text "abc", cells 4 and 5 get "a" and
    // "b", "c" is dropped, and the cursor stops at min(7, 5) = 5.
    m_cursor.moveTo(qMin(from + chars.size(), m_numOfEditable - 1), m_numOfEditable);
}

void ControlObjSeperateEdit::drawMonetaryContent(QPainter *painter)
{
    // Unit captions appear in design and input modes but are never printed.
    if (m_isDrawMonetaryUnit && paintMode() != PAINT_PRINT)
        drawMonetaryUnit(painter);
    // While the field has focus, the raw digits are shown for editing instead of capital numerals.
    if (hasFocus()) {
        drawCharacters(painter);
        return;
    }
    // An amount the cells can't show prints nothing rather than a wrong one.
    if (!isValid())
        return;
    // A zero amount, such as "0", draws no numerals or marks unless every leading cell is set to
    // be marked.
    if (contentData().toString().toDouble() != 0.0 || m_isPrefixAll) {
        drawChineseDigit(painter);
        drawPrefix(painter);
    }
}
