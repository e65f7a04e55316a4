#ifndef CORNERBOX_H
#define CORNERBOX_H

#include <QColor>
#include <QWidget>

// The square where the two rulers meet; names the rulers' unit.
class CornerBox : public QWidget
{
    Q_OBJECT

public:
    explicit CornerBox(QWidget *parent = nullptr);

    bool isMm() const { return m_isMm; }
    void setInchMode(bool inch);

signals:
    void unitChanged(bool isMm);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor m_backgroundColor = QColor(QStringLiteral("#F1F2F6"));
    bool m_isMm = true;
};

#endif // CORNERBOX_H
