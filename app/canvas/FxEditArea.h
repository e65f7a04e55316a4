#ifndef FXEDITAREA_H
#define FXEDITAREA_H

#include <QTextCharFormat>
#include <QTextEdit>

// The text field of the formula editor. Only digits, "(", ")", "-", ".",
// "=", editing and moving keys and Ctrl combinations (paste, undo...) reach
// the text; "*" types "×"; other signs come from the editor's buttons.
class FxEditArea : public QTextEdit
{
    Q_OBJECT

public:
    explicit FxEditArea(QWidget *parent = nullptr);

    // Inserts at the caret, replacing a selection.
    void insertAtCursor(const QString &text);
    void clearErrorMark();
    // Colours paragraph n (from 1, empty ones counted) and puts the caret at
    // its start; below 1 only clears the mark.
    void markErrorLine(int n);
    // The paragraph (from 1) that holds the formula with the given number
    // among the non-empty lines of the text; 0 when there is none.
    int paragraphOfFormula(int formulaNumber) const;
    bool isModified() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextCharFormat m_normalFormat;
    QTextCharFormat m_errorFormat;
};

#endif // FXEDITAREA_H
