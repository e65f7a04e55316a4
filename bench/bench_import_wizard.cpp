// The batch import wizard covering a batch table of 1,000 rows with a sheet
// of 20,000 rows x 4 matched columns: the time from Ok to the saved table
// (checked to hold every new row and none of the old).
//
// bench_import_wizard shared-strings: a workbook of 0.7 MB whose shared-text
// table holds 15 million texts (a sheet of 2,000 rows x 4 columns of them),
// read by the client import (bench_info_import) and by the wizard (Cover),
// each in a process of its own: for each the time from the chosen file to
// the stored table (checked) and its peak memory, and the wizard's time over
// the client import's. (bench_import_wizard shared-strings WORKBOOK runs the
// wizard on that workbook alone.)

#include "Batch_Query_Report.h"
#include "BenchSupport.h"
#include "ExcelWriter.h"
#include "ImportBatchDialog.h"
#include "OpenFileButton.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "tables/TablesFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

const int sheetRows = 20000;
const int sharedTexts = 15000000;
const int textRows = 2000;
const int storedRows = 1000;
const QStringList columns{"name", "amount", "date", "note"};

bool writeWorkbook(const QString &path)
{
    ExcelWriter writer;
    if (!writer.open(path) || !writer.addSheet(QStringLiteral("Rows"), columns))
        return false;
    for (int row = 1; row <= sheetRows; ++row) {
        const QString n = QString::number(row);
        if (!writer.addRow({QStringLiteral("name ") + n, n + QStringLiteral(".50"),
                            QStringLiteral("2024-03-15"), QStringLiteral("note ") + n}))
            return false;
    }
    return writer.close();
}

// The shared texts are written as they stand, repeats included (as some
// writers do): the header's four names, then "x" over and over, which packs
// 15 million texts into 0.6 MB. Each cell of the sheet names a text far from
// its neighbours'.
bool writeSharedStringsWorkbook(const QString &path, int texts)
{
    const QString script = QStringLiteral(R"py(
import sys, zipfile
path, count, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
rels = "http://schemas.openxmlformats.org/package/2006/relationships"
office = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
names = ["name", "amount", "date", "note"]
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as book:
    book.writestr("_rels/.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" '
                  'Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>'
                  % (rels, office))
    book.writestr("xl/workbook.xml", '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet '
                  'name="Strings" sheetId="1" r:id="rId1"/></sheets></workbook>' % (main, office))
    book.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="%s"><Relationship '
                  'Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/><Relationship '
                  'Id="rId2" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
                  '</Relationships>' % (rels, office, office))
    with book.open("xl/sharedStrings.xml", "w", force_zip64=True) as part:
        part.write(('<sst xmlns="%s" count="%d" uniqueCount="%d">' % (main, count, count)).encode())
        part.write("".join("<si><t>%s</t></si>" % n for n in names).encode())
        left = count - len(names)
        block = b"<si><t>x</t></si>" * 1000
        for _ in range(left // 1000):
            part.write(block)
        part.write(b"<si><t>x</t></si>" * (left % 1000))
        part.write(b"</sst>")
    with book.open("xl/worksheets/sheet1.xml", "w") as part:
        part.write(('<worksheet xmlns="%s"><sheetData><row r="1">' % main).encode())
        part.write("".join('<c r="%s1" t="s"><v>%d</v></c>' % (c, i)
                           for i, c in enumerate("ABCD")).encode())
        part.write(b"</row>")
        for r in range(2, rows + 2):
            part.write(('<row r="%d">' % r).encode())
            part.write("".join('<c r="%s%d" t="s"><v>%d</v></c>'
                               % (c, r, 4 + (r * 4 + i) * 7919 % (count - 4))
                               for i, c in enumerate("ABCD")).encode())
            part.write(b"</row>")
        part.write(b"</sheetData></worksheet>")
)py");
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path,
                                             QString::number(texts), QString::number(textRows)});
    return python.waitForFinished(300000) && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// The wizard over the batch page of the ticket "Slip", the workbook the
// file dialog's answer.
struct SlipWizard
{
    explicit SlipWizard(const QString &workbook)
    {
        page.setReportKind(1);
        page.setTicketName(QStringLiteral("Slip"));
        dialog.reset(new ImportBatchDialog(&page));
        dialog->show();
        answers.enqueue(workbook);
    }

    // From the file step to the last step, with Cover chosen.
    void toCover()
    {
        QTest::mouseClick(dialog->findChild<OpenFileButton *>(), Qt::LeftButton);
        QTest::mouseClick(button(*dialog, "nextButton"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("coverButton")),
                          Qt::LeftButton);
    }

    Batch_Query_Report page;
    std::unique_ptr<ImportBatchDialog> dialog;
    PromptAnswerer answers;
};

// The wizard from the chosen file to the sheet's rows stored over the batch
// table (Cover); its time in ms, or -1 when the rows are not the sheet's.
double wizardImport(const QString &workbook, const QString &table)
{
    SlipWizard wizard(workbook);
    QElapsedTimer timer;
    timer.start();
    wizard.toCover();
    QTest::mouseClick(button(*wizard.dialog, "okButton"), Qt::LeftButton);
    const double import = timer.nsecsElapsed() / 1e6;
    const QStringList counts = TablesFixture::rows(
        QStringLiteral("SELECT COUNT(*), SUM(name = 'x') FROM \"%1\"").arg(table));
    const QString all = QString::number(textRows);
    if (wizard.dialog->result() != QDialog::Accepted || wizard.answers.requests().size() != 1 ||
        counts != QStringList{all + QLatin1Char('|') + all})
        return -1;
    return import;
}

// The wizard's import of the workbook in this process, its time and peak
// memory.
int wizardOnce(const QString &workbook, const QString &table)
{
    const double import = wizardImport(workbook, table);
    if (import < 0) {
        BenchSupport::fail("the sheet's rows were not stored");
        return 1;
    }
    BenchSupport::report("import wizard, 15M shared texts", import, "ms");
    BenchSupport::report("import wizard, peak memory", BenchSupport::peakMemoryMb(), "MB");
    return 0;
}

// Each import runs in a process of its own, so that each peak memory is its
// own: the client import in bench_info_import, the wizard in this program.
// The first figure each prints is its time.
int compareImports()
{
    QTemporaryDir folder;
    const QString workbook = folder.filePath(QStringLiteral("strings.xlsx"));
    if (!folder.isValid() || !writeSharedStringsWorkbook(workbook, sharedTexts)) {
        BenchSupport::fail("the shared-strings workbook could not be written");
        return 1;
    }
    BenchSupport::report("shared-strings workbook, size", QFileInfo(workbook).size() / 1e6, "MB");
    QList<double> times;
    const QList<QPair<QString, QStringList>> runs{
        qMakePair(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_info_import"),
                  QStringList{workbook, QStringLiteral("Strings"), QString::number(textRows)}),
        qMakePair(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("shared-strings"), workbook})};
    for (const auto &program : runs) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(program.first, program.second);
        const bool ran = run.waitForFinished(600000) && run.exitStatus() == QProcess::NormalExit &&
                         run.exitCode() == 0;
        const QByteArray output = run.readAllStandardOutput();
        std::fputs(output.constData(), stdout);
        const QList<QByteArray> first = output.split('\n').value(0).simplified().split(' ');
        if (!ran || first.size() < 2) {
            BenchSupport::fail("an import did not run through");
            return 1;
        }
        times << first.at(first.size() - 2).toDouble();
    }
    BenchSupport::report("import wizard over client import", times.at(1) / times.at(0), "x");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("shared-strings") && arguments.size() == 2)
        return compareImports();
    TablesFixture store;
    QList<QPair<QString, int>> controls;
    for (const QString &column : columns)
        controls << qMakePair(column, 3);
    const QString id =
        store.opened ? TablesFixture::addTicket(QStringLiteral("Slip"), controls) : QString();
    const QString table = QStringLiteral("Batch_") + id;
    if (arguments.value(1) == QLatin1String("shared-strings"))
        return id.isEmpty() ? 1 : wizardOnce(arguments.value(2), table);
    QList<QVariantList> stored;
    for (int row = 0; row < storedRows; ++row)
        stored << QVariantList{QStringLiteral("old")};
    const QString workbook = store.dir.filePath(QStringLiteral("rows.xlsx"));
    if (id.isEmpty() || !TablesFixture::addRows(table, {QStringLiteral("name")}, stored) ||
        !writeWorkbook(workbook)) {
        BenchSupport::fail("the batch table or the workbook could not be written");
        return 1;
    }

    SlipWizard wizard(workbook);
    wizard.toCover();

    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button(*wizard.dialog, "okButton"), Qt::LeftButton);
    const double import = timer.nsecsElapsed() / 1e6;
    const QStringList counts = TablesFixture::rows(
        QStringLiteral("SELECT COUNT(*), SUM(name = 'old') FROM \"%1\"").arg(table));
    if (wizard.dialog->result() != QDialog::Accepted ||
        counts != QStringList{QString::number(sheetRows) + QStringLiteral("|0")} ||
        wizard.page.tableModel()->rowCount() != sheetRows) {
        BenchSupport::fail("the sheet's rows did not replace the stored ones");
        return 1;
    }
    BenchSupport::report("import wizard, Cover with 20000x4 rows", import, "ms");
    BenchSupport::report("import wizard, peak memory", BenchSupport::peakMemoryMb(), "MB");
    return 0;
}
