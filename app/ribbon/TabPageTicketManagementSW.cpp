/*
 * Builds the settings ribbon once. On the left sits a block with logo, caption and description,
 * then comes an expanding spacer, then a bottom-aligned pair of About and Help buttons at the
 * right edge. The two buttons emit MENU_ABOUT and MENU_HELP through signalType, and the page keeps
 * no state.
 */
#include "TabPageTicketManagementSW.h"

#include "QRibbonPushButton.h"
#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

TabPageTicketManagementSW::TabPageTicketManagementSW(QWidget *parent) : TabPageProtocol(parent)
{
    buildPage();
}

TabPageTicketManagementSW::~TabPageTicketManagementSW() = default;

void TabPageTicketManagementSW::showEvent(QShowEvent *event)
{
    // Only forwards to QWidget; the page has nothing to refresh when shown.
    QWidget::showEvent(event);
}

void TabPageTicketManagementSW::buildPage()
{
    auto *container = new QWidget;
    auto *column = new QVBoxLayout(container);
    auto *grid = new QGridLayout;
    // The scaled left margin indents logo, caption and description from the page edge.
    grid->setContentsMargins(scaledPx(30), 0, 0, 0);

    auto *logo = new QLabel;
    logo->setFixedSize(scaledPx(24), scaledPx(24));
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(":/SysSetting/Images/SystemSetting_logo.svg"));

    auto *caption = new QLabel(tr("System setting"));
    setFontHinting(caption);
    caption->setStyleSheet(caption->styleSheet() + "QLabel{color: " + "#404040" +
                           ";font-size: " + QString::number(scaledFontPx(20)) + "px;}");

    auto *description = new QLabel(tr("Here you can do some user preferences on the system"));
    setFontHinting(description);
    description->setStyleSheet(description->styleSheet() + "QLabel{color: " + "#8C8C8C" +
                               ";font-size: " + QString::number(scaledFontPx(14)) + "px;}");

    // The descenders of the heading's scaled font need its whole height.
    for (QLabel *label : {caption, description})
        label->setMinimumHeight(textRoomFor(label, label->text()).height());

    grid->addWidget(logo, 0, 0);
    grid->addWidget(caption, 0, 1);
    // The description spans both grid columns, under the logo and the caption.
    grid->addWidget(description, 1, 0, 1, 2);
    column->addSpacing(scaledPx(60));
    column->addLayout(grid);
    column->addSpacing(scaledPx(51));

    auto *about = new QRibbonPushButton(QIcon(":/common/Images/about.svg"), tr("About"),
                                        tr("About"), QSize(79, 32));
    auto *help = new QRibbonPushButton(QIcon(":/common/Images/Help.svg"), tr("Help"),
                                       tr("Open instruction"), QSize(79, 32));
    fitRibbonCaption(about);
    fitRibbonCaption(help);
    auto *blockB = new QVBoxLayout;
    // Bottom alignment, plus 27 design pixels above and 66 below, fixes where the buttons sit
    // vertically. Another 15 follow on the right.
    blockB->setAlignment(Qt::AlignBottom);
    auto *blockC = new QHBoxLayout;
    blockC->setSpacing(0);
    blockC->addWidget(about);
    blockC->addWidget(help);
    blockB->addSpacing(scaledPx(27));
    blockB->setSpacing(0);
    blockB->addLayout(blockC);
    blockB->addSpacing(scaledPx(66));

    addSection(container);
    // The 2000-pixel expanding spacer takes all the free width, pushing blockB to the page's right
    // edge.
    m_sectionLayout->addSpacerItem(
        new QSpacerItem(2000, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_sectionLayout->addLayout(blockB);
    m_sectionLayout->addSpacing(scaledPx(15));

    // Each lambda emits one fixed code; the page itself does nothing else on a click.
    connect(help, &QAbstractButton::clicked, this, [this] { emit signalType(MENU_HELP); });
    connect(about, &QAbstractButton::clicked, this, [this] { emit signalType(MENU_ABOUT); });
}
