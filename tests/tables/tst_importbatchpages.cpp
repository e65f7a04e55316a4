/*
 * Each slot builds one wizard page or the picture button on its own. It drives the page through Qt
 * Test input events or direct setters, then reads the results back through public accessors or
 * through children found by object name. Dialogs are answered by a PromptAnswerer: it hands out
 * queued answers in the order they were enqueued and keeps every request for later checks. Icons
 * are compared as rendered images, and a row's combo box is reached through the matching table
 * view, so the tests check what the user sees rather than internal state.
 */
#include "OpenFileButton.h"
#include "OpenFileWidget.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "SelectTableWidget.h"
#include "TableSettingsWidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using Matches = QList<QMap<int, QString>>;

// The three pages of the batch import wizard and the picture button of the
// first, each on its own.
class TestImportBatchPages : public QObject
{
    Q_OBJECT

private slots:
    void openFileButtonPictures();
    void chooseFile();
    void sheetsEndingInDollarOnly();
    void defaultMatchIsExact_data();
    void defaultMatchIsExact();
    void columnMatchesPerRow();
    void rowCountBoundsTheBoxes();

private:
    static QComboBox *comboOf(const TableSettingsWidget &page, int row);
};

namespace {

// Renders an icon at one fixed size so two icons can be compared as images; only the equal size on
// both sides matters, not the value 120x60.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(120, 60)).toImage();
}

// The state word is put into the file name, so "Hover" loads the picture ending in
// _File_Hover.svg.
QImage resourcePicture(const char *state)
{
    return picture(QIcon(QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Batch_File_%1.svg")
                             .arg(QLatin1String(state))));
}

} // namespace

// Returns the combo box set as the index widget in column 1 of the given row, or null if that cell
// holds no combo box; column 0 of the same row holds the table column's name.
QComboBox *TestImportBatchPages::comboOf(const TableSettingsWidget &page, int row)
{
    auto *view = page.findChild<QTableView *>(QStringLiteral("matchingView"));
    return qobject_cast<QComboBox *>(view->indexWidget(view->model()->index(row, 1)));
}

// Hover, press (kept after the release) and leave, each with its picture.
void TestImportBatchPages::openFileButtonPictures()
{
    const QImage normal = resourcePicture("Normal");
    const QImage hover = resourcePicture("Hover");
    const QImage press = resourcePicture("Press");
    // The three pictures must differ from each other, otherwise the comparisons below could pass
    // while the button shows the wrong state.
    QVERIFY(!normal.isNull() && normal != hover && hover != press && press != normal);

    OpenFileButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(picture(button.icon()), normal);
    // Enter and Leave are sent as bare events instead of moving the cursor, so the hover result
    // does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(picture(button.icon()), hover);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(picture(button.icon()), press);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(picture(button.icon()), press);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(picture(button.icon()), normal);
}

// A chosen file is kept and sent; a cancelled dialog keeps the old path and
// sends nothing.
void TestImportBatchPages::chooseFile()
{
    PromptAnswerer answerer;
    // The first click takes the path and the second takes the empty string, which the page handles
    // as a cancelled dialog.
    answerer.enqueue(QStringLiteral("/data/one.xlsx"));
    answerer.enqueue(QString());
    OpenFileWidget page;
    QSignalSpy chosen(&page, &OpenFileWidget::selectFileOk);
    QSignalSpy canceled(&page, &OpenFileWidget::canceled);
    auto *open = page.findChild<OpenFileButton *>();
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("/data/one.xlsx"));
    QCOMPARE(page.filePath(), QStringLiteral("/data/one.xlsx"));
    // The recorded request shows the page asked for a file to open, limited to the two spreadsheet
    // extensions.
    QCOMPARE(answerer.requests().at(0).kind, PromptRequest::OpenFileName);
    QCOMPARE(answerer.requests().at(0).filter, QStringLiteral("Microsoft Excel(*.xls *.xlsx)"));
    // This cancel button belongs to the page, not to the file dialog; clicking it emits canceled
    // once.
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("fileCancelButton")),
                      Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
}

// Only names whose last character is '$' are offered, shown without the '$', while currentSheet
// returns the full name. "Total" has no '$' and "Data$Print_Area" has one only inside, so both are
// dropped. A list with no such name empties the combo and makes currentSheet empty.
void TestImportBatchPages::sheetsEndingInDollarOnly()
{
    SelectTableWidget page;
    // At least one label must show a picture; the test does not care which label.
    bool pictureShown = false;
    for (const QLabel *label : page.findChildren<QLabel *>())
        pictureShown = pictureShown || !label->pixmap(Qt::ReturnByValue).isNull();
    QVERIFY(pictureShown);
    auto *combo = page.findChild<QComboBox *>(QStringLiteral("sheetCombo"));
    page.setSheets({"Sheet1$", "Data$", "Total", "Data$Print_Area"});
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    QCOMPARE(offered, QStringList({"Sheet1", "Data"}));
    QCOMPARE(page.currentSheet(), QStringLiteral("Sheet1$"));
    combo->setCurrentIndex(1);
    QCOMPARE(page.currentSheet(), QStringLiteral("Data$"));
    page.setSheets({"Total"});
    QCOMPARE(combo->count(), 0);
    QCOMPARE(page.currentSheet(), QString());
}

// Matching is exact and picks the first hit: a case or trailing-space difference gives index -1
// (no selection), and with two "Amount" entries index 1 wins over 3.
void TestImportBatchPages::defaultMatchIsExact_data()
{
    QTest::addColumn<QStringList>("sheetColumns");
    QTest::addColumn<int>("index");
    QTest::newRow("same name") << QStringList({"<No>", "Payee", "Amount"}) << 2;
    QTest::newRow("other case") << QStringList({"<No>", "amount"}) << -1;
    QTest::newRow("trailing space") << QStringList({"<No>", "Amount "}) << -1;
    QTest::newRow("first of two") << QStringList({"<No>", "Amount", "x", "Amount"}) << 1;
}

void TestImportBatchPages::defaultMatchIsExact()
{
    QFETCH(QStringList, sheetColumns);
    QFETCH(int, index);
    TableSettingsWidget page;
    page.setColumns(sheetColumns, {"Amount"});
    QComboBox *combo = comboOf(page, 0);
    QVERIFY(combo);
    // The combo offers every sheet column, the "<No>" entry included.
    QCOMPARE(combo->count(), sheetColumns.size());
    QCOMPARE(combo->currentIndex(), index);
    // For "first of two" index is 1, so the expected result is {0: "Amount"}; for "other case" it
    // is {0: ""}.
    QCOMPARE(page.columnMatches(),
             Matches({{{0, index < 0 ? QString() : QStringLiteral("Amount")}}}));
}

// Only the second of three table columns has a sheet column of its name; a
// rebuild replaces the combos and forgets a choice made in them.
void TestImportBatchPages::columnMatchesPerRow()
{
    TableSettingsWidget page;
    const QStringList sheet({"<No>", "B", "C "});
    page.setColumns(sheet, {"A", "B", "C"});
    // "C " has a trailing space, so it does not match table column C and row 2 stays empty.
    QCOMPARE(page.columnMatches(), Matches({{{0, ""}}, {{1, "B"}}, {{2, ""}}}));
    // A manual choice is reported by columnMatches right away, without a rebuild.
    comboOf(page, 0)->setCurrentText("C ");
    QCOMPARE(page.columnMatches(), Matches({{{0, "C "}}, {{1, "B"}}, {{2, ""}}}));
    page.setColumns(sheet, {"A", "B", "C"});
    QCOMPARE(page.columnMatches(), Matches({{{0, ""}}, {{1, "B"}}, {{2, ""}}}));
    // Column 0 of the view's model shows the table column name of each row.
    QCOMPARE(page.findChild<QTableView *>("matchingView")->model()->index(1, 0).data().toString(),
             QStringLiteral("B"));
}

// Without rows both boxes show 0; with rows neither goes below the first
// data row, To starts on the last, and First keeps its value while it fits.
// The boxes show whole row numbers.
void TestImportBatchPages::rowCountBoundsTheBoxes()
{
    TableSettingsWidget page;
    auto *first = page.findChild<QDoubleSpinBox *>(QStringLiteral("firstBox"));
    auto *to = page.findChild<QDoubleSpinBox *>(QStringLiteral("toBox"));
    // Before any row count is set, the first row already reads 1.
    QCOMPARE(page.firstRow(), 1);

    // With zero rows both boxes drop to 0, below the floor of 1 that applies once rows exist.
    page.setRowCount(0);
    QCOMPARE(page.firstRow(), 0);
    QCOMPARE(page.lastRow(), 0);

    page.setRowCount(7);
    QCOMPARE(page.firstRow(), 1);
    QCOMPARE(page.lastRow(), 7);
    // Both settings of 0 are clamped up to 1, so To falls from 7 to 1.
    first->setValue(0);
    to->setValue(0);
    QCOMPARE(page.firstRow(), 1);
    QCOMPARE(page.lastRow(), 1);

    // Row numbers are whole: a fraction typed or set is rounded away.
    first->setValue(4.7);
    QCOMPARE(first->text(), QStringLiteral("5"));
    // To stays at 1 although First is now 5; neither box moves the other.
    QCOMPARE(to->text(), QStringLiteral("1"));
    QCOMPARE(page.firstRow(), 5);
    // Six rows still leave room for row 5, so First keeps its value; with three rows it is lowered
    // to 3, which is also the new last row.
    page.setRowCount(6);
    QCOMPARE(page.firstRow(), 5);
    page.setRowCount(3);
    QCOMPARE(page.firstRow(), 3);
    QCOMPARE(page.lastRow(), 3);
}

QTEST_MAIN(TestImportBatchPages)
#include "tst_importbatchpages.moc"
