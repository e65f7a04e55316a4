/*
 * Lets the wizard go on only while the shared printer box shows some text.
 */
#include "PrinterChoicePage.h"

#include <QComboBox>

PrinterChoicePage::PrinterChoicePage(QComboBox *printerBox, QWidget *parent)
    : QWizardPage(parent), m_printerBox(printerBox)
{
    // Each change of the text asks isComplete() again, so the buttons follow the box.
    connect(m_printerBox, &QComboBox::currentTextChanged, this, &QWizardPage::completeChanged);
}

bool PrinterChoicePage::isComplete() const
{
    return !m_printerBox->currentText().isEmpty();
}

bool PrinterChoicePage::validatePage()
{
    return isComplete();
}
