/*
 * Checks how Batch_Query_Report shows the cells of check box, picture, date and text controls, on
 * both the print-record page and the batch page. init builds template "T" with one control per
 * case. Each data row stores one value in one column, then both pages are opened over it. The
 * display, check-state and decoration roles are compared with the expected ones, while the edit
 * role and the stored row must keep the raw value. pictureDrawnInItsCell goes further and counts
 * the red pixels the view actually paints in the picture's cell.
 */
#include "Batch_Query_Report.h"
#include "RecordTableModel.h"
#include "TablesFixture.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

// The record and batch pages show a check box, a picture and a date as their
// objects would, while every stored value stays as it is.
class TestRecordCells : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shownAsTheObject_data();
    void shownAsTheObject();
    void pictureDrawnInItsCell();

private:
    static TicketsDetail control(const QString &name, int kind, const QStringList &reserves = {});
    static QByteArray redPicture(const QSize &size);
    int columnOf(const QSqlTableModel *model, const QString &name) const;

    QScopedPointer<TablesFixture> m_store;
    QString m_id;
};

// reserve1 the format, 2 the order, 3 the custom format, 4 the separators,
// 5 the split sizes, 6 whether separators show.
TicketsDetail TestRecordCells::control(const QString &name, int kind, const QStringList &reserves)
{
    // Entries missing from reserves come back from QStringList::value as empty strings, so a
    // control given only a format leaves its other reserves blank.
    TicketsDetail detail = DataStoreFixture::control("T", name, kind);
    detail.setReserve1(reserves.value(0));
    detail.setReserve2(reserves.value(1));
    detail.setReserve3(reserves.value(2));
    detail.setReserve4(reserves.value(3));
    detail.setReserve6(reserves.value(5));
    return detail;
}

QByteArray TestRecordCells::redPicture(const QSize &size)
{
    // A solid red image, so any pixel of the scaled picture, such as its centre, can be checked
    // against Qt::red.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int TestRecordCells::columnOf(const QSqlTableModel *model, const QString &name) const
{
    // Looks the column up by field name in the model's record. An unknown name gives -1, which
    // makes the index invalid and fails the cell.isValid check.
    return model->record().indexOf(name);
}

void TestRecordCells::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    // Template "T" gets, in order: Tick, Pic, four date columns that differ only in their
    // reserves, and the plain text column.
    m_id = TablesFixture::addTicket(
        "T",
        QList<TicketsDetail>{control("Tick", 6), control("Pic", 10),
                             control("Words", 9, {"3", "0", "", "0", "", "1"}),
                             control("Dashes", 9, {"3", "1", "", "2", "", "1"}),
                             control("Clock", 9, {"5", "0", "", "4", "", "1"}),
                             control("Custom", 9, {"6", "0", "dd.MM.yyyy"}), control("Text", 3)});
    QVERIFY(!m_id.isEmpty());
}

void TestRecordCells::cleanup()
{
    m_store.reset();
}

void TestRecordCells::shownAsTheObject_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("display");
    QTest::addColumn<QVariant>("checkState");
    QTest::addColumn<bool>("picture");

    // An invalid QVariant stands for no display text, no check state, or a NULL stored value.
    const QVariant none;
    const QDateTime moment(QDate(2026, 12, 16), QTime(9, 5, 7));
    QTest::newRow("checked") << "Tick" << QVariant(2) << none << QVariant(int(Qt::Checked))
                             << false;
    QTest::newRow("unchecked") << "Tick" << QVariant(0) << none << QVariant(int(Qt::Unchecked))
                               << false;
    QTest::newRow("check box never set")
        << "Tick" << QVariant() << none << QVariant(int(Qt::Unchecked)) << false;
    // The 200 by 100 picture keeps its two-to-one shape when shown: the decoration is expected at
    // 48 by 24.
    QTest::newRow("picture") << "Pic" << QVariant(redPicture(QSize(200, 100))) << none << none
                             << true;
    // Bytes that begin like a PNG but don't decode show the word "Picture" and no decoration.
    QTest::newRow("bytes that are no picture")
        << "Pic" << QVariant(QByteArray("\x89PNG broken", 11)) << QVariant("Picture") << none
        << false;
    QTest::newRow("no picture") << "Pic" << QVariant() << none << none << false;
    QTest::newRow("date in words")
        << "Words" << QVariant(moment) << QVariant("2026年12月16日") << none << false;
    QTest::newRow("day first with dashes")
        << "Dashes" << QVariant(moment) << QVariant("16-12-2026") << none << false;
    // The time shows hours, minutes and seconds without leading zeros, so 9:05:07 becomes "9:5:7".
    QTest::newRow("time") << "Clock" << QVariant(moment) << QVariant("9:5:7") << none << false;
    QTest::newRow("custom format")
        << "Custom" << QVariant(moment) << QVariant("16.12.2026") << none << false;
    QTest::newRow("imported text that is no date")
        << "Words" << QVariant("next week") << QVariant("next week") << none << false;
    // The text "2" in a text column stays text and has no check state, though 2 is the value of
    // Qt::Checked used in the Tick rows.
    QTest::newRow("text") << "Text" << QVariant("2") << QVariant("2") << none << false;
}

void TestRecordCells::shownAsTheObject()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, display);
    QFETCH(QVariant, checkState);
    QFETCH(bool, picture);
    QVERIFY(TablesFixture::addRows("Query_" + m_id, {column}, {{stored}}));
    // A snapshot of the stored row, compared at the end to show that opening both pages writes
    // nothing back.
    const QString before = TablesFixture::rowsOf("Query_" + m_id).value(0);

    for (int kind : {Batch_Query_Report::PrintRecordReport, Batch_Query_Report::BatchReport}) {
        // The batch page reads its own Batch_ table, so the same value is stored there before that
        // page opens.
        if (kind == Batch_Query_Report::BatchReport)
            QVERIFY(TablesFixture::addRows("Batch_" + m_id, {column}, {{stored}}));
        Batch_Query_Report report;
        report.setReportKind(kind);
        report.setTicketName("T");
        const QSqlTableModel *model = report.tableModel();
        const QModelIndex cell = model->index(0, columnOf(model, column));
        QVERIFY(cell.isValid());
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), display.toString());
        QCOMPARE(cell.data(Qt::CheckStateRole), checkState);
        const QVariant decoration = cell.data(Qt::DecorationRole);
        QCOMPARE(decoration.isValid(), picture);
        if (picture) {
            const QImage image = decoration.value<QImage>();
            QCOMPARE(image.size(), QSize(48, 24));
            // The centre pixel of the 48 by 24 decoration.
            QCOMPARE(image.pixelColor(24, 12), QColor(Qt::red));
        }
        // The value itself, as every save, copy and export takes it.
        QCOMPARE(cell.data(Qt::EditRole), model->record(0).value(cell.column()));
    }
    QCOMPARE(TablesFixture::rowsOf("Query_" + m_id).value(0), before);
}

// The picture is drawn in its cell, no text beside it.
void TestRecordCells::pictureDrawnInItsCell()
{
    // A square 300 by 300 picture, so a picture fitted into 24 by 24 gives at most 576 red pixels.
    QVERIFY(TablesFixture::addRows("Query_" + m_id, {"Pic"}, {{redPicture(QSize(300, 300))}}));
    Batch_Query_Report report;
    report.setReportKind(Batch_Query_Report::PrintRecordReport);
    report.setTicketName("T");
    report.resize(900, 300);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QTableView *view = report.tableView();
    const QModelIndex cell = view->model()->index(0, columnOf(report.tableModel(), "Pic"));
    // scrollTo brings the cell into the viewport, so that visualRect and grab cover painted
    // pixels.
    view->scrollTo(cell);
    const QRect rect = view->visualRect(cell);
    const QImage shot = view->viewport()->grab(rect).toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            red += shot.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    }
    // At most 24 x 24 (a square picture), and not a stray pixel.
    QVERIFY2(red >= 200 && red <= 24 * 24, qPrintable(QString::number(red)));
}

QTEST_MAIN(TestRecordCells)
#include "tst_recordcells.moc"
