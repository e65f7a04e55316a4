// The client-information import of a sheet of 1,999 columns x 100 rows, the
// widest a table can be: the time from the chosen file to the new table
// stored and shown (checked to hold every column and row).
//
// bench_info_import WORKBOOK SHEET ROWS: the import of that workbook instead
// (checked to make its sheet SHEET a table of ROWS rows).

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
#include <QFileInfo>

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
    const QStringList arguments = app.arguments();
    const bool given = arguments.size() == 4;
    TablesFixture store;
    const QString workbook =
        given ? arguments.at(1) : store.dir.filePath(QStringLiteral("wide.xlsx"));
    const QString sheet = given ? arguments.at(2) : QStringLiteral("Wide");
    const int rows = given ? arguments.at(3).toInt() : rowCount;
    if (!store.opened || (!given && !writeWorkbook(workbook))) {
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
    const QString table = InfoSummaryFacade().dataTableName(sheet);
    if (answers.requests().size() != 1 || table.isEmpty() ||
        (!given && TablesFixture::columnNamesOf(table).size() != columnCount + 1) ||
        TablesFixture::rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) !=
            QStringList{QString::number(rows)}) {
        BenchSupport::fail("the sheet did not become a table of every column and row");
        return 1;
    }
    const QByteArray what = given ? "client import, " + QFileInfo(workbook).fileName().toUtf8()
                                  : QByteArray("client import, sheet of 1999x100");
    BenchSupport::report(what.constData(), import, "ms");
    BenchSupport::report("client import, peak memory", BenchSupport::peakMemoryMb(), "MB");
    return 0;
}
