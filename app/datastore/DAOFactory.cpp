/*
 * Each function allocates one facade, service or importer with new and keeps no pointer to it, so
 * nothing is cached and two calls give two independent objects.
 */
#include "DAOFactory.h"

#include "FolderOrderFacade.h"
#include "InfoSummaryFacade.h"
#include "InfoTableService.h"
#include "OldDatabaseImporter.h"
#include "SystemLoginFacade.h"
#include "SystemVersionFacade.h"
#include "TicketsDetailFacade.h"
#include "TicketsTemplateFacade.h"

SystemLoginFacade *createSystemLoginFacade()
{
    return new SystemLoginFacade;
}

FolderOrderFacade *createFolderOrderFacade()
{
    return new FolderOrderFacade;
}

TicketsTemplateFacade *createTicketsTemplateFacade()
{
    return new TicketsTemplateFacade;
}

TicketsDetailFacade *createTicketsDetailFacade()
{
    return new TicketsDetailFacade;
}

InfoTableService *createInfoTableService()
{
    return new InfoTableService;
}

InfoSummaryFacade *createInfoSummaryFacade()
{
    return new InfoSummaryFacade;
}

SystemVersionFacade *createSystemVersionFacade()
{
    return new SystemVersionFacade;
}

// The old-database import task passes mode 5 (create the tables and copy the rows).
OldDatabaseImporter *createOldDatabaseImporter(int mode)
{
    // The mode is passed on unchanged; no range is checked here.
    return new OldDatabaseImporter(mode);
}
