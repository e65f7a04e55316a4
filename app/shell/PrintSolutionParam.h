#ifndef PRINTSOLUTIONPARAM_H
#define PRINTSOLUTIONPARAM_H

#include <QString>

// One print solution: the printer it belongs to (its identity) and the print
// offsets on that printer in millimetres.
struct PrintSolutionParam
{
    QString printerName;
    double leftMm = 0.0;
    double topMm = 0.0;
};

#endif // PRINTSOLUTIONPARAM_H
