#include "QRibbonScale.h"

#include "ShellGlobals.h"

QSize ribbonScaledSize(const QSize &designSize)
{
    return QSize(qRound(uiScaleFactor * designSize.width()),
                 qRound(uiScaleFactor * designSize.height()));
}
