#ifndef TEXTEDIT_H
#define TEXTEDIT_H

#include "FieldKitTextTypes.h"

#include <QPlainTextEdit>

// The in-place editor of an edit object. Its key filter lets through only
// the keys that the owner's input format can use; for the amount formats a
// typed key that would give more than ten integer digits or two decimals is
// undone at once.
class TextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget *parent = nullptr);

    Input_Format formatType() const { return m_formatType; }
    void setFormatType(const Input_Format &format) { m_formatType = format; }
    void setBorderColor(const QString &color);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool isAlwaysPassed(const QKeyEvent *event) const;
    void applyCheckedKey(QKeyEvent *event);

    Input_Format m_formatType = InputFormatText;
};

#endif // TEXTEDIT_H
