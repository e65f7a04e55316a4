#ifndef IMPORTBATCHFIXTURE_H
#define IMPORTBATCHFIXTURE_H

#include "datastore/LegacyFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// The workbooks of the batch import tests, written once per test program by
// Debian's openpyxl and xlwt (tests/tables/data/make_import_workbooks.py).
class ImportWorkbooks
{
public:
    bool write(QString *output)
    {
        return dir.isValid() &&
               LegacyFixtures::run(
                   LegacyFixtures::python(),
                   {QStringLiteral(SW_TEST_DATA_DIR "/make_import_workbooks.py"), dir.path()},
                   dir.path(), output, 60000, LegacyFixtures::pythonEnvironment());
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    // How many descriptors of this process are open on the file: a workbook
    // the wizard still holds shows up here.
    static int openHandlesOn(const QString &file)
    {
        const QString target = QFileInfo(file).canonicalFilePath();
        int handles = 0;
        const QFileInfoList links =
            QDir(QStringLiteral("/proc/self/fd"))
                .entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &link : links) {
            if (link.symLinkTarget() == target)
                ++handles;
        }
        return handles;
    }

    QTemporaryDir dir;
};

#endif // IMPORTBATCHFIXTURE_H
