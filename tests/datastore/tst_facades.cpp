/*
 * Tests that the objects made by the create… factory functions all work on the same main database,
 * so data written through one facade or DAO can be read through another.
 * factoriesShareTheMainDatabase goes through a version row, a user, a folder, a template and an
 * information table, each written through one object and checked through another.
 * twoTemplateFacadesAtOnce keeps two template facades alive together and checks that each sees the
 * other's changes. init() gives each test a fresh DataStoreFixture.
 */
#include "DAOFactory.h"
#include "DataStoreFixture.h"
#include "DataStoreHelpers.h"
#include "FolderOrderFacade.h"
#include "InfoSummaryFacade.h"
#include "InfoTableService.h"
#include "SystemLoginDAO.h"
#include "SystemLoginFacade.h"
#include "SystemVersionFacade.h"
#include "TicketsDetailFacade.h"
#include "TicketsTemplateFacade.h"

#include <QtTest>

// The objects the factories make all work on the one main database, and
// each lives on its own: the pages make one, call it and delete it.
class TestFacades : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_db.reset(new DataStoreFixture); }
    void cleanup() { m_db.reset(); }
    void factoriesShareTheMainDatabase();
    void twoTemplateFacadesAtOnce();

private:
    QScopedPointer<DataStoreFixture> m_db;
};

void TestFacades::factoriesShareTheMainDatabase()
{
    QVERIFY(m_db->opened);
    QScopedPointer<SystemVersionFacade> version(createSystemVersionFacade());
    version->storeProgramVersion();
    QVERIFY(version->hasVersionRow());

    // The user is written through a plain DAO and then found through the facade.
    QVERIFY(SystemLoginDAO().insertUser("admin", hashPassword("517"), "GGJQ.cr2"));
    QScopedPointer<SystemLoginFacade> login(createSystemLoginFacade());
    QCOMPARE(login->findUserName("admin"), QStringLiteral("admin"));

    FolderOrder folder;
    folder.setOrderOfFolder(0);
    folder.setFolderName("银行");
    QScopedPointer<FolderOrderFacade> folders(createFolderOrderFacade());
    QVERIFY(folders->addFolder(folder, "GGJQ.cr2"));

    TicketsTemplate slip;
    slip.setFolderName("银行");
    slip.setTicketName("进账单");
    QScopedPointer<TicketsTemplateFacade> templates(createTicketsTemplateFacade());
    QVERIFY(templates->addTemplate(slip, "GGJQ.cr2"));
    QScopedPointer<TicketsDetailFacade> details(createTicketsDetailFacade());
    // The details facade returns the template id as text, and it must match the id the template
    // facade stored.
    QCOMPARE(details->templateId("进账单"),
             QString::number(templates->findTemplate("银行", "进账单").id()));

    QScopedPointer<InfoTableService> service(createInfoTableService());
    QScopedPointer<InfoSummaryFacade> summaries(createInfoSummaryFacade());
    InfoSummary clients;
    clients.setInfoName("Clients");
    clients.setColumnName("id");
    QVERIFY(service->createInfoTable(clients));
    QCOMPARE(service->infoTableNames(), QStringList{"Clients"});
    const QString table = summaries->dataTableName("Clients");
    // The information table gets a data table name that starts with Info_, passes isDataTableName
    // and exists in the database.
    QVERIFY(isDataTableName(table) && table.startsWith("Info_"));
    QVERIFY(mainConnection.database().tables().contains(table));
}

void TestFacades::twoTemplateFacadesAtOnce()
{
    QScopedPointer<TicketsTemplateFacade> first(createTicketsTemplateFacade());
    QScopedPointer<TicketsTemplateFacade> second(createTicketsTemplateFacade());
    TicketsTemplate slip;
    slip.setFolderName("F");
    slip.setTicketName("a");
    QVERIFY(first->addTemplate(slip, "GGJQ.cr2"));
    // Add through first, rename through second: each facade sees the other's writes straight away.
    QVERIFY(second->templateExists("a"));
    QVERIFY(second->renameTemplate("a", "F", "b"));
    QVERIFY(first->templateExists("b"));
    QVERIFY(!first->templateExists("a"));
}

QTEST_GUILESS_MAIN(TestFacades)
#include "tst_facades.moc"
