/*
 * Reads each value afresh from Settings.ini in the application folder, under the DataStore group,
 * on every call. A missing key falls back to the built-in default. Nothing is cached, so an edit
 * to the file applies from the next call.
 */
#include "DataStoreSettings.h"

#include "MainDatabase.h"

#include <QSettings>

QString DataStoreSettings::oldFilePassword()
{
    return value(QStringLiteral("oldFilePassword"), QStringLiteral("46930587z"));
}

QString DataStoreSettings::defaultUserName()
{
    return value(QStringLiteral("defaultUserName"), QStringLiteral("admin"));
}

QString DataStoreSettings::defaultUserPassword()
{
    return value(QStringLiteral("defaultUserPassword"), QStringLiteral("517"));
}

QString DataStoreSettings::value(const QString &key, const QString &defaultValue)
{
    QSettings settings(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("DataStore/") + key, defaultValue).toString();
}
