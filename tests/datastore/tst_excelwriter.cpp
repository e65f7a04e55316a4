/*
 * Tests ExcelWriter, whose calls run in the order open, addSheet, addRow and close, and reads each
 * result back with Workbooks::read. init() gives every test its own temporary folder and points
 * the global appDirPath at it. The tests cover text cells, sheet title rules, refused targets, a
 * failed write that must leave an existing workbook byte for byte, and removal of the files left
 * by killed exports. The last of these uses fork, a pipe and SIGKILL to stop a real export part
 * way.
 */
#include "ExcelWriter.h"
#include "MainDatabase.h"
#include "support/Workbooks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TestExcelWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesTextCells();
    void sheetNames_data();
    void sheetNames();
    void refusedTargets_data();
    void refusedTargets();
    void failedWriteKeepsTarget_data();
    void failedWriteKeepsTarget();
    void leftoversOfKilledExportsRemoved();
    void killedExportRemovedByAnotherName();

private:
    // path joins a name onto the temporary folder; files lists only regular files, and the tests
    // compare that list to catch any extra or temporary file.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    // Replaced in init() for each test, so every test writes into an empty folder.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestExcelWriter::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // appDirPath is set to the same folder, so Settings.ini and GGJQ.cr2, which refusedTargets
    // creates, lie in appDirPath.
    appDirPath = m_dir->path();
}

// Every value is a text cell, apostrophes and ideographs unchanged; empty
// values are empty cells.
void TestExcelWriter::writesTextCells()
{
    ExcelWriter writer;
    QVERIFY(writer.open(path("out.xlsx")));
    QVERIFY(writer.addSheet("Sheet", {"name", "amount", "note"}));
    QVERIFY(writer.addRow({"it's", "12.50", ""}));
    // A leading zero and ideographs must come back unchanged as text.
    QVERIFY(writer.addRow({"", "中文客户", "0012"}));
    QVERIFY(writer.close());
    // Only the target exists after close, with no temporary file beside it.
    QCOMPARE(files(), QStringList{"out.xlsx"});

    QString why;
    const QList<Workbooks::Sheet> sheets = Workbooks::read(path("out.xlsx"), &why);
    QVERIFY2(!sheets.isEmpty(), qPrintable(why));
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets[0].first, QString("Sheet"));
    const QList<QStringList> rows{
        {"name", "amount", "note"}, {"it's", "12.50", ""}, {"", "中文客户", "0012"}};
    // The header row given to addSheet comes back as the first row.
    QCOMPARE(sheets[0].second, rows);
}

void TestExcelWriter::sheetNames_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("given");
    const QString long40 = QString("x").repeated(40);
    // Titles clash regardless of case: the second gets "_2" and the third gets "_3".
    QTest::newRow("same without case")
        << QStringList{"abc", "ABC", "Abc"} << QStringList{"abc", "ABC_2", "Abc_3"};
    // Titles are cut to 31 characters, and a clash suffix takes space from that limit, so the
    // second 40-character name becomes 29 x's plus "_2", again 31 characters.
    QTest::newRow("cut to 31") << QStringList{long40, long40}
                               << QStringList{long40.left(31), long40.left(29) + "_2"};
    // The limit counts characters, not bytes: 35 ideographs become 31.
    QTest::newRow("ideographs") << QStringList{QString("表").repeated(35)}
                                << QStringList{QString("表").repeated(31)};
}

void TestExcelWriter::sheetNames()
{
    QFETCH(QStringList, asked);
    QFETCH(QStringList, given);
    ExcelWriter writer;
    QVERIFY(writer.open(path("names.xlsx")));
    for (const QString &name : asked) {
        QVERIFY(writer.addSheet(name, {"a"}));
        QVERIFY(writer.addRow({name}));
    }
    QVERIFY(writer.close());
    QString why;
    const QList<Workbooks::Sheet> sheets = Workbooks::read(path("names.xlsx"), &why);
    QVERIFY2(!sheets.isEmpty(), qPrintable(why));
    QStringList titles;
    for (int index = 0; index < sheets.size(); ++index) {
        titles << sheets[index].first;
        // Row 1 of each sheet holds the name that was asked for, which ties each title to the
        // sheet added in that position.
        QCOMPARE(sheets[index].second.value(1), QStringList{asked[index]});
    }
    QCOMPARE(titles, given);
}

// Nothing is created in the folder, and the reason is given.
void TestExcelWriter::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("linkTo");
    QTest::newRow("missing folder") << "missing/out.xlsx"
                                    << "";
    QTest::newRow(".xls") << "out.xls"
                          << "";
    QTest::newRow("no suffix") << "out"
                               << "";
    // A target named like a workbook that links to the settings file or to GGJQ.cr2 must be
    // refused.
    QTest::newRow("link to the settings") << "settings.xlsx"
                                          << "Settings.ini";
    QTest::newRow("link to the main database") << "main.xlsx"
                                               << "GGJQ.cr2";
}

void TestExcelWriter::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, linkTo);
    if (!linkTo.isEmpty()) {
        QFile program(path(linkTo));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("kept");
        program.close();
        // The target is made a symbolic link to the file just written.
        QVERIFY(QFile::link(path(linkTo), path(target)));
    }
    const QStringList before = files();
    ExcelWriter writer;
    // After a refused open, addSheet and close fail as well, and errorText gives the reason.
    QVERIFY(!writer.open(path(target)));
    QVERIFY(!writer.errorText().isEmpty());
    QVERIFY(!writer.addSheet("Sheet", {"a"}));
    QVERIFY(!writer.close());
    QCOMPARE(files(), before);
    if (!linkTo.isEmpty()) {
        QFile program(path(linkTo));
        QVERIFY(program.open(QIODevice::ReadOnly));
        // The linked file keeps its content.
        QCOMPARE(program.readAll(), QByteArray("kept"));
    }
}

// An existing workbook stays byte for byte when the new one fails, and no
// temporary file is left.
void TestExcelWriter::failedWriteKeepsTarget_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("value");
    QTest::newRow("cell too long")
        << QStringList{"a"} << QString("y").repeated(ExcelWriter::maxCellLength + 1);
    QTest::newRow("sheet without columns") << QStringList{} << QString("v");
}

void TestExcelWriter::failedWriteKeepsTarget()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, value);
    ExcelWriter first;
    QVERIFY(first.open(path("book.xlsx")));
    QVERIFY(first.addSheet("Old", {"a"}));
    QVERIFY(first.addRow({QString("y").repeated(ExcelWriter::maxCellLength)}));
    QVERIFY(first.close());
    QFile file(path("book.xlsx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    ExcelWriter writer;
    QVERIFY(writer.open(path("book.xlsx")));
    // && stops at the first failing step, so with the empty column list addRow is never called.
    const bool written = writer.addSheet("New", columns) && writer.addRow({value});
    QVERIFY(!written);
    // close reports the earlier failure and must not replace book.xlsx.
    QVERIFY(!writer.close());
    QVERIFY(!writer.errorText().isEmpty());
    // Only book.xlsx remains, so the temporary file of the failed write has been removed.
    QCOMPARE(files(), QStringList{"book.xlsx"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

// What an export killed half way left beside its target goes with the next
// export to that folder; a complete workbook of such a name, a file just
// made (an export still writing) and other files stay.
void TestExcelWriter::leftoversOfKilledExportsRemoved()
{
    // One hour back, so settled files look old; fresh.xlsx.Qw3Er4 keeps the current time and
    // stands for an export that is still writing.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [&](const QString &name, const QByteArray &content, bool settled) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        QVERIFY(file.flush());
        if (settled)
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    // The empty and cut-short files named after a workbook and carrying an old time are removed;
    // the .backup file, the fresh file and notes.txt stay, as the final list shows.
    make("report.xlsx.Ab12Cd", QByteArray(), true);
    make("other.xlsx.x9Y8z7", QByteArray("PK\x03\x04 cut short"), true);
    make("kept.xlsx.backup", QByteArray("PK\x03\x04 whole PK\x05\x06"), true);
    make("fresh.xlsx.Qw3Er4", QByteArray(), false);
    make("notes.txt", QByteArray(), true);

    ExcelWriter writer;
    // Cleanup happens during this export to the same folder, even though the target has another
    // name.
    QVERIFY(writer.open(path("out.xlsx")));
    QVERIFY(writer.addSheet("Sheet", {"name"}));
    QVERIFY(writer.close());
    QCOMPARE(files(),
             QStringList({"fresh.xlsx.Qw3Er4", "kept.xlsx.backup", "notes.txt", "out.xlsx"}));
}

// A child process starts an export and is killed while writing; the next
// export to another name in that folder removes what it left at once, while
// an export still writing keeps its file and files of similar names stay.
void TestExcelWriter::killedExportRemovedByAnotherName()
{
    // The pipe lets the child report whether its export opened and wrote a row, and the parent
    // blocks on it so the kill lands mid-write.
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ExcelWriter writer;
        const char opened =
            writer.open(path("killed.xlsx")) && writer.addSheet("S", {"a"}) && writer.addRow({"v"})
                ? '1'
                : '0';
        // The child waits in pause() until it is killed, so its export never reaches close; _exit
        // skips normal process teardown if the write fails.
        if (::write(ready[1], &opened, 1) == 1)
            ::pause();
        ::_exit(0);
    }
    char opened = 0;
    // Blocks until the child has written its byte.
    QCOMPARE(::read(ready[0], &opened, 1), ssize_t(1));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    QCOMPARE(opened, '1');
    // The killed export leaves exactly one file named after its target followed by a dot.
    const QStringList left = files().filter("killed.xlsx.");
    QCOMPARE(left.size(), 1);

    // Names that resemble a leftover but must not be removed.
    const QStringList lookAlikes = {"killed.xlsx.backup", "book.xlsx.sw-export-Ab12Cd.bak",
                                    "notes.txt.sw-export-Ab12Cd"};
    for (const QString &name : lookAlikes) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An export left open keeps its own temporary file while the next export runs.
    ExcelWriter stillWriting;
    QVERIFY(stillWriting.open(path("busy.xlsx")));
    const QStringList busy = files().filter("busy.xlsx.");
    QCOMPARE(busy.size(), 1);

    ExcelWriter next;
    QVERIFY(next.open(path("other.xlsx")));
    QVERIFY(next.addSheet("Sheet", {"name"}));
    QVERIFY(next.close());
    // The killed export's file is gone without waiting for it to age, while the open export's file
    // stays.
    QVERIFY(!files().contains(left.first()));
    QVERIFY(files().contains(busy.first()));
    for (const QString &name : lookAlikes)
        QVERIFY2(files().contains(name), qPrintable(name));

    // The export that stayed open can still finish afterwards and produce busy.xlsx.
    QVERIFY(stillWriting.addSheet("Sheet", {"name"}));
    QVERIFY(stillWriting.close());
    QVERIFY(files().contains("busy.xlsx"));
}

QTEST_GUILESS_MAIN(TestExcelWriter)
#include "tst_excelwriter.moc"
