#ifndef OPENFILEBUTTON_H
#define OPENFILEBUTTON_H

#include <QToolButton>

// The borderless picture button of the import wizard's first step. Its
// picture follows the pointer: hover on entering, pressed on a press (kept
// after the release), normal again on leaving.
class OpenFileButton : public QToolButton
{
    Q_OBJECT

public:
    explicit OpenFileButton(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

#endif // OPENFILEBUTTON_H
