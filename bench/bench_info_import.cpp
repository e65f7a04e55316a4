// The client-information import of a sheet of 1,999 columns x 100 rows, the
// widest a table can be: the time from the chosen file to the new table
// stored and shown (checked to hold every column and row).

#include "BenchSupport.h"
#include "ExcelWriter.h"
#include "InfoBrowseWidget.h"
#include "InfoSummaryFacade.h"
#include "InfoTabWidget.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "tables/TablesFixture.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

const int columnCount = 1999;
const int rowCount = 100;

bool writeWorkbook(const QString &path)
{
    QStringList header;
    for (int column = 1; column <= columnCount; ++column)
        header << QStringLiteral("c%1").arg(column);
    ExcelWriter writer;
    if (!writer.open(path) || !writer.addSheet(QStringLiteral("Wide"), header))
        return false;
    for (int row = 1; row <= rowCount; ++row) {
        QStringList values;
        for (int column = 1; column <= columnCount; ++column)
            values << QStringLiteral("%1.%2").arg(row).arg(column);
        if (!writer.addRow(values))
            return false;
    }
    return writer.close();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TablesFixture store;
    const QString workbook = store.dir.filePath(QStringLiteral("wide.xlsx"));
    if (!store.opened || !writeWorkbook(workbook)) {
        BenchSupport::fail("the workbook could not be written");
        return 1;
    }
    InfoBrowseWidget browse;
    PromptAnswerer answers;
    answers.enqueue(workbook);

    QElapsedTimer timer;
    timer.start();
    browse.importFromExcel();
    const double import = timer.nsecsElapsed() / 1e6;
    const QString table = InfoSummaryFacade().dataTableName(QStringLiteral("Wide"));
    if (answers.requests().size() != 1 || table.isEmpty() ||
        TablesFixture::columnNamesOf(table).size() != columnCount + 1 ||
        TablesFixture::rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) !=
            QStringList{QString::number(rowCount)}) {
        BenchSupport::fail("the sheet did not become a table of every column and row");
        return 1;
    }
    BenchSupport::report("client import, sheet of 1999x100", import, "ms");
    BenchSupport::report("client import, peak memory", BenchSupport::peakMemoryMb(), "MB");
    return 0;
}
