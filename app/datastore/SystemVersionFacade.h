#ifndef SYSTEMVERSIONFACADE_H
#define SYSTEMVERSIONFACADE_H

#include "SystemVersionDAO.h"

// The start-up's access to the version row of the main database.
class SystemVersionFacade
{
public:
    SystemVersionFacade() = default;

    bool hasVersionRow();
    // Writes the program's version into row 1 of "GGJQ.cr2", creating the
    // table when it is missing and the row when the table is empty.
    void storeProgramVersion();

private:
    SystemVersionDAO m_dao;
};

#endif // SYSTEMVERSIONFACADE_H
