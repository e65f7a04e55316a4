/*
 * A Qt Test suite that drives LegacySource against workbooks, an Access file and SQLite files,
 * checking table lists, column names, row values, filters and how failures are reported.
 * initTestCase builds the fixture files into one temporary directory, and every test reaches them
 * through path() with its own LegacySource. The helpers flatten tables(), columns() and rows()
 * into string lists so results compare as plain text. Failures come in two kinds: a fault
 * (lastCallFaulted, FaultCode) closes the source, while a plain error (ErrorCode) only sets
 * lastError and leaves it open. A QSignalSpy on the exception signal counts how many times either
 * kind was reported.
 */
#include "LegacyFixtures.h"
#include "legacy/LegacySource.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Needed so Format can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(LegacySource::Format)

namespace {

// Keeps the order tables() returns, since tests compare that order exactly.
QStringList tableNames(LegacySource &source)
{
    QStringList names;
    for (const LegacySource::TableInfo &table : source.tables()) {
        names.append(table.name);
    }
    return names;
}

QStringList columnNames(LegacySource &source, const QString &table)
{
    QStringList names;
    for (const LegacySource::ColumnInfo &column : source.columns(table)) {
        names.append(column.name);
    }
    return names;
}

// Reads every column in header order and turns each value into text with QVariant::toString, so an
// empty cell compares as "".
QList<QStringList> allTexts(LegacySource &source, const QString &table)
{
    QList<QStringList> result;
    for (const QVariantList &row : source.rows(table, columnNames(source, table))) {
        QStringList texts;
        for (const QVariant &value : row) {
            texts.append(value.toString());
        }
        result.append(texts);
    }
    return result;
}

// Reads everything the source offers; a fault must leave it closed.
void readEverything(LegacySource &source)
{
    // The list is taken once, so after a fault closes the source the remaining tables are still
    // called, which tests that a closed source refuses calls instead of crashing.
    for (const QString &table : tableNames(source)) {
        // The results of rowCount and allTexts are discarded; here the calls only have to return.
        source.rowCount(table);
        allTexts(source, table);
        // Either the last call did not fault, or the source is closed: a fault must never leave an
        // open source behind.
        QVERIFY(!source.lastCallFaulted() || !source.isOpen());
    }
}

} // namespace

class TestLegacySource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workbookSheets_data();
    void workbookSheets();
    void workbookValues_data();
    void workbookValues();
    void headerBelowBlankRowsAndColumns();
    void sharedTextsDatesAndFormulas();
    void blanksBetweenRowsAreSkipped();
    void headerDecidesTheColumns();
    void damagedWorkbookFaults_data();
    void damagedWorkbookFaults();
    void fuzzedWorkbooksNeverCrash_data();
    void fuzzedWorkbooksNeverCrash();
    void fuzzedWorkbookPartsNeverCrash();
    void accessDatabase();
    void sqliteOldDatabase();
    void namesAreLookedUpNotExecuted();
    void unknownOrMissingFile();
    void closedSourceRefusesCalls();

private:
    // Resolves a fixture or output file name inside the shared temporary directory.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString makeOldDatabase();

    // Created once for the whole test case and removed with the object; it holds the fixtures,
    // fuzzed.xlsx and old.P16.
    QTemporaryDir m_dir;
};

void TestLegacySource::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString output;
    // If the fixtures cannot be built, the whole run stops here, and the builder's output becomes
    // the failure message.
    QVERIFY2(LegacyFixtures::makeWorkbooks(m_dir.path(), &output), qPrintable(output));
}

void TestLegacySource::workbookSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<LegacySource::Format>("format");
    QTest::newRow("xlsx") << "plain.xlsx" << LegacySource::Format::Xlsx;
    QTest::newRow("xls") << "plain.xls" << LegacySource::Format::Xls;
}

void TestLegacySource::workbookSheets()
{
    QFETCH(QString, file);
    QFETCH(LegacySource::Format, format);
    LegacySource source;
    QVERIFY2(source.open(path(file)), qPrintable(source.lastError()));
    QCOMPARE(source.format(), format);
    QVERIFY(source.isWorkbook());
    // Each sheet name ends in "$", and the leading space of " Second$" is kept; both formats must
    // list the same sheets in the same order.
    QCOMPARE(tableNames(source), QStringList({"Data$", " Second$", "Empty$"}));
    // A sheet with no header has no columns and no rows, and this is not an error: lastError stays
    // empty.
    QCOMPARE(source.columns("Empty$").size(), 0);
    QCOMPARE(source.rowCount("Empty$"), 0);
    QVERIFY(source.lastError().isEmpty());
}

void TestLegacySource::workbookValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("xlsx") << "plain.xlsx"
                          << "TRUE"
                          << "FALSE";
    // The .xls writer stores booleans as numbers.
    QTest::newRow("xls") << "plain.xls"
                         << "1"
                         << "0";
}

void TestLegacySource::workbookValues()
{
    QFETCH(QString, file);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    LegacySource source;
    QVERIFY(source.open(path(file)));
    // The fifth header cell is blank and is expected to read as "F5", the letter F plus its
    // position, just as the second column of Wide$ reads as "F2".
    QCOMPARE(columnNames(source, "Data$"),
             QStringList({"name", "amount", "when", "flag", "F5", "extra"}));
    // Five rows, counting the fully blank third row, which comes back as six empty strings.
    QCOMPARE(source.rowCount("Data$"), 5);
    // The fourth row keeps its leading and trailing spaces and writes -12345678901234 as whole
    // digits, with no exponent.
    const QList<QStringList> expected = {
        {"Alpha", "3", "2024-03-05", yes, "", ""},
        {"贝塔 客户", "3.5", "2024-03-05 10:20:30", no, "", ""},
        {"", "", "", "", "", ""},
        {"  spaced  ", "-12345678901234", "1900-01-01", "", "", ""},
        {"", "0.3", "", "", "", ""},
    };
    QCOMPARE(allTexts(source, "Data$"), expected);
    // Columns in any order, names without regard to case, the same column twice.
    const QList<QVariantList> picked = source.rows("data$", {"WHEN", "name", "when"});
    QCOMPARE(picked.first(), QVariantList({"2024-03-05", "Alpha", "2024-03-05"}));
    // The filter matches the text "3.5" against the numeric cell, so only the second row comes
    // back, holding only the name column.
    QCOMPARE(source.rows("Data$", {"name"}, {{"amount", "3.5"}}),
             QList<QVariantList>({{"贝塔 客户"}}));
}

void TestLegacySource::headerBelowBlankRowsAndColumns()
{
    LegacySource source;
    QVERIFY(source.open(path("plain.xlsx")));
    // The header starts at C3; a value right of the header is in no column, whatever
    // span the sheet records, but its row still counts.
    QCOMPARE(columnNames(source, " Second$"), QStringList({"code", "value"}));
    // A sheet name wrapped in single quotes resolves to the same sheet as the bare name.
    QCOMPARE(source.rowCount("' Second$'"), 2);
    // The second row's only value lies to the right of the header, so both of its columns are
    // blank, yet the row still counts.
    const QList<QStringList> expected = {{"X1", "7"}, {"", ""}};
    QCOMPARE(allTexts(source, " Second$"), expected);
}

void TestLegacySource::sharedTextsDatesAndFormulas()
{
    LegacySource source;
    QVERIFY(source.open(path("shared.xlsx")));
    QCOMPARE(tableNames(source), QStringList({"Shared$"}));
    QCOMPARE(columnNames(source, "Shared$"),
             QStringList({"text", "rich", "date", "time", "formula"}));
    // Rich runs joined, escaped control characters restored, 1904 dates, a time format,
    // the cached text of a formula, booleans and a large number.
    const QList<QStringList> expected = {
        {"same", "rich text", "2023-12-31", "14:30:00", "ab"},
        {"same", "line\r\nbreak", "1", "TRUE", "1e+20"},
    };
    // Conversion follows each cell rather than its column: the date column holds 1 and the time
    // column TRUE in the second row, and a large double comes out as 1e+20.
    QCOMPARE(allTexts(source, "Shared$"), expected);
}

// 64 MiB of blanks between two rows are read through to the last row.
void TestLegacySource::blanksBetweenRowsAreSkipped()
{
    LegacySource source;
    QVERIFY2(source.open(path("blanks.xlsx")), qPrintable(source.lastError()));
    QCOMPARE(columnNames(source, "Blanks$"), QStringList({"name"}));
    // The blank stretch adds no rows; only the row holding "last" is read.
    QCOMPARE(source.rowCount("Blanks$"), 1);
    QCOMPARE(allTexts(source, "Blanks$"), QList<QStringList>({{"last"}}));
}

// A sheet that records the whole sheet as its span, with header cells in the first and the
// last column and a value in the last row: the header's cells are the columns. A whole
// read of a table beyond the bound is refused, and the source stays open.
void TestLegacySource::headerDecidesTheColumns()
{
    LegacySource source;
    QVERIFY2(source.open(path("dimension-bomb.xlsx")), qPrintable(source.lastError()));
    QCOMPARE(columnNames(source, "Bomb$"), QStringList({"name", "last"}));
    int rows = 0;
    QVariantList last;
    // readRows hands over one row at a time to the callback, and returning true asks for the next
    // row, so this walks the whole sheet without collecting it into a list.
    QVERIFY(source.readRows("Bomb$", {"name", "last"}, {}, [&](const QVariantList &row) {
        ++rows;
        last = row;
        return true;
    }));
    // Every row below the header up to the recorded last row is delivered, blank or not; only the
    // final one holds "v".
    QCOMPARE(rows, 1048575);
    QCOMPARE(last, QVariantList({"v", ""}));

    const QStringList wide = columnNames(source, "Wide$");
    // 255 header cells become 255 columns; the blank second cell is named F2.
    QCOMPARE(wide.size(), 255);
    QCOMPARE(wide.mid(0, 2), QStringList({"first", "F2"}));
    QCOMPARE(wide.last(), QString("last"));
    QSignalSpy spy(&source, &LegacySource::exception);
    // Reading all 255 columns at once is over the bound: the call returns nothing and reports one
    // plain error, not a fault, so the source stays open.
    QVERIFY(source.rows("Wide$", wide).isEmpty());
    QCOMPARE(spy.size(), 1);
    QVERIFY(!source.lastError().isEmpty());
    QVERIFY(!source.lastCallFaulted());
    QVERIFY(source.isOpen());
}

void TestLegacySource::damagedWorkbookFaults_data()
{
    QTest::addColumn<QString>("file");
    // Whether open() itself succeeds: a broken workbook part or oversized shared texts are caught
    // while opening, and the other damage only when a sheet is read.
    QTest::addColumn<bool>("opens");
    QTest::newRow("sheet XML cut off") << "broken-xml.xlsx" << true;
    QTest::newRow("sheet part missing") << "no-sheet.xlsx" << true;
    QTest::newRow("row beyond the sheet") << "bad-row.xlsx" << true;
    QTest::newRow("shared text missing") << "bad-shared.xlsx" << true;
    QTest::newRow("workbook XML broken") << "bad-workbook.xlsx" << false;
    QTest::newRow("one cell beyond the bound") << "huge-cell.xlsx" << true;
    QTest::newRow("comment before the rows beyond the bound") << "huge-comment.xlsx" << true;
    QTest::newRow("shared texts beyond the bound") << "shared-too-large.xlsx" << false;
}

void TestLegacySource::damagedWorkbookFaults()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    LegacySource source;
    QSignalSpy spy(&source, &LegacySource::exception);
    QCOMPARE(source.open(path(file)), opens);
    if (opens) {
        const QString table = tableNames(source).first();
        // rowCount may already fault and close the source; rows is only tried while it is still
        // open, so each file is expected to report exactly one fault.
        source.rowCount(table);
        if (source.isOpen()) {
            QVERIFY(source.rows(table, columnNames(source, table)).isEmpty());
        }
    }
    QVERIFY(source.lastCallFaulted());
    QVERIFY(!source.isOpen());
    QVERIFY(!source.lastError().isEmpty());
    QCOMPARE(spy.size(), 1);
    // Signal argument 0 is the code and argument 2 the message, which must equal lastError.
    QCOMPARE(spy.first().at(0).toInt(), int(LegacySource::FaultCode));
    QCOMPARE(spy.first().at(2).toString(), source.lastError());
}

void TestLegacySource::fuzzedWorkbooksNeverCrash_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<int>("rounds");
    QTest::newRow("xlsx") << QStringList{"plain.xlsx", "shared.xlsx"} << 300;
    // Some of these make the .xls library itself crash when it is handed them.
    QTest::newRow("xls") << QStringList{"plain.xls"} << 600;
}

void TestLegacySource::fuzzedWorkbooksNeverCrash()
{
    QFETCH(QStringList, sources);
    QFETCH(int, rounds);
    // A fixed seed makes every run mutate the same bytes, so a failing round repeats.
    QRandomGenerator random(20240305);
    for (int round = 0; round < rounds; ++round) {
        QFile in(path(sources.at(round % sources.size())));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray data = in.readAll();
        // Rounds 0, 3, 6 and so on cut the file at a random length from 0 to size - 1. The other
        // rounds overwrite 1 to 8 random positions with random byte values (bounded(8) gives 0 to
        // 7, plus one).
        if (round % 3 == 0) {
            data.truncate(int(random.bounded(data.size())));
        } else {
            for (int flips = 1 + int(random.bounded(8)); flips > 0; --flips) {
                data[int(random.bounded(data.size()))] = char(random.bounded(256));
            }
        }
        // One output file is reused and truncated each round, whatever the input format.
        QFile out(path("fuzzed.xlsx"));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(data);
        out.close();
        LegacySource source;
        if (source.open(out.fileName())) {
            readEverything(source);
        } else {
            // A refused open must still say why.
            QVERIFY(!source.lastError().isEmpty());
        }
    }
}

// Sound archives with mutated XML parts: every one is read to the end or faults and closes,
// and the set holds both kinds, so the mutations reach the parsers and not only the archive.
void TestLegacySource::fuzzedWorkbookPartsNeverCrash()
{
    const QStringList files = QDir(m_dir.path()).entryList({"fuzz-*.xlsx"}, QDir::Files);
    // The fixture builder is expected to provide at least 100 mutated archives.
    QVERIFY(files.size() >= 100);
    int readToTheEnd = 0;
    int faulted = 0;
    for (const QString &file : files) {
        LegacySource source;
        if (source.open(path(file))) {
            readEverything(source);
        } else {
            QVERIFY2(!source.lastError().isEmpty(), qPrintable(file));
        }
        // A source still open counts as read to the end; a closed one, whether it faulted while
        // reading or never opened, counts as faulted.
        ++(source.isOpen() ? readToTheEnd : faulted);
    }
    QVERIFY(readToTheEnd > 0);
    QVERIFY(faulted > 0);
}

void TestLegacySource::accessDatabase()
{
    QTemporaryDir folder;
    QString why;
    const QString mdb = LegacyFixtures::fetchMonitorMdb(folder.path(), &why);
    // Without the downloaded database the test is skipped with the reason, not failed.
    if (mdb.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    LegacySource source;
    QVERIFY2(source.open(mdb, "any password"), qPrintable(source.lastError()));
    QCOMPARE(source.format(), LegacySource::Format::Access);
    QString kind;
    for (const LegacySource::TableInfo &table : source.tables()) {
        if (table.name == "Monitor_Authenticate" || table.name == "MSysObjects") {
            kind += table.name + "=" + table.type + ";";
        }
    }
    // System tables are listed with the type "SYSTEM TABLE", and tables() lists MSysObjects before
    // Monitor_Authenticate.
    QCOMPARE(kind, QString("MSysObjects=SYSTEM TABLE;Monitor_Authenticate=TABLE;"));
    const QList<LegacySource::ColumnInfo> columns = source.columns("Monitor_Authenticate");
    QCOMPARE(columns.size(), 12);
    // Access column types come back as QVariant types: integer, text, yes/no and date/time.
    QCOMPARE(columns.at(0).type, QVariant::Int);
    QCOMPARE(columns.at(1).type, QVariant::String);
    QCOMPARE(columns.at(5).type, QVariant::Bool);
    QCOMPARE(columns.at(10).type, QVariant::DateTime);
    QCOMPARE(source.rowCount("Monitor_Authenticate"), 1);
    const QList<QVariantList> rows = source.rows(
        "Monitor_Authenticate", {"ID", "EMail_Address", "Graph_Day", "Graph_EMail", "LastVisit"});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0), QVariant(1));
    QCOMPARE(rows.first().at(1), QVariant("nobody@sunnyline.co.za"));
    QCOMPARE(rows.first().at(2), QVariant(true));
    QCOMPARE(rows.first().at(3), QVariant(false));
    QCOMPARE(rows.first().at(4).toDateTime(), QDateTime(QDate(2000, 6, 17), QTime(20, 36, 24)));
    // Both the filter's column name and its text value are matched without regard to case.
    QCOMPARE(
        source.rows("Monitor_Authenticate", {"ID"}, {{"email_address", "NOBODY@sunnyline.co.za"}})
            .size(),
        1);
    // A filter value may be a number; no row has ID 2, so the result is empty.
    QCOMPARE(source.rows("Monitor_Authenticate", {"ID"}, {{"ID", 2}}).size(), 0);
}

QString TestLegacySource::makeOldDatabase()
{
    const QString file = path("old.P16");
    // Removes any earlier copy, so each call builds the same two rows from scratch.
    QFile::remove(file);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "oldmaker");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec("CREATE TABLE 票据种类表 (id INTEGER, 名称 TEXT, 图片 BLOB, 金额 REAL)");
        query.exec("CREATE VIEW 视图 AS SELECT 名称 FROM 票据种类表");
        query.prepare("INSERT INTO 票据种类表 VALUES (?, ?, ?, ?)");
        // Each bound list is one column, and execBatch inserts row 1 as (1, 支票, six bytes, 12.5)
        // and row 2 as (2, the quoted text, null blob, 3).
        query.addBindValue(QVariantList({1, 2}));
        query.addBindValue(QVariantList({"支票", "it's \"quoted\""}));
        query.addBindValue(
            QVariantList({QByteArray("\x89PNG\0\1", 6), QVariant(QVariant::ByteArray)}));
        query.addBindValue(QVariantList({12.5, 3}));
        query.execBatch();
        db.close();
    }
    QSqlDatabase::removeDatabase("oldmaker");
    return file;
}

void TestLegacySource::sqliteOldDatabase()
{
    LegacySource source;
    QVERIFY2(source.open(makeOldDatabase()), qPrintable(source.lastError()));
    QCOMPARE(source.format(), LegacySource::Format::SQLite);
    QCOMPARE(source.tables().size(), 2);
    // The table is listed before the view.
    QCOMPARE(source.tables().at(0).type, QString("TABLE"));
    QCOMPARE(source.tables().at(1).type, QString("VIEW"));
    const QList<LegacySource::ColumnInfo> columns = source.columns("票据种类表");
    QCOMPARE(columns.at(2).name, QString("图片"));
    QCOMPARE(columns.at(2).type, QVariant::ByteArray);
    // rowCount works on a view as well as on a table.
    QCOMPARE(source.rowCount("视图"), 2);
    // The text "1" matches the integer id, columns come back in the order asked for, and the blob
    // keeps its embedded zero byte.
    const QList<QVariantList> rows = source.rows("票据种类表", {"图片", "名称"}, {{"id", "1"}});
    QCOMPARE(rows, QList<QVariantList>({{QByteArray("\x89PNG\0\1", 6), "支票"}}));
    // The match ignores case and copes with both quote kinds inside the value.
    QCOMPARE(source.rows("票据种类表", {"名称"}, {{"名称", "IT'S \"QUOTED\""}}).size(), 1);
}

void TestLegacySource::namesAreLookedUpNotExecuted()
{
    LegacySource source;
    QVERIFY(source.open(makeOldDatabase()));
    QSignalSpy spy(&source, &LegacySource::exception);
    // The whole string, injected SQL included, is looked up as one table name, which does not
    // exist, so the call only fails.
    QVERIFY(source.rows("票据种类表\"; DROP TABLE \"票据种类表", {"id"}).isEmpty());
    QVERIFY(source.lastError().contains("does not exist"));
    QVERIFY(source.rows("票据种类表", {"id\" FROM sqlite_master; --"}).isEmpty());
    QVERIFY(source.lastError().contains("does not exist"));
    QVERIFY(!source.lastCallFaulted());
    QCOMPARE(spy.size(), 2);
    // Both failures are plain errors, not faults.
    QCOMPARE(spy.first().at(0).toInt(), int(LegacySource::ErrorCode));
    // A plain error leaves the source open and the data untouched.
    QVERIFY(source.isOpen());
    QCOMPARE(source.rowCount("票据种类表"), 2);
    // A successful call clears lastError.
    QVERIFY(source.lastError().isEmpty());
}

void TestLegacySource::unknownOrMissingFile()
{
    QFile text(path("notes.P17"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a database at all");
    text.close();
    LegacySource source;
    // Content the source cannot recognise is refused with an error, not a fault.
    QVERIFY(!source.open(text.fileName()));
    QVERIFY(source.lastError().startsWith("Unrecognized database format"));
    QVERIFY(!source.lastCallFaulted());
    QVERIFY(!source.open(path("missing.mdb")));
    // Opening a missing file fails and does not create it.
    QVERIFY(!QFile::exists(path("missing.mdb")));
}

void TestLegacySource::closedSourceRefusesCalls()
{
    LegacySource source;
    QSignalSpy spy(&source, &LegacySource::exception);
    QVERIFY(source.tables().isEmpty());
    // A source that was never opened answers with empty results, and each of the two calls raises
    // its own exception signal.
    QCOMPARE(source.rowCount("T"), 0);
    QCOMPARE(source.lastError(), QString("Operation is not allowed when the object is closed."));
    QCOMPARE(spy.size(), 2);
}

QTEST_MAIN(TestLegacySource)
#include "tst_legacysource.moc"
