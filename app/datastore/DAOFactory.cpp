#include "DAOFactory.h"

#include "FolderOrderFacade.h"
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

SystemVersionFacade *createSystemVersionFacade()
{
    return new SystemVersionFacade;
}
