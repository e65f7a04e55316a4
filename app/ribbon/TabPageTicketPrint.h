#ifndef TABPAGETICKETPRINT_H
#define TABPAGETICKETPRINT_H

#include "MenuSignalType.h"
#include "TabPageProtocol.h"

class QAbstractButton;
class QRibbonComboBox;

// The ribbon page of a ticket open for filling in: clean, save, print, batch
// print, preview and close, the print-solution chooser, About and Help. Its
// buttons only emit their codes. The chooser shows printSolutionNameList; a
// choice makes that solution current and the stored default.
class TabPageTicketPrint : public TabPageProtocol
{
    Q_OBJECT

public:
    explicit TabPageTicketPrint(QWidget *parent = nullptr);
    ~TabPageTicketPrint() override;

signals:
    void signalType(MENU_SIGNAL_TYPE code);
    void printSolutionChanged();

public slots:
    // Refills the chooser from printSolutionNameList and selects the current
    // print solution; stores nothing and emits nothing.
    void updatePrintSolutions();
    void onPrintSolutionChanged();
    // Selects a printer name in the chooser as a user would: when the text
    // changes, it becomes the current and default print solution.
    void setCurrentPrintSolution(const QString &printerName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildSections();
    void buildRightBlock();
    void emitOnClick(QAbstractButton *button, MENU_SIGNAL_TYPE code);

    QRibbonComboBox *m_printSolutionCmbx = nullptr;
};

#endif // TABPAGETICKETPRINT_H
