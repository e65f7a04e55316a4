/*
 * Exercises ReportSearchDialog the way a user would: typing into its two line edits, clicking its
 * two check boxes and its buttons, found by their text. QSignalSpy watches its search and replace
 * signals. The first edit holds the search text and the second the replacement. The second check
 * box switches to whole-column mode, where the combo box offers the columns of the table set by
 * setTableName. init provides template "T" with three control objects and info table "Clients"
 * with two columns.
 */
#include "ReportSearchDialog.h"
#include "TablesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestReportSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void columnCombo_data();
    void columnCombo();
    void sendsStoredValues();
    void returnSearches_data();
    void returnSearches();

private:
    QPushButton *button(ReportSearchDialog &dialog, const QString &text);

    QScopedPointer<TablesFixture> m_store;
};

void TestReportSearchDialog::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    QVERIFY(!TablesFixture::addTicket("T", {{"Line1", 1}, {"A", 3}, {"B", 3}}).isEmpty());
    QVERIFY(!TablesFixture::addInfoTable("Clients", 0, {"Name", "Phone"}).isEmpty());
}

void TestReportSearchDialog::cleanup()
{
    m_store.reset();
}

QPushButton *TestReportSearchDialog::button(ReportSearchDialog &dialog, const QString &text)
{
    // Matches the button text exactly and returns nullptr when no button has that text.
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestReportSearchDialog::columnCombo_data()
{
    QTest::addColumn<bool>("infoMode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("offered");
    // The info table's own id row is never offered; every control object is.
    QTest::newRow("info table") << true << "Clients" << QStringList({"Name", "Phone"});
    QTest::newRow("ticket") << false << "T" << QStringList({"Line1", "A", "B"});
    QTest::newRow("unknown ticket") << false << "Nobody" << QStringList();
}

void TestReportSearchDialog::columnCombo()
{
    QFETCH(bool, infoMode);
    QFETCH(QString, table);
    QFETCH(QStringList, offered);
    ReportSearchDialog dialog;
    dialog.setInfoTableMode(infoMode);
    dialog.setTableName(table);
    dialog.show();
    auto *combo = dialog.findChild<QComboBox *>();
    // The second check box is the whole-column switch; until it is checked the combo box stays
    // disabled.
    auto *wholeColumn = dialog.findChildren<QCheckBox *>().at(1);
    QVERIFY(!combo->isEnabled());
    QSignalSpy replaceAll(&dialog, &ReportSearchDialog::doReplaceAllContent);

    QTest::mouseClick(wholeColumn, Qt::LeftButton);
    QVERIFY(combo->isEnabled());
    // In whole-column mode the Replace button is disabled, while Replace All stays usable.
    QVERIFY(!button(dialog, "Replace")->isEnabled());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, offered);
    QTest::mouseClick(button(dialog, "Replace All"), Qt::LeftButton);
    QCOMPARE(replaceAll.size(), 1);
    // Replace All emits true for whole-column mode and the first offered column. For the unknown
    // ticket the combo is empty, and offered.value(0) gives an empty string.
    QCOMPARE(replaceAll.at(0).at(0).toBool(), true);
    QCOMPARE(replaceAll.at(0).at(1).toString(), offered.value(0));

    QTest::mouseClick(wholeColumn, Qt::LeftButton);
    QVERIFY(!combo->isEnabled());
    // Unchecking the switch undoes both: the combo is disabled again and Replace is usable.
    QVERIFY(button(dialog, "Replace")->isEnabled());
}

// The requests carry what the user typed last, even after the mode change
// has emptied the widgets.
void TestReportSearchDialog::sendsStoredValues()
{
    ReportSearchDialog dialog;
    dialog.show();
    QSignalSpy search(&dialog, &ReportSearchDialog::doSearchContent);
    QSignalSpy replace(&dialog, &ReportSearchDialog::doReplaceContent);
    const QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
    QTest::keyClicks(edits.at(0), "abc");
    QTest::keyClicks(edits.at(1), "X");
    // Checking the first check box makes the first argument of the search request true.
    QTest::mouseClick(dialog.findChildren<QCheckBox *>().at(0), Qt::LeftButton);
    dialog.setInfoTableMode(true);
    QVERIFY(edits.at(0)->text().isEmpty());
    QTest::mouseClick(button(dialog, "Search"), Qt::LeftButton);
    QTest::mouseClick(button(dialog, "Replace"), Qt::LeftButton);
    QCOMPARE(search.value(0), QVariantList({true, "abc"}));
    QCOMPARE(replace.value(0), QVariantList({"abc", "X"}));
}

void TestReportSearchDialog::returnSearches_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("search field") << 0;
    QTest::newRow("replace field") << 1;
}

// Return in either field searches, as the Search button does; it never
// replaces.
void TestReportSearchDialog::returnSearches()
{
    QFETCH(int, field);
    ReportSearchDialog dialog;
    dialog.show();
    // The window must be exposed before the key clicks, so that the focused edit receives Return.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy search(&dialog, &ReportSearchDialog::doSearchContent);
    QSignalSpy replace(&dialog, &ReportSearchDialog::doReplaceContent);
    const QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
    QTest::keyClicks(edits.at(0), "abc");
    edits.at(field)->setFocus();
    QTest::keyClick(edits.at(field), Qt::Key_Return);
    QCOMPARE(search.size(), 1);
    // The first argument is false because no check box was clicked. Return leaves the dialog open.
    QCOMPARE(search.at(0), QVariantList({false, "abc"}));
    QCOMPARE(replace.size(), 0);
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestReportSearchDialog)
#include "tst_reportsearchdialog.moc"
