#ifndef DATASTORESETTINGS_H
#define DATASTORESETTINGS_H

#include <QString>

// Values of the data store that an installation may change in "Settings.ini"
// (group "DataStore") in the application folder. A missing key gives the
// value the program has always used. The secrets among them are never logged
// or shown.
class DataStoreSettings
{
public:
    // The database password of the older version's Access files.
    static QString oldFilePassword();
    // The login that an old-database import creates in the new database.
    static QString defaultUserName();
    static QString defaultUserPassword();

private:
    static QString value(const QString &key, const QString &defaultValue);
};

#endif // DATASTORESETTINGS_H
