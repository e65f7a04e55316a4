#include "DAOFactory.h"

#include "FolderOrderFacade.h"
#include "SystemLoginFacade.h"
#include "SystemVersionFacade.h"

SystemLoginFacade *createSystemLoginFacade()
{
    return new SystemLoginFacade;
}

FolderOrderFacade *createFolderOrderFacade()
{
    return new FolderOrderFacade;
}

SystemVersionFacade *createSystemVersionFacade()
{
    return new SystemVersionFacade;
}
