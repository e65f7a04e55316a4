#ifndef TABPAGETICKETMANAGEMENTSTART_H
#define TABPAGETICKETMANAGEMENTSTART_H

#include "MenuSignalType.h"
#include "TabPageProtocol.h"

class QAbstractButton;
class QRibbonComboBox;

// The ribbon page of the ticket-management screen: clipboard, folder, ticket,
// file and search commands, the print-solution chooser, About and Help. Its
// buttons only emit their codes. The chooser shows printSolutionNameList; a
// choice makes that solution current and the stored default.
class TabPageTicketManagementStart : public TabPageProtocol
{
    Q_OBJECT

public:
    explicit TabPageTicketManagementStart(QWidget *parent = nullptr);
    ~TabPageTicketManagementStart() override;

signals:
    void signalType(MENU_SIGNAL_TYPE code);
    void printSolutionChanged();

public slots:
    // Refills the chooser from printSolutionNameList and selects the current
    // print solution; stores nothing and emits nothing.
    void updatePrintSolutions();
    void onPrintSolutionChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildSections();
    void buildRightBlock();
    void emitOnClick(QAbstractButton *button, MENU_SIGNAL_TYPE code);

    QRibbonComboBox *m_printSolutionCmbx = nullptr;
};

#endif // TABPAGETICKETMANAGEMENTSTART_H
