/*
 * Builds the left navigation column: a header with logo and product name, then three checkable
 * buttons in a button group with ids 0 to 2. A click reaches onNavigationButtonPressed through the
 * group's idClicked signal. That slot moves the current index into the previous one and emits
 * navigationIndexChanged. setCurrentIndex clicks a button while the bar's own signals are blocked,
 * and a double click on the Tickets button is passed on as managementButtonDoubleClicked.
 */
#include "NavigationBar.h"

#include "NavigationButton.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

NavigationBar::NavigationBar(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);
    buildHeader();
    buildButtons();

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->addButton(m_managementButton, 0);
    m_buttonGroup->addButton(m_infoListButton, 1);
    m_buttonGroup->addButton(m_settingsButton, 2);
    connect(m_buttonGroup, &QButtonGroup::idClicked, this,
            &NavigationBar::onNavigationButtonPressed);
    connect(m_managementButton, &NavigationButton::doubleClicked, this,
            &NavigationBar::managementButtonDoubleClicked);

    // Index 0 matches the Tickets button, which buildButtons toggles to checked.
    m_currentIndex = 0;
    m_layout->addStretch(1);
}

void NavigationBar::buildHeader()
{
    // The column's scaled width equals the fixed width of each navigation button, so the buttons
    // fill it.
    setFixedWidth(scaledPx(282));
    setStyleSheet(QStringLiteral("NavigationBar{background-color: #0E75CC; border: none;}"));
    m_layout->addSpacing(25);

    auto *logo = new QLabel;
    logo->setFixedSize(scaledPx(104), scaledPx(104));
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/navigationBar/Images/Nav_logo.png")));
    m_layout->addWidget(logo, 0, Qt::AlignHCenter);

    auto *name = new QLabel(QObject::tr("Slipwright"));
    setFontHinting(name);
    setLabelStyle(name, 16, QStringLiteral("#FFFFFF"));
    m_layout->addWidget(name, 0, Qt::AlignHCenter);
    m_layout->addSpacing(24);
}

void NavigationBar::buildButtons()
{
    m_managementButton = new NavigationButton(
        tr("Tickets"), QStringLiteral(":/navigationBar/Images/Nav_manage.svg"));
    m_layout->addWidget(m_managementButton);
    m_managementButton->toggle();
    m_infoListButton = new NavigationButton(
        tr("Info List"), QStringLiteral(":/navigationBar/Images/Nav_infoList.svg"));
    m_layout->addWidget(m_infoListButton);
    m_settingsButton = new NavigationButton(
        tr("Settings"), QStringLiteral(":/navigationBar/Images/Nav_settings.svg"));
    m_layout->addWidget(m_settingsButton);
}

int NavigationBar::currentIndex() const
{
    return m_currentIndex;
}

int NavigationBar::previousIndex() const
{
    return m_previousIndex;
}

void NavigationBar::setCurrentIndex(const int &index)
{
    QAbstractButton *target = m_buttonGroup->button(index);
    if (!target)
        return;
    // Only the bar's own signals are blocked. The click still reaches onNavigationButtonPressed
    // through the group, and only navigationIndexChanged is held back. The earlier blocked state
    // is then restored.
    const bool wasBlocked = blockSignals(true);
    m_previousIndex = m_currentIndex;
    m_currentIndex = index;
    target->click();
    blockSignals(wasBlocked);
}

void NavigationBar::onNavigationButtonPressed(int index)
{
    // Each press, also of the checked button, shifts the index: going from 0 to 2 leaves previous
    // 0 and current 2.
    m_previousIndex = m_currentIndex;
    m_currentIndex = index;
    emit navigationIndexChanged(index);
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    // Drawing PE_Widget with the widget's style lets the style sheet's background show on this
    // plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
