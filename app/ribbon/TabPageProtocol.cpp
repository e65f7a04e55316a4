/*
 * Gives every ribbon page a white background painted from its style sheet, and a left-aligned
 * horizontal row into which derived pages put their sections.
 */
#include "TabPageProtocol.h"

#include "MenuSignalType.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>

void paintStyledBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

TabPageProtocol::TabPageProtocol(QWidget *parent) : QWidget(parent)
{
    // Runs in the base constructor, before any derived page builds and connects its buttons.
    registerMenuSignalType();
    setupPage();
}

TabPageProtocol::~TabPageProtocol() = default;

void TabPageProtocol::addSection(QWidget *section)
{
    m_sectionLayout->addWidget(section, 0);
}

void TabPageProtocol::paintEvent(QPaintEvent *event)
{
    paintStyledBackground(this);
    QWidget::paintEvent(event);
}

void TabPageProtocol::setupPage()
{
    setStyleSheet(styleSheet() + "TabPageProtocol{background-color: #FFFFFF;}");

    auto *row = new QWidget;
    m_sectionLayout = new QHBoxLayout(row);
    m_sectionLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionLayout->setSpacing(2);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Left alignment keeps the row at its contents' width instead of stretching the sections
    // across the page.
    grid->addWidget(row, 0, 0, 1, 1, Qt::AlignLeft);
}
