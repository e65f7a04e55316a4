#ifndef TABPAGECLIENTSINFOEDIT_H
#define TABPAGECLIENTSINFOEDIT_H

#include "MenuSignalType.h"
#include "TabPageProtocol.h"

#include <QHash>

class QAbstractButton;
class QRibbonMenu;
class QRibbonSection;
class QRibbonToolButton;

// The one ribbon page of the three table views: a template's batch table, its
// print-record table and the client-information tables. It holds every button
// any of them needs; each layout operation hides everything and shows the set
// of one view. Buttons emit their codes; the table, column and row menus emit
// theirs through this page's signalType unchanged.
class TabPageClientsInfoEdit : public TabPageProtocol
{
    Q_OBJECT

public:
    explicit TabPageClientsInfoEdit(QWidget *parent = nullptr);
    ~TabPageClientsInfoEdit() override;

    void showBatchTableLayout();
    void showPrintRecordTableLayout();
    void showInfoTableLayout();

signals:
    void signalType(MENU_SIGNAL_TYPE code);

private:
    QRibbonToolButton *registerToolButton(const QString &key, const QIcon &icon,
                                          const QString &text, const QString &toolTip,
                                          const QSize &size, bool checkable);
    QRibbonSection *registerSection(const QString &key, QWidget *parent, const QString &title,
                                    bool whiteSeparator);
    void hideAllItems();
    void showItems(const QStringList &keys);
    void buildPage();
    QRibbonMenu *attachMenu(QRibbonToolButton *button, int kind);
    void connectButtons();

    // Every section and tool button under its fixed key; not owning.
    QHash<QString, QWidget *> m_registry;
    QRibbonMenu *m_tableMenu = nullptr;
    QRibbonMenu *m_columnMenu = nullptr;
    QRibbonMenu *m_rowMenu = nullptr;
};

#endif // TABPAGECLIENTSINFOEDIT_H
