#ifndef LOGINDLG_H
#define LOGINDLG_H

#include <QDialog>
#include <QIcon>
#include <QPixmap>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The full-screen login: checks the typed user and password against table
// SystemLogin of the main database, marks each field as passed or failed and,
// on success, sets loginUserName and closes. The caller reads isLoggedIn()
// afterwards. The password is only ever compared as its hash.
class LoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDlg(QWidget *parent = nullptr);

    bool isLoggedIn() const;

public slots:
    void onClickedMinimize();
    void onClickedClose();
    void onClickedSubmit();
    void onClickedExit();
    void onShowHidePassword(bool show);

private:
    void setupUi();
    void setupForm();
    void setupUserCompleter();
    void setLineEditError(QLineEdit *edit, bool error);
    void addTitleArea(QVBoxLayout *card);
    QLineEdit *addRow(QVBoxLayout *card, const QString &caption, int editWidth, QLabel *tips,
                      QWidget *extra = nullptr);
    QLabel *addErrorLabel(QVBoxLayout *card);

    bool m_loggedIn = false;
    QVBoxLayout *m_mainLayout = nullptr;
    QPushButton *m_minimizeBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QWidget *m_subWidget = nullptr;
    QPixmap m_correctPixmap;
    QPixmap m_errorPixmap;
    QIcon m_showPwdIcon;
    QIcon m_hidePwdIcon;
    QLineEdit *m_accountEdit = nullptr;
    QPushButton *m_browseBtn = nullptr;
    QLabel *m_accountErrLabel = nullptr;
    QLabel *m_accountTipsLabel = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLabel *m_userErrLabel = nullptr;
    QLabel *m_userTipsLabel = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QLabel *m_passwordErrLabel = nullptr;
    QAction *m_showPwdAction = nullptr;
    QLabel *m_passwordTipsLabel = nullptr;
    QPushButton *m_loginBtn = nullptr;
};

#endif // LOGINDLG_H
