#ifndef BARCODESETTINGS_H
#define BARCODESETTINGS_H

#include "FieldKitGlobal.h"

#include <QByteArray>
#include <QColor>
#include <QFont>

// Every setting of one barcode symbol, held as a single value so that a
// wrapper can hand out and take back the whole block at once.
class FIELDKIT_EXPORT BarcodeSettings
{
public:
    BarcodeSettings();

    int symbology = 20; // zint's number; 20 is Code 128
    int inputMode = 1;  // 1: the data are UTF-8 text
    double moduleWidth = 0;
    double barHeight = 0;
    QFont textFont;
    QByteArray primaryData;
    QByteArray data;
    QColor foreColor = QColor(0, 0, 0, 255);
    QColor backColor = QColor(255, 255, 255, 255);
    bool showText = true;
    double textGap = 0;
    int eanMode = 3; // 0 two-digit add-on, 1 five-digit add-on, 2 EAN-8, 3 EAN-13
    double guardBarExtension = 10.0;
    bool showQuietZoneMarks = false;
    int stackRowHeight = 3;
    int pdf417Columns = 0;
    int pdf417EccLevel = 0;
    int microQrVersion = 0;
    int microQrEccLevel = 0;
    int qrVersion = 0;
    int qrEccLevel = 1;
    int aztecEccLevel = 0;
    int aztecSize = 0;
    int dataMatrixSize = 0;
    int dataMatrixShape = 0;
    int compositeMode = 0;
    int compositeRowHeight = 3;
    int separatorHeight = 1;
    int expandedStackColumns = 0;
    int code39CheckDigit = 0;
    int msiCheckDigit = 0;
};

#endif // BARCODESETTINGS_H
