#include "SystemVersionFacade.h"

namespace {
const QString mainDb = QStringLiteral("GGJQ.cr2");
}

bool SystemVersionFacade::hasVersionRow()
{
    return m_dao.hasVersion(1, mainDb);
}

void SystemVersionFacade::storeProgramVersion()
{
    const SystemVersion version;
    if (!hasVersionRow()) {
        // The table may already exist without its row (the schema is created
        // at start-up), so the row is inserted whenever it is missing.
        if (!m_dao.database(mainDb).tables().contains(QStringLiteral("SystemVersion")))
            m_dao.createTable(mainDb);
        m_dao.insertVersionInTransaction(version, mainDb);
    }
    m_dao.updateVersionInTransaction(version, mainDb);
}
