/*
 * Drives LoginDlg offscreen against a fresh temporary data store for each test, checking the
 * default admin account, how the dialog reacts to login attempts, the password show/hide toggle
 * and the scaled Login button size. The helpers in the anonymous namespace find widgets without
 * object names: line edits and status labels are ordered by their vertical position in the dialog,
 * and message labels are matched by their text. Each attempt case calls ensureDefaultLogin before
 * building the dialog, so the admin account exists when the dialog reads it.
 */
#include "LoginDlg.h"
#include "MainSchema.h"
#include "ShellGlobals.h"
#include "SystemLoginDAO.h"
#include "datastore/DataStoreFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QLineEdit *editAt(LoginDlg &dialog, int index)
{
    // Account, User, Passwd in layout order.
    QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
    // findChildren gives no layout order, so the edits are sorted by their top edge mapped into
    // dialog coordinates; index 0 is the topmost row.
    std::sort(edits.begin(), edits.end(), [&dialog](QLineEdit *a, QLineEdit *b) {
        return a->mapTo(&dialog, QPoint()).y() < b->mapTo(&dialog, QPoint()).y();
    });
    // value() returns nullptr for an out-of-range index instead of asserting.
    return edits.value(index);
}

QStringList shownTexts(LoginDlg &dialog)
{
    QStringList texts;
    // Only the two known error texts are kept, so other labels are ignored; sorting makes the
    // result independent of child order, which is why the expected lists are alphabetical.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == "User name does not exist" || label->text() == "Wrong password")
            texts << label->text();
    texts.sort();
    return texts;
}

// The status pictures of the User and Passwd rows: "correct", "error" or "".
QStringList statusPictures(LoginDlg &dialog)
{
    QList<QLabel *> tips;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->maximumSize() == QSize(23, 23))
            tips << label;
    std::sort(tips.begin(), tips.end(), [&dialog](QLabel *a, QLabel *b) {
        return a->mapTo(&dialog, QPoint()).y() < b->mapTo(&dialog, QPoint()).y();
    });
    const QImage correct = QPixmap(":/Login/Images/correctTips.svg").toImage();
    const QImage error = QPixmap(":/Login/Images/errTips.svg").toImage();
    QStringList shown;
    // The topmost tip is skipped, so the result holds the User row's picture first and then the
    // Passwd row's.
    for (QLabel *label : tips.mid(1)) {
        const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
        // Pictures are compared as images against the resource files: a label with no pixmap gives
        // "", and an unrecognised picture gives "?".
        shown << (image.isNull()     ? ""
                  : image == correct ? "correct"
                  : image == error   ? "error"
                                     : "?");
    }
    return shown;
}

bool redBorder(QLineEdit *edit)
{
    // Only the start of the style sheet is compared, so any rules that follow it do not matter.
    return edit->styleSheet().startsWith("QLineEdit{border: 1px solid #F62328;");
}
} // namespace

class TestLoginDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    // Each test gets a new fixture and an empty loginUserName, because a successful login writes
    // that global.
    void init()
    {
        m_fixture.reset(new DataStoreFixture);
        QVERIFY(m_fixture->opened);
        loginUserName.clear();
    }
    void cleanup()
    {
        // loginButtonSize changes the global scale factor, so it is restored before the next test.
        uiScaleFactor = 1.0;
        m_fixture.reset();
    }

    void defaultLogin();
    void defaultLoginLeavesFilledTable();
    void attempts_data();
    void attempts();
    void showHidePassword();
    void loginButtonSize_data();
    void loginButtonSize();

private:
    std::unique_ptr<DataStoreFixture> m_fixture;
};

void TestLoginDlg::defaultLogin()
{
    QVERIFY(ensureDefaultLogin());
    const QStringList rows =
        DataStoreFixture::rows("SELECT user_name, user_password FROM SystemLogin");
    QCOMPARE(rows.size(), 1);
    const QStringList fields = rows.first().split('|');
    QCOMPARE(fields[0], QString("admin"));
    // The stored password is the 88-character hashPassword output, not the plain "517".
    QCOMPARE(fields[1].size(), 88);
    QCOMPARE(fields[1], hashPassword("517"));
}

void TestLoginDlg::defaultLoginLeavesFilledTable()
{
    // Because a user is already present, ensureDefaultLogin must leave the table alone and add no
    // admin row.
    QVERIFY(SystemLoginDAO().insertUser("clerk", hashPassword("pw"), "GGJQ.cr2"));
    QVERIFY(ensureDefaultLogin());
    QCOMPARE(DataStoreFixture::rows("SELECT user_name FROM SystemLogin"), QStringList{"clerk"});
}

void TestLoginDlg::attempts_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("bordersRed");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QStringList>("pictures");

    const QStringList unknown{"User name does not exist", "Wrong password"};
    const QStringList bothWrong{"error", "error"};
    // The "other case" row shows that names are matched case-sensitively; an unknown or empty user
    // flags both fields, while a known user with a wrong password flags only the password and
    // marks the user row correct.
    QTest::newRow("unknown user") << "nobody"
                                  << "517" << unknown << true << false << bothWrong;
    QTest::newRow("empty user") << ""
                                << "" << unknown << true << false << bothWrong;
    QTest::newRow("other case") << "ADMIN"
                                << "517" << unknown << true << false << bothWrong;
    QTest::newRow("wrong password") << "admin"
                                    << "518" << QStringList{"Wrong password"} << false << false
                                    << QStringList{"correct", "error"};
    QTest::newRow("right password")
        << "admin"
        << "517" << QStringList{} << false << true << QStringList{"", ""};
}

void TestLoginDlg::attempts()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);
    QVERIFY(ensureDefaultLogin());
    LoginDlg dialog;
    dialog.show();
    // The dialog prefills the User field with the existing account name.
    QCOMPARE(editAt(dialog, 1)->text(), QString("admin"));
    editAt(dialog, 1)->setText(user);
    editAt(dialog, 2)->setText(password);
    QPushButton *login = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == "Login")
            login = button;
    QTest::mouseClick(login, Qt::LeftButton);

    QTEST(shownTexts(dialog), "messages");
    QTEST(redBorder(editAt(dialog, 1)), "bordersRed");
    QTEST(redBorder(editAt(dialog, 2)), "bordersRed");
    QTEST(statusPictures(dialog), "pictures");
    // A successful login hides the dialog and records the user name globally; a failed one leaves
    // the dialog open and the name empty.
    QCOMPARE(dialog.isLoggedIn(), loggedIn);
    QCOMPARE(dialog.isVisible(), !loggedIn);
    QCOMPARE(loginUserName, loggedIn ? QString("admin") : QString());
}

void TestLoginDlg::showHidePassword()
{
    LoginDlg dialog;
    QLineEdit *password = editAt(dialog, 2);
    // The visibility toggle is the first action attached to the password edit.
    QAction *toggle = password->actions().value(0);
    QVERIFY(toggle && toggle->isCheckable());
    const QImage show = QIcon(":/Login/Images/showPwd.svg").pixmap(16).toImage();
    const QImage hide = QIcon(":/Login/Images/hidePwd.svg").pixmap(16).toImage();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Two triggers must bring both the echo mode and the icon back to where they started.
    QCOMPARE(toggle->icon().pixmap(16).toImage(), hide);
    toggle->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QCOMPARE(toggle->icon().pixmap(16).toImage(), show);
    toggle->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(toggle->icon().pixmap(16).toImage(), hide);
}

void TestLoginDlg::loginButtonSize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("size");
    // Expected sizes are given per row, not derived by scaling: 342 × (1366/1920 ≈ 0.711) would be
    // about 243, not 172.
    QTest::newRow("1920") << 1.0 << QSize(342, 50);
    QTest::newRow("1366") << 1366.0 / 1920.0 << QSize(172, 35);
}

void TestLoginDlg::loginButtonSize()
{
    QFETCH(double, factor);
    uiScaleFactor = factor;
    LoginDlg dialog;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == "Login")
            QTEST(button->maximumSize(), "size");
}

QTEST_MAIN(TestLoginDlg)
#include "tst_logindlg.moc"
