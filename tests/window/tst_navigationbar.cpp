/*
 * Checks NavigationBar through its three button children, each button's labels and the bar's
 * signals. checkArrows compares each button's checked state, and the picture in its last label,
 * against the selected or unselected arrow SVG from the resources. The tests cover a silent start
 * on index 0, and a click emitting navigationIndexChanged after currentIndex and previousIndex are
 * already updated, even for the button already checked. setCurrentIndex never emits and ignores
 * indexes outside 0 to 2, and a double click emits signals in a fixed order, with only the first
 * button adding managementButtonDoubleClicked.
 */
#include "NavigationBar.h"
#include "NavigationButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Converts the resource SVG to a QImage so it can be compared pixel for pixel with what a label
// shows; a missing resource yields a null image, which initTestCase rejects.
QImage arrowImage(const QString &which)
{
    return QPixmap(QStringLiteral(":/navigationBar/Images/%1.svg").arg(which)).toImage();
}

// The arrow label is the last of the button's three labels.
QImage shownArrow(NavigationButton *button)
{
    const QList<QLabel *> labels = button->findChildren<QLabel *>();
    // Relies on findChildren returning the labels in creation order; the middle one, index 1, is
    // the caption checked in startsOnTicketsSilently.
    return labels.last()->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

class TestNavigationBar : public QObject
{
    Q_OBJECT

private:
    QList<NavigationButton *> buttons(NavigationBar &bar)
    {
        return bar.findChildren<NavigationButton *>();
    }

    // Exactly the button at checkedIndex must be checked and show the selected arrow, and every
    // other button the unselected one, so an arrow left stale after a change fails here.
    void checkArrows(NavigationBar &bar, int checkedIndex)
    {
        const QList<NavigationButton *> all = buttons(bar);
        for (int i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i]->isChecked(), i == checkedIndex);
            QCOMPARE(shownArrow(all[i]),
                     arrowImage(i == checkedIndex ? QStringLiteral("selectedArrow")
                                                  : QStringLiteral("unselectedArrow")));
        }
    }

private slots:
    void initTestCase()
    {
        // Without these two guards, an unloadable resource or two identical pictures would let
        // checkArrows pass whatever arrow is shown.
        QVERIFY(!arrowImage(QStringLiteral("selectedArrow")).isNull());
        QVERIFY(arrowImage(QStringLiteral("selectedArrow")) !=
                arrowImage(QStringLiteral("unselectedArrow")));
    }

    void startsOnTicketsSilently()
    {
        NavigationBar bar;
        // The spy is attached before show() so that any emission while the bar is shown would be
        // counted.
        QSignalSpy spy(&bar, &NavigationBar::navigationIndexChanged);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QList<NavigationButton *> all = buttons(bar);
        QCOMPARE(all.size(), 3);
        // The button's own text stays empty; its caption lives in the second child label instead.
        QCOMPARE(all[0]->text(), QString());
        QCOMPARE(all[0]->findChildren<QLabel *>().at(1)->text(), QStringLiteral("Tickets"));
        QCOMPARE(all[1]->findChildren<QLabel *>().at(1)->text(), QStringLiteral("Info List"));
        QCOMPARE(all[2]->findChildren<QLabel *>().at(1)->text(), QStringLiteral("Settings"));
        checkArrows(bar, 0);
        QCOMPARE(bar.currentIndex(), 0);
        // Before any pick, previousIndex equals currentIndex, both 0.
        QCOMPARE(bar.previousIndex(), 0);
        QCOMPARE(spy.count(), 0);
    }

    void clicksReportEveryPick()
    {
        NavigationBar bar;
        QList<QPair<int, int>> seen; // (previous, current) at each emission
        // Reading the bar's state inside the slot proves that both indexes are already updated
        // when the signal fires.
        connect(&bar, &NavigationBar::navigationIndexChanged, this, [&](int index) {
            QCOMPARE(bar.currentIndex(), index);
            seen.append({bar.previousIndex(), bar.currentIndex()});
        });
        const QList<NavigationButton *> all = buttons(bar);
        QTest::mouseClick(all[1], Qt::LeftButton);
        QTest::mouseClick(all[2], Qt::LeftButton);
        QTest::mouseClick(all[2], Qt::LeftButton); // already checked: reported again
        // The third entry, previous 2 and current 2, shows that a repeated pick of the checked
        // button is reported again rather than filtered out.
        const QList<QPair<int, int>> expected{{0, 1}, {1, 2}, {2, 2}};
        QCOMPARE(seen, expected);
        checkArrows(bar, 2);
    }

    void setCurrentIndexIsSilent()
    {
        NavigationBar bar;
        const QList<NavigationButton *> all = buttons(bar);
        QTest::mouseClick(all[2], Qt::LeftButton);
        QSignalSpy spy(&bar, &NavigationBar::navigationIndexChanged);
        // A silent jump from 2 to 0 also sets previousIndex to 0, not to the old 2.
        bar.setCurrentIndex(0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(bar.currentIndex(), 0);
        QCOMPARE(bar.previousIndex(), 0);
        checkArrows(bar, 0);

        bar.setCurrentIndex(1);
        checkArrows(bar, 1);
        // Indexes above and below the valid range, 7 and -1, leave the index at 1, the arrows
        // unchanged and the spy at zero.
        bar.setCurrentIndex(7); // no such page: nothing moves
        bar.setCurrentIndex(-1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(bar.currentIndex(), 1);
        checkArrows(bar, 1);
    }

    void doubleClickSignalOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        // Only the Tickets button reports the double click, and it does so between its two index
        // reports; the other buttons report their index twice.
        QTest::newRow("Tickets") << 0 << QStringList{"index 0", "double click", "index 0"};
        QTest::newRow("Info List") << 1 << QStringList{"index 1", "index 1"};
        QTest::newRow("Settings") << 2 << QStringList{"index 2", "index 2"};
    }

    void doubleClickSignalOrder()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        NavigationBar bar;
        QStringList seen;
        connect(&bar, &NavigationBar::navigationIndexChanged, this,
                [&](int i) { seen << QStringLiteral("index %1").arg(i); });
        connect(&bar, &NavigationBar::managementButtonDoubleClicked, this,
                [&] { seen << QStringLiteral("double click"); });
        NavigationButton *button = buttons(bar).at(index);
        // A real double click: press, release, double-click press, release.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseDClick(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(seen, expected);
        // After the double click, the clicked button is still the only checked one.
        checkArrows(bar, index);
    }
};

QTEST_MAIN(TestNavigationBar)
#include "tst_navigationbar.moc"
