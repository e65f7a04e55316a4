#ifndef NAVIGATIONBAR_H
#define NAVIGATIONBAR_H

#include <QWidget>

class NavigationButton;
class QButtonGroup;
class QVBoxLayout;

// The blue column left of the main widget: logo, product name and the three
// page buttons "Tickets" (0), "Info List" (1) and "Settings" (2), exactly one
// of them checked. A user click, also on the checked button, emits
// navigationIndexChanged; setCurrentIndex moves the bar without a signal.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);

    int currentIndex() const;
    int previousIndex() const;
    // Checks the button of index 0, 1 or 2 silently; any other index is ignored.
    void setCurrentIndex(const int &index);

signals:
    void navigationIndexChanged(int index);
    void managementButtonDoubleClicked();

public slots:
    void onNavigationButtonPressed(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildHeader();
    void buildButtons();

    QVBoxLayout *m_layout = nullptr;
    NavigationButton *m_managementButton = nullptr;
    NavigationButton *m_infoListButton = nullptr;
    NavigationButton *m_settingsButton = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    int m_currentIndex = 0;
    int m_previousIndex = 0;
};

#endif // NAVIGATIONBAR_H
