#ifndef PRINTERCHOICEPAGE_H
#define PRINTERCHOICEPAGE_H

#include <QWizardPage>

class QComboBox;

// The printer page of the print-solution wizard: complete only while a
// printer is chosen, so that no solution without a printer can be finished.
class PrinterChoicePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit PrinterChoicePage(QComboBox *printerBox, QWidget *parent = nullptr);
    bool isComplete() const override;
    bool validatePage() override;

private:
    QComboBox *m_printerBox;
};

#endif // PRINTERCHOICEPAGE_H
