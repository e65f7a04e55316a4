/*
 * Holds the program's identity strings: init fills them and identifier() joins them. Before init
 * runs, the identifier is only the two dashes between empty strings.
 */
#include "ApplicationInfo.h"

QString ApplicationInfo::s_organisationName;
QString ApplicationInfo::s_productName;
QString ApplicationInfo::s_version;

void ApplicationInfo::init()
{
    s_organisationName = QStringLiteral("Korvex");
    s_productName = QObject::tr("Slipwright");
    s_version = QStringList{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("01"),
                            QStringLiteral("05")}
                    .join(QLatin1Char('.'));
}

QString ApplicationInfo::identifier()
{
    return s_organisationName + QLatin1Char('-') + s_productName + QLatin1Char('-') + s_version;
}
