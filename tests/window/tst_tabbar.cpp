/*
 * Drives TopTabBar directly, with no window around it. The bar keeps a fixed home tab at index 0,
 * with no close button and no data, and adds ticket tabs that carry their folder and ticket name;
 * selecting one emits tabClicked with both, and selecting the home tab emits homeTabClicked. A
 * close button only emits tabAboutToClose with the ticket name, and the tab goes away once
 * removeTicketTab is called. The tests also check which tab becomes current after a removal and
 * that selecting the current tab emits nothing.
 */
#include "TopTabBar.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestTabBar : public QObject
{
    Q_OBJECT

private:
    // Null when the tab has no right-side button, as for the home tab.
    static QPushButton *closeButtonOf(TopTabBar &bar, int index)
    {
        return qobject_cast<QPushButton *>(bar.tabButton(index, QTabBar::RightSide));
    }

    static QStringList tabTexts(const TopTabBar &bar)
    {
        QStringList texts;
        for (int i = 0; i < bar.count(); ++i)
            texts << bar.tabText(i);
        return texts;
    }

private slots:
    void startsWithHomeTabOnly()
    {
        TopTabBar bar;
        QCOMPARE(tabTexts(bar), QStringList{QStringLiteral("Management")});
        QVERIFY(!bar.tabButton(0, QTabBar::RightSide));
        QVERIFY(!bar.tabData(0).isValid());
        QVERIFY(bar.openTicketNames().isEmpty());
        // 50 matches the 35 px tab height plus the 15 px top margin set in the style sheet.
        QCOMPARE(bar.height(), 50);
    }

    void addedTabCarriesFolderAndTicket()
    {
        TopTabBar bar;
        QSignalSpy clicked(&bar, &TopTabBar::tabClicked);
        QStringList listedAtSignal;
        // Records the open tickets at the moment tabClicked fires, showing the new tab is already
        // listed when listeners run.
        connect(&bar, &TopTabBar::tabClicked, this,
                [&] { listedAtSignal = bar.openTicketNames(); });
        QCOMPARE(bar.addTicketTab(QStringLiteral("Banks"), QStringLiteral("Deposit")), 1);
        QCOMPARE(bar.currentIndex(), 1);
        QCOMPARE(bar.tabToolTip(1), QStringLiteral("Deposit"));
        QVERIFY(closeButtonOf(bar, 1));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), (QVariantList{QStringLiteral("Banks"), QStringLiteral("Deposit")}));
        QCOMPARE(listedAtSignal, QStringList{QStringLiteral("Deposit")});
        QVERIFY(bar.containsTicket(QStringLiteral("Deposit")));
        // Ticket names are matched case-sensitively.
        QVERIFY(!bar.containsTicket(QStringLiteral("deposit")));
    }

    void folderNameRoundTrip_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("Receipts");
        QTest::newRow("chinese with blank") << QStringLiteral("银行 票据");
    }

    // The folder comes back unchanged from the tab, whether empty or holding non-ASCII text and a
    // blank; the home tab is selected first so that choosing Cheque is a change that emits.
    void folderNameRoundTrip()
    {
        QFETCH(QString, folder);
        TopTabBar bar;
        bar.addTicketTab(folder, QStringLiteral("Cheque"));
        bar.selectHomeTab();
        QSignalSpy clicked(&bar, &TopTabBar::tabClicked);
        bar.selectTicketTab(QStringLiteral("Cheque"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), folder);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("Cheque"));
    }

    void closeButtonsFollowTheirTabsAfterRemovals()
    {
        TopTabBar bar;
        for (const char *name : {"A", "B", "C", "D"})
            bar.addTicketTab(QStringLiteral("F"), QString::fromLatin1(name));
        // The bar removes nothing by itself: the owner answers the request.
        connect(&bar, &TopTabBar::tabAboutToClose, &bar, &TopTabBar::removeTicketTab);
        QSignalSpy closing(&bar, &TopTabBar::tabAboutToClose);

        // Each click looks the button up at the tab's present index; the spy then shows that every
        // button reports its own tab's name even after tabs before it were removed.
        QTest::mouseClick(closeButtonOf(bar, 2), Qt::LeftButton); // B
        QTest::mouseClick(closeButtonOf(bar, 1), Qt::LeftButton); // A
        QCOMPARE(tabTexts(bar), (QStringList{"Management", "C", "D"}));
        QTest::mouseClick(closeButtonOf(bar, 2), Qt::LeftButton); // D, once index 4
        QCOMPARE(closing.count(), 3);
        QCOMPARE(closing.at(0).at(0).toString(), QStringLiteral("B"));
        QCOMPARE(closing.at(1).at(0).toString(), QStringLiteral("A"));
        QCOMPARE(closing.at(2).at(0).toString(), QStringLiteral("D"));
        QCOMPARE(tabTexts(bar), (QStringList{"Management", "C"}));
        QCOMPARE(bar.openTicketNames(), QStringList{QStringLiteral("C")});
    }

    // With nothing connected to tabAboutToClose, a click only emits the request and both tabs
    // stay.
    void closeButtonAloneRemovesNothing()
    {
        TopTabBar bar;
        bar.addTicketTab(QStringLiteral("F"), QStringLiteral("A"));
        QSignalSpy closing(&bar, &TopTabBar::tabAboutToClose);
        QTest::mouseClick(closeButtonOf(bar, 1), Qt::LeftButton);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(bar.count(), 2);
    }

    // After C is removed, the tab selected before it, A, becomes current rather than its neighbour
    // B, and the switch emits tabClicked; when the tab selected before was the home tab,
    // homeTabClicked fires instead.
    void removingCurrentTabFallsBackToPrevious()
    {
        TopTabBar bar;
        bar.addTicketTab(QStringLiteral("F"), QStringLiteral("A"));
        bar.addTicketTab(QStringLiteral("F"), QStringLiteral("B"));
        bar.addTicketTab(QStringLiteral("F"), QStringLiteral("C"));
        bar.selectTicketTab(QStringLiteral("A"));
        bar.selectTicketTab(QStringLiteral("C"));
        QSignalSpy clicked(&bar, &TopTabBar::tabClicked);
        bar.removeTicketTab(QStringLiteral("C"));
        QCOMPARE(bar.tabText(bar.currentIndex()), QStringLiteral("A"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("A"));

        bar.selectHomeTab();
        bar.selectTicketTab(QStringLiteral("B"));
        QSignalSpy home(&bar, &TopTabBar::homeTabClicked);
        bar.removeTicketTab(QStringLiteral("B"));
        QCOMPARE(bar.currentIndex(), 0);
        QCOMPARE(home.count(), 1);
    }

    // A ticket whose name equals the home tab's text is still found, selected and removed as a
    // ticket, and the home tab itself is never removed by that name.
    void ticketNamedLikeHomeTab()
    {
        TopTabBar bar;
        bar.addTicketTab(QStringLiteral("F"), QStringLiteral("Management"));
        bar.selectHomeTab();
        QSignalSpy clicked(&bar, &TopTabBar::tabClicked);
        bar.selectTicketTab(QStringLiteral("Management"));
        QCOMPARE(bar.currentIndex(), 1);
        QCOMPARE(clicked.count(), 1);
        bar.removeTicketTab(QStringLiteral("Management"));
        QCOMPARE(tabTexts(bar), QStringList{QStringLiteral("Management")});
        QVERIFY(bar.openTicketNames().isEmpty());
        bar.removeTicketTab(QStringLiteral("Management")); // no ticket of that name left
        QCOMPARE(bar.count(), 1);
    }

    // Selecting the current ticket or a missing one emits nothing; only the first selectHomeTab is
    // a change away from A.
    void selectingCurrentTabEmitsNothing()
    {
        TopTabBar bar;
        bar.addTicketTab(QStringLiteral("F"), QStringLiteral("A"));
        QSignalSpy clicked(&bar, &TopTabBar::tabClicked);
        QSignalSpy home(&bar, &TopTabBar::homeTabClicked);
        bar.selectTicketTab(QStringLiteral("A"));
        bar.selectTicketTab(QStringLiteral("missing"));
        bar.selectHomeTab();
        bar.selectHomeTab();
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(home.count(), 1);
    }

    void styleSheet()
    {
        TopTabBar bar;
        // Compared verbatim, so any change to the bar's style sheet, even in spacing, must be
        // repeated here.
        QCOMPARE(bar.styleSheet(),
                 QStringLiteral(
                     "TopTabBar{font-size: 16px;background-color: #F0F2F5;border: "
                     "none;}TopTabBar::tab{min-width: 215px;max-width: 215px;height: "
                     "35px;margin-top: 15px;margin-bottom: 0px;margin-left: 2px; margin-right: "
                     "2px;padding-top: 0px; padding-bottom: 0px;padding-left: 1px; "
                     "padding-right: 1px;border-top-left-radius: 4px;border-top-right-radius: "
                     "4px;color: #8C8C8C;background-color: #F0F2F5;border: 1px solid "
                     "#DADADA;}TopTabBar::tab:selected, TopTabBar::tab:hover{border: "
                     "none;background-color: #FFFFFF;color: #0E77CA;}"));
        QCOMPARE(bar.font().hintingPreference(), QFont::PreferVerticalHinting);
        QCOMPARE(bar.selectionBehaviorOnRemove(), QTabBar::SelectPreviousTab);
        QCOMPARE(bar.elideMode(), Qt::ElideMiddle);
        QVERIFY(!bar.isMovable());
    }
};

QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
