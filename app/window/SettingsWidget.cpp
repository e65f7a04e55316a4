/*
 * Builds the settings page as two rows of large icon buttons. Each button's click runs one dialog
 * modally through PromptLayer. makeButton creates and styles every button before buildLayout
 * places them, and the connections follow. The Update button starts with the disabled-looking icon
 * until showUpdateAvailable swaps in the enabled one.
 */
#include "SettingsWidget.h"

#include "ContactInfoDialog.h"
#include "ImportFromOldDbDialog.h"
#include "PrintSolution.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "UpdateDialog.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

SettingsWidget::SettingsWidget(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("SettingsWidget{background-color: white;}"));
    m_printSolutionButton =
        makeButton(tr("Print Solutions"), QStringLiteral(":/Settings/Images/print_solution.svg"));
    m_importButton =
        makeButton(tr("Import From Old DB"), QStringLiteral(":/Settings/Images/switch_db.svg"));
    m_contactButton =
        makeButton(tr("Contact Info"), QStringLiteral(":/Settings/Images/contact_info.svg"));
    m_updateButton =
        makeButton(tr("Update"), QStringLiteral(":/Settings/Images/update_disable.svg"));
    buildLayout();

    connect(m_printSolutionButton, &QToolButton::clicked, this,
            &SettingsWidget::onClickedPrintSolution);
    connect(m_importButton, &QToolButton::clicked, this, &SettingsWidget::onClickedImportFromOldDB);
    connect(m_contactButton, &QToolButton::clicked, this, &SettingsWidget::onClickedContactInfo);
    connect(m_updateButton, &QToolButton::clicked, this, &SettingsWidget::onClickedUpdateVersion);
}

QToolButton *SettingsWidget::makeButton(const QString &text, const QString &iconPath)
{
    // The icon side follows the UI scale: a factor of 1.5 gives qRound(157.5) = 158 pixels.
    const int iconSide = qRound(105 * uiScaleFactor);
    QToolButton *button = createToolButton(150, 150, text, Qt::ToolButtonTextUnderIcon);
    setWhiteIconButtonStyle(button, iconPath);
    button->setIconSize(QSize(iconSide, iconSide));
    button->setStyleSheet(QStringLiteral(
        "QToolButton{background: white; border: none;}QToolButton:hover{ background: "
        "#86e2d5;}QToolButton:pressed{ background: #66cc99;}"));
    // A caption longer than the scaled side widens its button.
    growFixedWidthToText(button, text, scaledPx(10));
    return button;
}

void SettingsWidget::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->addSpacing(80);
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(m_printSolutionButton);
    firstRow->addWidget(m_importButton);
    layout->addLayout(firstRow);
    layout->addSpacing(20);
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(m_contactButton);
    secondRow->addWidget(m_updateButton);
    // A blank widget of button size fills a third slot in the second row, next to Contact Info and
    // Update.
    auto *keeper = new QWidget;
    keeper->setFixedSize(scaledPx(150), scaledPx(150));
    secondRow->addWidget(keeper);
    layout->addLayout(secondRow);
    layout->addStretch();
}

void SettingsWidget::showUpdateAvailable()
{
    m_updateButton->setIcon(QIcon(QStringLiteral(":/Settings/Images/update_enable.svg")));
}

void SettingsWidget::onClickedPrintSolution()
{
    PrintSolution dialog(nullptr);
    PromptLayer::execDialog(&dialog);
    // Emitted however the dialog closed, since its result is not checked.
    emit printSolutionChanged();
}

void SettingsWidget::onClickedImportFromOldDB()
{
    ImportFromOldDbDialog dialog(nullptr);
    PromptLayer::execDialog(&dialog);
}

void SettingsWidget::onClickedContactInfo()
{
    ContactInfoDialog dialog(nullptr);
    PromptLayer::execDialog(&dialog);
}

void SettingsWidget::onClickedUpdateVersion()
{
    // Unlike the other dialogs, this one has the page as its parent.
    UpdateDialog dialog(this);
    PromptLayer::execDialog(&dialog);
}

void SettingsWidget::paintEvent(QPaintEvent *)
{
    // Drawing PE_Widget lets the white style sheet background show on this plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
