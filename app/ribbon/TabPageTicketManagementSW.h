#ifndef TABPAGETICKETMANAGEMENTSW_H
#define TABPAGETICKETMANAGEMENTSW_H

#include "MenuSignalType.h"
#include "TabPageProtocol.h"

// The ribbon page of the settings screen: logo, caption and description on the
// left, About and Help on the right; the buttons only emit their codes.
class TabPageTicketManagementSW : public TabPageProtocol
{
    Q_OBJECT

public:
    explicit TabPageTicketManagementSW(QWidget *parent = nullptr);
    ~TabPageTicketManagementSW() override;

signals:
    void signalType(MENU_SIGNAL_TYPE code);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildPage();
};

#endif // TABPAGETICKETMANAGEMENTSW_H
