#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include "BaseInteractDlg.h"

// The About box: logo, "Version Info", the product name in the current
// language and the untranslated identifier. No buttons; the close button and
// Escape reject it.
class AboutDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

#endif // ABOUTDIALOG_H
