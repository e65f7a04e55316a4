#ifndef APPLICATIONINFO_H
#define APPLICATIONINFO_H

#include <QObject>
#include <QString>

// The program's identity, set once at start-up and never changed.
class ApplicationInfo : public QObject
{
public:
    ApplicationInfo() = delete;

    // Call once, before any translator is installed, so that the product
    // name in the identifier stays untranslated.
    static void init();
    // Organisation, product name and version joined by "-".
    static QString identifier();

private:
    static QString s_organisationName;
    static QString s_productName;
    static QString s_version;
};

#endif // APPLICATIONINFO_H
