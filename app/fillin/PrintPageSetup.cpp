#include "PrintPageSetup.h"

#include <QMarginsF>
#include <QPrinter>

namespace {

// The printable-area distance of the wizard's test marks.
const double markInsetMm = 10.0;

QPageSize ticketPageSize(const QSizeF &mm)
{
    return QPageSize(mm, QPageSize::Millimeter, QStringLiteral("SW_SZ"), QPageSize::ExactMatch);
}

} // namespace

PrintPageSetup printPageSetup(const QSizeF &ticketMm, bool landscape,
                              const PrintSolutionParam &solution, double horizontalMm,
                              double verticalMm, int dpi)
{
    const double k = dpi / 25.4;
    const double shiftX = solution.leftMm - markInsetMm;
    const double shiftY = solution.topMm - markInsetMm;
    const QSizeF size(ticketMm.width() * k, ticketMm.height() * k);
    PrintPageSetup setup;
    setup.rotated = !landscape;
    if (landscape) {
        setup.printOffset = QPointF(shiftX, shiftY);
        setup.pageSize = ticketPageSize(ticketMm);
        setup.target =
            QRectF(QPointF((horizontalMm - shiftX) * k, (verticalMm - shiftY) * k), size);
    } else {
        // The turned ticket's x runs down the paper and its y across it, so
        // the vertical shifts go into the target's left edge (negated: the
        // turn maps x to W - x) and the horizontal ones into its top edge.
        setup.printOffset = QPointF(shiftY, shiftX);
        setup.pageSize = ticketPageSize(ticketMm.transposed());
        setup.target =
            QRectF(QPointF((shiftY - verticalMm) * k, (horizontalMm - shiftX) * k), size);
    }
    return setup;
}

PrintPageSetup previewPageSetup(const QSizeF &ticketMm, int dpi)
{
    return printPageSetup(ticketMm, true, PrintSolutionParam{QString(), markInsetMm, markInsetMm},
                          0, 0, dpi);
}

void applyPageSetup(QPrinter *printer, const PrintPageSetup &setup)
{
    printer->setFullPage(true);
    printer->setPageSize(setup.pageSize);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
