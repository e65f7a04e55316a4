/*
 * Builds the frameless, maximised login screen and checks the entered credentials. At the top
 * right sit minimise and close buttons. Below them, centred, is a fixed-width white card holding a
 * title area, three rows (read-only account with a browse button, user with a completer, password
 * with a show/hide action) each followed by a red error label, and the default Login button.
 * onClickedSubmit asks a SystemLoginFacade for the user name and checks the hashed password. It
 * then either marks the rows with pictures and messages, or stores loginUserName, sets m_loggedIn
 * and closes. Design sizes are scaled by uiScaleFactor through truncated() or scaledPx().
 */
#include "LoginDlg.h"

#include "DAOFactory.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "SystemLoginFacade.h"
#include "WidgetFactories.h"

#include <QAction>
#include <QCompleter>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {
// Scales a design pixel size and drops the fraction: 300 at factor 1.25 gives 375, and 45 at
// factor 1.5 gives 67.5, which becomes 67.
int truncated(double designPx)
{
    return static_cast<int>(designPx * uiScaleFactor);
}

// This is only the tail of a style sheet. setupForm puts "QPushButton{font-size: " and the scaled
// number in front of it, so the text must keep starting with "px;" right after that number.
const QString loginButtonSheet = QStringLiteral(
    "px;color: #FFFFFF;border: none;border-radius: 3px;background-color: qlineargradient( x1: 0, "
    "y1: 0, x2: 1, y2: 0, stop: 0 #3BA5F6, stop: 0.5 #39A2F5, stop: 1 "
    "#2B8DF0);}QPushButton:hover{background-color: qlineargradient( x1: 0, y1: 0, x2: 1, y2: 0, "
    "stop: 0 #62B7F8, stop: 0.5 #61B5F7, stop: 1 #57A6F4);}QPushButton:pressed{background-color: "
    "qlineargradient( x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #3A9FE9, stop: 0.5 #369AE9, stop: 1 "
    "#2885E4);}");
} // namespace

LoginDlg::LoginDlg(QWidget *parent) : QDialog(parent)
{
    setupUi();
    setupUserCompleter();
}

bool LoginDlg::isLoggedIn() const
{
    return m_loggedIn;
}

void LoginDlg::setupUi()
{
    setWindowState(Qt::WindowMaximized);
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(
        QStringLiteral("LoginDlg{border-image: url(:/Login/Images/loginBackground.jpg);}"));
    m_mainLayout = new QVBoxLayout(this);

    // Rounds instead of truncating: 30 at 1.25 gives 38 here, where truncated() would give 37.
    const int iconSide = static_cast<int>(std::lround(30 * uiScaleFactor));
    m_minimizeBtn = createPushButton(30, 30, QString());
    m_closeBtn = createPushButton(30, 30, QString());
    const QString icons[] = {QStringLiteral(":/common/Images/minimize.svg"),
                             QStringLiteral(":/common/Images/close.svg")};
    int i = 0;
    // The icons array is indexed in the same order as this list, so i++ pairs minimise with the
    // first path and close with the second.
    for (QPushButton *button : {m_minimizeBtn, m_closeBtn}) {
        setFlatButtonStyle(button, 12, QStringLiteral("#FFFFFF"),
                           QStringLiteral("rgba(0, 0, 0, 0)"));
        button->setIcon(QIcon(icons[i++]));
        button->setIconSize(QSize(iconSide, iconSide));
        // Keeps these buttons from taking Enter, which is meant for the Login button made default
        // in setupForm.
        button->setAutoDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignRight);
    buttons->addWidget(m_minimizeBtn);
    buttons->addWidget(m_closeBtn);
    m_mainLayout->addLayout(buttons);
    m_mainLayout->setAlignment(buttons, Qt::AlignRight);
    // This expanding spacer, together with the stretch added after the card in setupForm, holds
    // the card away from the top button row and centres it between the two.
    m_mainLayout->addItem(
        new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));

    // Must follow the button row, because setupForm appends the card and the closing stretch to
    // m_mainLayout after it.
    setupForm();

    connect(m_minimizeBtn, &QPushButton::clicked, this, &LoginDlg::onClickedMinimize);
    connect(m_closeBtn, &QPushButton::clicked, this, &LoginDlg::onClickedClose);
}

void LoginDlg::addTitleArea(QVBoxLayout *card)
{
    auto *title = new QWidget;
    title->setObjectName(QStringLiteral("titleWidget"));
    title->setFixedSize(562, 197);
    title->setStyleSheet(
        QStringLiteral("QWidget#titleWidget{border-image: url(:/Login/Images/logoBg.svg);}"));
    card->addWidget(title);
    auto *layout = new QVBoxLayout(title);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto *logo = new QLabel;
    logo->setFixedSize(97, 97);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/navigationBar/Images/Nav_logo.png")));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    auto *product = new QLabel(QObject::tr("Slipwright"));
    setFontHinting(product);
    product->setAlignment(Qt::AlignCenter);
    setLabelStyle(product, 20, QStringLiteral("#FFFFFF"));
    layout->addWidget(product);
    auto *motto = new QLabel(tr("Simple Efficient"));
    motto->setAlignment(Qt::AlignCenter);
    setLabelStyle(motto, 20, QStringLiteral("#FFFFFF"));
    layout->addWidget(motto);
}

// One row of the card: caption, edit, an optional extra widget and the
// status picture, centred between two stretches.
QLineEdit *LoginDlg::addRow(QVBoxLayout *card, const QString &caption, int editWidth, QLabel *tips,
                            QWidget *extra)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    QLabel *label = createLabel(caption, truncated(80), 50);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabelStyle(label, 20, QStringLiteral("#404040"));
    growFixedWidthToText(label, caption);
    row->addWidget(label);
    QLineEdit *edit = createLineEdit(editWidth, 50, 0, QString(), nullptr);
    // Gives every new edit the normal grey border and font; onClickedSubmit later turns it red
    // with the same call.
    setLineEditError(edit, false);
    row->addWidget(edit);
    if (extra)
        row->addWidget(extra);
    row->addWidget(tips);
    row->addStretch();
    card->addLayout(row);
    return edit;
}

QLabel *LoginDlg::addErrorLabel(QVBoxLayout *card)
{
    QLabel *label = createLabel(QString(), truncated(300), truncated(18));
    // Plain text, so an error message is shown literally and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    setLabelStyle(label, 14, QStringLiteral("#F62328"));
    card->addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

void LoginDlg::setupForm()
{
    m_subWidget = new QWidget;
    m_subWidget->setObjectName(QStringLiteral("m_subWidget"));
    m_subWidget->setStyleSheet(
        QStringLiteral("QWidget#m_subWidget{background-color: #FFFFFF; border: none;}"));
    // Fixed at design size without scaling; the height can still grow once all rows are in, as
    // done before the shadow is set.
    m_subWidget->setFixedSize(562, 624);
    m_mainLayout->addWidget(m_subWidget, 0, Qt::AlignHCenter);
    m_mainLayout->addStretch();

    auto *card = new QVBoxLayout(m_subWidget);
    card->setContentsMargins(0, 0, 0, 0);
    card->setAlignment(Qt::AlignTop);
    addTitleArea(card);
    card->addSpacing(truncated(45));

    m_correctPixmap = QPixmap(QStringLiteral(":/Login/Images/correctTips.svg"));
    m_errorPixmap = QPixmap(QStringLiteral(":/Login/Images/errTips.svg"));
    // Loops over the members' addresses so each created label lands in its field. This must happen
    // before addRow, which takes these labels as arguments.
    for (QLabel **tips : {&m_accountTipsLabel, &m_userTipsLabel, &m_passwordTipsLabel}) {
        *tips = createLabel(QString(), 23, 23);
        (*tips)->setScaledContents(true);
    }
    const int gap = truncated(20);

    m_browseBtn = createPushButton(60, 50, QString());
    m_browseBtn->setIcon(QIcon(QStringLiteral(":/Login/Images/browse.svg")));
    m_browseBtn->setAutoDefault(false);
    m_browseBtn->setStyleSheet(QStringLiteral(
        "QPushButton {border-radius: 3px; background-color: #FFFFFF; border: 1px solid "
        "#D9D9D9}QPushButton:pressed {background-color: #8C8C8C}"));
    // The only row with an extra widget; its edit is 330 wide instead of 401 so the 60-wide browse
    // button fits in the row.
    m_accountEdit = addRow(card, tr("Account"), 330, m_accountTipsLabel, m_browseBtn);
    m_accountEdit->setText(tr("Default"));
    m_accountEdit->setReadOnly(true);
    m_accountErrLabel = addErrorLabel(card);
    card->addSpacing(gap);

    m_userEdit = addRow(card, tr("User"), 401, m_userTipsLabel);
    m_userEdit->setText(QStringLiteral("admin"));
    m_userErrLabel = addErrorLabel(card);
    card->addSpacing(gap);

    m_passwordEdit = addRow(card, tr("Passwd"), 401, m_passwordTipsLabel);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_showPwdIcon = QIcon(QStringLiteral(":/Login/Images/showPwd.svg"));
    m_hidePwdIcon = QIcon(QStringLiteral(":/Login/Images/hidePwd.svg"));
    // The action starts unchecked with the hide icon. Each trigger flips its checked state and
    // passes it on as onShowHidePassword's show flag.
    m_showPwdAction = m_passwordEdit->addAction(m_hidePwdIcon, QLineEdit::TrailingPosition);
    m_showPwdAction->setCheckable(true);
    m_passwordErrLabel = addErrorLabel(card);
    card->addSpacing(15);

    m_loginBtn = createPushButton(truncated(342), 50, tr("Login"));
    m_loginBtn->setDefault(true);
    // For example, scaledPx(20) = 25 yields "QPushButton{font-size: 25px;color: …", joined with
    // loginButtonSheet.
    m_loginBtn->setStyleSheet("QPushButton{font-size: " + QString::number(scaledPx(20)) +
                              loginButtonSheet);
    card->addWidget(m_loginBtn, 0, Qt::AlignHCenter | Qt::AlignVCenter);

    // The card is as high as the design, or as its rows need where their
    // fonts or the layout's spacing take more.
    m_subWidget->setFixedHeight(qMax(m_subWidget->height(), card->minimumSize().height()));

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(4);
    shadow->setOffset(4, 4);
    shadow->setColor(QColor(0, 0, 0, 48));
    m_subWidget->setGraphicsEffect(shadow);

    connect(m_showPwdAction, &QAction::triggered, this, &LoginDlg::onShowHidePassword);
    connect(m_loginBtn, &QPushButton::clicked, this, &LoginDlg::onClickedSubmit);
}

void LoginDlg::setupUserCompleter()
{
    // The facade lives only for this call. QCompleter takes the name list as it is now, so users
    // added later are not offered until the dialog is built again.
    std::unique_ptr<SystemLoginFacade> facade(createSystemLoginFacade());
    // Parented to the user edit, so the completer is deleted with it; matching ignores case.
    auto *completer = new QCompleter(facade->userNames(), m_userEdit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_userEdit->setCompleter(completer);
}

void LoginDlg::setLineEditError(QLineEdit *edit, bool error)
{
    // The error flag changes only the unfocused border; a focused edit always gets the blue
    // border.
    const QString border = error ? QStringLiteral("#F62328") : QStringLiteral("#D9D9D9");
    edit->setStyleSheet("QLineEdit{border: 1px solid " + border + ";border-radius:3px;font-size: " +
                        QString::number(scaledPx(20)) + "px;color:" + QStringLiteral("#404040") +
                        ";}QLineEdit:focus{border: 1px solid " + QStringLiteral("#4BA6F1") +
                        ";border-radius:3px;}");
    // The line is centred in the field; margins above and below it would
    // push the font's line out of a field no taller than the design's.
    edit->setTextMargins(truncated(14), 0, 0, 0);
}

void LoginDlg::onShowHidePassword(bool show)
{
    m_passwordEdit->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    m_showPwdAction->setIcon(show ? m_showPwdIcon : m_hidePwdIcon);
}

void LoginDlg::onClickedSubmit()
{
    // Cleared on every attempt, so isLoggedIn() is true only after the success branch below.
    m_loggedIn = false;
    std::unique_ptr<SystemLoginFacade> facade(createSystemLoginFacade());
    const QString name = m_userEdit->text();
    // An empty result means the name is unknown; checkLogin is still called then, but its record
    // is not read in that branch.
    const QString found = facade->findUserName(name);
    // Only the hash of the typed password is passed on; a record with an empty user name means the
    // check failed.
    const SystemLogin record = facade->checkLogin(found, hashPassword(m_passwordEdit->text()));

    // For an unknown user, both rows get the error picture, a message and a red border.
    if (found.isEmpty()) {
        m_userTipsLabel->setPixmap(m_errorPixmap);
        m_passwordTipsLabel->setPixmap(m_errorPixmap);
        m_userErrLabel->setText(tr("User name does not exist"));
        m_passwordErrLabel->setText(tr("Wrong password"));
        setLineEditError(m_userEdit, true);
        setLineEditError(m_passwordEdit, true);
    } else if (record.userName().isEmpty()) {
        m_userTipsLabel->setPixmap(m_correctPixmap);
        m_passwordTipsLabel->setPixmap(m_errorPixmap);
        m_userErrLabel->clear();
        m_passwordErrLabel->setText(tr("Wrong password"));
        setLineEditError(m_userEdit, false);
        setLineEditError(m_passwordEdit, false);
    } else {
        // Stores the name as the facade returned it, which can differ from the typed text.
        loginUserName = found;
        m_loggedIn = true;
        close();
    }
}

void LoginDlg::onClickedMinimize()
{
    showMinimized();
}

// Closing this way leaves m_loggedIn false, so the caller sees no login.
void LoginDlg::onClickedClose()
{
    close();
}

void LoginDlg::onClickedExit()
{
    close();
}
