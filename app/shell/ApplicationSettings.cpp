/*
 * Keeps the program's settings in one INI file, through a QSettings that each store owns and
 * deletes with itself. Every write enters its group, sets one key and, except for the update flag,
 * syncs at once. Every getter syncs first and then reads, so separate stores see each other's
 * writes. Print solutions are cached in memory only by loadPrintSolutions, which
 * printSolutionNames and printSolution call before they look at the list.
 */
#include "ApplicationSettings.h"

#include "MainDatabase.h"

#include <QSettings>

namespace {
const QString solutionGroup = QStringLiteral("PrintSolution");
const QString defaultGroup = QStringLiteral("DefaultPrintSolution");
const QString defaultKey = QStringLiteral("defaultSolution");

// Hex keeps characters such as "/" or "\" in printer names from being taken as group separators;
// for example, "HP" gives the UTF-8 bytes 0x48 0x50 and the key "4850".
QString keyOf(const QString &printerName)
{
    return QString::fromLatin1(printerName.toUtf8().toHex());
}

QString nameOfKey(const QString &key)
{
    // fromHex skips non-hex characters in a hand-edited key, and a decoded NUL byte ends the name
    // at that point.
    QByteArray bytes = QByteArray::fromHex(key.toLatin1());
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}
} // namespace

ApplicationSettings::ApplicationSettings()
    : m_settings(new QSettings(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat))
{}

ApplicationSettings::~ApplicationSettings()
{
    delete m_settings;
}

void ApplicationSettings::addPrintSolution(const PrintSolutionParam &solution)
{
    // There is no check for duplicates: adding a name twice lists it twice in memory, while the
    // file keeps one key holding the last offsets.
    m_printSolutions.append(solution);
    writePrintSolution(solution);
}

void ApplicationSettings::modifyPrintSolution(const PrintSolutionParam &solution)
{
    writePrintSolution(solution);
}

void ApplicationSettings::writePrintSolution(const PrintSolutionParam &solution)
{
    m_settings->beginGroup(solutionGroup);
    // Offsets keep six significant digits: 12.5 and 3 are stored as "12.5;3", and 1.23456789 as
    // "1.23457".
    m_settings->setValue(keyOf(solution.printerName), QString::number(solution.leftMm, 'g', 6) +
                                                          QLatin1Char(';') +
                                                          QString::number(solution.topMm, 'g', 6));
    m_settings->endGroup();
    m_settings->sync();
}

void ApplicationSettings::removePrintSolution(const QString &printerName)
{
    m_settings->beginGroup(solutionGroup);
    m_settings->remove(keyOf(printerName));
    m_settings->endGroup();
    m_settings->sync();
}

void ApplicationSettings::setDefaultPrintSolution(const QString &printerName)
{
    m_defaultPrintSolution = printerName;
    m_settings->beginGroup(defaultGroup);
    m_settings->setValue(defaultKey, printerName);
    m_settings->endGroup();
    m_settings->sync();
}

QString ApplicationSettings::defaultPrintSolution()
{
    // Synced first so that a default written by another store is read; a missing key reads as an
    // empty name.
    m_settings->sync();
    m_settings->beginGroup(defaultGroup);
    m_defaultPrintSolution = m_settings->value(defaultKey).toString();
    m_settings->endGroup();
    return m_defaultPrintSolution;
}

int ApplicationSettings::language()
{
    m_settings->sync();
    m_settings->beginGroup(QStringLiteral("Language"));
    bool ok = false;
    const int value = m_settings->value(QStringLiteral("languageOption")).toInt(&ok);
    m_settings->endGroup();
    // A missing or non-numeric option reads as 0.
    m_language = ok ? value : 0;
    return m_language;
}

bool ApplicationSettings::isDontShowUpdateInfo()
{
    m_settings->sync();
    m_settings->beginGroup(QStringLiteral("AppUpdate"));
    const bool dontShow = m_settings->value(QStringLiteral("isDontShowUpdateInfo"), false).toBool();
    m_settings->endGroup();
    return dontShow;
}

void ApplicationSettings::setDontShowUpdateInfo(bool dontShow)
{
    m_settings->beginGroup(QStringLiteral("AppUpdate"));
    m_settings->setValue(QStringLiteral("isDontShowUpdateInfo"), dontShow);
    m_settings->endGroup();
}

void ApplicationSettings::loadPrintSolutions()
{
    m_printSolutions.clear();
    m_refusedPrintSolutions.clear();
    m_settings->sync();
    m_settings->beginGroup(solutionGroup);
    const QStringList keys = m_settings->childKeys();
    for (const QString &key : keys) {
        // A value without ";" gives one part, so first and last are the same: "7" sets both
        // offsets to 7, and an empty value gives 0 for both, which then goes to the usability
        // check.
        const QStringList parts =
            m_settings->value(key).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        PrintSolutionParam solution;
        solution.printerName = nameOfKey(key);
        solution.leftMm = parts.first().toDouble();
        solution.topMm = parts.last().toDouble();
        if (isUsablePrintOffset(solution.leftMm) && isUsablePrintOffset(solution.topMm))
            m_printSolutions.append(solution);
        else
            m_refusedPrintSolutions.append(solution.printerName);
    }
    m_settings->endGroup();
}

QStringList ApplicationSettings::printSolutionNames()
{
    loadPrintSolutions();
    QStringList names;
    for (const PrintSolutionParam &solution : qAsConst(m_printSolutions))
        names << solution.printerName;
    return names;
}

PrintSolutionParam ApplicationSettings::printSolution(const QString &printerName)
{
    loadPrintSolutions();
    // Its return value is not used here; the call only refreshes the cached default name.
    defaultPrintSolution();
    for (const PrintSolutionParam &solution : qAsConst(m_printSolutions))
        if (solution.printerName == printerName)
            return solution;
    return PrintSolutionParam();
}
