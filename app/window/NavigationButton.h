#ifndef NAVIGATIONBUTTON_H
#define NAVIGATIONBUTTON_H

#include <QPixmap>
#include <QToolButton>

class QLabel;

// One page button of the navigation column: checkable, drawn by three labels
// (icon, white text, arrow). The arrow shows the "selected" picture exactly
// while the button is checked, however the check state changes.
class NavigationButton : public QToolButton
{
    Q_OBJECT

public:
    NavigationButton(const QString &text, const QString &iconPath, QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void buildContent(const QString &text, const QString &iconPath);
    void onToggled(bool checked);

    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_arrowLabel = nullptr;
    QPixmap m_selectedArrow;
    QPixmap m_unselectedArrow;
};

#endif // NAVIGATIONBUTTON_H
