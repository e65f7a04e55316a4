/*
 * Checks the default field values of three plain record types, and checks that copying a template
 * record gives an independent value. Each slot default-constructs one object and compares the
 * getters it cares about with fixed expectations, so changing a constructor's initial values means
 * changing these numbers too. No database is involved; the static list of old column names is the
 * only state shared across instances.
 */
#include "AccountSetting.h"
#include "TicketsDetail.h"
#include "TicketsTemplate.h"

#include <QtTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void templateDefaults();
    void templateCopy();
    void detailDefaults();
    void accountSettingDefaults();
};

void TestRecords::templateDefaults()
{
    const TicketsTemplate t;
    QCOMPARE(t.id(), -1);
    QCOMPARE(t.ticketWidth(), -1.0);
    QCOMPARE(t.ticketHeight(), -1.0);
    QCOMPARE(t.moveLeft(), 0.0);
    QCOMPARE(t.moveDown(), 0.0);
    // Both sides are quint32 because QCOMPARE needs matching types. 0xFFFFFF equals 16777215, the
    // value TicketsDetail expects for its display colours.
    QCOMPARE(t.backgroundColor(), quint32(0xFFFFFF));
    QVERIFY(t.isLandscape());
    QVERIFY(!t.isPrintBackground() && !t.isBlankBackground());
    QCOMPARE(t.feedPosition(), -1);
    QCOMPARE(t.frozenColumn(), -1);
    QCOMPARE(t.rowHeight(), -1);
    QVERIFY(t.ticketName().isEmpty() && t.ticketFormula().isEmpty());
    QVERIFY(t.backgroundPicture().isEmpty() && t.iconPicture().isEmpty());
    // There are twenty legacy names in a fixed order. Only the two ends are pinned, so a name
    // inserted in the middle shows up only as a size change.
    QCOMPARE(TicketsTemplate::oldColumnNames().size(), 20);
    QCOMPARE(TicketsTemplate::oldColumnNames().first(), QStringLiteral("票据模板ID"));
    QCOMPARE(TicketsTemplate::oldColumnNames().last(), QStringLiteral("模板版本"));
}

void TestRecords::templateCopy()
{
    TicketsTemplate t;
    t.setTicketName("Cheque");
    t.setTicketWidth(210.375);
    t.setIconPicture(QByteArray("\x89PNG", 4));
    // The original is renamed after copying, so a copy that still shared its data would report
    // "Other".
    TicketsTemplate copy = t;
    t.setTicketName("Other");
    QCOMPARE(copy.ticketName(), QString("Cheque"));
    QCOMPARE(copy.ticketWidth(), 210.375);
    QCOMPARE(copy.iconPicture(), QByteArray("\x89PNG", 4));
}

void TestRecords::detailDefaults()
{
    const TicketsDetail d;
    QCOMPARE(d.id(), -1);
    QCOMPARE(d.widgetType(), -2);
    QCOMPARE(d.printWidth(), 20.0);
    QCOMPARE(d.printHeight(), 20.0);
    QCOMPARE(d.printMarginTop(), 20.0);
    QCOMPARE(d.printMarginLeft(), 20.0);
    QCOMPARE(d.zOrder(), -1);
    QCOMPARE(d.columnWidth(), 100.0);
    QCOMPARE(d.displayBorderColor(), 14001492);
    QCOMPARE(d.displayBackgroundColor(), 16777215);
    QCOMPARE(d.displayForceColor(), 16777215);
    QVERIFY(d.isDisplayBorder() && d.isVisible() && d.isUsed() && d.isPrint());
    QVERIFY(d.isDefaultGroup() && d.isResetOnNewTicket() && d.isShow());
    QVERIFY(!d.isLocked() && !d.isOnlyRead() && !d.isRequired() && !d.isEnterToNext() &&
            !d.isClassify());
    QVERIFY(d.reserve1().isEmpty() && d.reserve20().isEmpty() && d.picture().isEmpty());
    QCOMPARE(d.printFont(), d.displayFont());
    // The length is 74 UTF-16 units. In UTF-8 each of the two CJK characters of the font name
    // takes three bytes instead of one unit, so the byte count is 74 + 2 × 2 = 78.
    QCOMPARE(d.printFont().size(), 74);
    QCOMPARE(d.printFont().toUtf8().size(), 78);
    QVERIFY(d.printFont().contains(QStringLiteral("Name=宋体")));
}

void TestRecords::accountSettingDefaults()
{
    const AccountSetting a;
    QCOMPARE(a.id(), -1);
    QCOMPARE(a.backupCycle(), -1);
    QCOMPARE(a.InfoRowHeight(), -1);
    QCOMPARE(a.lastloginUserID(), -1);
    QVERIFY(!a.AutoSaveAddOne() && !a.autoSaveInfoAfterPrint());
    QVERIFY(a.companyName().isEmpty());
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
