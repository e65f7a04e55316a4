#ifndef PRINTSOLUTIONWIZARD_H
#define PRINTSOLUTIONWIZARD_H

#include "PrintSolutionParam.h"

#include <QStringList>
#include <QWizard>

class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// Leads the user through one print solution: the printer (create mode only),
// the paper guide, a margin test page, and the two distances measured on it.
// Stores nothing: the caller reads printSolutionParam() after an accepted run.
// Create mode starts at the neutral offsets (neutralPrintOffsetMm); the
// offset boxes take no value beyond maxPrintOffsetMm either way.
class PrintSolutionWizard : public QWizard
{
    Q_OBJECT

public:
    PrintSolutionWizard(bool createMode, const PrintSolutionParam &solution,
                        QWidget *parent = nullptr);
    ~PrintSolutionWizard() override;

    void setExcludedPrinters(const QStringList &names);
    PrintSolutionParam printSolutionParam() const;
    QComboBox *printerBox() const { return m_printerBox; }
    QPushButton *printMarginButton() const { return m_printButton; }
    QDoubleSpinBox *topBox() const { return m_topBox; }
    QDoubleSpinBox *leftBox() const { return m_leftBox; }

public slots:
    void onPageIdChanged();
    void onPrintMarginRequested();
    void onTopMarginChanged(double value);
    void onLeftMarginChanged(double value);

private:
    void buildPages();
    QWizardPage *createPrinterPage();
    QWizardPage *createDeflectorPage();
    QWizardPage *createMarginPrintPage();
    QWizardPage *createMarginInputPage();
    QWizardPage *createFinishPage();
    QHBoxLayout *createStepRow(const QString &text, int spacing);
    void addPicture(QVBoxLayout *layout, const QString &path, int width, int height);
    void updateTitle();

    QComboBox *m_printerBox = nullptr;
    QPushButton *m_printButton = nullptr;
    QDoubleSpinBox *m_topBox = nullptr;
    QDoubleSpinBox *m_leftBox = nullptr;
    bool m_createMode;
    PrintSolutionParam m_solution;
    QStringList m_excludedPrinters;
};

#endif // PRINTSOLUTIONWIZARD_H
