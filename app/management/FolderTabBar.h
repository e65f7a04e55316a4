#ifndef FOLDERTABBAR_H
#define FOLDERTABBAR_H

#include <QStringList>
#include <QTabBar>

// The folder tabs' bar: tabs can be dragged into a new order, which is
// stored once, 300 ms after the mouse button was released, never during the
// drag; when that store fails, the tabs go back to the stored order. The
// wheel never switches tabs.
class FolderTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit FolderTabBar(QWidget *parent = nullptr);

    void saveFolderOrder();

public slots:
    void onOrderChanged();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void restoreOrder(const QStringList &storedNames);

    bool m_orderChanged = false;
    int m_timerId = 0;
};

#endif // FOLDERTABBAR_H
