/*
 * Keeps the rem as one static int that initRem sets and every conversion reads. The string
 * variants wrap the numeric ones and give bare numbers, without a unit, for use in style sheets.
 */
#include "LenConverter.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int LenConverter::m_rem = 0;

LenConverter::LenConverter() {}

int LenConverter::initRem()
{
    return initRemForWidth(deviceWidth());
}

int LenConverter::initRemForWidth(int availableWidth)
{
    // A width of 1920 gives 12 and 1919 gives 10; with no primary screen deviceWidth is 0, so the
    // rem becomes 10.
    m_rem = availableWidth >= designReference() ? 12 : 10;
    return m_rem;
}

int LenConverter::deviceWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize().width() : 0;
}

double LenConverter::scale()
{
    return deviceWidth() / double(designReference());
}

int LenConverter::rem()
{
    return m_rem;
}

int LenConverter::designReference()
{
    return 1920;
}

// Half up for non-negative values, toward zero for negative ones.
int LenConverter::round(double x)
{
    const double t = std::trunc(x);
    // For example, 2.5 gives 3 and -2.7 gives -2.
    return int(x - t >= 0.5 ? t + 1 : t);
}

int LenConverter::remToPx(double x)
{
    return round(m_rem * x);
}

QString LenConverter::remToStrPx(double x)
{
    return QString::number(remToPx(x), 10);
}

QString LenConverter::strRemToStrPx(const QString &s)
{
    return remToStrPx(s.toDouble());
}

int LenConverter::iniRemToPx(double x)
{
    // Design pixels assume a 12-pixel rem: 24 at a rem of 10 gives round(10 × 2) = 20.
    return round(m_rem * (x / 12));
}

QSize LenConverter::iniRemToPxSz(double w, double h)
{
    return QSize(iniRemToPx(w), iniRemToPx(h));
}

QString LenConverter::iniRemToStrPx(double x)
{
    return QString::number(iniRemToPx(x), 10);
}

// Before initRem the rem is 0: a pixel length then counts as 0 rem rather than
// dividing by zero.
double LenConverter::pxToRem(int px)
{
    return m_rem == 0 ? 0.0 : px / double(m_rem);
}

QString LenConverter::pxToStrRem(int px)
{
    // Six significant digits: 35 px at a rem of 12 gives 2.91667.
    return QString::number(pxToRem(px), 'g', 6);
}

QString LenConverter::strPxToStrRem(const QString &s)
{
    return pxToStrRem(s.toInt(nullptr, 10));
}
