// The batch table page of a ticket with 100,000 rows of 40 columns: the time
// to the first screen shown, the time of a jump to the last row (checked to
// show the last row's values) and the peak memory of the whole run.

#include "BatchRows.h"
#include "Batch_Query_Report.h"
#include "BenchSupport.h"
#include "FieldKitTypes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "canvas/WorkSpaceFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

namespace {

const int rowCount = 100000;
const int columnCount = 40;

QList<TicketsDetail> editRows()
{
    QList<TicketsDetail> rows;
    for (int i = 0; i < columnCount; ++i)
        rows << WorkSpaceFixture::row(QStringLiteral("Field%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                      OBJ_EDIT, QRectF(5, 5 + i * 7, 60, 6));
    return rows;
}

// True when the current cell is on the last row, shown, and the row holds
// the generated values of the last row.
bool showsLastRow(QTableView *view)
{
    const QModelIndex current = view->currentIndex();
    const QModelIndex first = current.sibling(current.row(), 1);
    return current.row() == rowCount - 1 &&
           view->viewport()->rect().contains(view->visualRect(current).center()) &&
           first.data().toString() == BatchRows::valueOf(rowCount - 1, 0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WorkSpaceFixture fixture;
    if (!fixture.opened || !fixture.addSlip(editRows(), QSizeF(210, 297)) ||
        !BatchRows::fill(fixture.batchTable(), rowCount)) {
        BenchSupport::fail("the batch rows could not be written");
        return 1;
    }
    const double memoryBefore = BenchSupport::peakMemoryMb();
    PromptAnswerer answers;

    QElapsedTimer timer;
    timer.start();
    Batch_Query_Report page;
    page.resize(1400, 900);
    page.setReportKind(1);
    page.setFolderName("Bank");
    page.setTicketName("Slip");
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        BenchSupport::fail("the table page was not shown");
        return 1;
    }
    page.repaint();
    page.tableView()->viewport()->repaint();
    const double firstScreen = timer.nsecsElapsed() / 1e6;
    if (page.tableModel()->rowCount() != rowCount) {
        BenchSupport::fail("the page does not hold every row");
        return 1;
    }

    timer.restart();
    QTableView *view = page.tableView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    view->viewport()->repaint();
    const double jump = timer.nsecsElapsed() / 1e6;
    if (!showsLastRow(view)) {
        BenchSupport::fail("the jump did not show the last row");
        return 1;
    }

    BenchSupport::report("batch table 100000x40, first screen", firstScreen, "ms");
    BenchSupport::report("batch table 100000x40, jump to last row", jump, "ms");
    BenchSupport::report("batch table 100000x40, peak memory", BenchSupport::peakMemoryMb(), "MB");
    BenchSupport::report("batch table 100000x40, peak memory added by the page",
                         BenchSupport::peakMemoryMb() - memoryBefore, "MB");
    return 0;
}
