/*
 * Handles the two ends of an Excel export that the user sees: choosing where to save the workbook
 * and reporting the outcome. askExportPath proposes the given file name on the desktop, and
 * reportExport either shows the failure or offers to open the saved workbook through Launcher.
 */
#include "ExcelExportSteps.h"

#include "Launcher.h"
#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The texts are spelt out in each call, so that the translation tools find
// them.
void reportUnopened(const QString &path)
{
    showMessageBox(QCoreApplication::translate("ExcelExportSteps", "The file cannot be opened"),
                   QCoreApplication::translate("ExcelExportSteps",
                                               "No program on this computer opens the "
                                               "workbook. It has been saved as:\n%1")
                       .arg(QDir::toNativeSeparators(path)),
                   Warning, false, StandardBoxSize);
}

} // namespace

namespace ExcelExportSteps {

QString askExportPath(QWidget *parent, const QString &fileName)
{
    QString path = PromptLayer::getSaveFileName(
        parent, QCoreApplication::translate("ExcelExportSteps", "Save File"),
        desktopLocation() + QLatin1Char('/') + fileName,
        QCoreApplication::translate("ExcelExportSteps", "Excel File (*.xlsx)"));
    // Only a missing suffix is completed: "report" becomes "report.xlsx", while "report.xls" is
    // kept. An empty path means the dialog was cancelled, and it stays empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    return path;
}

void reportExport(bool succeeded, const QString &errorText, const QString &path)
{
    if (!succeeded) {
        // An empty error text falls back to a generic message about the provider.
        const QString detail =
            errorText.isEmpty()
                ? QCoreApplication::translate("ExcelExportSteps",
                                              "The provider was not found.\nThe program may not be "
                                              "installed correctly")
                : errorText;
        showMessageBox(
            QCoreApplication::translate("ExcelExportSteps", "Failed to export database!"), detail,
            Warning, false, StandardBoxSize);
        return;
    }
    if (!showMessageBox(QCoreApplication::translate("ExcelExportSteps", "Carry Out"),
                        QCoreApplication::translate("ExcelExportSteps",
                                                    "The file has been exported, is it open now？"),
                        Tips, true, StandardBoxSize))
        return;
    // When the workbook cannot be opened, the message gives the saved path so the user can still
    // find the file.
    if (!Launcher::openUrl(QUrl::fromLocalFile(path)))
        reportUnopened(path);
}

} // namespace ExcelExportSteps
