#ifndef FXEDITDIALOG_H
#define FXEDITDIALOG_H

#include "BaseInteractDlg.h"

class FxController;
class FxEditArea;
class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The formula editor of one ticket: the stored text in an edit area,
// operator and digit pads and the list of the ticket's ids to insert. Ok
// stores the text only when every line passes the check; otherwise the
// error is named and its paragraph marked. Closing by Cancel, Escape or the
// close button asks first when the text was changed, and the dialog stays
// open on every answer that does not close it.
class FxEditDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit FxEditDialog(FxController *fx, QWidget *parent = nullptr);

    FxEditArea *editArea() const { return m_editArea; }
    QLabel *checkLabel() const { return m_checkLabel; }
    QListWidget *objList() const { return m_objList; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

public slots:
    // Escape and the close button of the title strip.
    void reject() override;

private slots:
    void onPlus();
    void onMinus();
    void onProduct();
    void onDivision();
    void onEqaution();
    void onLeftParenthesis();
    void onRightParenthesis();
    void onClickedNum();
    void onClickedObjList(QListWidgetItem *item);
    void onDialogClose();
    void onClickedOk();

private:
    QPushButton *createOperatorButton(const QString &normalPicture, const QString &hoverPicture);
    QPushButton *createDigitButton(const QString &text);
    QGridLayout *createOperatorPad();
    QGridLayout *createDigitPad();
    void createObjList();
    void showCheckError();
    // False, after a Warning box, when the text did not reach the template.
    bool saveFormula();
    // Checks the edit area's text and stores it; false leaves the dialog open.
    bool checkAndSave();

    FxController *m_fx;
    QLabel *m_checkLabel = nullptr;
    FxEditArea *m_editArea = nullptr;
    QListWidget *m_objList = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
};

#endif // FXEDITDIALOG_H
