#ifndef CONTACTINFODIALOG_H
#define CONTACTINFODIALOG_H

#include "BaseInteractDlg.h"

// "Contact Us": the maker's telephone numbers and a link to the web site,
// which opens in the browser. Ok, the close button and Escape end it with 0.
class ContactInfoDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit ContactInfoDialog(QWidget *parent = nullptr);
};

#endif // CONTACTINFODIALOG_H
