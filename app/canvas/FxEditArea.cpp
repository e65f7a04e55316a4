/*
 * The editor's text field keeps the formula text typed by hand and shows where a check failed.
 * keyPressEvent filters keystrokes; the error mark recolours one paragraph and sets every other
 * character back to the format the caret had at construction. paragraphOfFormula turns a formula
 * number, counted over non-empty lines as FxController counts them, into the paragraph number that
 * markErrorLine takes.
 */
#include "FxEditArea.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

bool isTypedAsUsual(int key)
{
    switch (key) {
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
    case Qt::Key_ParenLeft:
    case Qt::Key_ParenRight:
    case Qt::Key_Minus:
    case Qt::Key_Period:
    case Qt::Key_Equal:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

FxEditArea::FxEditArea(QWidget *parent) : QTextEdit(parent)
{
    setFontHinting(this);
    setFixedSize(scaledPx(725), scaledPx(188));
    setStyleSheet("FxEditArea{margin: 0px;padding: " + QString::number(scaledPx(20)) +
                  "px;font-size: " + QString::number(scaledFontPx(14)) +
                  "px;color: #404040;border: 1px solid #E5E5E5;background-color: "
                  "#F1F1F1;}FxEditArea:focus{border: 1px solid #49A9EE;}");
    setVScrollBarStyle(verticalScrollBar(), 12, QStringLiteral("#EEEEEE"),
                       QStringLiteral("#D9D9D9"), QStringLiteral("#E5E5E5"),
                       QStringLiteral("#D9D9D9"));
    // Taken before any text exists, so clearErrorMark returns every character to this starting
    // format, including pasted formatting.
    m_normalFormat = textCursor().charFormat();
    m_errorFormat = m_normalFormat;
    m_errorFormat.setForeground(QBrush(QColor(0xF0, 0x41, 0x34), Qt::SolidPattern));
}

void FxEditArea::insertAtCursor(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void FxEditArea::keyPressEvent(QKeyEvent *event)
{
    // isTypedAsUsual does not list Key_Asterisk, so without this branch "*" would be swallowed;
    // FxController turns "×" back into "*" before checking.
    if (event->key() == Qt::Key_Asterisk) {
        insertAtCursor(QString(QChar(0x00D7)));
        return;
    }
    // The modifiers must equal Ctrl alone: Ctrl+Shift combinations, and letters or other signs
    // typed without Ctrl, never reach QTextEdit.
    if (isTypedAsUsual(event->key()) || event->modifiers() == Qt::ControlModifier)
        QTextEdit::keyPressEvent(event);
    // Any other key is swallowed here and goes no further.
}

void FxEditArea::clearErrorMark()
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(m_normalFormat);
    cursor.clearSelection();
    setTextCursor(cursor);
}

void FxEditArea::markErrorLine(int n)
{
    clearErrorMark();
    if (n < 1)
        return;
    // n counts from 1, blocks from 0; a number past the last paragraph gives an invalid block and
    // only the clearing happens.
    const QTextBlock block = document()->findBlockByNumber(n - 1);
    if (!block.isValid())
        return;
    // The whole paragraph, however many lines its wrapping shows.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.setCharFormat(m_errorFormat);
    // Moving without KeepAnchor drops the selection, so the red text shows rather than the
    // selection highlight.
    cursor.setPosition(block.position());
    setTextCursor(cursor);
}

int FxEditArea::paragraphOfFormula(int formulaNumber) const
{
    // The plain text holds one character per document position, a line
    // break for every paragraph or line separator.
    const QStringList lines = toPlainText().split(QLatin1Char('\n'));
    int position = 0;
    int formula = 0;
    for (const QString &line : lines) {
        // For "a\n\nb" formula 2 is "b" at position 3, which lies in block 2, so 3 is returned.
        if (!line.isEmpty() && ++formula == formulaNumber)
            return document()->findBlock(position).blockNumber() + 1;
        position += line.size() + 1;
    }
    return 0;
}

bool FxEditArea::isModified() const
{
    return document()->isModified();
}
