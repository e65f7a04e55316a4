#ifndef BUILTTRANSLATIONS_H
#define BUILTTRANSLATIONS_H

// The translation files the build wrote (SW_QM_DIR), copied into an
// application folder's "translations", where the start-up looks for them.
#include <QDir>
#include <QFile>
#include <QString>

inline bool copyBuiltTranslations(const QString &appDir)
{
    const QDir built(QStringLiteral(SW_QM_DIR));
    if (!QDir(appDir).mkpath(QStringLiteral("translations")))
        return false;
    const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files) {
        if (!QFile::copy(built.filePath(file), appDir + QStringLiteral("/translations/") + file))
            return false;
    }
    return files.size() == 6;
}

#endif // BUILTTRANSLATIONS_H
