/*
 * Builds one of three fixed ribbon menus into an action group, with each entry wired to emit its
 * command code through signalType. showEntries then picks which entries show by their position in
 * actions(). So the entry order in buildEntries and the counts in showEntries must change
 * together.
 */
#include "QRibbonMenu.h"

#include "StyleHelpers.h"

#include <QActionGroup>

QRibbonMenu::QRibbonMenu(const int &kind, QWidget *parent) : QMenu(parent)
{
    // This runs before any entry exists, so the enum is registered before signalType can first be
    // emitted.
    registerMenuSignalType();
    setFontHinting(this);
    buildEntries(kind);
}

QRibbonMenu::~QRibbonMenu() = default;

QAction *QRibbonMenu::addEntry(const QIcon &icon, const QString &text, const QString &toolTip)
{
    QAction *action = addAction(text);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    if (!icon.isNull())
        action->setIcon(icon);
    return action;
}

void QRibbonMenu::addCodedEntry(const QString &iconPath, const QString &text, MENU_SIGNAL_TYPE code)
{
    // The caption doubles as the tool tip.
    QAction *action = addEntry(QIcon(iconPath), text, text);
    m_group->addAction(action);
    // The lambda captures the code by value, so each action keeps emitting the code it was built
    // with.
    connect(action, &QAction::triggered, this, [this, code] { emit signalType(code); });
}

void QRibbonMenu::buildEntries(int kind)
{
    m_group = new QActionGroup(this);
    switch (kind) {
    case 0:
        addCodedEntry(":/Info/Edit/Images/Info_CreateTable.svg", tr("Create Table"),
                      MENU_CREATE_INFO_TABLE);
        addCodedEntry(":/Info/Edit/Images/Info_CopyTable.svg", tr("Copy Table"),
                      MENU_COPY_INFO_TABLE);
        addCodedEntry(":/Info/Edit/Images/Info_DeleteTable.svg", tr("Delete Table"),
                      MENU_DELETE_INFO_TABLE);
        addCodedEntry(":/Info/Edit/Images/Info_RenameTable.svg", tr("Rename Table"),
                      MENU_RENAME_INFO_TABLE);
        break;
    case 1:
        addCodedEntry(":/Info/Edit/Images/Info_CreateRow.svg", tr("Create Row"), MENU_CREATE_ROW);
        addCodedEntry(":/Info/Edit/Images/Info_DeleteRow.svg", tr("Delete Row"), MENU_DELETE_ROW);
        addSeparator();
        addCodedEntry(":/common/Images/Commen_Copy.svg", tr("Copy Row"), MENU_COPY_ROW);
        addCodedEntry(":/common/Images/Commen_Paste.svg", tr("Paste Row"), MENU_PASTE_ROW);
        break;
    case 2:
        addCodedEntry(":/Info/Edit/Images/Info_CreateColumn.svg", tr("Create Column"),
                      MENU_CREATE_COLUMN);
        addCodedEntry(":/Info/Edit/Images/Info_ModifyColumn.svg", tr("Modify Column"),
                      MENU_MODIFY_COLUMN);
        addCodedEntry(":/Info/Edit/Images/Info_DeleteColumn.svg", tr("Delete Column"),
                      MENU_DELETE_COLUMN);
        break;
    default:
        break;
    }
}

void QRibbonMenu::hideAllEntries()
{
    // Separators are hidden too, so a mode that shows nothing leaves no stray line.
    for (QAction *action : actions())
        action->setVisible(false);
}

void QRibbonMenu::showEntries(const int &mode, const int &kind)
{
    hideAllEntries();
    const QList<QAction *> entries = actions();
    if (mode == 0) {
        // Separators count as actions. The row menu's list is Create, Delete, separator, Copy,
        // Paste, so 5 covers all of it and index 1 is Delete Row. The table menu has 4 entries and
        // the column menu 3.
        const int count = kind == 0 ? 4 : kind == 1 ? 5 : kind == 2 ? 3 : 0;
        // The size check stops a kind that differs from the one the menu was built with from
        // reading past the end of the list.
        for (int i = 0; i < count && i < entries.size(); ++i)
            entries.at(i)->setVisible(true);
    } else if (mode == 2 && kind == 1 && entries.size() > 1) {
        entries.at(1)->setVisible(true);
    }
}
