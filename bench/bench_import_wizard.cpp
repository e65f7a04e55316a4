// The batch import wizard covering a batch table of 1,000 rows with a sheet
// of 20,000 rows x 4 matched columns: the time from Ok to the saved table
// (checked to hold every new row and none of the old).

#include "Batch_Query_Report.h"
#include "BenchSupport.h"
#include "ExcelWriter.h"
#include "ImportBatchDialog.h"
#include "OpenFileButton.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "tables/TablesFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlTableModel>
#include <QToolButton>
#include <QtTest>

namespace {

const int sheetRows = 20000;
const int storedRows = 1000;
const QStringList columns{"name", "amount", "date", "note"};

bool writeWorkbook(const QString &path)
{
    ExcelWriter writer;
    if (!writer.open(path) || !writer.addSheet(QStringLiteral("Rows"), columns))
        return false;
    for (int row = 1; row <= sheetRows; ++row) {
        const QString n = QString::number(row);
        if (!writer.addRow({QStringLiteral("name ") + n, n + QStringLiteral(".50"),
                            QStringLiteral("2024-03-15"), QStringLiteral("note ") + n}))
            return false;
    }
    return writer.close();
}

QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TablesFixture store;
    QList<QPair<QString, int>> controls;
    for (const QString &column : columns)
        controls << qMakePair(column, 3);
    const QString id =
        store.opened ? TablesFixture::addTicket(QStringLiteral("Slip"), controls) : QString();
    const QString table = QStringLiteral("Batch_") + id;
    QList<QVariantList> stored;
    for (int row = 0; row < storedRows; ++row)
        stored << QVariantList{QStringLiteral("old")};
    const QString workbook = store.dir.filePath(QStringLiteral("rows.xlsx"));
    if (id.isEmpty() || !TablesFixture::addRows(table, {QStringLiteral("name")}, stored) ||
        !writeWorkbook(workbook)) {
        BenchSupport::fail("the batch table or the workbook could not be written");
        return 1;
    }

    Batch_Query_Report page;
    page.setReportKind(1);
    page.setTicketName(QStringLiteral("Slip"));
    ImportBatchDialog dialog(&page);
    dialog.show();
    PromptAnswerer answers;
    answers.enqueue(workbook);
    QTest::mouseClick(dialog.findChild<OpenFileButton *>(), Qt::LeftButton);
    QTest::mouseClick(button(dialog, "nextButton"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("coverButton")),
                      Qt::LeftButton);

    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
    const double import = timer.nsecsElapsed() / 1e6;
    const QStringList counts = TablesFixture::rows(
        QStringLiteral("SELECT COUNT(*), SUM(name = 'old') FROM \"%1\"").arg(table));
    if (dialog.result() != QDialog::Accepted ||
        counts != QStringList{QString::number(sheetRows) + QStringLiteral("|0")} ||
        page.tableModel()->rowCount() != sheetRows) {
        BenchSupport::fail("the sheet's rows did not replace the stored ones");
        return 1;
    }
    BenchSupport::report("import wizard, Cover with 20000x4 rows", import, "ms");
    BenchSupport::report("import wizard, peak memory", BenchSupport::peakMemoryMb(), "MB");
    return 0;
}
