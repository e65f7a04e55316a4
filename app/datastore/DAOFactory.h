#ifndef DAOFACTORY_H
#define DAOFACTORY_H

// The pages' only way to the data: each function returns a new facade that
// the caller deletes when done.
class FolderOrderFacade;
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

#endif // DAOFACTORY_H
