#ifndef PRINTDIALOG_H
#define PRINTDIALOG_H

#include "BaseInteractDlg.h"

#include <QString>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QRibbonComboBox;
class QRibbonSpinBox;
class QVBoxLayout;

// The template's own print settings, kept in its TicketsTemplate row.
struct TicketPrintSettings
{
    double horizontalOffset = 0;
    double verticalOffset = 0;
    bool isLandscape = true;
};

// A missing row gives the defaults (0, 0, landscape).
TicketPrintSettings loadTicketPrintSettings(const QString &folderName, const QString &ticketName);
void saveTicketPrintSettings(const QString &folderName, const QString &ticketName,
                             double horizontalOffset, double verticalOffset, bool isLandscape);

// The dialog before every print of a filled-in ticket: print solution,
// orientation, batch rows, copies and the template's own offsets. Picking a
// print solution makes it current and the default at once; Print and Apply
// store the orientation and offsets in the template. Prints nothing itself.
class PrintDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    PrintDialog(QPrinter *printer, QWidget *parent = nullptr);
    ~PrintDialog() override;

    void setBatchMode(bool batch, int rowCount);
    // Loads the template's settings, runs the dialog through the prompt
    // layer; 1 means Print was clicked (the settings are then stored).
    int execForTicket(const QString &folderName, const QString &ticketName);
    int copyCount() const { return m_copies; }
    int fromRow() const { return m_fromRow; }
    int toRow() const { return m_toRow; }
    bool isLandscape() const { return m_isLandscape; }
    double horizontalOffset() const { return m_horizontalOffset; }
    double verticalOffset() const { return m_verticalOffset; }

    QRibbonComboBox *printerBox() const { return m_printerBox; }
    QPushButton *landButton() const { return m_landButton; }
    QPushButton *portButton() const { return m_portButton; }
    QWidget *batchRow() const { return m_batchRow; }
    QRibbonSpinBox *fromBox() const { return m_fromBox; }
    QRibbonSpinBox *toBox() const { return m_toBox; }
    QRibbonSpinBox *copiesBox() const { return m_copiesBox; }
    QRibbonSpinBox *horizontalBox() const { return m_horizontalBox; }
    QRibbonSpinBox *verticalBox() const { return m_verticalBox; }
    QPushButton *printButton() const { return m_printButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *applyButton() const { return m_applyButton; }

signals:
    void printSolutionChanged(const QString &printerName);

public slots:
    void onChangedPrinterSelectCbx();
    void onClickedPrintBtn();
    void onClickedCancelBtn();
    void onClickedApplyBtn();
    void onChangedStartSpx(double value);
    void onChangedEndSpx(double value);
    void onChangeDirection(int id);
    void onChangeRightOffsetSpx(double value);
    void onChangeDownOffsetSpx(double value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void alignRowLabels();
    void initUi();
    void addOrientationRow(QVBoxLayout *layout);
    void addPrinterRow(QVBoxLayout *layout);
    void addBatchRow(QVBoxLayout *layout);
    void addCopiesRow(QVBoxLayout *layout);
    void addOffsetRows(QVBoxLayout *layout);
    void addButtonRow(QVBoxLayout *layout);
    void connectUi();
    QLabel *createRowLabel(const QString &text);
    QPushButton *createOrientationButton(const QString &text, const QString &image);
    void showOrientation();
    void takePrinterChoice();

    QPrinter *m_printer;
    QString m_printerName;
    QString m_folderName;
    QString m_ticketName;
    int m_copies = 1;
    int m_fromRow = 1;
    int m_toRow = 1;
    double m_horizontalOffset = 0;
    double m_verticalOffset = 0;
    bool m_isLandscape = true;

    QButtonGroup *m_orientationGroup = nullptr;
    QPushButton *m_landButton = nullptr;
    QPushButton *m_portButton = nullptr;
    QRibbonComboBox *m_printerBox = nullptr;
    QWidget *m_batchRow = nullptr;
    QRibbonSpinBox *m_fromBox = nullptr;
    QRibbonSpinBox *m_toBox = nullptr;
    QRibbonSpinBox *m_copiesBox = nullptr;
    QRibbonSpinBox *m_horizontalBox = nullptr;
    QRibbonSpinBox *m_verticalBox = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_applyButton = nullptr;
};

#endif // PRINTDIALOG_H
