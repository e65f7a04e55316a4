#ifndef QRIBBONMENU_H
#define QRIBBONMENU_H

#include "MenuSignalType.h"

#include <QMenu>

// A drop-down menu of the client-information ribbon page. Menu kinds: 0 table
// menu, 1 row menu, 2 column menu (any other kind is empty). Each entry emits
// signalType with its own code; the page decides which entries show.
class QRibbonMenu : public QMenu
{
    Q_OBJECT

public:
    QRibbonMenu(const int &kind, QWidget *parent = nullptr);
    ~QRibbonMenu() override;

    // Hides every entry, then shows those of the page mode: mode 0 (info
    // tables) every entry of kinds 0, 1 and 2; mode 2 (a report) with kind 1
    // only "Delete Row". Any other pair leaves everything hidden.
    void showEntries(const int &mode, const int &kind);
    void hideAllEntries();

signals:
    void signalType(MENU_SIGNAL_TYPE code);

private:
    void buildEntries(int kind);
    QAction *addEntry(const QIcon &icon, const QString &text, const QString &toolTip);
    void addCodedEntry(const QString &iconPath, const QString &text, MENU_SIGNAL_TYPE code);

    QActionGroup *m_group = nullptr;
};

#endif // QRIBBONMENU_H
