#ifndef TABPAGETICKETDESIGNEDIT_H
#define TABPAGETICKETDESIGNEDIT_H

#include "MenuSignalType.h"
#include "TabPageProtocol.h"

class QAbstractButton;

// The ribbon page of the design screen: a blue "Design" header, then the
// template, clipboard, undo, zoom and back commands. Its buttons only emit
// their codes and are never disabled or hidden.
class TabPageTicketDesignEdit : public TabPageProtocol
{
    Q_OBJECT

public:
    explicit TabPageTicketDesignEdit(QWidget *parent = nullptr);
    ~TabPageTicketDesignEdit() override;

signals:
    void signalType(MENU_SIGNAL_TYPE code);

private:
    void buildHeader();
    void buildSections();
    void emitOnClick(QAbstractButton *button, MENU_SIGNAL_TYPE code);
};

#endif // TABPAGETICKETDESIGNEDIT_H
