/*
 * Exercises the template facade and DAO against a fresh database per slot: adding, finding,
 * searching, renaming, moving, copying and deleting templates together with their controls and
 * their data tables. Each template id names two tables, Query_<id> and Batch_<id>. Several slots
 * check that these tables, the TicketsTemplate row and the TicketsDetail rows change together or
 * not at all. Failures are provoked by creating a table an operation is about to create, or by
 * dropping one it needs, and the slot then verifies nothing was left behind. Helpers read the
 * database directly through mainConnection, so these checks do not depend on the code being
 * exercised.
 */
#include "DAOFactory.h"
#include "DataStoreFixture.h"
#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"
#include "TicketsTemplateFacade.h"

#include <QtTest>

namespace {

TicketsTemplate ticket(const QString &folder, const QString &name)
{
    TicketsTemplate t;
    t.setFolderName(folder);
    t.setTicketName(name);
    return t;
}

// Renders each template as folder/name and appends " with id" when the id is not -1. None of the
// expected search rows carry that suffix, so they also pin search results to an id of -1.
QStringList names(const QList<TicketsTemplate> &templates)
{
    QStringList result;
    for (const TicketsTemplate &t : templates)
        result << t.folderName() + '/' + t.ticketName() + (t.id() == -1 ? "" : " with id");
    return result;
}

bool hasTable(const QString &table)
{
    return mainConnection.database().tables().contains(table);
}

// Runs a scalar query and returns its first column as an int. It returns -1 when the statement
// fails or yields no row, so a broken query cannot pass as a count of 0.
int count(const QString &statement)
{
    QSqlQuery query(mainConnection.database());
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class TestTemplateAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addCreatesDataTables();
    void addFailureLeavesNothing();
    void createTableTwice();
    void recordRoundTrip();
    void nullColumnsReadAsZero();
    void findMissing();
    void search_data();
    void search();
    void renameCarriesControls();
    void renameInWrongFolderChangesNothing();
    void moveKeepsControls();
    void copyCarriesEverything();
    void copyFailureLeavesNothing();
    void deleteRemovesEverything();
    void deleteWithMissingTableKeepsEverything();
    void deleteFolder();
    void renameFolderAndUpdates();

private:
    // A template in the main database with controls and one record each in
    // its batch and print-record tables; returns its id.
    QString addWithControls(const QString &folder, const QString &name);

    QScopedPointer<DataStoreFixture> m_db;
    QScopedPointer<TicketsTemplateFacade> m_facade;
};

// Creating a new fixture and facade for every slot means ids restart and no table survives from an
// earlier slot. The slot fails at once if the store did not open.
void TestTemplateAccess::init()
{
    m_db.reset(new DataStoreFixture);
    QVERIFY(m_db->opened);
    m_facade.reset(createTicketsTemplateFacade());
}

// Releases the facade before the fixture, the reverse of the order used in init.
void TestTemplateAccess::cleanup()
{
    m_facade.reset();
    m_db.reset();
}

// Any failing step returns an empty id, which callers check with isEmpty. The controls go through
// the DAO call that also adds their data columns, which is what lets the inserts below fill amount
// and paid. The id is looked up by name because addTemplate reports only success or failure.
QString TestTemplateAccess::addWithControls(const QString &folder, const QString &name)
{
    if (!m_facade->addTemplate(ticket(folder, name), "GGJQ.cr2"))
        return QString();
    const QList<TicketsDetail> controls = {DataStoreFixture::control(name, "amount"),
                                           DataStoreFixture::control(name, "paid", 6)};
    TicketsDetailDAO details;
    if (!details.insertDetailsWithDataColumnsInTransaction(controls, "GGJQ.cr2"))
        return QString();
    const QString id = TicketsTemplateDAO().templateIdByName(name, "GGJQ.cr2");
    DataStoreFixture::exec("INSERT INTO Query_" + id + " (amount, paid) VALUES ('12.50', 1)");
    DataStoreFixture::exec("INSERT INTO Batch_" + id + " (amount, paid) VALUES ('3', 0)");
    return id;
}

void TestTemplateAccess::addCreatesDataTables()
{
    QVERIFY(m_facade->addTemplate(ticket("F", "receipt"), "GGJQ.cr2"));
    const QString id = TicketsTemplateDAO().templateIdByName("receipt", "GGJQ.cr2");
    QVERIFY(!id.isEmpty());
    // A new template's data tables hold only the id column until controls are added.
    QCOMPARE(DataStoreFixture::columnsOf("Query_" + id), QStringList{"id INTEGER"});
    QCOMPARE(DataStoreFixture::columnsOf("Batch_" + id), QStringList{"id INTEGER"});
    QVERIFY(m_facade->templateExists("receipt"));
}

void TestTemplateAccess::addFailureLeavesNothing()
{
    // Taking the name Batch_1 in advance blocks the batch table of the first template, which would
    // get id 1. The checks that follow show that the TicketsTemplate row and Query_1 were undone
    // as well.
    QVERIFY(DataStoreFixture::exec("CREATE TABLE Batch_1 (id INTEGER)"));
    QVERIFY(!m_facade->addTemplate(ticket("F", "receipt"), "GGJQ.cr2"));
    QVERIFY(!m_facade->templateExists("receipt"));
    QCOMPARE(count("SELECT COUNT(*) FROM TicketsTemplate"), 0);
    QVERIFY(!hasTable("Query_1"));
    // Nothing of the failed attempt blocks the next one.
    QVERIFY(DataStoreFixture::exec("DROP TABLE Batch_1"));
    QVERIFY(m_facade->addTemplate(ticket("F", "receipt"), "GGJQ.cr2"));
}

void TestTemplateAccess::createTableTwice()
{
    // The TicketsTemplate table already exists once the fixture is open, since other slots insert
    // into it directly, so creating it again must fail.
    QVERIFY(!TicketsTemplateDAO().createTable("GGJQ.cr2"));
}

void TestTemplateAccess::recordRoundTrip()
{
    // Every field is moved away from its default, using values that need exact storage: fractions
    // such as 99.25, a negative move and non-ASCII names. Any column dropped or mistyped on write
    // or read then shows up in the comparisons.
    TicketsTemplate t = ticket("银行", "进账单");
    t.setBackgroundPicture("png bytes");
    t.setIsPrintBackground(true);
    t.setIconPicture("icon");
    t.setIsBlankBackground(true);
    t.setBackgroundColor(0xFFEEDDu);
    t.setTicketWidth(210.5);
    t.setTicketHeight(99.25);
    t.setMoveLeft(-1.5);
    t.setMoveDown(2);
    t.setIsLandscape(false);
    t.setPrintScheme("scheme");
    t.setPaperSize("A5");
    t.setFeedPosition(3);
    t.setTicketFormula("[a]=[b]");
    t.setFrozenColumn(2);
    t.setRowHeight(30);
    t.setTicketVersion("2.3");
    QVERIFY(m_facade->addTemplate(t, "GGJQ.cr2"));
    const TicketsTemplate found = m_facade->findTemplate("银行", "进账单");
    QVERIFY(found.id() > 0);
    // The same row is read back by id here, by folder and name above, and by folder listing below,
    // so each reading path is checked.
    QCOMPARE(TicketsTemplateDAO().selectTemplateById(found.id(), "GGJQ.cr2").ticketName(),
             QStringLiteral("进账单"));
    QCOMPARE(found.backgroundPicture(), QByteArray("png bytes"));
    QCOMPARE(found.isPrintBackground(), true);
    QCOMPARE(found.iconPicture(), QByteArray("icon"));
    QCOMPARE(found.isBlankBackground(), true);
    QCOMPARE(found.backgroundColor(), 0xFFEEDDu);
    QCOMPARE(found.ticketWidth(), 210.5);
    QCOMPARE(found.ticketHeight(), 99.25);
    QCOMPARE(found.moveLeft(), -1.5);
    QCOMPARE(found.moveDown(), 2.0);
    QCOMPARE(found.isLandscape(), false);
    QCOMPARE(found.printScheme(), QStringLiteral("scheme"));
    QCOMPARE(found.paperSize(), QStringLiteral("A5"));
    QCOMPARE(found.feedPosition(), 3);
    QCOMPARE(found.ticketFormula(), QStringLiteral("[a]=[b]"));
    QCOMPARE(found.frozenColumn(), 2);
    QCOMPARE(found.rowHeight(), 30);
    QCOMPARE(found.ticketVersion(), QStringLiteral("2.3"));
    QCOMPARE(m_facade->templatesOfFolder("银行").size(), 1);
    QCOMPARE(m_facade->templatesOfFolder("银行").first().ticketWidth(), 210.5);
}

// A row written by another program may leave columns NULL: they read as the
// zero of their type, not as the record's defaults.
void TestTemplateAccess::nullColumnsReadAsZero()
{
    // Only folderName and ticketName are given, which leaves every other column NULL for the three
    // readers below.
    QVERIFY(DataStoreFixture::exec(
        "INSERT INTO TicketsTemplate (folderName, ticketName) VALUES ('F', 'bare')"));
    const int id = TicketsTemplateDAO().templateIdByName("bare", "GGJQ.cr2").toInt();
    const QList<TicketsTemplate> read = {m_facade->findTemplate("F", "bare"),
                                         TicketsTemplateDAO().selectTemplateById(id, "GGJQ.cr2"),
                                         m_facade->templatesOfFolder("F").value(0)};
    for (const TicketsTemplate &t : read) {
        QCOMPARE(t.id(), id);
        QCOMPARE(t.ticketName(), QStringLiteral("bare"));
        QCOMPARE(t.backgroundColor(), 0u);
        QCOMPARE(t.ticketWidth(), 0.0);
        QCOMPARE(t.ticketHeight(), 0.0);
        QCOMPARE(t.feedPosition(), 0);
        QCOMPARE(t.frozenColumn(), 0);
        QCOMPARE(t.rowHeight(), 0);
        QCOMPARE(t.isLandscape(), false);
        QCOMPARE(t.isPrintBackground(), false);
        QVERIFY(t.backgroundPicture().isEmpty() && t.iconPicture().isEmpty());
        QVERIFY(t.printScheme().isEmpty() && t.ticketFormula().isEmpty());
    }
    // Flags are kept as the integers 1 and 0, the colour as an integer.
    TicketsTemplate flagged = ticket("F", "flagged");
    flagged.setIsPrintBackground(true);
    QVERIFY(m_facade->addTemplate(flagged, "GGJQ.cr2"));
    // isLandscape reads 1 because a new record starts landscape, and 16777215 is the default
    // 0xFFFFFF colour. The typeof column confirms the colour is not kept as text.
    QCOMPARE(DataStoreFixture::rows("SELECT isPrintBackground, isLandscape, isBlankBackground, "
                                    "typeof(backgroundColor), backgroundColor FROM "
                                    "TicketsTemplate WHERE ticketName = 'flagged'"),
             QStringList{"1|1|0|integer|16777215"});
}

void TestTemplateAccess::findMissing()
{
    // A miss yields a default record: id -1 and width -1.0 show that nothing was filled in. The
    // DAO lookup by name returns an empty string rather than "-1".
    const TicketsTemplate missing = m_facade->findTemplate("F", "none");
    QCOMPARE(missing.id(), -1);
    QCOMPARE(missing.ticketName(), QString());
    QCOMPARE(missing.ticketWidth(), -1.0);
    QCOMPARE(TicketsTemplateDAO().templateIdByName("none", "GGJQ.cr2"), QString());
    QVERIFY(!m_facade->templateExists("none"));
}

void TestTemplateAccess::search_data()
{
    QTest::addColumn<bool>("fuzzy");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");
    // Four templates are searched: xaby, AB and 收据 in F1, and abc in F2. Fuzzy search matches the
    // keyword anywhere in the name and ignores ASCII case, and % and _ typed in the keyword still
    // act as wildcards. Precise search needs the whole name with its case. An empty folder means
    // all folders.
    QTest::newRow("fuzzy, case of ASCII ignored")
        << true << "ab"
        << "" << QStringList{"F1/xaby", "F1/AB", "F2/abc"};
    QTest::newRow("fuzzy in one folder") << true << "ab"
                                         << "F2" << QStringList{"F2/abc"};
    QTest::newRow("percent is a wildcard") << true << "a%y"
                                           << "" << QStringList{"F1/xaby"};
    QTest::newRow("underscore is a wildcard") << true << "_据"
                                              << "" << QStringList{"F1/收据"};
    QTest::newRow("fuzzy finds nothing") << true << "zz"
                                         << "" << QStringList();
    QTest::newRow("precise is exact") << false << "ab"
                                      << "" << QStringList();
    QTest::newRow("precise") << false << "AB"
                             << "" << QStringList{"F1/AB"};
    QTest::newRow("precise in another folder") << false << "AB"
                                               << "F2" << QStringList();
    QTest::newRow("precise in its folder") << false << "收据"
                                           << "F1" << QStringList{"F1/收据"};
}

void TestTemplateAccess::search()
{
    QFETCH(bool, fuzzy);
    QFETCH(QString, keyword);
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);
    // Templates are added in this order and the expected lists follow it, so results must come
    // back in insertion order.
    for (const char *name : {"xaby", "AB", "收据"})
        QVERIFY(m_facade->addTemplate(ticket("F1", name), "GGJQ.cr2"));
    QVERIFY(m_facade->addTemplate(ticket("F2", "abc"), "GGJQ.cr2"));
    QList<TicketsTemplate> found;
    if (fuzzy)
        found = folder.isEmpty() ? m_facade->fuzzySearch(keyword)
                                 : m_facade->fuzzySearchInFolder(keyword, folder);
    else
        found = folder.isEmpty() ? m_facade->preciseSearch(keyword)
                                 : m_facade->preciseSearchInFolder(keyword, folder);
    QCOMPARE(names(found), expected);
}

void TestTemplateAccess::renameCarriesControls()
{
    const QString id = addWithControls("F", "old");
    QVERIFY(!id.isEmpty());
    // Renaming keeps the id, so the data tables keep their names and rows, while the controls move
    // over to the new ticket name.
    QVERIFY(m_facade->renameTemplate("old", "F", "new"));
    QVERIFY(!m_facade->templateExists("old"));
    QCOMPARE(TicketsTemplateDAO().templateIdByName("new", "GGJQ.cr2"), id);
    QCOMPARE(TicketsDetailDAO().ticketDetails("new", "GGJQ.cr2").keys().size(), 2);
    QVERIFY(TicketsDetailDAO().ticketDetails("old", "GGJQ.cr2").isEmpty());
    // The single row is id 1, amount '12.50' kept exactly as written, and paid 1.
    QCOMPARE(DataStoreFixture::rowsOf("Query_" + id), QStringList{"1|12.50|1"});
    // A template without controls renames its row only.
    QVERIFY(m_facade->addTemplate(ticket("F", "bare"), "GGJQ.cr2"));
    QVERIFY(m_facade->renameTemplate("bare", "F", "plain"));
    QVERIFY(m_facade->templateExists("plain"));
}

void TestTemplateAccess::renameInWrongFolderChangesNothing()
{
    QVERIFY(!addWithControls("F", "old").isEmpty());
    // A folder that does not hold the template is not an error: the call succeeds and changes
    // nothing.
    QVERIFY(m_facade->renameTemplate("old", "other folder", "new"));
    QVERIFY(m_facade->templateExists("old"));
    QCOMPARE(TicketsDetailDAO().ticketDetails("old", "GGJQ.cr2").size(), 2);
    QVERIFY(TicketsDetailDAO().ticketDetails("new", "GGJQ.cr2").isEmpty());
}

void TestTemplateAccess::moveKeepsControls()
{
    const QString id = addWithControls("F", "slip");
    QVERIFY(m_facade->moveTemplate("slip", "F", "G"));
    QCOMPARE(m_facade->findTemplate("G", "slip").id(), id.toInt());
    QCOMPARE(m_facade->findTemplate("F", "slip").id(), -1);
    QCOMPARE(TicketsDetailDAO().widgetList("slip").size(), 2);
    // Moving a template that does not exist also reports success.
    QVERIFY(m_facade->moveTemplate("none", "F", "G"));
}

void TestTemplateAccess::copyCarriesEverything()
{
    const QString sourceId = addWithControls("F", "source");
    TicketsTemplate copy = m_facade->findTemplate("F", "source");
    copy.setFolderName("G");
    copy.setTicketName("copy");
    // The copy still carries the source's id, which identifies the source (see the id 99 case
    // below). The copy itself receives a new id, as the differing copyId shows.
    QVERIFY(m_facade->copyTemplate(copy, "GGJQ.cr2"));
    const QString copyId = TicketsTemplateDAO().templateIdByName("copy", "GGJQ.cr2");
    QVERIFY(!copyId.isEmpty() && copyId != sourceId);
    QCOMPARE(m_facade->findTemplate("G", "copy").id(), copyId.toInt());
    QCOMPARE(TicketsDetailDAO().widgetList("copy").size(), 2);
    // The copy's tables get the same columns and the same single row as the source's, and the
    // source keeps its two controls.
    QCOMPARE(DataStoreFixture::columnsOf("Query_" + copyId),
             DataStoreFixture::columnsOf("Query_" + sourceId));
    QCOMPARE(DataStoreFixture::rowsOf("Query_" + copyId), QStringList{"1|12.50|1"});
    QCOMPARE(DataStoreFixture::rowsOf("Batch_" + copyId), QStringList{"1|3|0"});
    QCOMPARE(TicketsDetailDAO().widgetList("source").size(), 2);

    // A template without controls: the row and both id-only tables.
    QVERIFY(m_facade->addTemplate(ticket("F", "bare"), "GGJQ.cr2"));
    TicketsTemplate bare = m_facade->findTemplate("F", "bare");
    bare.setTicketName("bare copy");
    QVERIFY(m_facade->copyTemplate(bare, "GGJQ.cr2"));
    const QString bareId = TicketsTemplateDAO().templateIdByName("bare copy", "GGJQ.cr2");
    // Without controls, the copied tables still exist but hold only the id column.
    QCOMPARE(DataStoreFixture::columnsOf("Batch_" + bareId), QStringList{"id INTEGER"});
}

void TestTemplateAccess::copyFailureLeavesNothing()
{
    // The source takes id 1, so pre-creating Batch_2 blocks the table the copy would get. The
    // copy's row, its controls and Query_2 must all be gone afterwards.
    addWithControls("F", "source");
    QVERIFY(DataStoreFixture::exec("CREATE TABLE Batch_2 (id INTEGER)"));
    TicketsTemplate copy = m_facade->findTemplate("F", "source");
    copy.setTicketName("copy");
    QVERIFY(!m_facade->copyTemplate(copy, "GGJQ.cr2"));
    QVERIFY(!m_facade->templateExists("copy"));
    QVERIFY(TicketsDetailDAO().widgetList("copy").isEmpty());
    QVERIFY(!hasTable("Query_2"));
    // A source that does not exist copies nothing either.
    copy.setId(99);
    QVERIFY(!m_facade->copyTemplate(copy, "GGJQ.cr2"));
    QVERIFY(!m_facade->templateExists("copy"));
}

void TestTemplateAccess::deleteRemovesEverything()
{
    const QString id = addWithControls("F", "slip");
    addWithControls("F", "other");
    // Deleting one template leaves another template's controls alone. A second delete of the same
    // name fails because nothing is left to delete.
    QVERIFY(m_facade->deleteTemplate("slip"));
    QVERIFY(!m_facade->templateExists("slip"));
    QVERIFY(TicketsDetailDAO().widgetList("slip").isEmpty());
    QVERIFY(!hasTable("Query_" + id));
    QVERIFY(!hasTable("Batch_" + id));
    QCOMPARE(TicketsDetailDAO().widgetList("other").size(), 2);
    QVERIFY(!m_facade->deleteTemplate("slip"));
}

void TestTemplateAccess::deleteWithMissingTableKeepsEverything()
{
    const QString id = addWithControls("F", "slip");
    // With one of its tables missing, the delete fails as a whole: the row, the controls and the
    // other table all remain.
    QVERIFY(DataStoreFixture::exec("DROP TABLE Query_" + id));
    QVERIFY(!m_facade->deleteTemplate("slip"));
    QVERIFY(m_facade->templateExists("slip"));
    QCOMPARE(TicketsDetailDAO().widgetList("slip").size(), 2);
    QVERIFY(hasTable("Batch_" + id));
}

void TestTemplateAccess::deleteFolder()
{
    const QString a = addWithControls("F", "a");
    const QString b = addWithControls("F", "b");
    const QString c = addWithControls("G", "c");
    // Removes every template of F along with its controls and both tables, and leaves G's template
    // untouched. An empty folder counts as success.
    QVERIFY(m_facade->deleteFolderTemplates("F"));
    QVERIFY(m_facade->templatesOfFolder("F").isEmpty());
    QVERIFY(TicketsDetailDAO().widgetList("a").isEmpty());
    QVERIFY(!hasTable("Batch_" + a) && !hasTable("Query_" + b));
    QVERIFY(hasTable("Query_" + c));
    QCOMPARE(TicketsDetailDAO().widgetList("c").size(), 2);
    QVERIFY(m_facade->deleteFolderTemplates("empty folder"));
}

void TestTemplateAccess::renameFolderAndUpdates()
{
    QVERIFY(m_facade->addTemplate(ticket("F", "a"), "GGJQ.cr2"));
    QVERIFY(m_facade->addTemplate(ticket("F", "b"), "GGJQ.cr2"));
    QVERIFY(m_facade->renameFolder("F", "票据"));
    QCOMPARE(m_facade->templatesOfFolder("票据").size(), 2);
    // Renaming a folder that holds no template succeeds too.
    QVERIFY(m_facade->renameFolder("nowhere", "x"));

    TicketsTemplate t = m_facade->findTemplate("票据", "a");
    t.setTicketWidth(120);
    t.setMoveLeft(4.5);
    t.setIsLandscape(false);
    t.setTicketFormula("[x]=1");
    // Properties and formula are saved by separate calls. The final check shows that the formula
    // update touched only template a.
    QVERIFY(m_facade->updateTemplateProperties(t));
    QVERIFY(m_facade->updateTemplateFormula(t));
    const TicketsTemplate stored = m_facade->findTemplate("票据", "a");
    QCOMPARE(stored.ticketWidth(), 120.0);
    QCOMPARE(stored.moveLeft(), 4.5);
    QCOMPARE(stored.isLandscape(), false);
    QCOMPARE(stored.ticketFormula(), QStringLiteral("[x]=1"));
    QCOMPARE(m_facade->findTemplate("票据", "b").ticketFormula(), QString());
}

QTEST_GUILESS_MAIN(TestTemplateAccess)
#include "tst_templateaccess.moc"
