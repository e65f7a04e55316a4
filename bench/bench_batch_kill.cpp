// Kills a batch print of 1,000 rows at a spread of moments and counts, after
// each kill, the forms printed without a print record. Each batch runs in a
// process of its own (this program, started again), killed with SIGKILL a
// little later each time; then the database is checked:
//   - SQLite's integrity check is ok;
//   - the records are those of the first rows, in row order, and no record
//     is without its job;
//   - the jobs taken without a record (the forms a user could not account
//     for) are few: at most the jobs in flight, 8.
//   bench_batch_kill [spooler] [TRIALS]   (default: the printer seam's PDF
//   queue, 20 trials; "spooler": a queue of a print scheduler of its own)
// One line per trial (the moment, jobs, records, forms without a record),
// then the worst.

#include "BatchRows.h"
#include "BatchSlip.h"
#include "BenchSupport.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "PdfPrinterOverride.h"
#include "PromptAnswerer.h"
#include "ShellGlobals.h"
#include "TestScheduler.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const int rowCount = 1000;
const int inFlight = 8;

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The batch itself, in the child: says where its folder is, then that it
// prints, then prints.
int runBatch(const QString &queue)
{
    WorkSpaceFixture fixture;
    fixture.dir.setAutoRemove(false);
    if (!fixture.opened || !fixture.addSlip(BatchSlip::rows(), QSizeF(210, 297)) ||
        !BatchRows::fill(fixture.batchTable(), rowCount))
        return 1;
    const QString printerName = queue.isEmpty() ? QStringLiteral("PDF") : queue;
    currentPrintSolution = PrintSolutionParam{printerName, 0, 0};
    printSolutionNameList = QStringList{printerName};
    std::unique_ptr<PdfPrinterOverride> printers;
    if (queue.isEmpty()) {
        printers.reset(new PdfPrinterOverride({printerName}, fixture.dir.filePath("out.pdf")));
        printers->setKeepEveryJob(true);
    }
    PromptAnswerer answers;
    FillInWorkSpace area;
    area.setCurrentFillInWidget(area.openTicket("Bank", "Slip"));
    if (!area.currentFillInWidget())
        return 1;
    if (printers.get() == nullptr)
        area.printer()->setResolution(600);
    area.setBatchSource(fixture.batchTable(), rowCount);
    say("folder " + fixture.dir.path().toLocal8Bit() + ' ' + fixture.queryTable().toLatin1());
    say("printing");
    area.printWithValues(true, false, 1, rowCount, 1, 0, 0);
    say("done");
    return 0;
}

// The job files written whole, in job order: a file cut short by the kill
// is no printed form.
int wholeJobFiles(const QString &folder)
{
    int whole = 0;
    for (int job = 1;; ++job) {
        QFile file(QDir(folder).filePath(job == 1 ? QStringLiteral("out.pdf")
                                                  : QStringLiteral("out-%1.pdf").arg(job)));
        if (!file.open(QIODevice::ReadOnly))
            return whole;
        file.seek(qMax<qint64>(0, file.size() - 8));
        if (!file.readAll().contains("%%EOF"))
            return whole;
        ++whole;
    }
}

struct Outcome
{
    bool intact = false;
    bool inOrder = false;
    int records = 0;
};

Outcome inspect(const QString &folder, const QString &table)
{
    Outcome outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("k"));
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("GGJQ.cr2")));
        if (db.open()) {
            QSqlQuery check(db);
            outcome.intact = check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next() &&
                             check.value(0).toString() == QLatin1String("ok");
            QSqlQuery records(db);
            outcome.inOrder =
                records.exec(QStringLiteral("SELECT Field01 FROM \"%1\" ORDER BY id").arg(table));
            while (records.next()) {
                outcome.inOrder = outcome.inOrder && records.value(0).toString() ==
                                                         BatchRows::valueOf(outcome.records, 0);
                ++outcome.records;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("k"));
    return outcome;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--child"))
        return runBatch(arguments.value(1));
    const bool spooler = arguments.removeAll(QStringLiteral("spooler")) > 0;
    const int trials = qMax(1, arguments.value(0, QStringLiteral("20")).toInt());
    std::unique_ptr<TestScheduler> scheduler;
    if (spooler) {
        scheduler.reset(new TestScheduler);
        if (!scheduler->isRunning()) {
            BenchSupport::fail(qPrintable(scheduler->errorText()));
            return 1;
        }
        scheduler->serveThisProcess();
    }
    int worst = 0;
    bool sound = true;
    for (int trial = 0; trial < trials; ++trial) {
        const QString queue = spooler ? QStringLiteral("Kill%1").arg(trial + 1) : QString();
        if (spooler && !scheduler->addQueue(queue)) {
            BenchSupport::fail("the queue could not be added");
            return 1;
        }
        QProcess child;
        child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        child.start(app.applicationFilePath(), {QStringLiteral("--child"), queue});
        QString folder, table;
        bool printing = false;
        while (!printing && child.waitForReadyRead(120000)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("folder ")) {
                    folder = QString::fromLocal8Bit(line.mid(7)).section(' ', 0, 0);
                    table = QString::fromLocal8Bit(line.mid(7)).section(' ', 1);
                }
                printing = printing || line == "printing";
            }
        }
        // From just after the start to past the end of a batch.
        const int moment = 50 + trial * 3000 / trials;
        QThread::msleep(ulong(moment));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(30000);
        if (folder.isEmpty()) {
            BenchSupport::fail("the batch did not start");
            return 1;
        }
        const int jobs = spooler ? scheduler->jobCount(queue) : wholeJobFiles(folder);
        const Outcome outcome = inspect(folder, table);
        const int lost = jobs - outcome.records;
        sound = sound && outcome.intact && outcome.inOrder && lost >= 0 && lost <= inFlight;
        worst = qMax(worst, lost);
        std::printf("kill after %5d ms: %4d jobs, %4d records, %2d forms without a record%s%s\n",
                    moment, jobs, outcome.records, lost, outcome.intact ? "" : ", DAMAGED",
                    outcome.inOrder && lost >= 0 ? "" : ", RECORDS OUT OF STEP");
        std::fflush(stdout);
        QDir(folder).removeRecursively();
    }
    BenchSupport::report("batch print killed, most forms without a record", worst, "forms");
    return sound ? 0 : 1;
}
