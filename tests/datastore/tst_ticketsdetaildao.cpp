/*
 * Exercises the control-detail DAO and facade against a fresh store holding one template, T, whose
 * id is kept in m_id. The slots cover writing and reading control rows column by column, copying
 * controls to another ticket, saving mixes of renamed, added and removed controls, and reading and
 * changing the records kept in Query_<id> and Batch_<id>. insertControls sets up controls plus a
 * matching record in each table. stored reads a record back per control in the controls' table
 * order, so slots compare plain name=value lists. Failing saves are checked to leave both the
 * control rows and the data tables as they were.
 */
#include "DataStoreFixture.h"
#include "TicketsDetailColumns.h"
#include "TicketsDetailDAO.h"
#include "TicketsDetailFacade.h"

#include <QtTest>
#include <memory>

namespace {

typedef QList<TicketsDetailDAO::Change> Changes;

// Every helper control belongs to template T, with type 3 when no type is given.
TicketsDetail control(const QString &name, int type = 3)
{
    return DataStoreFixture::control("T", name, type);
}

// Pairs names and texts by index, so texts must be at least as long as names.
WIDGET_DATA values(const QStringList &names, const QStringList &texts)
{
    WIDGET_DATA data;
    for (int i = 0; i < names.size(); ++i)
        data << WidgetDataItem(control(names.at(i)), texts.at(i));
    return data;
}

// A record whose every column holds a value of its own (shifted by seed), so
// that two fields sharing a column or a placeholder would show.
TicketsDetail distinctRecord(int seed)
{
    TicketsDetail row;
    const auto &columns = ticketsDetailColumns();
    // The type each column holds in a default record decides the kind of test value. With seed 1,
    // an Int column at index 2 gets 1000 + 3 = 1003, and a Double there would get 3.375. Booleans
    // alternate with the parity of n. Byte arrays start with a NUL, so a store that cut values at
    // a zero byte would lose the rest.
    for (int i = 0; i < int(columns.size()); ++i) {
        const QVariant initial = columns[i].value(row);
        const int n = seed + i;
        switch (int(initial.type())) {
        case QMetaType::Bool:
            columns[i].setValue(row, (n % 2) == 0);
            break;
        case QMetaType::Int:
            columns[i].setValue(row, 1000 + n);
            break;
        case QMetaType::Double:
            columns[i].setValue(row, n + 0.375);
            break;
        case QMetaType::QByteArray:
            columns[i].setValue(row, QByteArray("\0bytes", 6) + QByteArray::number(n));
            break;
        default:
            columns[i].setValue(row, QStringLiteral("值%1").arg(n));
        }
    }
    // Set last, over whatever the loop wrote, so the record belongs to T and can be found under
    // the name W<seed>.
    row.setTicketName("T");
    row.setWidgetName(QStringLiteral("W%1").arg(seed));
    return row;
}

// "column=value" for every column of the record.
QStringList columnValues(const TicketsDetail &row)
{
    QStringList result;
    for (const TicketsDetailColumn &column : ticketsDetailColumns())
        result << QString::fromLatin1(column.name) + '=' + column.value(row).toString();
    return result;
}

// "name=value" per control of record id, in the rows' table order.
QStringList stored(const QString &table, int id)
{
    TicketsDetailDAO dao;
    WIDGET_DATA items;
    for (const TicketsDetail &row : dao.widgetList("T"))
        items << WidgetDataItem(row, QVariant());
    // mid(6) drops the six-character prefix Query_ or Batch_, leaving the template id. The
    // controls come from widgetList, so the result follows table order.
    const WIDGET_DATA row = table.startsWith("Batch")
                                ? TicketsBatchDAO().record(table.mid(6), id, items)
                                : TicketsQueryDAO().selectRecord(table.mid(6), id, items);
    QStringList result;
    for (const WidgetDataItem &item : row)
        result << item.detail.widgetName() + '=' + item.value.toString();
    return result;
}

} // namespace

class TestTicketsDetailDAO : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip();
    void everyColumnRoundTrips();
    void templateIdAndCopy();
    void saveMixes_data();
    void saveMixes();
    void failedSaveRollsBack();
    void digitNameSurvivesDelete();
    void printRecords();
    void deleteTicketDetails();

private:
    void insertControls(const QStringList &names);

    std::unique_ptr<DataStoreFixture> m_store;
    QString m_id;
    TicketsDetailDAO m_dao;
};

void TestTicketsDetailDAO::init()
{
    // Each slot gets a new store containing template T. Its id is kept to build the table names
    // Query_<id> and Batch_<id>.
    m_store = std::make_unique<DataStoreFixture>();
    QVERIFY(m_store->opened);
    m_id = m_store->addTemplate("T");
}

void TestTicketsDetailDAO::cleanup()
{
    m_store.reset();
}

// Controls with one stored record (in both tables) whose values are the
// controls' names in lower case.
void TestTicketsDetailDAO::insertControls(const QStringList &names)
{
    QList<TicketsDetail> rows;
    for (const QString &name : names)
        rows << control(name);
    QVERIFY(m_dao.insertDetailsWithDataColumnsInTransaction(rows, "GGJQ.cr2"));
    QStringList texts;
    for (const QString &name : names)
        texts << name.toLower();
    QVERIFY(m_dao.addPrintRecord("T", values(names, texts)));
    QVERIFY(TicketsQueryDAO().insertRecord(m_id, values(names, texts)));
    // Batch gets a copy of record 1, so both tables hold the same values before any change.
    QVERIFY(DataStoreFixture::exec(
        QString("INSERT INTO Batch_%1 SELECT * FROM Query_%1 WHERE id = 1").arg(m_id)));
}

void TestTicketsDetailDAO::roundTrip()
{
    TicketsDetail row = control("Date1", 9);
    row.setPrintFont(QStringLiteral(
        "Bold=True,Underline=False,Strikethrough=False,Italic=False,Name=宋体,Size=12"));
    row.setPrintWidth(12.375);
    row.setIsLocked(true);
    row.setIsVisible(false);
    row.setReserve7("7");
    row.setPicture(QByteArray("\x89PNG\0x", 6));
    row.setDisplayBorderColor(0x123456);
    QVERIFY(m_dao.insertDetailsInTransaction({row}, "GGJQ.cr2"));
    QSqlQuery raw(mainConnection.database());
    // widgetType is stored as the text "9", while the flag is stored as the integer 1.
    QVERIFY(raw.exec("SELECT widgetType, typeof(widgetType), isLocked FROM TicketsDetail"));
    QVERIFY(raw.next());
    QCOMPARE(raw.value(0).toString(), QString("9"));
    QCOMPARE(raw.value(1).toString(), QString("text"));
    QCOMPARE(raw.value(2).toInt(), 1);

    const TicketsDetail back = m_dao.ticketDetails("T", "GGJQ.cr2").value("Date1");
    // Details read by ticket name leave the id at -1.
    QCOMPARE(back.id(), -1);
    QCOMPARE(back.widgetType(), 9);
    QCOMPARE(back.printFont(), row.printFont());
    QCOMPARE(back.printWidth(), 12.375);
    QVERIFY(back.isLocked() && !back.isVisible());
    QCOMPARE(back.reserve7(), QString("7"));
    QCOMPARE(back.picture(), row.picture());
    QCOMPARE(back.displayBorderColor(), 0x123456);

    // NULL columns read as the empty or zero value of their type.
    QVERIFY(DataStoreFixture::exec(
        "INSERT INTO TicketsDetail (ticketName, widgetName, widgetType) VALUES ('T', 'N', 'x')"));
    const TicketsDetail nulls = m_dao.ticketDetails("T", "GGJQ.cr2").value("N");
    // The stored widgetType 'x' is not a number and reads as 0, the same as a NULL would.
    QCOMPARE(nulls.widgetType(), 0);
    QCOMPARE(nulls.printWidth(), 0.0);
    QCOMPARE(nulls.isVisible(), false);
    QVERIFY(nulls.printFont().isEmpty());
    QCOMPARE(m_dao.widgetList("T").size(), 2);
    QCOMPARE(m_dao.widgetList("T").first().printWidth(), 20.0);
}

// Every one of the 65 columns survives an insert and an update unchanged.
void TestTicketsDetailDAO::everyColumnRoundTrips()
{
    const TicketsDetail inserted = distinctRecord(0);
    QVERIFY(m_dao.insertDetailsInTransaction({inserted}, "GGJQ.cr2"));
    QCOMPARE(columnValues(m_dao.ticketDetails("T", "GGJQ.cr2").value("W0")),
             columnValues(inserted));

    const TicketsDetail updated = distinctRecord(1);
    // The update replaces every column, the widget name included, so W0 is gone and only W1 is
    // found.
    QVERIFY(m_dao.updateDetails({qMakePair(inserted, updated)}));
    const QHash<QString, TicketsDetail> back = m_dao.ticketDetails("T", "GGJQ.cr2");
    QCOMPARE(back.keys(), QStringList{"W1"});
    QCOMPARE(columnValues(back.value("W1")), columnValues(updated));
}

void TestTicketsDetailDAO::templateIdAndCopy()
{
    // A missing template gives the string "-1" here, unlike the empty string from
    // TicketsTemplateDAO. Copying from a ticket with no controls fails, while inserting an empty
    // list succeeds.
    QCOMPARE(m_dao.templateId("nobody", "GGJQ.cr2"), QString("-1"));
    QCOMPARE(TicketsDetailFacade().templateId("T"), m_id);
    QVERIFY(!m_dao.copyDetailsToTicket("T", "U"));
    QVERIFY(m_dao.insertDetails({}, "GGJQ.cr2"));
    // Many rows, so that hash order would differ from table order.
    QStringList names;
    // The names run from C19 down to C0, the reverse of sorted order, and the copy must keep that
    // order.
    for (int i = 0; i < 20; ++i)
        names << QString("C%1").arg(19 - i);
    insertControls(names);
    QVERIFY(m_dao.copyDetailsToTicket("T", "U"));
    QStringList copied;
    for (const TicketsDetail &row : m_dao.widgetList("U"))
        copied << row.widgetName();
    QCOMPARE(copied, names);
    // Adding a print record fails for a ticket that has no template.
    QVERIFY(!m_dao.addPrintRecord("nobody", values({"C1"}, {"x"})));
}

void TestTicketsDetailDAO::saveMixes_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("changedFrom");
    QTest::addColumn<QStringList>("changedTo");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("expected");
    // Each row starts from insertControls(before), where every control's value is its own
    // lower-case name. It then applies renames as from→to pairs, then the additions and the
    // removals. Expected lists give name=value in table order. A name removed and re-added comes
    // back empty, while a renamed control keeps its value under the new name, so a swap gives B=a,
    // A=b.
    QTest::newRow("delete and re-add a name")
        << QStringList{"A", "B"} << QStringList() << QStringList() << QStringList{"B"}
        << QStringList{"B"} << QStringList{"A=a", "B="};
    QTest::newRow("rename onto a deleted name")
        << QStringList{"A", "B", "C"} << QStringList{"A"} << QStringList{"B"} << QStringList()
        << QStringList{"B"} << QStringList{"B=a", "C=c"};
    QTest::newRow("swap two names")
        << QStringList{"A", "B"} << QStringList{"A", "B"} << QStringList{"B", "A"} << QStringList()
        << QStringList() << QStringList{"B=a", "A=b"};
    QTest::newRow("all at once") << QStringList{"A", "B", "C"} << QStringList{"A", "C"}
                                 << QStringList{"C", "A"} << QStringList{"B", "D"}
                                 << QStringList{"B"} << QStringList{"C=a", "A=c", "B=", "D="};
    QTest::newRow("nothing") << QStringList{"A"} << QStringList() << QStringList() << QStringList()
                             << QStringList() << QStringList{"A=a"};
}

void TestTicketsDetailDAO::saveMixes()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, changedFrom);
    QFETCH(QStringList, changedTo);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, expected);
    insertControls(before);
    Changes changes;
    for (int i = 0; i < changedFrom.size(); ++i)
        changes << qMakePair(control(changedFrom.at(i)), control(changedTo.at(i)));
    QList<TicketsDetail> addedRows, removedRows;
    for (const QString &name : added)
        addedRows << control(name);
    for (const QString &name : removed)
        removedRows << control(name);
    QVERIFY(TicketsDetailFacade().saveDetailChanges(changes, addedRows, removedRows));
    // Both tables must agree, and the number of controls must match the columns that survive.
    QCOMPARE(stored("Query_" + m_id, 1), expected);
    QCOMPARE(stored("Batch_" + m_id, 1), expected);
    QCOMPARE(m_dao.widgetList("T").size(), expected.size());
}

void TestTicketsDetailDAO::failedSaveRollsBack()
{
    insertControls({"A", "B"});
    const QStringList rows = DataStoreFixture::rowsOf("Query_" + m_id);
    // Adding a second "A" fails after the removal and the rename succeeded.
    QVERIFY(!m_dao.saveDetailChanges({qMakePair(control("B"), control("C"))}, {control("a")}, {}));
    // Both the raw rows and the per-control reading are compared, which shows that the rename of B
    // to C was undone as well.
    QCOMPARE(DataStoreFixture::rowsOf("Query_" + m_id), rows);
    QCOMPARE(stored("Query_" + m_id, 1), (QStringList{"A=a", "B=b"}));
}

// A name made of digits must stay a column name, not become the number.
void TestTicketsDetailDAO::digitNameSurvivesDelete()
{
    insertControls({"2024", "Other"});
    QVERIFY(m_dao.saveDetailChanges({}, {}, {control("Other")}));
    QCOMPARE(stored("Query_" + m_id, 1), QStringList{"2024=2024"});
    QCOMPARE(stored("Batch_" + m_id, 1), QStringList{"2024=2024"});
}

void TestTicketsDetailDAO::printRecords()
{
    insertControls({"Edit1", "Check1"});
    TicketsDetailFacade facade;
    // insertControls left two rows in Query_<id>, so record 2 exists. The values are given out of
    // table order on purpose.
    QVERIFY(facade.modifyPrintRecord("T", values({"Check1", "Edit1"}, {"1", "new"}), 2));
    QVERIFY(!facade.modifyPrintRecord("T", values({"Edit1"}, {"x"}), 99));
    const WIDGET_DATA record = facade.printRecord("T", 2);
    QCOMPARE(record.size(), 2);
    for (const WidgetDataItem &item : record)
        QCOMPARE(item.value.toString(),
                 item.detail.widgetName() == "Edit1" ? QString("new") : QString("1"));
    // Record items follow the controls' table order, not the order in which they were written.
    QCOMPARE(record.first().detail.widgetName(), QString("Edit1")); // table order
    QVERIFY(facade.printRecord("T", 99).isEmpty());
    QVERIFY(facade.printRecord("nobody", 1).isEmpty());
    QCOMPARE(facade.batchRecord("T", 1).size(), 2);
    // An empty record is refused and adds no row, leaving only the two from insertControls.
    QVERIFY(!facade.addPrintRecord("T", WIDGET_DATA()));
    QCOMPARE(DataStoreFixture::rowsOf("Query_" + m_id).size(), 2);
}

void TestTicketsDetailDAO::deleteTicketDetails()
{
    insertControls({"A"});
    TicketsTemplate missing;
    missing.setTicketName("nobody");
    TicketsTemplate ticket;
    ticket.setTicketName("T");
    // An empty list fails, and so does a list naming no stored ticket; the second case leaves T's
    // control in place.
    QVERIFY(!m_dao.deleteTicketDetails({}));
    QVERIFY(!m_dao.deleteTicketDetails({missing}));
    QCOMPARE(m_dao.widgetList("T").size(), 1);
    QVERIFY(m_dao.deleteTicketDetails({ticket}));
    QVERIFY(m_dao.widgetList("T").isEmpty());
    // Deleting T's details also drops its Query table.
    QVERIFY(!mainConnection.database().tables().contains("Query_" + m_id));
}

QTEST_MAIN(TestTicketsDetailDAO)
#include "tst_ticketsdetaildao.moc"
