#ifndef LENCONVERTER_H
#define LENCONVERTER_H

#include "WidgetryGlobal.h"

#include <QSize>
#include <QString>

// The rem unit of the kit: a whole number of device pixels chosen once at
// start-up from the available width of the primary screen (12 from 1920
// pixels on, 10 below). Rem lengths convert to rem x value pixels; design
// pixels (the iniRem* functions, drawn for a 12-pixel rem) to rem x value / 12.
// Every conversion gives 0 while the rem is still 0, before initRem().
class WIDGETRY_EXPORT LenConverter
{
public:
    LenConverter();

    static int m_rem;

    static int initRem();
    // The width rule of initRem, reachable for any width.
    static int initRemForWidth(int availableWidth);
    static int deviceWidth();
    static double scale();
    static int rem();
    static int designReference();

    static int round(double x);
    static int remToPx(double x);
    static QString remToStrPx(double x);
    static QString strRemToStrPx(const QString &s);
    static int iniRemToPx(double x);
    static QSize iniRemToPxSz(double w, double h);
    static QString iniRemToStrPx(double x);
    static double pxToRem(int px);
    static QString pxToStrRem(int px);
    static QString strPxToStrRem(const QString &s);
};

#endif // LENCONVERTER_H
