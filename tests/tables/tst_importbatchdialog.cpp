/*
 * Tests the ImportBatchDialog wizard, which reads one sheet of a workbook into the batch table of
 * a template shown on a Batch_Query_Report page. initTestCase writes the workbooks once into
 * m_books. init makes a fresh TablesFixture with the template 票 and its four controls and
 * remembers its batch table Batch_<id>; openPage then stores the starting rows and builds the
 * page. Tests drive the wizard's three steps (file, sheet, settings) by clicking named child
 * widgets, while a PromptAnswerer answers file dialogs, message boxes and the dialog itself in the
 * order queued. Checks read the batch table directly, along with the page's model and dirty flag,
 * the prompts recorded and the handles left open on the workbook.
 */
#include "Batch_Query_Report.h"
#include "ImportBatchDialog.h"
#include "ImportBatchFixture.h"
#include "MessageBoxes.h"
#include "OLEDBConnection.h"
#include "OpenFileButton.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "TableSettingsWidget.h"
#include "TextRoom.h"
#include "tables/TablesFixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The batch import wizard on the batch page of a template whose controls are
// 姓名, 金额, 日期 and 备注, reading workbooks written by openpyxl and xlwt.
class TestImportBatchDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void importsWorkbookFromBatchPage_data();
    void importsWorkbookFromBatchPage();
    void ranges_data();
    void ranges();
    void twoTableColumnsFromOneSheetColumn();
    void pendingEditsSavedWithImport();
    void failedCoverKeepsOldRows_data();
    void failedCoverKeepsOldRows();
    void coverOfManyRows();
    void coverThatOnlyBlanksAsks_data();
    void coverThatOnlyBlanksAsks();
    void failedStoreChangesNothing();
    void unreachableDatabaseIsReported();
    void endsWithoutChange_data();
    void endsWithoutChange();
    void closeMarkThenSameFileOpensAnew();
    void backToAnotherSheetRebuildsMatching();
    void readsWorkbookOnce();
    void fileStepWarnings_data();
    void fileStepWarnings();
    void settingsPageShowsItsChoices_data();
    void settingsPageShowsItsChoices();
    void stepsKeepTheCentre();

private:
    void openPage(const QList<QVariantList> &storedNames = {});
    void chooseFile(ImportBatchDialog &dialog, const QString &path);
    void toSettings(ImportBatchDialog &dialog, const QString &path, const QString &sheet);
    static QPushButton *button(QDialog &dialog, const char *name);
    static void click(QWidget *widget);
    QStringList names() const;

    // Written once in initTestCase and kept across tests, unlike the store and answerer, which
    // init rebuilds, and the page, which openPage rebuilds.
    ImportWorkbooks m_books;
    QScopedPointer<TablesFixture> m_store;
    QScopedPointer<Batch_Query_Report> m_page;
    // Rebuilt in each init, so requests() lists only the current test's prompts.
    QScopedPointer<PromptAnswerer> m_answerer;
    // Name of the template's batch table: "Batch_" followed by the id that addTicket returned.
    QString m_table;
};

namespace {

// The template's controls in matching-table order; row 3 of the matching view is 备注, as
// twoTableColumnsFromOneSheetColumn checks.
const QStringList controls({"姓名", "金额", "日期", "备注"});

// Answers the next warning of the wizard, keeping its text.
std::function<QVariant(const PromptRequest &)> keepWarning(QString *text)
{
    return [text](const PromptRequest &request) -> QVariant {
        auto *box = qobject_cast<QMessageBox *>(request.dialog);
        // Copies the text only from a warning box titled Tips. Any other prompt leaves *text as it
        // was, so a missing warning shows up as an empty string in the comparison. Either way the
        // handler answers Ok so the wizard goes on.
        if (box && box->icon() == QMessageBox::Warning &&
            box->windowTitle() == QLatin1String("Tips"))
            *text = box->text();
        return int(QMessageBox::Ok);
    };
}

} // namespace

void TestImportBatchDialog::initTestCase()
{
    QString output;
    // output receives the writer's message, which is printed if writing fails.
    QVERIFY2(m_books.write(&output), qPrintable(output));
}

void TestImportBatchDialog::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    const QString id = TablesFixture::addTicket(
        "票", {{controls[0], 3}, {controls[1], 3}, {controls[2], 3}, {controls[3], 3}});
    QVERIFY(!id.isEmpty());
    m_table = "Batch_" + id;
    m_answerer.reset(new PromptAnswerer);
}

void TestImportBatchDialog::cleanup()
{
    // The page goes first and the store last, the reverse of the order in which init and openPage
    // build them.
    m_page.reset();
    m_answerer.reset();
    m_store.reset();
}

void TestImportBatchDialog::openPage(const QList<QVariantList> &storedNames)
{
    // The rows are written before the page is built, so its model loads them, and the row count
    // check confirms it. Each entry is one value for 姓名.
    QVERIFY(TablesFixture::addRows(m_table, {controls[0]}, storedNames));
    m_page.reset(new Batch_Query_Report);
    m_page->setReportKind(1);
    m_page->setTicketName("票");
    QCOMPARE(m_page->tableModel()->rowCount(), storedNames.size());
}

QPushButton *TestImportBatchDialog::button(QDialog &dialog, const char *name)
{
    // Finds the button by object name; a null result makes click fail.
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

void TestImportBatchDialog::click(QWidget *widget)
{
    // QVERIFY here returns only from this helper, but the failure is still recorded against the
    // running test.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TestImportBatchDialog::chooseFile(ImportBatchDialog &dialog, const QString &path)
{
    // The path is queued before the click because the file dialog opens during the click and takes
    // the next answer.
    m_answerer->enqueue(path);
    click(dialog.findChild<OpenFileButton *>());
}

void TestImportBatchDialog::toSettings(ImportBatchDialog &dialog, const QString &path,
                                       const QString &sheet)
{
    chooseFile(dialog, path);
    auto *sheets = dialog.findChild<QComboBox *>(QStringLiteral("sheetCombo"));
    // Sheet names are given with the trailing $ the connection uses (as in columns("数据$")), while
    // the combo lists them without it, so "Three$" is looked up as "Three".
    QVERIFY(sheets->findText(sheet.chopped(1)) >= 0);
    sheets->setCurrentText(sheet.chopped(1));
    click(button(dialog, "nextButton"));
    // The Ok button being visible shows that Next reached the settings step.
    QVERIFY(button(dialog, "okButton")->isVisibleTo(&dialog));
}

// "id|姓名" of every stored row, in id order.
QStringList TestImportBatchDialog::names() const
{
    // A blank 姓名 comes out as "2|".
    return TablesFixture::rows(
        QStringLiteral("SELECT id, \"姓名\" FROM \"%1\" ORDER BY id").arg(m_table));
}

void TestImportBatchDialog::importsWorkbookFromBatchPage_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::newRow("openpyxl") << "main.xlsx";
    QTest::newRow("xlwt") << "main.xls";
}

// Run as the ribbon command runs it: the default matching pairs the four
// names, leaves 多余 out, and every cell lands in sheet order.
void TestImportBatchDialog::importsWorkbookFromBatchPage()
{
    QFETCH(QString, workbook);
    openPage();
    int result = -1;
    // The first request is the wizard itself, and this handler steps through it while it is open.
    // The open button takes the path queued next, Next keeps the sheet first offered, and Ok
    // stores the rows; the dialog's result is then returned as the answer.
    m_answerer->enqueue([this, &result](const PromptRequest &request) -> QVariant {
        auto *dialog = qobject_cast<ImportBatchDialog *>(request.dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        click(dialog->findChild<OpenFileButton *>());
        click(button(*dialog, "nextButton"));
        click(button(*dialog, "okButton"));
        result = dialog->result();
        return result;
    });
    m_answerer->enqueue(m_books.path(workbook));
    m_page->showImportBatchDialog();

    QCOMPARE(m_answerer->requests().first().headline, QStringLiteral("ImportBatchDialog"));
    QCOMPARE(result, int(QDialog::Accepted));
    // Two requests, the wizard and the file dialog, mean that no warning or question came up.
    QCOMPARE(m_answerer->requests().size(), 2);
    // Numbers arrive as written (1234.5, 100, 0.1) and a missing date stays empty.
    QCOMPARE(
        TablesFixture::rows(QStringLiteral("SELECT \"姓名\", \"金额\", \"日期\", \"备注\" "
                                           "FROM \"%1\" ORDER BY id")
                                .arg(m_table)),
        QStringList({"张三|1234.5|2024-03-15|首行", "李四|100|2024-03-16|", "王五|0.1||末行"}));
    // Exactly one row has '' in 备注, so 李四's missing remark is stored as an empty string: a NULL
    // would not match = ''.
    QCOMPARE(TablesFixture::rows(
                 QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"备注\" = ''").arg(m_table)),
             QStringList({"1"}));
    QVERIFY(!m_page->isDirty());
    QCOMPARE(m_page->tableModel()->rowCount(), 3);
    // The accepted wizard left no handle open on the workbook.
    QCOMPARE(ImportWorkbooks::openHandlesOn(m_books.path(workbook)), 0);
}

void TestImportBatchDialog::ranges_data()
{
    QTest::addColumn<bool>("cover");
    QTest::addColumn<bool>("part");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("stored");
    // stored is how many "s" rows exist before the import; expected lists "id|姓名" for each row
    // afterwards.
    QTest::addColumn<QStringList>("expected");
    // A Cover that would only blank the table asks first; answered Ok here.
    QTest::newRow("all appended to 5 rows")
        << false << false << 0 << 0 << "Three$" << 5
        << QStringList({"1|s", "2|s", "3|s", "4|s", "5|s", "6|r1", "7|r2", "8|r3"});
    // First above To still works: 5 to 2 imports sheet rows 2 to 5 (r2 to r5) as ids 1 to 4.
    QTest::newRow("part 5 to 2") << false << true << 5 << 2 << "Six$" << 0
                                 << QStringList({"1|r2", "2|r3", "3|r4", "4|r5"});
    QTest::newRow("part 2 to 2") << false << true << 2 << 2 << "Six$" << 0 << QStringList({"1|r2"});
    // A first row of 0 is taken as row 1.
    QTest::newRow("part 0 to 2 starts on row 1")
        << false << true << 0 << 2 << "Six$" << 0 << QStringList({"1|r1", "2|r2"});
    // 5 to 9 on a six-row sheet stops at the last row, giving r5 and r6.
    QTest::newRow("part beyond the sheet")
        << false << true << 5 << 9 << "Six$" << 0 << QStringList({"1|r5", "2|r6"});
    // Covering with an empty sheet removes all five stored rows and adds none.
    QTest::newRow("all covering with an empty sheet")
        << true << false << 0 << 0 << "Empty$" << 5 << QStringList();
    // Cover with Part 1 to 2 removes ids 1 to 5, and the new rows get ids 6 and 7, so ids are not
    // reused.
    QTest::newRow("part covering 5 rows")
        << true << true << 1 << 2 << "Three$" << 5 << QStringList({"6|r1", "7|r2"});
}

void TestImportBatchDialog::ranges()
{
    QFETCH(bool, cover);
    QFETCH(bool, part);
    QFETCH(int, first);
    QFETCH(int, to);
    QFETCH(QString, sheet);
    QFETCH(int, stored);
    QFETCH(QStringList, expected);
    QList<QVariantList> storedNames;
    for (int row = 0; row < stored; ++row)
        storedNames << QVariantList({"s"});
    openPage(storedNames);
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("ranges.xlsx"), sheet);
    // One click on coverButton switches it on, as the isChecked check in
    // backToAnotherSheetRebuildsMatching shows.
    if (cover)
        click(dialog.findChild<QToolButton *>(QStringLiteral("coverButton")));
    if (part) {
        click(dialog.findChild<QRadioButton *>(QStringLiteral("partButton")));
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("firstBox"))->setValue(first);
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("toBox"))->setValue(to);
    }
    // Only this case raises the blanking question, so only this case gets an answer queued; true
    // stands for Ok.
    if (cover && sheet == QLatin1String("Empty$"))
        m_answerer->enqueue(true);
    click(button(dialog, "okButton"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting also hides the wizard.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(names(), expected);
}

void TestImportBatchDialog::twoTableColumnsFromOneSheetColumn()
{
    openPage();
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("ranges.xlsx"), "Three$");
    auto *view = dialog.findChild<QTableView *>(QStringLiteral("matchingView"));
    // Column 0 of the matching view names the table column, and column 1 holds a combo choosing
    // its sheet column.
    QCOMPARE(view->model()->index(3, 0).data().toString(), controls[3]);
    // Giving 备注 the sheet column that is also matched to 姓名 fills both table columns from it,
    // hence "r1|r1".
    qobject_cast<QComboBox *>(view->indexWidget(view->model()->index(3, 1)))
        ->setCurrentText(controls[0]);
    click(button(dialog, "okButton"));
    QCOMPARE(TablesFixture::rows(
                 QStringLiteral("SELECT \"姓名\", \"备注\" FROM \"%1\" ORDER BY id").arg(m_table)),
             QStringList({"r1|r1", "r2|r2", "r3|r3"}));
}

void TestImportBatchDialog::pendingEditsSavedWithImport()
{
    openPage({{"stored"}});
    QSqlTableModel *model = m_page->tableModel();
    // An unsaved edit in the page's model. Afterwards row 1 holds "edited" and the page is clean,
    // so Ok saved the edit along with the new rows.
    QVERIFY(model->setData(model->index(0, model->fieldIndex(controls[0])), "edited"));
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("ranges.xlsx"), "Three$");
    click(button(dialog, "okButton"));
    QCOMPARE(names(), QStringList({"1|edited", "2|r1", "3|r2", "4|r3"}));
    QVERIFY(!m_page->isDirty());
}

void TestImportBatchDialog::failedCoverKeepsOldRows_data()
{
    QTest::addColumn<QString>("trigger");
    // %1 is filled with the batch table name below. In "deletion refused" the removal of the old
    // rows fails; in the other row r1 is inserted before r2 is refused.
    QTest::newRow("deletion refused") << "BEFORE DELETE ON \"%1\"";
    QTest::newRow("insertion refused half way")
        << "BEFORE INSERT ON \"%1\" WHEN NEW.\"姓名\" = 'r2'";
}

// Cover removes the old rows and stores the new ones in one transaction: a
// failure on the way leaves wholly the old rows.
void TestImportBatchDialog::failedCoverKeepsOldRows()
{
    QFETCH(QString, trigger);
    openPage({{"a"}, {"b"}});
    QVERIFY(TablesFixture::exec(
        QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(trigger.arg(m_table))));
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    const QString workbook = m_books.path("ranges.xlsx");
    toSettings(dialog, workbook, "Three$");
    click(dialog.findChild<QToolButton *>(QStringLiteral("coverButton")));
    // Answers the error message that follows Ok.
    m_answerer->enqueue(false);
    click(button(dialog, "okButton"));

    const PromptRequest warning = m_answerer->requests().last();
    QCOMPARE(warning.kind, PromptRequest::MessageBox);
    QCOMPARE(warning.headline, QStringLiteral("Save modified data error!"));
    QCOMPARE(warning.icon, int(Warning));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A failed store closes the wizard, unlike a Cancel on the blanking question.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(names(), QStringList({"1|a", "2|b"}));
    // The workbook is released after a failure too.
    QCOMPARE(ImportWorkbooks::openHandlesOn(workbook), 0);
}

void TestImportBatchDialog::coverOfManyRows()
{
    openPage({{"a"}, {"b"}});
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    // Large$ holds 20000 rows, running from n1|1 to n20000|20000 in 姓名 and 金额.
    toSettings(dialog, m_books.path("large.xlsx"), "Large$");
    click(dialog.findChild<QToolButton *>(QStringLiteral("coverButton")));
    click(button(dialog, "okButton"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The two old rows (ids 1 and 2) are removed, and the 20000 new ones take ids 3 to 20002.
    QCOMPARE(TablesFixture::rows(
                 QStringLiteral("SELECT count(*), min(id), max(id) FROM \"%1\"").arg(m_table)),
             QStringList({"20000|3|20002"}));
    QCOMPARE(TablesFixture::rows(QStringLiteral("SELECT \"姓名\", \"金额\" FROM \"%1\" WHERE "
                                                "id IN (3, 20002) ORDER BY id")
                                     .arg(m_table)),
             QStringList({"n1|1", "n20000|20000"}));
    // The page's model is reloaded with every new row.
    QCOMPARE(m_page->tableModel()->rowCount(), 20000);
    QVERIFY(!m_page->isDirty());
}

void TestImportBatchDialog::coverThatOnlyBlanksAsks_data()
{
    // unmatch sets every combo to <No>; agreed answers the question with Ok (true) or Cancel;
    // expected is "id|姓名" afterwards.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("unmatch");
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty sheet, Cancel") << "Empty$" << false << false << QStringList({"1|a"});
    QTest::newRow("no column matched, Cancel") << "Three$" << true << false << QStringList({"1|a"});
    // Ok removes the old row and stores one blank row per sheet row, as ids 2 to 4.
    QTest::newRow("no column matched, Ok")
        << "Three$" << true << true << QStringList({"2|", "3|", "4|"});
}

// Cancel keeps the wizard on its last step with the table untouched.
void TestImportBatchDialog::coverThatOnlyBlanksAsks()
{
    QFETCH(QString, sheet);
    QFETCH(bool, unmatch);
    QFETCH(bool, agreed);
    QFETCH(QStringList, expected);
    openPage({{"a"}});
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("ranges.xlsx"), sheet);
    click(dialog.findChild<QToolButton *>(QStringLiteral("coverButton")));
    if (unmatch) {
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("matchingView"));
        // There is one combo per control row, and <No> leaves that table column without a source.
        for (int row = 0; row < view->model()->rowCount(); ++row)
            qobject_cast<QComboBox *>(view->indexWidget(view->model()->index(row, 1)))
                ->setCurrentText(QStringLiteral("<No>"));
    }
    m_answerer->enqueue(agreed);
    click(button(dialog, "okButton"));

    const PromptRequest question = m_answerer->requests().last();
    QCOMPARE(question.headline, QStringLiteral("Remove every row of the batch table?"));
    // withCancel being set means the question offers Cancel as well as Ok.
    QVERIFY(question.withCancel);
    QCOMPARE(dialog.isVisible(), !agreed);
    QCOMPARE(names(), expected);
    QVERIFY(!m_page->isDirty());
}

// Rows the table refuses are reported with the driver's reason; the table
// and the page stay as they were, and the wizard can be run again.
void TestImportBatchDialog::failedStoreChangesNothing()
{
    openPage({{"a"}});
    // The trigger refuses the third sheet row, r3, after r1 and r2 were inserted, so names() still
    // showing only "1|a" proves those two were undone.
    QVERIFY(TablesFixture::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" "
                                               "WHEN NEW.\"姓名\" = 'r3' BEGIN "
                                               "SELECT RAISE(ABORT, 'refused'); END")
                                    .arg(m_table)));
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("ranges.xlsx"), "Three$");
    m_answerer->enqueue(true);
    click(button(dialog, "okButton"));

    const PromptRequest warning = m_answerer->requests().last();
    QCOMPARE(warning.kind, PromptRequest::MessageBox);
    QCOMPARE(warning.headline, QStringLiteral("Save modified data error!"));
    // The detail carries the trigger's RAISE text, so the driver's reason reaches the user.
    QVERIFY2(warning.detail.contains("refused"), qPrintable(warning.detail));
    QCOMPARE(warning.icon, int(Warning));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(names(), QStringList({"1|a"}));
    QVERIFY(!m_page->isDirty());
    QCOMPARE(m_page->tableModel()->rowCount(), 1);
}

// The database's folder is gone (a network folder dropped) while the wizard
// runs: reading the workbook needs no database, but Ok cannot store, and says
// so with the driver's reason instead of ending as if the rows were stored.
void TestImportBatchDialog::unreachableDatabaseIsReported()
{
    openPage({{"a"}});
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    // The folder is moved away after the page and wizard are built and before the workbook is
    // chosen.
    const QString folder = appDirPath;
    const QString moved = folder + QStringLiteral("-moved");
    QVERIFY(QDir().rename(folder, moved));
    toSettings(dialog, m_books.path("ranges.xlsx"), "Three$");
    m_answerer->enqueue(true);
    click(button(dialog, "okButton"));
    // It is put back before the checks so that names() can read the table again.
    QVERIFY(QDir().rename(moved, folder));

    const PromptRequest warning = m_answerer->requests().last();
    QCOMPARE(warning.kind, PromptRequest::MessageBox);
    QCOMPARE(warning.headline, QStringLiteral("Save modified data error!"));
    // The reason depends on the driver, so only its presence is checked.
    QVERIFY(!warning.detail.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(names(), QStringList({"1|a"}));
    QCOMPARE(m_page->tableModel()->rowCount(), 1);
}

void TestImportBatchDialog::endsWithoutChange_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("action");
    // step is where the wizard stands when the action runs; "back and cancel" goes from step 2
    // back to the file step and cancels there.
    QTest::newRow("file page cancel after going back") << 2 << "back and cancel";
    QTest::newRow("cancel on step 2") << 2 << "cancel";
    QTest::newRow("cancel on step 3") << 3 << "cancel";
    QTest::newRow("escape on step 2") << 2 << "escape";
    QTest::newRow("escape on step 3") << 3 << "escape";
    QTest::newRow("title bar close on step 3") << 3 << "close";
    QTest::newRow("close event on step 3") << 3 << "close event";
}

void TestImportBatchDialog::endsWithoutChange()
{
    QFETCH(int, step);
    QFETCH(QString, action);
    openPage({{"a"}});
    const QString workbook = m_books.path("main.xlsx");
    QScopedPointer<ImportBatchDialog> dialog(new ImportBatchDialog(m_page.data()));
    dialog->show();
    chooseFile(*dialog, workbook);
    QVERIFY(button(*dialog, "nextButton")->isVisibleTo(dialog.data()));
    // Choosing the file opens the workbook and keeps one handle on it once the wizard moves past
    // the file step.
    QCOMPARE(ImportWorkbooks::openHandlesOn(workbook), 1);
    if (step == 3)
        click(button(*dialog, "nextButton"));

    if (action == "back and cancel") {
        click(button(*dialog, "firstPreviousButton"));
        // Going back to the file step keeps the workbook open until cancel.
        QCOMPARE(ImportWorkbooks::openHandlesOn(workbook), 1);
        click(button(*dialog, "fileCancelButton"));
    } else if (action == "cancel") {
        click(button(*dialog, "cancelButton"));
    } else if (action == "escape") {
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
    } else if (action == "close") {
        click(button(*dialog, "closeButton"));
    } else {
        // close() returns true when the close event was accepted.
        QVERIFY(dialog->close());
    }
    // QTRY_VERIFY keeps processing events until the check passes or times out, so a close that
    // completes later still counts.
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Every way out releases the workbook and leaves the table and the page unchanged.
    QCOMPARE(ImportWorkbooks::openHandlesOn(workbook), 0);
    QCOMPARE(names(), QStringList({"1|a"}));
    QVERIFY(!m_page->isDirty());
}

// The close mark releases the workbook; choosing the same path again reads
// the file as it is now.
void TestImportBatchDialog::closeMarkThenSameFileOpensAnew()
{
    openPage();
    const QString workbook = m_books.path("work.xlsx");
    // A copy, so the file at this path can be replaced later without touching main.xlsx.
    QVERIFY(QFile::copy(m_books.path("main.xlsx"), workbook));
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, workbook, "数据$");
    // The close mark returns to the file step: the open button is shown and the cancel button is
    // hidden.
    click(dialog.findChild<QPushButton *>(QStringLiteral("closeFileButton")));
    QVERIFY(dialog.findChild<OpenFileButton *>()->isVisible());
    QVERIFY(!button(dialog, "cancelButton")->isVisibleTo(&dialog));
    QCOMPARE(ImportWorkbooks::openHandlesOn(workbook), 0);

    // Same path, new content: other.xlsx with its single sheet 另一.
    QVERIFY(QFile::remove(workbook));
    QVERIFY(QFile::copy(m_books.path("other.xlsx"), workbook));
    toSettings(dialog, workbook, "另一$");
    // A single entry means nothing from the first reading was kept.
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("sheetCombo"))->count(), 1);
    click(button(dialog, "okButton"));
    QCOMPARE(names(), QStringList({"1|新"}));
}

// Match Column Name restores the default matches; another sheet chosen on
// the way back brings its own columns and row count, while the method and
// First stay as they were.
void TestImportBatchDialog::backToAnotherSheetRebuildsMatching()
{
    openPage();
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("main.xlsx"), "数据$");
    auto *view = dialog.findChild<QTableView *>(QStringLiteral("matchingView"));
    auto comboAt = [view](int row) {
        return qobject_cast<QComboBox *>(view->indexWidget(view->model()->index(row, 1)));
    };
    QCOMPARE(comboAt(3)->currentText(), controls[3]);
    // 多余 is a sheet column with no control of its own; Match Column Name puts 备注 back.
    comboAt(3)->setCurrentText("多余");
    click(button(dialog, "matchColumnButton"));
    QCOMPARE(comboAt(3)->currentText(), controls[3]);

    click(dialog.findChild<QToolButton *>(QStringLiteral("coverButton")));
    auto *first = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("firstBox"));
    auto *to = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("toBox"));
    // To stays at 3, the row count of 数据.
    first->setValue(2);
    QCOMPARE(int(to->value()), 3);
    click(button(dialog, "secondPreviousButton"));
    // Going back from settings lands on the sheet step with 数据 still chosen.
    QVERIFY(button(dialog, "nextButton")->isVisibleTo(&dialog));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("sheetCombo"))->currentText(),
             QStringLiteral("数据"));
    click(button(dialog, "firstPreviousButton"));
    toSettings(dialog, m_books.path("ranges.xlsx"), "Six$");
    // To follows the new sheet's six rows while First keeps 2, and Cover stays on.
    QCOMPARE(int(to->value()), 6);
    QCOMPARE(int(first->value()), 2);
    QVERIFY(dialog.findChild<QToolButton *>(QStringLiteral("coverButton"))->isChecked());
    QCOMPARE(comboAt(0)->currentText(), controls[0]);
    // The 姓名 combo is rebuilt from Six$'s columns; 备注 finds no match there, so its combo selects
    // nothing (-1).
    QCOMPARE(comboAt(0)->count(), 3);
    QCOMPARE(comboAt(3)->currentIndex(), -1);
}

// One wizard run opens the workbook as often as one reading of it does: the
// file step reads it, and Next (twice, by way of the sheet step) and Ok read
// the sheet from that reading.
void TestImportBatchDialog::readsWorkbookOnce()
{
    openPage();
    const QString workbook = m_books.path("main.xlsx");
    int opensOfOneReading = 0;
    {
        // FileOpenCounter counts the opens of this file while it lives. The block measures one
        // plain reading: open the workbook as Microsoft Excel, list the five columns of 数据$, then
        // close.
        FileOpenCounter oneReading(workbook);
        QVERIFY(oneReading.isValid());
        OLEDBConnection connection;
        DatabaseConnectionParam param;
        param.databaseName = workbook;
        param.type = QStringLiteral("Microsoft Excel");
        connection.setParameters(param);
        QCOMPARE(connection.open(), QString());
        QCOMPARE(connection.columns(QStringLiteral("数据$")).size(), 5);
        connection.close();
        opensOfOneReading = oneReading.count();
    }
    // A zero baseline would let the final comparison pass without counting anything.
    QVERIFY(opensOfOneReading > 0);

    FileOpenCounter wizard(workbook);
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, workbook, "数据$");
    click(button(dialog, "secondPreviousButton"));
    // Back to the sheet step, Next again, then Ok, and the file must not be reopened along the
    // way.
    click(button(dialog, "nextButton"));
    click(button(dialog, "okButton"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(names(), QStringList({"1|张三", "2|李四", "3|王五"}));
    QCOMPARE(wizard.count(), opensOfOneReading);
}

void TestImportBatchDialog::fileStepWarnings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty path") << ""
                                << "Microsoft Excel file empty";
    QTest::newRow("missing file") << "missing.xlsx"
                                  << "File Does Not Exist";
    QTest::newRow("read-only workbook") << "readonly.xlsx"
                                        << "Microsoft Excel unable to open";
}

// Each stays on the file step, with no workbook held.
void TestImportBatchDialog::fileStepWarnings()
{
    QFETCH(QString, file);
    QFETCH(QString, warning);
    openPage();
    // An empty file name yields an empty path instead of a path inside m_books.
    const QString path = file.isEmpty() ? QString() : m_books.path(file);
    const QString readOnly = m_books.path("readonly.xlsx");
    // Removes any copy left by an earlier row, since QFile::copy does not overwrite an existing
    // file.
    QFile::remove(readOnly);
    QVERIFY(QFile::copy(m_books.path("main.xlsx"), readOnly));
    // Read-only for owner, group and others.
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    QString shown;
    if (path.isEmpty()) {
        // The file page never sends an empty path; the slot is called as it would be.
        m_answerer->enqueue(keepWarning(&shown));
        dialog.onClickedFirstNext(path);
    } else {
        m_answerer->enqueue(path);
        // The warning handler is queued after the path because the warning comes after the file
        // dialog.
        m_answerer->enqueue(keepWarning(&shown));
        click(dialog.findChild<OpenFileButton *>());
    }
    QCOMPARE(shown, warning);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.findChild<OpenFileButton *>()->isVisible());
    // A hidden Next shows that the wizard never left the file step.
    QVERIFY(!button(dialog, "nextButton")->isVisibleTo(&dialog));
    // The read-only copy exists in every row, and no handle may stay on it.
    QCOMPARE(ImportWorkbooks::openHandlesOn(readOnly), 0);
}

void TestImportBatchDialog::settingsPageShowsItsChoices_data()
{
    QTest::addColumn<double>("scale");
    // 1366 / 1920 is about 0.711.
    QTest::newRow("1366 pixels wide") << 1366 / 1920.0;
    QTest::newRow("1920 pixels wide") << 1.0;
}

// The All / Part choice draws small indicators beside whole labels, and the
// matching table has room for four table columns.
void TestImportBatchDialog::settingsPageShowsItsChoices()
{
    QFETCH(double, scale);
    // The factor is set before the page and wizard are built and reset once the settings step is
    // shown, so later tests run at 1.0.
    uiScaleFactor = scale;
    openPage();
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    toSettings(dialog, m_books.path("ranges.xlsx"), "Six$");
    uiScaleFactor = 1.0;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QList<QRadioButton *> choices = dialog.findChildren<QRadioButton *>();
    QCOMPARE(choices.size(), 2);
    for (QRadioButton *choice : choices) {
        QStyleOptionButton option;
        option.initFrom(choice);
        // The rectangle the style gives the indicator; it must be at most 24 px square and lie
        // inside the button.
        const QRect indicator =
            choice->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, choice);
        QVERIFY2(
            indicator.width() <= 24 && indicator.height() <= 24,
            qPrintable(QStringLiteral("%1 x %2").arg(indicator.width()).arg(indicator.height())));
        QVERIFY(choice->rect().contains(indicator));
    }
    auto *settings = dialog.findChild<TableSettingsWidget *>();
    QVERIFY(settings);
    // cutTexts lists the texts inside the settings widget that do not fit; on failure the first
    // one and its reason are printed.
    const QList<CutText> cut = TextRoom::cutTexts(settings);
    QVERIFY2(cut.isEmpty(),
             qPrintable(cut.value(0).text + QStringLiteral(": ") + cut.value(0).why));

    auto *matching = dialog.findChild<QTableView *>(QStringLiteral("matchingView"));
    QCOMPARE(matching->model()->rowCount(), 4);
    const int rowHeight = matching->rowHeight(0);
    // The viewport must hold four rows, one per control.
    QVERIFY2(matching->viewport()->height() >= 4 * rowHeight,
             qPrintable(QStringLiteral("%1 px for rows of %2 px")
                            .arg(matching->viewport()->height())
                            .arg(rowHeight)));
}

// The wizard grows and shrinks about the centre where it opened (at a
// scale at which every step fits the test's screen), and the matching table
// has nothing to scroll sideways to.
void TestImportBatchDialog::stepsKeepTheCentre()
{
    uiScaleFactor = 0.5;
    // qScopeGuard restores the factor on any exit from the test, including a failed check.
    const auto restore = qScopeGuard([] { uiScaleFactor = 1.0; });
    openPage();
    ImportBatchDialog dialog(m_page.data());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The centre is measured on the file step once the window is shown.
    const QPoint centre = dialog.frameGeometry().center();
    toSettings(dialog, m_books.path("ranges.xlsx"), "Six$");
    // A height above 300 px shows that the settings step really grew, while its centre moved at
    // most 2 px.
    QVERIFY(dialog.height() > 300);
    QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 2);
    auto *view = dialog.findChild<QTableView *>(QStringLiteral("matchingView"));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    // A maximum of 0 means the columns fit within the view's width.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    click(button(dialog, "secondPreviousButton"));
    // Shrinking back to the sheet step keeps the centre as well.
    QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 2);
}

QTEST_MAIN(TestImportBatchDialog)
#include "tst_importbatchdialog.moc"
