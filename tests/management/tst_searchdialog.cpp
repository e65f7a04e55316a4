/*
 * Tests SearchDialog against a ManagementFixture that init rebuilds before every slot, with
 * folders Bank and Shop and five templates. Slots fill the keyword box and options, click search,
 * and read the result table through shownPairs. shownPairs returns sorted "folder/template"
 * strings, so row order does not affect the comparisons. When a search finds nothing or the
 * keyword is empty, the dialog shows a message, answered from the PromptAnswerer queue.
 */
#include "ManagementFixture.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "SearchDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

class TestSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findsTemplates_data();
    void findsTemplates();
    void clickedRowNamesItsOwnPair();
    void emptyKeywordIsRefused();
    void showListsNewFolders();

private:
    static QStringList shownPairs(SearchDialog &dialog);
    std::unique_ptr<ManagementFixture> m_db;
};

void TestSearchDialog::init()
{
    m_db.reset(new ManagementFixture);
    QVERIFY(m_db->addFolderRow("Bank", 0) && m_db->addFolderRow("Shop", 1));
    QVERIFY(m_db->addTicket("Shop", "Receipt") && m_db->addTicket("Bank", "Prerecorded") &&
            m_db->addTicket("Bank", "Invoice") && m_db->addTicket("Shop", "abc") &&
            m_db->addTicket("Shop", "ac"));
}

void TestSearchDialog::cleanup()
{
    // Dropping the fixture after each slot lets init start again from the same five templates.
    m_db.reset();
}

QStringList TestSearchDialog::shownPairs(SearchDialog &dialog)
{
    QStringList pairs;
    QTableWidget *table = dialog.resultTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        // Rows without a first-column item are skipped. Sorting makes the result independent of
        // any sort set on the table.
        if (table->item(row, 0))
            pairs << table->item(row, 0)->text() + "/" + table->item(row, 1)->text();
    }
    pairs.sort();
    return pairs;
}

void TestSearchDialog::findsTemplates_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("precise");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("part of name") << "rec" << false << ""
                                  << QStringList{"Bank/Prerecorded", "Shop/Receipt"};
    QTest::newRow("part of name in a folder")
        << "rec" << false << "Shop" << QStringList{"Shop/Receipt"};
    // Underscore stands for any one character, so a_c finds abc but not the two-letter ac.
    QTest::newRow("underscore matches one character")
        << "a_c" << false << "" << QStringList{"Shop/abc"};
    QTest::newRow("exact name") << "Invoice" << true << "" << QStringList{"Bank/Invoice"};
    QTest::newRow("exact name in another folder") << "Invoice" << true << "Shop" << QStringList();
    // Blanks are treated as a search with no match, not as an empty keyword, so the message
    // checked is "Search failed!".
    QTest::newRow("blanks") << "   " << false << "" << QStringList();
}

void TestSearchDialog::findsTemplates()
{
    QFETCH(QString, keyword);
    QFETCH(bool, precise);
    QFETCH(QString, folder);
    QFETCH(QStringList, found);
    PromptAnswerer answers;
    SearchDialog dialog;
    dialog.keyword()->setText(keyword);
    dialog.preciseCheckBox()->setChecked(precise);
    if (!folder.isEmpty()) {
        dialog.oneFolder()->setChecked(true);
        QVERIFY(dialog.folderList()->isEnabled());
        dialog.folderList()->setCurrentText(folder);
    }
    // An empty result brings up one message, so one answer is queued for it.
    if (found.isEmpty())
        answers.enqueue(true);
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);
    QCOMPARE(shownPairs(dialog), found);
    QCOMPARE(dialog.results().size(), found.size());
    if (found.isEmpty()) {
        QCOMPARE(answers.requests().value(0).headline, QString("Search failed!"));
        QCOMPARE(answers.requests().value(0).icon, int(Warning));
    }
}

void TestSearchDialog::clickedRowNamesItsOwnPair()
{
    // Sorting is set after the first search, so the second search fills a table that is already
    // sorted descending by template name. Zrec then sits in row 0, and the click must report the
    // pair shown on that row.
    QVERIFY(m_db->addTicket("Bank", "Zrec"));
    SearchDialog dialog;
    dialog.show();
    QSignalSpy selected(&dialog, &SearchDialog::searchResultSelected);
    QTableWidget *table = dialog.resultTable();
    dialog.keyword()->setText("c");
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);
    table->sortByColumn(1, Qt::DescendingOrder);
    dialog.keyword()->setText("rec");
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);

    QCOMPARE(table->item(0, 1)->text(), QString("Zrec"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(0, 1)).center());
    QCOMPARE(selected.count(), 1);
    const Search_Result result = selected.at(0).at(0).value<Search_Result>();
    QCOMPARE(result.folderName + "/" + result.ticketName, QString("Bank/Zrec"));
    QCOMPARE(table->item(0, 0)->text(), QString("Bank"));
    // Selecting a result leaves the dialog open.
    QVERIFY(dialog.isVisible());
}

void TestSearchDialog::emptyKeywordIsRefused()
{
    PromptAnswerer answers;
    answers.enqueue(true);
    SearchDialog dialog;
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);
    QCOMPARE(answers.requests().value(0).headline, QString("Key word should not be empty."));
    QCOMPARE(dialog.resultTable()->rowCount(), 0);
}

void TestSearchDialog::showListsNewFolders()
{
    SearchDialog dialog;
    // Two folders at construction; the folder added afterwards is listed once show() runs.
    QCOMPARE(dialog.folderList()->count(), 2);
    QVERIFY(m_db->addFolderRow("New", 2));
    dialog.show();
    QCOMPARE(dialog.folderList()->itemText(2), QString("New"));
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
