#include "ExcelExportSteps.h"

#include "Launcher.h"
#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ExcelExportSteps", text);
}

} // namespace

namespace ExcelExportSteps {

QString askExportPath(QWidget *parent, const QString &fileName)
{
    QString path = PromptLayer::getSaveFileName(
        parent, QCoreApplication::translate("ExcelExportSteps", "Save File"),
        desktopLocation() + QLatin1Char('/') + fileName,
        QCoreApplication::translate("ExcelExportSteps", "Excel File (*.xlsx)"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    return path;
}

void reportExport(bool succeeded, const QString &errorText, const QString &path)
{
    if (!succeeded) {
        const QString detail =
            errorText.isEmpty()
                ? translated("The provider was not found.\nThe program may not be installed "
                             "correctly")
                : errorText;
        showMessageBox(translated("Failed to export database!"), detail, Warning, false,
                       StandardBoxSize);
        return;
    }
    if (showMessageBox(translated("Carry Out"),
                       translated("The file has been exported, is it open now\uff1f"), Tips, true,
                       StandardBoxSize))
        Launcher::openUrl(QUrl::fromLocalFile(path));
}

} // namespace ExcelExportSteps
