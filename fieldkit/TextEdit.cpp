/*
 * Filters the keys of an in-place plain-text editor by input format. Control shortcuts other than
 * copy, paste and cut are swallowed, arrows, Tab and Backspace always pass, and each format admits
 * its own characters. The amount formats apply a key first, then undo it if the whole text no
 * longer matches the amount pattern. textChanged is emitted only for an accepted change.
 */
#include "TextEdit.h"

#include <QKeyEvent>
#include <QRegExp>
#include <QSignalBlocker>

namespace {

// Accepts an optional minus and one to ten integer digits, or up to ten digits, one point and at
// most two decimals. For example, "12.5" and "-.05" pass, but "1.234" fails.
const char EditTimeAmountPattern[] = "(^\\-?[0-9]{1,10}$)|(^\\-?[0-9]{0,10}\\.{1}[0-9]{0,2}$)";

bool isDigitKey(const QKeyEvent *event)
{
    const QString text = event->text();
    // The decision rests on the key's text rather than its key code, so only a single character
    // from '0' to '9' counts.
    return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

bool isPointKey(const QKeyEvent *event)
{
    return event->text() == QLatin1String(".");
}

} // namespace

TextEdit::TextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    QFont hinted = font();
    hinted.setHintingPreference(QFont::PreferVerticalHinting);
    setFont(hinted);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This is the default border colour. setBorderColor replaces the whole style sheet with the
    // same rule in another colour.
    setStyleSheet(QStringLiteral("TextEdit{border:1px solid #1ba39c;}"));
}

void TextEdit::setBorderColor(const QString &color)
{
    setStyleSheet(QStringLiteral("TextEdit{border:1px solid ") + color + QStringLiteral(";}"));
}

bool TextEdit::isAlwaysPassed(const QKeyEvent *event) const
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backspace:
        return true;
    default:
        return false;
    }
}

void TextEdit::keyPressEvent(QKeyEvent *event)
{
    // The test is for Control alone. With it, only C, V and X reach the base class, and every
    // other Control shortcut, such as undo or select-all, is dropped.
    if (event->modifiers() == Qt::ControlModifier) {
        const int key = event->key();
        if (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X)
            QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (isAlwaysPassed(event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    switch (m_formatType) {
    case InputFormatText:
    case InputFormatRemark:
        QPlainTextEdit::keyPressEvent(event);
        break;
    // Digit lets any number of digits and points through with no further check, while SerialNum
    // lets only digits through.
    case InputFormatDigit:
        if (isDigitKey(event) || isPointKey(event))
            QPlainTextEdit::keyPressEvent(event);
        break;
    case InputFormatSerialNum:
        if (isDigitKey(event))
            QPlainTextEdit::keyPressEvent(event);
        break;
    case InputFormatMoneyCN1:
    case InputFormatMoneyCN2:
    case InputFormatMoneyCN3:
    case InputFormatMoneyCN4USD:
    case InputFormatMoneyCN5:
    case InputFormatMoneyEN:
    case InputFormatCustomize:
        if (isDigitKey(event) || isPointKey(event))
            applyCheckedKey(event);
        break;
    // An unnamed format value lets no key through other than the always-passed ones.
    default:
        break;
    }
}

void TextEdit::applyCheckedKey(QKeyEvent *event)
{
    // The key is tried with the signals held back, so that a rejected key
    // never reaches the owner as a passing invalid value.
    const QString before = toPlainText();
    {
        // The blocker lives until the closing brace, so the textChanged below is emitted with
        // signals open again.
        const QSignalBlocker blocker(this);
        QPlainTextEdit::keyPressEvent(event);
        if (!QRegExp(QLatin1String(EditTimeAmountPattern)).exactMatch(toPlainText())) {
            // A rejected key is undone by restoring the old text, and the cursor is put at the
            // end. For example, "123.45" plus '6' gives "123.456", which fails the pattern and is
            // undone.
            setPlainText(before);
            moveCursor(QTextCursor::End);
        }
    }
    // Emitted only when the text really changed, so a rejected key sends nothing.
    if (toPlainText() != before)
        emit textChanged();
}

void TextEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
}

void TextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QPlainTextEdit::contextMenuEvent(event);
}
