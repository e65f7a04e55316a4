/*
 * Tests HistoryRecord, the panel of recent templates backed by a file named history in appDirPath.
 * initTestCase fills one shared ManagementFixture with templates T0 to T39 in folder F. cleanup
 * deletes the history file after each slot so that no state carries over. Most slots seed the file
 * directly with writeEntries, call refresh, and then check the panel or read the file back with
 * readEntries. PromptAnswerer supplies the queued answers for the clear prompt.
 */
#include "HistoryRecord.h"
#include "ManagementFixture.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "Ticket.h"

#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestHistoryRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fileBytes_data();
    void fileBytes();
    void lengthLimit_data();
    void lengthLimit();
    void expandedAreaHoldsAllRows();
    void goneTemplateIsDropped();
    void refreshFromOwnButtonSignal();
    void clearAsksAndEmpties();
    void emptyStateLeadsToTheFolders();

private:
    static QString historyPath();
    static void writeEntries(const QList<HistoryRecord::Entry> &entries);
    static QList<HistoryRecord::Entry> readEntries();

    std::unique_ptr<ManagementFixture> m_db;
};

QString TestHistoryRecord::historyPath()
{
    return appDirPath + "/history";
}

// Writes the entries back to back with no header or count, ticket name first and folder second,
// matching Entry(ticket, folder). A failed QVERIFY here only returns from this helper, not from
// the calling slot.
void TestHistoryRecord::writeEntries(const QList<HistoryRecord::Entry> &entries)
{
    QFile file(historyPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream stream(&file);
    for (const HistoryRecord::Entry &entry : entries)
        stream << entry.first << entry.second;
}

// Reads pairs until the stream ends. A missing file gives an empty list rather than a failure,
// which is the state cleanup leaves behind.
QList<HistoryRecord::Entry> TestHistoryRecord::readEntries()
{
    QList<HistoryRecord::Entry> entries;
    QFile file(historyPath());
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QDataStream stream(&file);
    while (!stream.atEnd()) {
        HistoryRecord::Entry entry;
        stream >> entry.first >> entry.second;
        entries << entry;
    }
    return entries;
}

// Templates T0 .. T39 in folder F.
void TestHistoryRecord::initTestCase()
{
    // The fixture lives for the whole run, so every slot sees the same 40 templates.
    // goneTemplateIsDropped depends on names outside this set being missing.
    m_db.reset(new ManagementFixture);
    QVERIFY(m_db->opened);
    for (int i = 0; i < 40; ++i)
        QVERIFY(m_db->addTicket("F", QString("T%1").arg(i)));
}

void TestHistoryRecord::cleanup()
{
    QFile::remove(historyPath());
}

void TestHistoryRecord::fileBytes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("bytes");
    // Each row gives the exact bytes expected after a single addRecord into an empty file; the two
    // rows differ only in the folder passed.
    QTest::newRow("one entry") << "F"
                               << QByteArray::fromHex("00 00 00 04 00 54 00 31 00 00 00 02 00 46");
    QTest::newRow("null folder") << QString()
                                 << QByteArray::fromHex("00 00 00 04 00 54 00 31 FF FF FF FF");
}

void TestHistoryRecord::fileBytes()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, bytes);
    {
        HistoryRecord history;
        history.addRecord(folder, "T1");
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toHex(), bytes.toHex());
    }
}

void TestHistoryRecord::lengthLimit_data()
{
    QTest::addColumn<int>("inFile");
    QTest::addColumn<int>("afterAdd");
    // With 30 entries stored, one more add keeps the count at 30, so the oldest entry is dropped.
    // A file already holding 35 is not trimmed and grows to 36.
    QTest::newRow("the 31st add") << 30 << 30;
    QTest::newRow("a longer file") << 35 << 36;
}

void TestHistoryRecord::lengthLimit()
{
    QFETCH(int, inFile);
    QFETCH(int, afterAdd);
    QList<HistoryRecord::Entry> entries;
    for (int i = 0; i < inFile; ++i)
        entries << HistoryRecord::Entry(QString("T%1").arg(i), "F");
    writeEntries(entries);
    HistoryRecord history;
    history.refresh();
    history.addRecord("F", "T39");
    const QList<HistoryRecord::Entry> stored = readEntries();
    QCOMPARE(stored.size(), afterAdd);
    // The new entry goes first and the previous first entry T0 moves to index 1 in both rows; with
    // 30 stored the list ends at T28.
    QCOMPARE(stored.first(), HistoryRecord::Entry("T39", "F"));
    QCOMPARE(stored.at(1), entries.first());
    QCOMPARE(history.countLabel()->text(), QString::number(afterAdd));
}

void TestHistoryRecord::expandedAreaHoldsAllRows()
{
    writeEntries({{"T0", "F"}, {"T1", "F"}, {"T2", "F"}, {"T3", "F"}});
    HistoryRecord history;
    history.refresh();
    // Four entries but three buttons while collapsed. Expanding shows all four and makes the area
    // two rows of scaledPx(340) + scaledPx(84) high; collapsing goes back to one row.
    QCOMPARE(history.tickets().size(), 3);
    QCOMPARE(history.expandButton()->text(), QString("Expand"));
    QTest::mouseClick(history.expandButton(), Qt::LeftButton);
    QCOMPARE(history.tickets().size(), 4);
    QCOMPARE(history.expandButton()->text(), QString("Unexpand"));
    QCOMPARE(history.recordArea()->height(), 2 * (scaledPx(340) + scaledPx(84)));
    QSignalSpy unexpanded(&history, &HistoryRecord::historyRecordUnexpanded);
    QTest::mouseClick(history.expandButton(), Qt::LeftButton);
    QCOMPARE(unexpanded.count(), 1);
    QCOMPARE(history.tickets().size(), 3);
    QCOMPARE(history.recordArea()->height(), scaledPx(340) + scaledPx(84));
}

void TestHistoryRecord::goneTemplateIsDropped()
{
    writeEntries({{"Gone", "F"}, {"T1", "F"}});
    HistoryRecord history;
    history.refresh();
    // Gone has no template in the fixture, so refresh removes it. With a single entry left there
    // is nothing to expand, hence "No More".
    QCOMPARE(history.entries(), QList<HistoryRecord::Entry>({{"T1", "F"}}));
    QCOMPARE(history.countLabel()->text(), QString("1"));
    QCOMPARE(history.expandButton()->text(), QString("No More"));
    QVERIFY(history.containsTicket("T1"));
    QVERIFY(!history.containsTicket("Gone"));
}

// Opening a template from the history puts it first, which rebuilds the
// panel while the button's own double click is still being delivered.
void TestHistoryRecord::refreshFromOwnButtonSignal()
{
    writeEntries({{"T0", "F"}, {"T1", "F"}});
    HistoryRecord history;
    history.refresh();
    // Re-adding the chosen record moves it to the front; the connection runs while the double
    // click on the old button is being handled.
    connect(&history, &HistoryRecord::recordSelected, &history,
            [&history](const QString &folder, const QString &ticket) {
                history.addRecord(folder, ticket);
            });
    history.show();
    Ticket *second = history.tickets().at(1);
    // The QPointer becomes null when the old button is deleted, which QTRY_VERIFY waits for.
    QPointer<Ticket> guard = second;
    QTest::mouseDClick(second, Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(readEntries(), QList<HistoryRecord::Entry>({{"T1", "F"}, {"T0", "F"}}));
    QCOMPARE(history.tickets().at(0)->ticketName(), QString("T1"));
}

void TestHistoryRecord::clearAsksAndEmpties()
{
    writeEntries({{"T0", "F"}});
    HistoryRecord history;
    history.refresh();
    PromptAnswerer answers;
    // The first answer declines the clear prompt and the second accepts it. So the first click
    // keeps the one entry and the second empties it.
    answers.enqueue(false);
    answers.enqueue(true);
    QTest::mouseClick(history.clearButton(), Qt::LeftButton);
    QCOMPARE(history.entries().size(), 1);
    QTest::mouseClick(history.clearButton(), Qt::LeftButton);
    QCOMPARE(answers.requests().size(), 2);
    QCOMPARE(answers.requests().at(0).headline, QString("Do you want to clear all history?"));
    QVERIFY(answers.requests().at(0).withCancel);
    QVERIFY(history.entries().isEmpty());
    // After clearing, the file is left empty rather than removed. The panel then holds only the
    // empty-state button, counted as one item.
    QCOMPARE(QFile(historyPath()).size(), 0);
    QVERIFY(history.emptyStateButton());
    QCOMPARE(history.recordItemCount(), 1);
    QCOMPARE(history.countLabel()->text(), QString("0"));
}

void TestHistoryRecord::emptyStateLeadsToTheFolders()
{
    HistoryRecord history;
    history.refresh();
    QCOMPARE(history.countLabel()->text(), QString("0"));
    QCOMPARE(history.expandButton()->text(), QString("No More"));
    QSignalSpy clicked(&history, &HistoryRecord::emptyRecordClicked);
    QTest::mouseClick(history.emptyStateButton(), Qt::LeftButton);
    // The signal is not emitted during the click itself; wait() runs the event loop until it
    // arrives.
    QCOMPARE(clicked.count(), 0);
    QVERIFY(clicked.wait());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestHistoryRecord)
#include "tst_historyrecord.moc"
