// Imports an older version's database of 1,000 templates with 30 controls each (written once
// as an SQLite old database and kept in the build folder) into a fresh application folder,
// and reports the time of one whole import.

#include "MainDatabase.h"
#include "MainSchema.h"
#include "OldDatabaseImporter.h"
#include "datastore/OldDatabaseFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int templateCount = 1000;
const int controlsPerTemplate = 30;

bool fillOldDatabase(OldDatabaseFixture &old)
{
    if (!old.createTables() || !old.exec(QStringLiteral("BEGIN")) ||
        !old.insert(QStringLiteral("票据种类表"),
                    {{"ID", 1}, {"排序", 0}, {"票据种类", QStringLiteral("Bench")}}))
        return false;
    for (int t = 0; t < templateCount; ++t) {
        const QString ticket = QStringLiteral("Slip%1").arg(t);
        if (!old.insert(QStringLiteral("票据模板表"), {{"票据模板ID", t + 1},
                                                       {"票据种类", QStringLiteral("Bench")},
                                                       {"票据模板名称", ticket},
                                                       {"页宽", 210.0},
                                                       {"页高", 99.0}}))
            return false;
        for (int c = 0; c < controlsPerTemplate; ++c) {
            if (!old.insert(QStringLiteral("模板明细表"),
                            {{"票据模板名称", ticket},
                             {"控件名称", QStringLiteral("Field%1").arg(c)},
                             {"M控件类型", QStringLiteral("编辑框")}}))
                return false;
        }
    }
    return old.exec(QStringLiteral("COMMIT"));
}

// Written under a temporary name and renamed when complete.
QString oldDatabase()
{
    const QString path = QStringLiteral(SW_BENCH_WORK_DIR "/bench_old_1000x30.P17");
    if (!QFile::exists(path)) {
        const QString partial = path + QStringLiteral(".part");
        QFile::remove(partial);
        bool filled = false;
        {
            OldDatabaseFixture old(partial);
            filled = fillOldDatabase(old);
        }
        if (!filled || !QFile::rename(partial, path))
            QFile::remove(partial);
    }
    return path;
}

void importOldDatabase(benchmark::State &state)
{
    const QString path = oldDatabase();
    if (!QFile::exists(path)) {
        state.SkipWithError("the old database could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        appDirPath = folder.path();
        const bool opened = openMainDatabase().isEmpty() && ensureMainSchema();
        state.ResumeTiming();
        OldDatabaseImporter importer(5);
        if (!opened || !importer.run(path)) {
            state.SkipWithError("the import failed");
            closeMainDatabase();
            return;
        }
        state.PauseTiming();
        closeMainDatabase();
        state.ResumeTiming();
    }
    state.counters["templates"] = templateCount;
    state.counters["controls"] = double(templateCount) * controlsPerTemplate;
}

BENCHMARK(importOldDatabase)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
