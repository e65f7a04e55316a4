/*
 * Tests filling in a ticket: a WorkSpaceFixture slip is opened in mode 1 on a temporary main
 * database. Each test writes TicketsDetail rows, and sometimes info or batch table rows, before
 * calling open. It then drives the objects found by ID through their widgets or through
 * ControlManage. The tests cover check box groups, required marks, combo options loaded from a
 * table, date presets and filling the objects from a batch table row.
 */
#include "ControlManage.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjEdit.h"
#include "InfoSummaryFacade.h"
#include "InfoTableService.h"
#include "WorkSpaceFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QtTest>

// A ticket opened for filling in (mode 1) on a temporary main database.
class TestFillIn : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxesOfAGroupAreExclusive();
    void requiredObjectsAreMarked();
    void comboOptionFillsItsRow();
    void emptyDatePresetGivesNow();
    void batchRowFillsTheObjects_data();
    void batchRowFillsTheObjects();
};

namespace {

// The check group name is stored in reserve2, the column that objFromDetail reads for a check
// box's group.
TicketsDetail checkBox(const QString &name, const QString &group, double y)
{
    TicketsDetail row = WorkSpaceFixture::row(name, OBJ_CHECKBOX, QRectF(10, y, 5, 5));
    row.setReserve2(group);
    return row;
}

// Binds the object to a column of the Clients info table, so a combo box gets its options from
// that column.
TicketsDetail bound(const QString &name, int type, const QString &column, double y)
{
    TicketsDetail row = WorkSpaceFixture::row(name, type, QRectF(10, y, 40, 8));
    row.setRelevanceTable("Clients");
    row.setRelevanceColumn(column);
    row.setReserve1("1"); // a combo box's options from the table
    return row;
}

// Creates the Clients info table with an id column plus Name and City, then inserts the given rows
// in order. A failing QVERIFY here returns only from this helper, not from the calling test.
void makeClients(const QList<QStringList> &rows)
{
    InfoTableService service;
    InfoSummary own;
    own.setInfoName("Clients");
    own.setColumnName("id");
    QVERIFY(service.createInfoTable(own));
    QVERIFY(service.addColumn("Clients", "Name"));
    QVERIFY(service.addColumn("Clients", "City"));
    // Rows go into the data table name that InfoSummaryFacade derives for the info name, not into
    // a table called "Clients".
    const QString table = InfoSummaryFacade().dataTableName("Clients");
    for (const QStringList &row : rows)
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Name, City) VALUES (?, ?)").arg(table),
            {row.at(0), row.at(1)}));
}

} // namespace

void TestFillIn::checkBoxesOfAGroupAreExclusive()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(
        {checkBox("Male", "sex", 10), checkBox("Female", "sex", 20), checkBox("Urgent", "", 30)}));
    WorkSpace *ws = fixture.open(1, false);
    ControlManage *manage = ws->controlManage();
    auto box = [manage](const QString &id) {
        return static_cast<ControlObjCheckBox *>(manage->objById(id))->checkBx();
    };
    box("Male")->setChecked(true);
    box("Urgent")->setChecked(true);
    // Checking Female clears Male from the same group; Urgent has an empty group and is not
    // affected.
    box("Female")->setChecked(true);
    QVERIFY(!box("Male")->isChecked());
    QVERIFY(box("Urgent")->isChecked());

    // Renewing clears the group completely, so a new ticket may have no member checked.
    ws->renewObjs(); // a new ticket: the whole group may be empty
    QVERIFY(!box("Male")->isChecked() && !box("Female")->isChecked());

    // Once Male leaves the group, checking Female no longer unchecks it.
    manage->removeCheckGroup(static_cast<ControlObjCheckBox *>(manage->objById("Male")));
    box("Male")->setChecked(true);
    box("Female")->setChecked(true);
    QVERIFY(box("Male")->isChecked());
}

void TestFillIn::requiredObjectsAreMarked()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    TicketsDetail amount = WorkSpaceFixture::row("Amount", OBJ_EDIT, QRectF(10, 10, 40, 8));
    amount.setIsRequired(true);
    TicketsDetail bank = WorkSpaceFixture::row("Bank", OBJ_COMBX, QRectF(10, 20, 40, 8));
    bank.setReserve8("Alpha;Beta");
    TicketsDetail note = WorkSpaceFixture::row("Note", OBJ_EDIT, QRectF(10, 30, 40, 8));
    QVERIFY(fixture.addSlip({amount, bank, note}));
    WorkSpace *ws = fixture.open(1, false);
    ControlManage *manage = ws->controlManage();

    // Fails while the required Amount is empty and marks only Amount with the other border colour;
    // objects that are not required keep the normal one.
    QVERIFY(!manage->checkRequiredObjs());
    QCOMPARE(manage->objById("Amount")->borderColor(), 0xFFFE0000u);
    QCOMPARE(manage->objById("Note")->borderColor(), 0xFF1BA39Cu);
    QCOMPARE(manage->objById("Bank")->borderColor(), 0xFF1BA39Cu);

    manage->objById("Amount")->setContentData(QVariant("12.50"));
    // Once Amount has content the check passes and its border goes back to the normal colour.
    QVERIFY(manage->checkRequiredObjs());
    QCOMPARE(manage->objById("Amount")->borderColor(), 0xFF1BA39Cu);
}

void TestFillIn::comboOptionFillsItsRow()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    makeClients({{"Li", "Beijing"}, {"Wang", "Shanghai"}, {"Zhao", "Xi'an"}});
    QVERIFY(fixture.addSlip(
        {bound("Client", OBJ_COMBX, "Name", 10), bound("City", OBJ_EDIT, "City", 20)}));
    WorkSpace *ws = fixture.open(1, false);
    auto *client = static_cast<ControlObjCombx *>(ws->controlManage()->objById("Client"));
    // Options come from the Name column in the order the rows were inserted.
    QCOMPARE(client->optionList(), (QStringList{"Li", "Wang", "Zhao"}));

    // Chosen with the keyboard, as a user does.
    auto *list = qobject_cast<QComboBox *>(client->widgetPrxy()->widget());
    QVERIFY(list);
    // From index 0, two Down keys select index 2 ("Zhao"), which fills City from that row with
    // "Xi'an". One Up key goes back to index 1 and "Shanghai".
    list->setCurrentIndex(0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(ws->controlManage()->objById("City")->contentData().toString(),
             QStringLiteral("Xi'an"));
    QCOMPARE(client->contentData().toString(), QStringLiteral("Zhao"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(ws->controlManage()->objById("City")->contentData().toString(),
             QStringLiteral("Shanghai"));
}

void TestFillIn::emptyDatePresetGivesNow()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    TicketsDetail preset = WorkSpaceFixture::row("Issued", OBJ_DATETIME, QRectF(10, 20, 60, 8));
    preset.setDefaultValue("2024-03-05T09:30:00");
    QVERIFY(fixture.addSlip(
        {WorkSpaceFixture::row("Today", OBJ_DATETIME, QRectF(10, 10, 60, 8)), preset}));
    // One second of slack below the open time allows for a stored time that is coarser than
    // milliseconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    WorkSpace *ws = fixture.open(1, false);
    const QDateTime today = ws->controlManage()->objById("Today")->contentData().toDateTime();
    QVERIFY(today >= before && today <= QDateTime::currentDateTime());
    // An explicit preset is kept as given; only an empty preset takes the current time.
    QCOMPARE(ws->controlManage()->objById("Issued")->contentData().toDateTime(),
             QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
}

void TestFillIn::batchRowFillsTheObjects_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("payee");
    QTest::newRow("first") << 0 << "12.50"
                           << "Li";
    QTest::newRow("second") << 1 << "80.00"
                            << "Wang";
    // An index past the last row, or a negative one, leaves the bound objects empty.
    QTest::newRow("past the end") << 2 << ""
                                  << "";
    QTest::newRow("negative") << -1 << ""
                              << "";
}

void TestFillIn::batchRowFillsTheObjects()
{
    QFETCH(int, row);
    QFETCH(QString, amount);
    QFETCH(QString, payee);
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip({WorkSpaceFixture::row("Amount", OBJ_EDIT, QRectF(10, 10, 40, 8)),
                             WorkSpaceFixture::row("Payee", OBJ_LABEL, QRectF(10, 20, 40, 8))}));
    // An object whose column the batch table lacks.
    QVERIFY(TicketsDetailDAO().insertDetailsInTransaction(
        {WorkSpaceFixture::row("Loose", OBJ_EDIT, QRectF(10, 30, 40, 8))}, "GGJQ.cr2"));
    // Two batch rows, at indexes 0 and 1, fill the table that fixture.batchTable() names.
    for (const QStringList &values : {QStringList{"12.50", "Li"}, QStringList{"80.00", "Wang"}})
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Amount, Payee) VALUES (?, ?)")
                .arg(fixture.batchTable()),
            {values.at(0), values.at(1)}));
    WorkSpace *ws = fixture.open(1, false);
    ControlManage *manage = ws->controlManage();
    manage->objById("Loose")->setContentData(QVariant("typed"));

    manage->fillFromTableRow(fixture.batchTable(), row);
    QCOMPARE(manage->objById("Amount")->contentData().toString(), amount);
    QCOMPARE(manage->objById("Payee")->contentData().toString(), payee);
    // fillFromTableRow also clears the typed text of the object whose column the batch table
    // lacks.
    QCOMPARE(manage->objById("Loose")->contentData().toString(), QString());
}

QTEST_MAIN(TestFillIn)
#include "tst_fillin.moc"
