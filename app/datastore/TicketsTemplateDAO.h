#ifndef TICKETSTEMPLATEDAO_H
#define TICKETSTEMPLATEDAO_H

#include "DAOProtocol.h"
#include "TicketsTemplate.h"

#include <QList>
#include <functional>

class QSqlQuery;

// Table TicketsTemplate, kept in step with what hangs on each template row:
// its control-object rows in TicketsDetail and its data tables "Batch_<id>"
// and "Query_<id>". Operations with a database name work on that database,
// the others on the main database. Every writing operation is one
// transaction: true only after its commit, and a failure leaves nothing
// half done.
class TicketsTemplateDAO : public DAOProtocol
{
public:
    TicketsTemplateDAO();
    ~TicketsTemplateDAO() override;

    // Copies every row of the older version's template table as a new
    // template with its data tables: into the main database under the import
    // folder when so set, else into "SWDB_TMP.ac1" under its old folder. True
    // only when every row arrived.
    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;

    void setImportFolder(const QString &folderName, bool intoMainDb);
    // When set, the import writes the template rows alone: the control rows'
    // import makes each data table once with all its columns, and
    // createMissingDataTables then makes those of templates without controls.
    void setDataTablesWithControls(bool withControls) { m_dataTablesWithControls = withControls; }
    // The empty data tables of every template that has none yet, in one
    // transaction.
    bool createMissingDataTables(const QString &databaseName);
    // The template of an old ticket file, in the import folder; a default
    // record when there is none. Writes nothing.
    TicketsTemplate readOldTemplate();
    TicketsTemplate applyOldColumn(const QVariant &oldName, const QVariant &value,
                                   TicketsTemplate record);
    // Cleans the control names in brackets of a non-empty formula.
    void sanitizeFormula(TicketsTemplate &record);

    // A default record (id -1) when there is no such template.
    TicketsTemplate selectTemplateById(int id, const QString &databaseName);
    // The id as decimal text; empty when there is no such template.
    QString templateIdByName(const QString &ticketName, const QString &databaseName);
    // Ticket names are unique across all folders.
    bool templateExists(const QString &ticketName);
    // The stored names equal to ticketName when the case of ASCII letters is
    // ignored (the name rule allows no other letters).
    QStringList namesIgnoringCase(const QString &ticketName);
    TicketsTemplate findTemplate(const QString &folderName, const QString &ticketName);
    // A failed read sets *ok (when given) to false and gives no templates.
    QList<TicketsTemplate> templatesOfFolder(const QString &folderName, bool *ok = nullptr);
    // The searches fill only folderName and ticketName. A LIKE pattern keeps
    // "%" and "_" as wildcards and ignores the case of ASCII letters.
    QList<TicketsTemplate> fuzzySearch(const QString &pattern);
    QList<TicketsTemplate> fuzzySearchInFolder(const QString &pattern, const QString &folderName);
    QList<TicketsTemplate> preciseSearch(const QString &ticketName);
    QList<TicketsTemplate> preciseSearchInFolder(const QString &ticketName,
                                                 const QString &folderName);

    // Inserts the row (its id is given by the table) inside the caller's
    // transaction; the new id is stored in insertedId.
    bool insertTemplateRow(const TicketsTemplate &ticket, const QString &databaseName,
                           int *insertedId = nullptr);
    // The row alone, without data tables.
    bool insertTemplate(const TicketsTemplate &ticket, const QString &databaseName);
    // The row with its empty batch and print-record tables.
    bool addTemplate(const TicketsTemplate &ticket, const QString &databaseName);
    // A copy of the template whose id the record carries, under the record's
    // folder and ticket name, with its control rows, data tables and rows.
    bool copyTemplate(const TicketsTemplate &ticket, const QString &databaseName);
    bool updateTemplateProperties(const TicketsTemplate &ticket);
    bool updateTemplateFormula(const TicketsTemplate &ticket);
    bool deleteTemplate(const QString &ticketName);
    // The halves of addTemplate and deleteTemplate without a transaction of
    // their own, for a caller that joins them in its transaction.
    bool createDataTables(int id, const QString &databaseName);
    bool deleteRowsAndDataTables(const QString &ticketName);
    // Reads every row of the older version's template table, converted;
    // writes nothing. False when the table cannot be read.
    bool readOldTemplates(const std::function<void(TicketsTemplate &)> &perRow);
    bool deleteFolderTemplates(const QString &folderName);
    bool renameTemplate(const QString &oldTicketName, const QString &folderName,
                        const QString &newTicketName);
    bool moveTemplate(const QString &ticketName, const QString &oldFolderName,
                      const QString &newFolderName);
    bool renameFolder(const QString &oldFolderName, const QString &newFolderName);
    // The steps of renameFolder and deleteFolderTemplates inside the caller's
    // transaction, for operations that change the folder row in the same one.
    bool renameFolderRows(const QString &oldFolderName, const QString &newFolderName);
    bool deleteFolderRows(const QString &folderName);

private:
    static TicketsTemplate templateFromRow(const QSqlQuery &query);
    QList<TicketsTemplate> searchNames(const QString &statement, const QVariantList &values);
    TicketsTemplate selectOne(const QSqlDatabase &db, const QString &statement,
                              const QVariantList &values);
    bool copyRowsAndDataTables(const TicketsTemplate &source, const QString &newTicketName,
                               int newId);
    bool renameRows(const QString &oldTicketName, const QString &folderName,
                    const QString &newTicketName);
    bool runUpdate(const QString &statement, const QVariantList &values);

    bool m_importIntoMainDb = false;
    bool m_dataTablesWithControls = false;
    QString m_importFolder;
};

#endif // TICKETSTEMPLATEDAO_H
