// Opens a template of 200 control objects, every kind of object among them,
// into the design page: from the rows in the main database to the canvas and
// property bar painted on the shown page. The first open and the median of
// the following ones are reported.

#include "BenchSupport.h"
#include "ControlManage.h"
#include "DesignWorkSpace.h"
#include "FieldKitTypes.h"
#include "GraphicsView.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "PropertyBar.h"
#include "WorkSpace.h"
#include "canvas/WorkSpaceFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

const int objectCount = 200;
const int reopenCount = 15;

// Ten columns and twenty rows of objects on an A4 page, the kinds in turn.
QList<TicketsDetail> templateRows()
{
    QList<TicketsDetail> rows;
    for (int i = 0; i < objectCount; ++i) {
        const int kind = OBJ_LINE + i % (OBJ_TABLE - OBJ_LINE + 1);
        const QRectF mm(5 + (i % 10) * 20, 5 + (i / 10) * 14, 18, kind == OBJ_LINE ? 0 : 10);
        TicketsDetail row = WorkSpaceFixture::row(QStringLiteral("Object_%1").arg(i), kind, mm, i);
        if (kind == OBJ_LINE || kind == OBJ_RECT) {
            row.setReserve1("1");
            row.setReserve2("0.5");
            row.setReserve3("0");
        }
        rows << row;
    }
    return rows;
}

// Milliseconds from the open to the page painted with the canvas and bar.
// The page shows the widgets added to it from the event loop, which runs
// here until they are shown (QTest::qWaitFor would sleep 10 ms after the
// first pass and count the sleep as opening time).
double timedOpen(DesignWorkSpace &page)
{
    QElapsedTimer timer;
    timer.start();
    page.openTicket("Bank", "Slip");
    if (!page.workSpace())
        return -1;
    while (!page.propertyBar()->isVisible()) {
        if (timer.elapsed() > 5000)
            return -1;
        QCoreApplication::processEvents();
    }
    page.repaint();
    page.workSpace()->view()->viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WorkSpaceFixture fixture;
    if (!fixture.opened || !fixture.addSlip(templateRows(), QSizeF(210, 297))) {
        BenchSupport::fail("the template could not be written");
        return 1;
    }
    PromptAnswerer answers;
    DesignWorkSpace page;
    page.resize(1700, 900);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        BenchSupport::fail("the design page was not shown");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i <= reopenCount; ++i) {
        const double ms = timedOpen(page);
        if (ms < 0 || page.workSpace()->controlManage()->objList().size() != objectCount) {
            BenchSupport::fail("the template did not open");
            return 1;
        }
        times.push_back(ms);
        page.closeTicket();
        QCoreApplication::processEvents();
    }
    const double first = times.front();
    std::vector<double> reopened(times.begin() + 1, times.end());
    std::sort(reopened.begin(), reopened.end());
    BenchSupport::report("design open, 200 objects, first", first, "ms");
    BenchSupport::report("design open, 200 objects, median of reopens",
                         reopened[reopened.size() / 2], "ms");
    return 0;
}
