// Imports an older version's database of N templates with 30 controls each (written once
// per N as an SQLite old database and kept in the build folder) into a fresh application
// folder, and reports the time of one whole import. Beside it, the floor: a bare SQLite
// program that writes the same template and control rows and makes each template's two
// data tables once, in one transaction.
//   bench_old_import [N ...]    one line per N (default 1000), e.g. "250 1000 4000"

#include "MainDatabase.h"
#include "MainSchema.h"
#include "OldDatabaseImporter.h"
#include "datastore/OldDatabaseFixture.h"

#include "TicketsDetail.h"
#include "TicketsTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int controlsPerTemplate = 30;

// Fills the old database inside one explicit transaction: one kind row, then each template row
// followed by its controlsPerTemplate control rows, linked by the template name. Any failed insert
// returns false at once, without the COMMIT. For templateCount 1000 that is 1 + 1000 + 30000
// inserts.
bool fillOldDatabase(OldDatabaseFixture &old, int templateCount)
{
    if (!old.createTables() || !old.exec(QStringLiteral("BEGIN")) ||
        !old.insert(QStringLiteral("票据种类表"),
                    {{"ID", 1}, {"排序", 0}, {"票据种类", QStringLiteral("Bench")}}))
        return false;
    for (int t = 0; t < templateCount; ++t) {
        const QString ticket = QStringLiteral("Slip%1").arg(t);
        // Template IDs start at 1, so template t gets ID t + 1 under the name "Slip<t>"; t = 0
        // gives ID 1 and "Slip0".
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
QString oldDatabase(int templateCount)
{
    // The count is part of the file name, so each N keeps its own cached database in the build
    // folder and later runs reuse it; 250 gives bench_old_250x30.P17.
    const QString path =
        QStringLiteral(SW_BENCH_WORK_DIR "/bench_old_%1x30.P17").arg(templateCount);
    if (!QFile::exists(path)) {
        // Filling under ".part" and renaming only after a full fill means a failed or interrupted
        // fill never leaves a file at path, which the exists check above would take as complete.
        const QString partial = path + QStringLiteral(".part");
        QFile::remove(partial);
        bool filled = false;
        {
            OldDatabaseFixture old(partial);
            filled = fillOldDatabase(old, templateCount);
        }
        if (!filled || !QFile::rename(partial, path))
            QFile::remove(partial);
    }
    return path;
}

void importOldDatabase(benchmark::State &state)
{
    const int templateCount = int(state.range(0));
    const QString path = oldDatabase(templateCount);
    // A missing path here means the fill or the rename failed.
    if (!QFile::exists(path)) {
        state.SkipWithError("the old database could not be written");
        return;
    }
    // Each iteration gets a fresh temporary folder as appDirPath and a newly opened main database
    // with its schema. That setup and the closing run with timing paused, so the figure covers the
    // importer's construction and run. openMainDatabase reports success with an empty string.
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        appDirPath = folder.path();
        const bool opened = openMainDatabase().isEmpty() && ensureMainSchema();
        state.ResumeTiming();
        OldDatabaseImporter importer(5);
        // The main database is closed before leaving, so the connection does not outlive the
        // skipped run.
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

bool exec(QSqlQuery &query, const QString &statement)
{
    return query.exec(statement);
}

// The same rows and tables written by a bare program: one transaction, one
// prepared insert per table, each data table made once with its columns.
bool writeFloor(QSqlDatabase db, int templateCount)
{
    // The two main tables are created before BEGIN. Every insert and data table after it is
    // committed at once.
    QSqlQuery query(db);
    if (!exec(query, TicketsTemplate::createTableStatement()) ||
        !exec(query, TicketsDetail::createTableStatement()) || !exec(query, "BEGIN"))
        return false;
    QSqlQuery templates(db);
    QSqlQuery details(db);
    if (!templates.prepare("INSERT INTO TicketsTemplate(folderName,ticketName,ticketWidth,"
                           "ticketHeight) VALUES(?,?,?,?)") ||
        !details.prepare("INSERT INTO TicketsDetail(ticketName,widgetName,widgetType) "
                         "VALUES(?,?,?)"))
        return false;
    for (int t = 0; t < templateCount; ++t) {
        const QString ticket = QStringLiteral("Slip%1").arg(t);
        templates.addBindValue(QStringLiteral("Bench"));
        templates.addBindValue(ticket);
        templates.addBindValue(210.0);
        templates.addBindValue(99.0);
        if (!templates.exec())
            return false;
        // The new template's row id names its two data tables; id 7 gives "Batch_7" and "Query_7".
        const QString id = templates.lastInsertId().toString();
        QString columns;
        // Each control adds one TEXT column, so 30 controls give the data tables 30 columns after
        // the id key. Every detail row binds widget type 1.
        for (int c = 0; c < controlsPerTemplate; ++c) {
            const QString name = QStringLiteral("Field%1").arg(c);
            details.addBindValue(ticket);
            details.addBindValue(name);
            details.addBindValue(1);
            if (!details.exec())
                return false;
            columns += QStringLiteral(",\"%1\" TEXT").arg(name);
        }
        for (const char *prefix : {"Batch_", "Query_"}) {
            if (!exec(query, QStringLiteral("CREATE TABLE \"%1%2\" ( \"id\" INTEGER PRIMARY KEY "
                                            "AUTOINCREMENT%3)")
                                 .arg(QLatin1String(prefix), id, columns)))
                return false;
        }
    }
    return exec(query, "COMMIT");
}

void bareSqliteFloor(benchmark::State &state)
{
    const int templateCount = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        bool written = false;
        {
            // A named connection keeps this apart from the default one. The handle must be gone
            // before removeDatabase, which the inner block ensures. Opening, writing and closing
            // are timed; the folder and the connection's removal are not.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "floor");
            db.setDatabaseName(folder.filePath("floor.db"));
            state.ResumeTiming();
            written = db.open() && writeFloor(db, templateCount);
            db.close();
            state.PauseTiming();
        }
        QSqlDatabase::removeDatabase("floor");
        state.ResumeTiming();
        if (!written) {
            state.SkipWithError("the floor could not be written");
            return;
        }
    }
    state.counters["templates"] = templateCount;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // benchmark::Initialize removes the flags it knows from argv and lowers argc, so the loop sees
    // only template counts. Any count that does not parse to a positive number prints the usage
    // and exits with 2.
    benchmark::Initialize(&argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i) {
        const int count = QString::fromLocal8Bit(argv[i]).toInt();
        if (count <= 0) {
            fprintf(stderr, "usage: %s [template count ...]\n", argv[0]);
            return 2;
        }
        counts << count;
    }
    if (counts.isEmpty())
        counts << 1000;
    // Both benchmarks take one argument per count, in the order given. Each runs exactly one
    // iteration, timed by the wall clock and reported in seconds.
    for (const auto &[name, run] : {std::pair<const char *, void (*)(benchmark::State &)>{
                                        "importOldDatabase", importOldDatabase},
                                    {"bareSqliteFloor", bareSqliteFloor}}) {
        auto *bench = benchmark::RegisterBenchmark(name, run);
        for (int count : counts)
            bench->Arg(count);
        bench->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
