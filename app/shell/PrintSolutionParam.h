#ifndef PRINTSOLUTIONPARAM_H
#define PRINTSOLUTIONPARAM_H

#include <QString>

#include <cmath>

// One print solution: the printer it belongs to (its identity) and the print
// offsets on that printer in millimetres.
struct PrintSolutionParam
{
    QString printerName;
    double leftMm = 0.0;
    double topMm = 0.0;
};

// The offsets are distances measured on an A4 test sheet from its edges to
// marks printed 10 mm inside them. So offsets of 10 mm print at the designed
// place on a printer that prints the whole page: a new solution starts there.
constexpr double neutralPrintOffsetMm = 10.0;
// No mark lies farther from an edge than the sheet's long side; offsets
// beyond it (or no number at all) would move every print off the paper.
constexpr double maxPrintOffsetMm = 297.0;

inline bool isUsablePrintOffset(double mm)
{
    return std::isfinite(mm) && std::fabs(mm) <= maxPrintOffsetMm;
}

#endif // PRINTSOLUTIONPARAM_H
