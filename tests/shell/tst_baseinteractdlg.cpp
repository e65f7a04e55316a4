/*
 * Checks the dialog base used across the shell: how its window and inner panel are sized from a
 * designed panel size, the global scale factor and whether translucent windows are on, that
 * dragging its title strip moves it, and that its close button rejects. Each test builds its own
 * dialog; cleanup resets the two shared switches that sizes() changes, so no data row leaks into
 * the next test.
 */
#include "BaseInteractDlg.h"
#include "DesktopCompositing.h"
#include "ModalDriver.h"
#include "ShellGlobals.h"

#include <QMouseEvent>
#include <QtTest>

class TestBaseInteractDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row; the tests other than
    // sizes() expect scale 1 with translucent windows.
    void cleanup()
    {
        uiScaleFactor = 1.0;
        DesktopCompositing::setTranslucentWindows(true);
    }

    void sizes_data();
    void sizes();
    void zeroWidthKeepsDialogWidth();
    void drag_data();
    void drag();
    void closeButtonRejects();
};

void TestBaseInteractDlg::sizes_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QSize>("panel");
    // At scale 1 the window adds 76 to the panel's width and 98 to its height for the shadow:
    // 416+76=492, 188+98=286.
    QTest::newRow("scale 1") << 1.0 << true << QSize(492, 286) << QSize(416, 188);
    // Panel and margins both scale: 416×0.75=312, 188×0.75=141, and the margins give 312+57=369
    // and 141+73.5, which lands on 214.
    QTest::newRow("scale 0.75") << 0.75 << true << QSize(369, 214) << QSize(312, 141);
    // Without a compositing manager the see-through shadow margin would be
    // black: the panel is the whole window.
    QTest::newRow("no compositor") << 1.0 << false << QSize(416, 188) << QSize(416, 188);
    QTest::newRow("no compositor, scale 0.75")
        << 0.75 << false << QSize(312, 141) << QSize(312, 141);
}

void TestBaseInteractDlg::sizes()
{
    QFETCH(double, factor);
    QFETCH(bool, translucent);
    uiScaleFactor = factor;
    DesktopCompositing::setTranslucentWindows(translucent);
    BaseInteractDlg dialog(QSize(416, 188));
    // Equal minimum and maximum sizes mean the dialog has a fixed size.
    QTEST(dialog.minimumSize(), "dialog");
    QTEST(dialog.maximumSize(), "dialog");
    auto *panel = dialog.findChild<QWidget *>("m_centerWidget");
    QTEST(panel->maximumSize(), "panel");
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.testAttribute(Qt::WA_TranslucentBackground), translucent);
    // The shadow effect is on the panel only when the window is translucent.
    QCOMPARE(panel->graphicsEffect() != nullptr, translucent);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The panel's real geometry only counts once the window is exposed; without a compositor it
    // must cover the whole dialog.
    if (!translucent)
        QCOMPARE(panel->geometry(), dialog.rect());
}

void TestBaseInteractDlg::zeroWidthKeepsDialogWidth()
{
    BaseInteractDlg dialog(QSize(416, 188));
    // A width of 0 keeps the dialog's earlier width of 492, while the height follows the new
    // panel: 300+98=398.
    dialog.setCenterSize(QSize(0, 300));
    QCOMPARE(dialog.maximumSize(), QSize(492, 398));
    QCOMPARE(dialog.findChild<QWidget *>("m_centerWidget")->maximumSize(), QSize(0, 300));
}

void TestBaseInteractDlg::drag_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left drag moves") << int(Qt::LeftButton) << QPoint(40, 25);
    QTest::newRow("right drag does not") << int(Qt::RightButton) << QPoint(0, 0);
}

void TestBaseInteractDlg::drag()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    BaseInteractDlg dialog(QSize(416, 188));
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.frameGeometry().topLeft();
    // Takes the panel's first child as the title strip; the class name check below makes the test
    // fail loudly if that order ever changes.
    QWidget *strip =
        dialog.findChild<QWidget *>("m_centerWidget")->findChildren<QWidget *>().first();
    QCOMPARE(strip->metaObject()->className(), "BaseTitleWidget");

    const QPoint grab(50, 10);
    const QPoint global = strip->mapToGlobal(grab);
    QMouseEvent press(QEvent::MouseButtonPress, grab, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(strip, &press);
    const QPoint to = global + QPoint(40, 25);
    // The move carries no changed button but keeps the pressed one among the held buttons, as a
    // real drag would.
    QMouseEvent move(QEvent::MouseMove, strip->mapFromGlobal(to), to, Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, strip->mapFromGlobal(to), to, button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &release);

    // A left drag moves the dialog by exactly the mouse's offset of (40, 25); a right drag leaves
    // it where it was.
    QTEST(dialog.frameGeometry().topLeft() - start, "moved");
}

void TestBaseInteractDlg::closeButtonRejects()
{
    BaseInteractDlg dialog(QSize(416, 188));
    // The result starts as Accepted, so a Rejected result can only come from the click.
    dialog.setResult(QDialog::Accepted);
    onNextModal([](QDialog *shown) { QTest::mouseClick(closeButtonOf(shown), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TestBaseInteractDlg)
#include "tst_baseinteractdlg.moc"
