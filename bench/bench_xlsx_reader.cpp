// Reads every cell of a 100,000-row x 12-column workbook written by openpyxl through
// LegacySource, and reports the time per read and the peak resident memory of the process.
// The workbook is made once (bench/make_bench_workbook.py) and kept in the build folder.

#include "legacy/LegacySource.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Written under a temporary name and renamed when the writer succeeded, so that an
// interrupted run never leaves a cut-off workbook behind to be measured next time.
QString benchWorkbook()
{
    const QString path = QStringLiteral(SW_BENCH_WORK_DIR "/bench_100000x12.xlsx");
    if (!QFile::exists(path)) {
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStringLiteral("python3");
        const QString partial = path + QStringLiteral(".part");
        QProcess writer;
        writer.start(python, {QStringLiteral(SW_BENCH_DIR "/make_bench_workbook.py"), partial,
                              QStringLiteral("100000")});
        const bool written = writer.waitForStarted() && writer.waitForFinished(600000) &&
                             writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
        if (!written) {
            writer.kill();
            writer.waitForFinished();
        }
        if (!written || !QFile::rename(partial, path)) {
            QFile::remove(partial);
        }
    }
    return path;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void readEveryCell(benchmark::State &state)
{
    const QString path = benchWorkbook();
    qint64 cells = 0;
    for (auto _ : state) {
        LegacySource source;
        if (!source.open(path)) {
            state.SkipWithError(qPrintable(source.lastError()));
            return;
        }
        const QString table = source.tables().value(0).name;
        QStringList names;
        for (const LegacySource::ColumnInfo &column : source.columns(table)) {
            names.append(column.name);
        }
        cells = 0;
        source.readRows(table, names, {}, [&cells](const QVariantList &row) {
            cells += row.size();
            return true;
        });
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = double(cells);
    state.counters["peak_MB"] = peakMegabytes();
}

BENCHMARK(readEveryCell)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
