/*
 * Tests the expandable panel: a title bar with an arrow button, and a content frame whose height
 * animates between 0 and the expand height in rem. Panel builds one panel in a shown window, and
 * its helpers reach the title, arrow and frame through the widget tree. arrowDirection identifies
 * the arrow by comparing its rendered icon with the two resource icons. Heights are checked in
 * pixels at 12 px per rem, with one test at 10.
 */
#include "LenConverter.h"
#include "UIKitButton.h"
#include "UIKitExpandable.h"
#include "UIKitLabel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestUIKitExpandable : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void newPanelIsOpen();
    void clickOnTitleTextCloses();
    void clickInContentDoesNothing();
    void closedPanelKeepsClosedOnNewHeight();
    void toggleMidRunTurnsBack();
    void remExpandHeightSetsFrameAtOnce();
};

namespace {
struct Panel
{
    QWidget window;
    UIKitExpandable *panel;
    QLabel *content;

    Panel()
    {
        // The window parents the panel, so the panel is freed with the Panel struct; addWidget
        // reparents the label into the content frame.
        panel = new UIKitExpandable("Title", 10, &window);
        content = new QLabel("content");
        panel->addWidget(content);
        panel->setRemWidth(20);
        window.resize(300, 300);
        window.show();
    }
    UIKitButton *arrow() const { return panel->findChild<UIKitButton *>(); }
    UIKitLabel *title() const { return panel->findChild<UIKitLabel *>(); }
    // The container below the title bar that holds the content.
    QWidget *contentFrame() const { return content->parentWidget()->parentWidget(); }
    QWidget *titleBar() const { return title()->parentWidget(); }
    QString arrowDirection() const
    {
        const QImage shown = arrow()->icon().pixmap(32, 32).toImage();
        if (shown == QIcon(":/Expandable/images/expanded.svg").pixmap(32, 32).toImage())
            return "down";
        if (shown == QIcon(":/Expandable/images/unexpanded.svg").pixmap(32, 32).toImage())
            return "left";
        return "unknown";
    }
};
} // namespace

void TestUIKitExpandable::newPanelIsOpen()
{
    Panel p;
    // Open by default: the frame is 10 rem × 12 px = 120 px, and the title bar is a fixed 28 px at
    // this rem.
    QCOMPARE(p.titleBar()->height(), 28);
    QCOMPARE(p.contentFrame()->height(), 120);
    QCOMPARE(p.panel->remExpandHeight(), 10.0);
    QCOMPARE(p.arrowDirection(), QString("down"));
}

void TestUIKitExpandable::clickOnTitleTextCloses()
{
    Panel p;
    QSignalSpy started(p.panel, &UIKitExpandable::animationStarted);
    QSignalSpy stepped(p.panel, &UIKitExpandable::remExpandHeightChanged);
    QSignalSpy finished(p.panel, &UIKitExpandable::animationFinished);
    QTest::mouseClick(p.title(), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    // The arrow flips as soon as the animation starts, before the frame reaches 0.
    QCOMPARE(p.arrowDirection(), QString("left"));
    QVERIFY(finished.wait(3000));
    // More than two height steps shows the change is animated rather than jumping from 120 to 0.
    QVERIFY(stepped.count() > 2);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.contentFrame()->height(), 0);
    QCOMPARE(p.panel->remExpandHeight(), 0.0);

    // A press on the title bar's empty part opens it again.
    QTest::mouseClick(p.titleBar(), Qt::LeftButton, {}, QPoint(p.titleBar()->width() / 2, 3));
    QCOMPARE(p.arrowDirection(), QString("down"));
    QVERIFY(finished.wait(3000));
    QCOMPARE(p.contentFrame()->height(), 120);
}

void TestUIKitExpandable::clickInContentDoesNothing()
{
    Panel p;
    QSignalSpy started(p.panel, &UIKitExpandable::animationStarted);
    QTest::mouseClick(p.content, Qt::LeftButton);
    // Neither the label nor an empty spot in the frame may start an animation.
    QTest::mouseClick(p.contentFrame(), Qt::LeftButton, {}, QPoint(5, 100));
    QCOMPARE(started.count(), 0);
    QCOMPARE(p.contentFrame()->height(), 120);
}

void TestUIKitExpandable::closedPanelKeepsClosedOnNewHeight()
{
    Panel p;
    QSignalSpy finished(p.panel, &UIKitExpandable::animationFinished);
    p.panel->unexpand();
    QVERIFY(finished.wait(3000));
    // A new height on a closed panel only changes the target: the frame stays at 0 until expand,
    // which then opens it to 5 × 12 = 60 px.
    p.panel->updateExpandedHeight(5);
    QCOMPARE(p.contentFrame()->height(), 0);
    p.panel->expand();
    QVERIFY(finished.wait(3000));
    QCOMPARE(p.contentFrame()->height(), 60);

    // On an open panel the new height shows at once.
    p.panel->updateExpandedHeight(2);
    // On an open panel the new height applies at once: 2 × 12 = 24 px.
    QCOMPARE(p.contentFrame()->height(), 24);
}

void TestUIKitExpandable::toggleMidRunTurnsBack()
{
    Panel p;
    QSignalSpy finished(p.panel, &UIKitExpandable::animationFinished);
    p.panel->unexpand();
    // Waits until the closing animation is partway, between 0 and 100 px, so the arrow click below
    // reverses a run in progress.
    QTRY_VERIFY(p.contentFrame()->height() < 100 && p.contentFrame()->height() > 0);
    p.arrow()->click();
    QCOMPARE(p.arrowDirection(), QString("down"));
    QVERIFY(finished.wait(3000));
    // A single finished signal means the interrupted run reports nothing and only the reversed run
    // finishes.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.contentFrame()->height(), 120);
}

void TestUIKitExpandable::remExpandHeightSetsFrameAtOnce()
{
    // At 10 px per rem, 3 rem is 30 px and the full 10 rem is 100 px.
    LenConverter::m_rem = 10;
    Panel p;
    QSignalSpy stepped(p.panel, &UIKitExpandable::remExpandHeightChanged);
    // Setting the animated property directly resizes the frame at once, emits one change and is
    // readable through the Qt property system.
    p.panel->setRemExpandHeight(3);
    QCOMPARE(p.contentFrame()->height(), 30);
    QCOMPARE(stepped.count(), 1);
    QCOMPARE(p.panel->property("m_remExpandHeight").toDouble(), 3.0);
    // The animation's end is still the full height.
    QSignalSpy finished(p.panel, &UIKitExpandable::animationFinished);
    p.panel->expand();
    QVERIFY(finished.wait(3000));
    QCOMPARE(p.contentFrame()->height(), 100);
}

QTEST_MAIN(TestUIKitExpandable)
#include "tst_uikitexpandable.moc"
