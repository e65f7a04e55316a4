/*
 * Builds a vertical column of checkable tool actions. Each action joins one exclusive QActionGroup
 * and gets a styled tool button. Triggering an action emits toolChanged with an integer looked up
 * from a fixed action-to-number table. The constructor checks the selector, then fitCaptions
 * widens the buttons and the column when a caption is too long. backToSelector rechecks the
 * selector without emitting toolChanged.
 */
#include "DesignToolBar.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QToolButton>

DesignToolBar::DesignToolBar(QWidget *parent) : QToolBar(parent)
{
    setFontHinting(this);
    setFixedWidth(scaledPx(105));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setOrientation(Qt::Vertical);
    setStyleSheet(QStringLiteral("DesignToolBar{spacing: ") + QString::number(scaledPx(10)) +
                  QStringLiteral("px;margin: 0px;background-color: #F3F3F3;border: 2px solid "
                                 "#ECECEC;}"));
    // Created before any addToolAction call, since each call adds its action to it.
    m_actionGroup = new QActionGroup(this);
    addToolAction(m_selectorAction, tr("Selector"),
                  QStringLiteral(":/Tools/Images/tool_selector.svg"));
    addToolAction(m_comboBoxAction, tr("ComboBox"), QStringLiteral(":/Tools/Images/tool_cmbx.svg"));
    addToolAction(m_rectAction, tr("Rectangle"), QStringLiteral(":/Tools/Images/tool_rect.svg"));
    addToolAction(m_lineAction, tr("Line"), QStringLiteral(":/Tools/Images/tool_line.svg"));
    addToolAction(m_checkBoxAction, tr("CheckBox"),
                  QStringLiteral(":/Tools/Images/tool_checkbx.svg"));
    addToolAction(m_seperatorAction, tr("Separator"),
                  QStringLiteral(":Tools/Images/tool_seperator.svg"));
    addToolAction(m_moneyAction, tr("Money"), QStringLiteral(":/Tools/Images/tool_money.svg"));
    addToolAction(m_datetimeAction, tr("Datetime"),
                  QStringLiteral(":/Tools/Images/tool_datetime.svg"));
    addToolAction(m_editAction, tr("Edit"), QStringLiteral(":/Tools/Images/tool_edit.svg"));
    addToolAction(m_labelAction, tr("Label"), QStringLiteral(":/Tools/Images/tool_label.svg"));
    addToolAction(m_pictureAction, tr("Picture"),
                  QStringLiteral(":/Tools/Images/tool_picture.svg"));
    addToolAction(m_barcodeAction, tr("Barcode"),
                  QStringLiteral(":/Tools/Images/tool_barcode.svg"));
    // setChecked does not trigger the action, so no toolChanged is emitted at startup.
    m_selectorAction->setChecked(true);
    fitCaptions();
    connect(this, &QToolBar::actionTriggered, this, &DesignToolBar::onTriggeredAction);
}

QList<QAction *> DesignToolBar::toolActions() const
{
    return m_actionGroup->actions();
}

void DesignToolBar::addToolAction(QAction *&action, const QString &text, const QString &iconPath)
{
    // addAction creates both the action and its tool button; the button is looked up below to
    // style it.
    action = addAction(QIcon(iconPath), text);
    QFont font = action->font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    action->setFont(font);
    action->setCheckable(true);
    m_actionGroup->addAction(action);
    // Styling applies only when the toolbar made a QToolButton for the action.
    if (auto *button = qobject_cast<QToolButton *>(widgetForAction(action))) {
        // Both sides scale with uiScaleFactor and are rounded, e.g. a factor of 1.5 turns 23x35
        // into 35x53.
        button->setIconSize(QSize(qRound(23 * uiScaleFactor), qRound(35 * uiScaleFactor)));
        button->setFixedWidth(scaledPx(101));
        button->setStyleSheet(
            QStringLiteral("QToolButton{color:") + QStringLiteral("#404040") +
            QStringLiteral(";font-size: ") + QString::number(scaledFontPx(14)) +
            QStringLiteral("px;background: #F3F3F3;border: none;}QToolButton:hover{ background: "
                           "#E4E4E4;}QToolButton:pressed{ background-color: "
                           "#DBDBDB;}QToolButton:checked{ background: #DBDBDB;}"));
    }
}

// The column widens, by as much as its longest caption needs beyond the
// scaled button width, so that no caption is cut; each button is as high as
// its icon, the gap under it and its caption's line with room for the ink.
void DesignToolBar::fitCaptions()
{
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    int widest = 0;
    for (QToolButton *button : buttons) {
        // Buttons whose default action is not in the tool group are skipped.
        if (!toolActions().contains(button->defaultAction()))
            continue;
        const QSize text = textRoomFor(button, button->text());
        // Six pixels of margin beyond the caption's width.
        widest = qMax(widest, text.width() + 6);
        // Example: a 35 px icon and a 17 px caption line need 62 px; the button grows only if its
        // size hint is lower.
        const int high = button->iconSize().height() + text.height() + 10;
        if (button->sizeHint().height() < high)
            button->setMinimumHeight(high);
    }
    // Example: widest 120 against a scaled width of 101 gives grow 19, so every tool button
    // becomes 120 px wide and the bar 19 px wider.
    const int grow = widest - scaledPx(101);
    if (grow <= 0)
        return;
    for (QToolButton *button : buttons) {
        if (toolActions().contains(button->defaultAction()))
            button->setFixedWidth(widest);
    }
    setFixedWidth(width() + grow);
}

void DesignToolBar::onTriggeredAction(QAction *action)
{
    // The numbers are passed on as Tools values, so they must match that enum; the table follows
    // the constructor's order, not the numbers.
    const QList<QPair<QAction *, int>> tools{
        {m_selectorAction, 0}, {m_comboBoxAction, 6}, {m_rectAction, 2},
        {m_lineAction, 1},     {m_checkBoxAction, 9}, {m_seperatorAction, 8},
        {m_moneyAction, 7},    {m_datetimeAction, 5}, {m_editAction, 4},
        {m_labelAction, 3},    {m_pictureAction, 11}, {m_barcodeAction, 10}};
    // An action that is not in the table emits nothing.
    for (const auto &tool : tools) {
        if (tool.first == action) {
            emit toolChanged(Tools(tool.second));
            return;
        }
    }
}

void DesignToolBar::backToSelector()
{
    m_selectorAction->setChecked(true);
}
