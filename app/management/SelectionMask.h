#ifndef SELECTIONMASK_H
#define SELECTIONMASK_H

#include <QWidget>

class QLabel;
class QToolButton;

// The translucent dark overlay over the thumbnail of a hovered or selected
// ticket button, showing Print and Design.
class SelectionMask : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionMask(QWidget *parent = nullptr);

    void showButtons();
    void hideButtons();
    QToolButton *printButton() const;
    QToolButton *designButton() const;

signals:
    void printRequested();
    void designRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *createPrintButton();
    QToolButton *createDesignButton();
    static void setMaskLabelStyle(QLabel *label, int px);
    static void growToLayout(QToolButton *button);

    QToolButton *m_printButton = nullptr;
    QToolButton *m_designButton = nullptr;
};

#endif // SELECTIONMASK_H
