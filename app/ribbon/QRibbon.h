#ifndef QRIBBON_H
#define QRIBBON_H

#include <QWidget>

class QStackedWidget;
class QVBoxLayout;
class TabPageClientsInfoEdit;
class TabPageTicketDesignEdit;
class TabPageTicketManagementStart;
class TabPageTicketManagementSW;
class TabPageTicketPrint;

// The strip of commands under the main window's tab bar: the five ribbon pages
// in a stack, one shown at a time. The ribbon relays no command: its owner
// connects each page's signalType through the page members. It keeps the
// print-solution choosers of the start and print pages showing the same choice.
class QRibbon : public QWidget
{
    Q_OBJECT

public:
    explicit QRibbon(QWidget *parent = nullptr);
    ~QRibbon() override;

    // The pages, by the number switchPage takes.
    enum Page
    {
        StartRibbon = 0,
        PrintRibbon = 1,
        DesignRibbon = 2,
        BatchRibbon = 3,
        PrintRecordRibbon = 4,
        InfoRibbon = 5,
        SystemRibbon = 6
    };

    // Any value outside Page does nothing.
    void switchPage(int kind);

    TabPageTicketManagementSW *m_systemPage = nullptr;
    TabPageTicketManagementStart *m_startPage = nullptr;
    TabPageClientsInfoEdit *m_clientsInfoPage = nullptr;
    TabPageTicketDesignEdit *m_designPage = nullptr;
    TabPageTicketPrint *m_printPage = nullptr;

public slots:
    // Refills both print-solution choosers from the program's list.
    void updatePrintSolutionCmbx();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int minimumRibbonWidth() const;
    void setupRibbon();

    QVBoxLayout *m_mainLayout = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
};

#endif // QRIBBON_H
