#ifndef PRINTPAGESETUP_H
#define PRINTPAGESETUP_H

#include "PrintSolutionParam.h"

#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPrinter;

// How one ticket goes onto the paper: the page, the rectangle in printer
// pixels that the ticket is rendered into, and whether it is turned. Every
// page is printed full page with zero margins, so the painter's origin is the
// paper's corner in both orientations and on the test page alike; then
// (L - 10, T - 10) of a print solution is the printer's own shift, measured
// from marks printed 10 mm inside the paper.
struct PrintPageSetup
{
    QPageSize pageSize;
    // Printer pixels; the ticket's own size, moved by the offsets.
    QRectF target;
    // Portrait: the page is H x W and the ticket is turned a quarter turn
    // counter-clockwise (rendered with WorkSpace::paintRotated).
    bool rotated = false;
    // The solution's shift in millimetres as the workspace keeps it
    // (WorkSpace::setPrintOffset): (L - 10, T - 10), swapped for portrait.
    QPointF printOffset;
};

// ticketMm: the template's width W and height H. horizontalMm and verticalMm:
// the template's own offsets of the print dialog; positive moves the print to
// the right and down on the paper, in both orientations. dpi: the printer's
// resolution. Pure: reads nothing else.
PrintPageSetup printPageSetup(const QSizeF &ticketMm, bool landscape,
                              const PrintSolutionParam &solution, double horizontalMm,
                              double verticalMm, int dpi);

// The set-up of the preview: the ticket unrotated on a W x H page, without
// any offset.
PrintPageSetup previewPageSetup(const QSizeF &ticketMm, int dpi);

// Full page, the page size and zero margins on the printer.
void applyPageSetup(QPrinter *printer, const PrintPageSetup &setup);

#endif // PRINTPAGESETUP_H
