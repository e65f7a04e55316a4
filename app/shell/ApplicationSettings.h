#ifndef APPLICATIONSETTINGS_H
#define APPLICATIONSETTINGS_H

#include "PrintSolutionParam.h"

#include <QList>
#include <QStringList>

class QSettings;

// The only reader and writer of "Settings.ini" in the application folder:
// the print solutions (group "PrintSolution", one key per printer: the
// UTF-8 name as lower-case hex; value "left;top"), the default solution, the
// language option and the update flag. Made on the stack for one operation
// (start-up keeps one for the program's life). The getters re-read the file
// on every call, so stores see each other's synced writes. Reports no
// errors: a missing or unreadable file reads as the defaults. GUI thread.
class ApplicationSettings
{
public:
    ApplicationSettings();
    ~ApplicationSettings();
    ApplicationSettings(const ApplicationSettings &) = delete;
    ApplicationSettings &operator=(const ApplicationSettings &) = delete;

    // Appends to the in-memory list, then writes as modifyPrintSolution.
    void addPrintSolution(const PrintSolutionParam &solution);
    // Creates or replaces the solution's entry in the file; the in-memory
    // list is not touched.
    void modifyPrintSolution(const PrintSolutionParam &solution);
    // Removes the entry from the file; the default name is left as it is.
    void removePrintSolution(const QString &printerName);
    void setDefaultPrintSolution(const QString &printerName);
    QString defaultPrintSolution();
    int language();
    bool isDontShowUpdateInfo();
    // Written without sync; reaches the disk when the store is destroyed.
    void setDontShowUpdateInfo(bool dontShow);
    // A solution whose offsets are not usable (isUsablePrintOffset: a damaged
    // or hand-edited file) is left out, so that nothing prints with it; its
    // printer name goes to refusedPrintSolutions.
    void loadPrintSolutions();
    // The printers whose stored offsets the last load refused.
    QStringList refusedPrintSolutions() const { return m_refusedPrintSolutions; }
    QStringList printSolutionNames();
    // The first solution of that exact name, or an empty one with offsets 0.
    PrintSolutionParam printSolution(const QString &printerName);

private:
    void writePrintSolution(const PrintSolutionParam &solution);

    QSettings *m_settings;
    QString m_defaultPrintSolution;
    QList<PrintSolutionParam> m_printSolutions;
    QStringList m_refusedPrintSolutions;
    int m_language = 0;
};

#endif // APPLICATIONSETTINGS_H
