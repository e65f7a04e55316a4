#ifndef DAOFACTORY_H
#define DAOFACTORY_H

// The pages' only way to the data: each function returns a new facade that
// the caller deletes when done.
class FolderOrderFacade;
class OldDatabaseImporter;
class InfoSummaryFacade;
class InfoTableService;
class SystemLoginFacade;
class SystemVersionFacade;
class TicketsDetailFacade;
class TicketsTemplateFacade;

SystemLoginFacade *createSystemLoginFacade();
FolderOrderFacade *createFolderOrderFacade();
TicketsTemplateFacade *createTicketsTemplateFacade();
TicketsDetailFacade *createTicketsDetailFacade();
InfoTableService *createInfoTableService();
InfoSummaryFacade *createInfoSummaryFacade();
SystemVersionFacade *createSystemVersionFacade();
OldDatabaseImporter *createOldDatabaseImporter(int mode);

#endif // DAOFACTORY_H
