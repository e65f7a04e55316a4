/*
 * Keeps the TicketsTemplate table consistent with what depends on each row: the control rows in
 * TicketsDetail, and the per-template data tables that TicketsQueryDAO and TicketsBatchDAO create,
 * copy and drop. Public writing methods wrap a helper such as renameRows, deleteFolderRows or
 * insertTemplateRow in runInTransaction, so the helpers can also run inside a caller's
 * transaction. Full reads go through selectColumns and templateFromRow, which must agree on column
 * order. Import reads the old table through readOldTemplates and applyOldColumn. It then writes
 * each record with insertTemplate or addTemplate, depending on setDataTablesWithControls, into the
 * target chosen by setImportFolder.
 */
#include "TicketsTemplateDAO.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "OldTableReader.h"
#include "SqlStatementBuilder.h"
#include "SqlTransaction.h"
#include "TicketsBatchDAO.h"
#include "TicketsDetailDAO.h"
#include "TicketsQueryDAO.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// mainDatabaseName() is called once, during static initialization, and every method here that
// names mainDb uses that value.
const QString mainDb = mainDatabaseName();

// The column order fixes the indexes 0 to 19 that templateFromRow reads, so a new column must be
// added in both places. The trailing space lets a WHERE clause be appended directly.
const QString selectColumns = QStringLiteral(
    "SELECT id,folderName,ticketName,backgroundPicture,isPrintBackground,iconPicture,"
    "isBlankBackground,backgroundColor,ticketWidth,ticketHeight,moveLeft,moveDown,isLandscape,"
    "printScheme,paperSize,feedPosition,ticketFormula,frozenColumn,rowHeight,ticketVersion FROM "
    "ticketstemplate ");

// The 19 values are in the order of the INSERT column list in insertTemplateRow. The id is left
// out so the table assigns it.
QVariantList insertValues(const TicketsTemplate &t)
{
    return {t.folderName(),   t.ticketName(),        t.backgroundPicture(), t.isPrintBackground(),
            t.iconPicture(),  t.isBlankBackground(), t.backgroundColor(),   t.ticketWidth(),
            t.ticketHeight(), t.moveLeft(),          t.moveDown(),          t.isLandscape(),
            t.printScheme(),  t.paperSize(),         t.feedPosition(),      t.ticketFormula(),
            t.frozenColumn(), t.rowHeight(),         t.ticketVersion()};
}

} // namespace

TicketsTemplateDAO::TicketsTemplateDAO() : DAOProtocol(nullptr) {}

TicketsTemplateDAO::~TicketsTemplateDAO() = default;

// Only stored here; importFromOldDatabase and readOldTemplate read these values, so this call must
// come first.
void TicketsTemplateDAO::setImportFolder(const QString &folderName, bool intoMainDb)
{
    m_importFolder = folderName;
    m_importIntoMainDb = intoMainDb;
}

bool TicketsTemplateDAO::readOldTemplates(const std::function<void(TicketsTemplate &)> &perRow)
{
    const QStringList columns = TicketsTemplate::oldColumnNames();
    // One record is reused for all rows. A column name that applyOldColumn does not know leaves
    // the previous row's value in place. Changes made by perRow, such as a new folder name or a
    // cleaned formula, also carry into the next row unless a column overwrites them.
    TicketsTemplate record;
    return OldTableReader(this).read(
        QStringLiteral("票据模板表"), columns, [&](const QVariantList &row) {
            // row.value(i) gives an invalid QVariant when the row has fewer values than columns;
            // the setters turn that into 0, false or an empty value.
            for (int i = 0; i < columns.size(); ++i)
                record = applyOldColumn(columns.at(i), row.value(i), record);
            perRow(record);
        });
}

// The old ids are not written: each template gets a new id with its tables.
bool TicketsTemplateDAO::importFromOldDatabase()
{
    // The target is decided once, before any row is read.
    const QString target = m_importIntoMainDb ? mainDb : QStringLiteral("SWDB_TMP.ac1");
    // Starts true and is ANDed with each row's result, so one failed row makes the import report
    // false.
    bool stored = true;
    const bool read = readOldTemplates([&](TicketsTemplate &record) {
        // Only an import into the main database replaces the folder; the other target keeps the
        // old row's folder.
        if (m_importIntoMainDb)
            record.setFolderName(m_importFolder);
        sanitizeFormula(record);
        // The call stands before "&& stored", so rows after a failure are still written; with the
        // operands swapped, short-circuiting would skip every later row.
        stored = (m_dataTablesWithControls ? insertTemplate(record, target)
                                           : addTemplate(record, target)) &&
                 stored;
    });
    return read && stored;
}

bool TicketsTemplateDAO::createMissingDataTables(const QString &databaseName)
{
    const QSqlDatabase db = database(databaseName);
    QSqlQuery query(db);
    QList<int> ids;
    // The ids are read before the transaction starts. A failed select or read returns false
    // without creating anything.
    if (!execStatement(query, QStringLiteral("SELECT id FROM TicketsTemplate ORDER BY id")) ||
        !readRows(query, [&](const QSqlQuery &q) { ids << q.value(0).toInt(); }))
        return false;
    // A snapshot of the table names, taken once. Tables made inside the loop are not in it, which
    // does no harm because each id is handled only once.
    const QStringList tables = db.tables();
    TicketsQueryDAO records;
    // Both DAOs share this object's connection and database, so their tables are created in the
    // same place.
    records.setAdoConnectionAndDatabase(adoConnection(), ownDatabase());
    TicketsBatchDAO batch;
    batch.setAdoConnectionAndDatabase(adoConnection(), ownDatabase());
    // True when the table named by tableNameOf(kind, id) is already in the snapshot, or when
    // dao.createDataTable succeeds for it.
    const auto missingMade = [&](DataTableDAO &dao, int kind, const QString &id) {
        return tables.contains(tableNameOf(kind, id)) || dao.createDataTable(id, databaseName);
    };
    return runInTransaction(db, [&] {
        for (int id : qAsConst(ids)) {
            const QString text = QString::number(id);
            // For id 7 the text is "7". The records table is checked first, and the batch table is
            // not attempted if that fails; the first failure ends the loop with false.
            if (!missingMade(records, 2, text) || !missingMade(batch, 1, text))
                return false;
        }
        return true;
    });
}

TicketsTemplate TicketsTemplateDAO::readOldTemplate()
{
    // Each row overwrites last, so the result is the final row of the old table. A failed read
    // leaves the default record, because the result of readOldTemplates is ignored.
    TicketsTemplate last;
    readOldTemplates([&](TicketsTemplate &record) {
        // The import folder is set here whatever m_importIntoMainDb holds.
        record.setFolderName(m_importFolder);
        sanitizeFormula(record);
        last = record;
    });
    return last;
}

void TicketsTemplateDAO::sanitizeFormula(TicketsTemplate &record)
{
    // An empty formula is left as it is and never reaches sanitisedBracketNames.
    if (!record.ticketFormula().isEmpty())
        record.setTicketFormula(sanitisedBracketNames(record.ticketFormula()));
}

TicketsTemplate TicketsTemplateDAO::applyOldColumn(const QVariant &oldName, const QVariant &value,
                                                   TicketsTemplate record)
{
    using Setter = std::function<void(TicketsTemplate &, const QVariant &)>;
    // Built once, on the first call, and shared by all later calls. The colour goes through toInt
    // before quint32, so a stored -1 becomes 0xFFFFFFFF.
    static const QHash<QString, Setter> setters = {
        {QStringLiteral("票据模板ID"),
         [](TicketsTemplate &t, const QVariant &v) { t.setId(v.toInt()); }},
        {QStringLiteral("票据种类"),
         [](TicketsTemplate &t, const QVariant &v) { t.setFolderName(v.toString()); }},
        {QStringLiteral("票据模板名称"),
         [](TicketsTemplate &t, const QVariant &v) { t.setTicketName(v.toString()); }},
        {QStringLiteral("背景图片"),
         [](TicketsTemplate &t, const QVariant &v) { t.setBackgroundPicture(v.toByteArray()); }},
        {QStringLiteral("打印背景"),
         [](TicketsTemplate &t, const QVariant &v) { t.setIsPrintBackground(v.toBool()); }},
        {QStringLiteral("模板图标"),
         [](TicketsTemplate &t, const QVariant &v) { t.setIconPicture(v.toByteArray()); }},
        {QStringLiteral("空白背景"),
         [](TicketsTemplate &t, const QVariant &v) { t.setIsBlankBackground(v.toBool()); }},
        {QStringLiteral("背景颜色"),
         [](TicketsTemplate &t, const QVariant &v) { t.setBackgroundColor(quint32(v.toInt())); }},
        {QStringLiteral("页宽"),
         [](TicketsTemplate &t, const QVariant &v) { t.setTicketWidth(v.toReal()); }},
        {QStringLiteral("页高"),
         [](TicketsTemplate &t, const QVariant &v) { t.setTicketHeight(v.toReal()); }},
        {QStringLiteral("右移"),
         [](TicketsTemplate &t, const QVariant &v) { t.setMoveLeft(v.toReal()); }},
        {QStringLiteral("下移"),
         [](TicketsTemplate &t, const QVariant &v) { t.setMoveDown(v.toReal()); }},
        // The old flag meant the opposite orientation.
        {QStringLiteral("侧向"),
         [](TicketsTemplate &t, const QVariant &v) { t.setIsLandscape(!v.toBool()); }},
        {QStringLiteral("打印机名称"),
         [](TicketsTemplate &t, const QVariant &v) { t.setPrintScheme(v.toString()); }},
        {QStringLiteral("纸张大小"),
         [](TicketsTemplate &t, const QVariant &v) { t.setPaperSize(v.toString()); }},
        {QStringLiteral("进纸位置"),
         [](TicketsTemplate &t, const QVariant &v) { t.setFeedPosition(v.toInt()); }},
        {QStringLiteral("模板公式"),
         [](TicketsTemplate &t, const QVariant &v) { t.setTicketFormula(v.toString()); }},
        {QStringLiteral("冻结列"),
         [](TicketsTemplate &t, const QVariant &v) { t.setFrozenColumn(v.toInt()); }},
        {QStringLiteral("行高"),
         [](TicketsTemplate &t, const QVariant &v) { t.setRowHeight(v.toInt()); }},
        {QStringLiteral("模板版本"),
         [](TicketsTemplate &t, const QVariant &v) { t.setTicketVersion(v.toString()); }},
    };
    // The lookup uses the exact column name. An unknown name leaves the record unchanged, and the
    // caller gets the copy back as it was passed.
    const auto found = setters.constFind(oldName.toString());
    if (found != setters.constEnd())
        found.value()(record, value);
    return record;
}

bool TicketsTemplateDAO::createTable(const QString &databaseName)
{
    // The statement comes from TicketsTemplate itself, so the schema is defined in one place.
    return execStatement(database(databaseName), TicketsTemplate::createTableStatement());
}

TicketsTemplate TicketsTemplateDAO::templateFromRow(const QSqlQuery &query)
{
    TicketsTemplate t;
    // Indexes 0 to 19 follow the order of selectColumns.
    t.setId(query.value(0).toInt());
    t.setFolderName(query.value(1).toString());
    t.setTicketName(query.value(2).toString());
    t.setBackgroundPicture(query.value(3).toByteArray());
    t.setIsPrintBackground(query.value(4).toBool());
    t.setIconPicture(query.value(5).toByteArray());
    t.setIsBlankBackground(query.value(6).toBool());
    // This is read with toUInt, while the old import converts through toInt and then quint32.
    t.setBackgroundColor(query.value(7).toUInt());
    t.setTicketWidth(query.value(8).toDouble());
    t.setTicketHeight(query.value(9).toDouble());
    t.setMoveLeft(query.value(10).toDouble());
    t.setMoveDown(query.value(11).toDouble());
    t.setIsLandscape(query.value(12).toBool());
    t.setPrintScheme(query.value(13).toString());
    t.setPaperSize(query.value(14).toString());
    t.setFeedPosition(query.value(15).toInt());
    t.setTicketFormula(query.value(16).toString());
    t.setFrozenColumn(query.value(17).toInt());
    t.setRowHeight(query.value(18).toInt());
    t.setTicketVersion(query.value(19).toString());
    return t;
}

// The last row wins; no row leaves the defaults.
TicketsTemplate TicketsTemplateDAO::selectOne(const QSqlDatabase &db, const QString &statement,
                                              const QVariantList &values)
{
    TicketsTemplate result;
    QSqlQuery query(db);
    // A failed statement also returns the default record, so a caller cannot tell it apart from
    // "no such row".
    if (!execStatement(query, statement, values))
        return result;
    while (query.next())
        result = templateFromRow(query);
    return result;
}

TicketsTemplate TicketsTemplateDAO::selectTemplateById(int id, const QString &databaseName)
{
    // Looks up the id in the named database, which need not be the main one.
    return selectOne(database(databaseName), selectColumns + QStringLiteral("WHERE id = ?;"), {id});
}

QString TicketsTemplateDAO::templateIdByName(const QString &ticketName, const QString &databaseName)
{
    // Empty both when no row matches and when the statement fails. With several matching rows, the
    // last id read is returned.
    QString id;
    QSqlQuery query(database(databaseName));
    if (!execStatement(query, QStringLiteral("SELECT id FROM TicketsTemplate WHERE ticketName = ?"),
                       {ticketName}))
        return id;
    while (query.next())
        id = query.value(0).toString();
    return id;
}

bool TicketsTemplateDAO::templateExists(const QString &ticketName)
{
    QSqlQuery query(mainDatabase());
    // True as soon as one row exists. A failed statement also gives false.
    return execStatement(query,
                         QStringLiteral("SELECT id FROM ticketstemplate WHERE ticketname = ? ;"),
                         {ticketName}) &&
           query.next();
}

QStringList TicketsTemplateDAO::namesIgnoringCase(const QString &ticketName)
{
    QStringList names;
    QSqlQuery query(mainDatabase());
    // COLLATE NOCASE makes the comparison ignore the case of ASCII letters only. A failed
    // statement gives an empty list.
    if (execStatement(query,
                      QStringLiteral("SELECT ticketName FROM TicketsTemplate WHERE ticketName = ? "
                                     "COLLATE NOCASE"),
                      {ticketName})) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

TicketsTemplate TicketsTemplateDAO::findTemplate(const QString &folderName,
                                                 const QString &ticketName)
{
    // When nothing matches, the result is the default record from selectOne.
    return selectOne(mainDatabase(),
                     selectColumns + QStringLiteral("WHERE folderName = ? AND ticketName = ? ;"),
                     {folderName, ticketName});
}

QList<TicketsTemplate> TicketsTemplateDAO::templatesOfFolder(const QString &folderName, bool *ok)
{
    QList<TicketsTemplate> templates;
    QSqlQuery query(mainDatabase());
    // readRows runs only after the select succeeds, so read is true only if both steps worked.
    const bool read = execStatement(query, selectColumns + QStringLiteral("WHERE folderName = ? ;"),
                                    {folderName}) &&
                      readRows(query, [&](const QSqlQuery &q) { templates << templateFromRow(q); });
    if (ok)
        *ok = read;
    // A partly filled list is thrown away on failure, so callers never get an incomplete folder.
    return read ? templates : QList<TicketsTemplate>();
}

QList<TicketsTemplate> TicketsTemplateDAO::searchNames(const QString &statement,
                                                       const QVariantList &values)
{
    // The statement's first two columns must be folderName and ticketName, in that order. A failed
    // statement gives an empty list.
    QList<TicketsTemplate> found;
    QSqlQuery query(mainDatabase());
    if (!execStatement(query, statement, values))
        return found;
    // One record is reused. It only ever gets these two fields, so each copy appended keeps
    // default values for everything else.
    TicketsTemplate t;
    while (query.next()) {
        t.setFolderName(query.value(0).toString());
        t.setTicketName(query.value(1).toString());
        found << t;
    }
    return found;
}

QList<TicketsTemplate> TicketsTemplateDAO::fuzzySearch(const QString &pattern)
{
    // The pattern is bound unchanged, so the caller supplies any wildcards.
    return searchNames(
        QStringLiteral(
            "SELECT folderName, ticketName FROM ticketstemplate WHERE ticketname LIKE ?;"),
        {pattern});
}

QList<TicketsTemplate> TicketsTemplateDAO::fuzzySearchInFolder(const QString &pattern,
                                                               const QString &folderName)
{
    return searchNames(QStringLiteral("SELECT folderName, ticketName FROM ticketstemplate WHERE "
                                      "ticketname LIKE ? AND foldername = ?;"),
                       {pattern, folderName});
}

QList<TicketsTemplate> TicketsTemplateDAO::preciseSearch(const QString &ticketName)
{
    return searchNames(
        QStringLiteral("SELECT folderName, ticketName FROM ticketstemplate WHERE ticketname = ?;"),
        {ticketName});
}

QList<TicketsTemplate> TicketsTemplateDAO::preciseSearchInFolder(const QString &ticketName,
                                                                 const QString &folderName)
{
    return searchNames(QStringLiteral("SELECT folderName, ticketName FROM ticketstemplate WHERE "
                                      "ticketname = ? AND foldername = ?;"),
                       {ticketName, folderName});
}

bool TicketsTemplateDAO::insertTemplateRow(const TicketsTemplate &ticket,
                                           const QString &databaseName, int *insertedId)
{
    QSqlQuery query(database(databaseName));
    const bool ok = execStatement(
        query,
        QStringLiteral("INSERT INTO TicketsTemplate( folderName,ticketName,backgroundPicture,"
                       "isPrintBackground,iconPicture,isBlankBackground,backgroundColor,"
                       "ticketWidth,ticketHeight,moveLeft,moveDown,isLandscape,printScheme,"
                       "paperSize,feedPosition,ticketFormula,frozenColumn,rowHeight,ticketVersion"
                       " ) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
        insertValues(ticket));
    // lastInsertId is read only after a successful insert. On failure, *insertedId keeps whatever
    // value it had.
    if (ok && insertedId)
        *insertedId = query.lastInsertId().toInt();
    return ok;
}

bool TicketsTemplateDAO::insertTemplate(const TicketsTemplate &ticket, const QString &databaseName)
{
    // Only the row is inserted; no data tables are made.
    return runInTransaction(database(databaseName),
                            [&] { return insertTemplateRow(ticket, databaseName); });
}

// The data tables of a ticket file live in this object's own database, so
// the local data-access objects get it too.
bool TicketsTemplateDAO::createDataTables(int id, const QString &databaseName)
{
    TicketsQueryDAO query;
    query.setAdoConnectionAndDatabase(adoConnection(), ownDatabase());
    TicketsBatchDAO batch;
    batch.setAdoConnectionAndDatabase(adoConnection(), ownDatabase());
    // The query table is created before the batch table. The batch table is not attempted if the
    // first one fails.
    return query.createDataTable(QString::number(id), databaseName) &&
           batch.createDataTable(QString::number(id), databaseName);
}

bool TicketsTemplateDAO::addTemplate(const TicketsTemplate &ticket, const QString &databaseName)
{
    return runInTransaction(database(databaseName), [&] {
        // Stays -1 unless the insert succeeds. Because of the &&, createDataTables runs only with
        // a real id; a new row with id 12 gets its tables made for "12".
        int id = -1;
        return insertTemplateRow(ticket, databaseName, &id) && createDataTables(id, databaseName);
    });
}

bool TicketsTemplateDAO::copyRowsAndDataTables(const TicketsTemplate &source,
                                               const QString &newTicketName, int newId)
{
    TicketsDetailDAO details;
    bool read = false;
    // The controls are read by the source's ticket name. A read failure makes the whole copy fail.
    const QList<TicketsDetail> controls = details.widgetList(source.ticketName(), &read);
    // With no controls there is nothing to copy to the new name, so the detail copy is skipped.
    if (!read ||
        (!controls.isEmpty() && !details.copyDetailsToTicket(source.ticketName(), newTicketName)))
        return false;
    const QString sourceId = QString::number(source.id());
    const QString copyId = QString::number(newId);
    // Both data-table copies get the same control list; the batch copy runs only if the query copy
    // succeeds.
    return TicketsQueryDAO().copyDataTable(sourceId, copyId, controls) &&
           TicketsBatchDAO().copyDataTable(sourceId, copyId, controls);
}

// The control rows and data tables are read and written on the main
// database: the callers pass "GGJQ.cr2", so all of it is one transaction.
bool TicketsTemplateDAO::copyTemplate(const TicketsTemplate &ticket, const QString &databaseName)
{
    return runInTransaction(database(databaseName), [&] {
        // The source is read from the main database by the id the record carries. Every other
        // field of the record is written as the new row.
        const TicketsTemplate source = selectTemplateById(ticket.id(), mainDb);
        int newId = -1;
        // The insert comes first so that newId is known before the rows and tables are copied
        // under it.
        return insertTemplateRow(ticket, databaseName, &newId) &&
               copyRowsAndDataTables(source, ticket.ticketName(), newId);
    });
}

bool TicketsTemplateDAO::runUpdate(const QString &statement, const QVariantList &values)
{
    const QSqlDatabase db = mainDatabase();
    // A single statement on the main database, run as its own transaction.
    return runInTransaction(db, [&] {
        QSqlQuery query(db);
        return execStatement(query, statement, values);
    });
}

bool TicketsTemplateDAO::updateTemplateProperties(const TicketsTemplate &t)
{
    // Stored in this form since the first version: clauses 19 blanks apart.
    const QString statement =
        QStringList{"UPDATE TicketsTemplate", "SET ticketWidth = ?,",
                    "ticketHeight = ?,",      "isPrintBackground = ?,",
                    "backgroundPicture = ?,", "iconPicture = ?,",
                    "isBlankBackground = ?,", "backgroundColor = ? ,",
                    "moveLeft = ? ,",         "moveDown = ? ,",
                    "isLandscape = ?",        "WHERE folderName = ? AND ticketName = ? ;"}
            .join(QString(19, QLatin1Char(' ')));
    // The first ten values fill the SET clauses in order, and the last two fill the WHERE clause.
    return runUpdate(statement, {t.ticketWidth(), t.ticketHeight(), t.isPrintBackground(),
                                 t.backgroundPicture(), t.iconPicture(), t.isBlankBackground(),
                                 t.backgroundColor(), t.moveLeft(), t.moveDown(), t.isLandscape(),
                                 t.folderName(), t.ticketName()});
}

bool TicketsTemplateDAO::updateTemplateFormula(const TicketsTemplate &t)
{
    // Only the formula changes; the row is found by folder and ticket name.
    return runUpdate(QStringLiteral("UPDATE TicketsTemplate SET ticketFormula = ?") +
                         QString(20, QLatin1Char(' ')) +
                         QStringLiteral("WHERE folderName = ? AND ticketName = ? ;"),
                     {t.ticketFormula(), t.folderName(), t.ticketName()});
}

bool TicketsTemplateDAO::deleteRowsAndDataTables(const QString &ticketName)
{
    // The id must be fetched before the row is deleted, because it names the data tables dropped
    // afterwards. An unknown name returns false and deletes nothing.
    const QString id = templateIdByName(ticketName, mainDb);
    if (id.isEmpty())
        return false;
    QSqlQuery query(mainDatabase());
    // The steps run in order: the template row, its detail rows, then the batch and query tables.
    // The chain stops at the first failure.
    return execStatement(query,
                         QStringLiteral("DELETE FROM TicketsTemplate WHERE ticketName = ? ;"),
                         {ticketName}) &&
           execStatement(query, QStringLiteral("DELETE FROM TicketsDetail WHERE ticketName = ?"),
                         {ticketName}) &&
           TicketsBatchDAO().dropDataTable(id) && TicketsQueryDAO().dropDataTable(id);
}

bool TicketsTemplateDAO::deleteTemplate(const QString &ticketName)
{
    return runInTransaction(mainDatabase(), [&] { return deleteRowsAndDataTables(ticketName); });
}

bool TicketsTemplateDAO::deleteFolderTemplates(const QString &folderName)
{
    return runInTransaction(mainDatabase(), [&] { return deleteFolderRows(folderName); });
}

bool TicketsTemplateDAO::deleteFolderRows(const QString &folderName)
{
    bool read = false;
    const QList<TicketsTemplate> templates = templatesOfFolder(folderName, &read);
    // Detail rows are deleted before the template rows, using the list read while those rows still
    // exist. An empty folder skips that step.
    if (!read || (!templates.isEmpty() && !TicketsDetailDAO().deleteTicketDetails(templates)))
        return false;
    QSqlQuery query(mainDatabase());
    return execStatement(
        query, QStringLiteral("DELETE FROM TicketsTemplate WHERE foldername = ? ;"), {folderName});
}

// The control rows follow only a row that was renamed: a folder name that
// does not match leaves the template and its controls together as they were.
bool TicketsTemplateDAO::renameRows(const QString &oldTicketName, const QString &folderName,
                                    const QString &newTicketName)
{
    QSqlQuery query(mainDatabase());
    if (!execStatement(
            query,
            QStringLiteral("UPDATE TicketsTemplate SET ticketname = ? WHERE ticketname = ? "
                           "AND foldername = ? ;"),
            {newTicketName, oldTicketName, folderName}))
        return false;
    // When no template in that folder had the old name, nothing more is done and the result is
    // success.
    if (query.numRowsAffected() < 1)
        return true;
    QList<TicketsDetailDAO::Change> changes;
    TicketsDetailDAO details;
    bool read = false;
    // The details are still stored under the old name at this point, so they are read by it.
    const QHash<QString, TicketsDetail> rows = details.ticketDetails(oldTicketName, mainDb, &read);
    if (!read)
        return false;
    for (const TicketsDetail &row : rows) {
        TicketsDetail renamed = row;
        renamed.setTicketName(newTicketName);
        // Each pair holds the stored detail and its copy under the new name, which updateDetails
        // uses to find and rewrite the row.
        changes << qMakePair(row, renamed);
    }
    // A template without controls has nothing to update, so it succeeds here.
    return changes.isEmpty() || details.updateDetails(changes);
}

bool TicketsTemplateDAO::renameTemplate(const QString &oldTicketName, const QString &folderName,
                                        const QString &newTicketName)
{
    return runInTransaction(mainDatabase(),
                            [&] { return renameRows(oldTicketName, folderName, newTicketName); });
}

bool TicketsTemplateDAO::moveTemplate(const QString &ticketName, const QString &oldFolderName,
                                      const QString &newFolderName)
{
    // Only the folder column changes. In this file, detail rows are found by ticket name alone, so
    // they need no update.
    return runUpdate(QStringLiteral("UPDATE TicketsTemplate SET foldername = ? WHERE ticketname = "
                                    "? AND foldername = ? ;"),
                     {newFolderName, ticketName, oldFolderName});
}

bool TicketsTemplateDAO::renameFolder(const QString &oldFolderName, const QString &newFolderName)
{
    return runInTransaction(mainDatabase(),
                            [&] { return renameFolderRows(oldFolderName, newFolderName); });
}

bool TicketsTemplateDAO::renameFolderRows(const QString &oldFolderName,
                                          const QString &newFolderName)
{
    // A single UPDATE with no transaction of its own. Templates whose folder matches no row are
    // not affected.
    return execStatement(
        mainDatabase(),
        QStringLiteral("UPDATE TicketsTemplate SET foldername = ? WHERE foldername = ? ;"),
        {newFolderName, oldFolderName});
}
