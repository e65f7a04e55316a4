#ifndef FILLINFIXTURE_H
#define FILLINFIXTURE_H

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "PdfPrinterOverride.h"
#include "ShellGlobals.h"
#include "canvas/WorkSpaceFixture.h"

#include <memory>

// The 200 x 100 mm template "Slip" (folder "Bank") with two edit boxes at
// known places, open in a fill-in area whose printers all write
// "out.pdf" at 600 dpi in the application folder.
class FillInFixture : public WorkSpaceFixture
{
public:
    static QRectF nameMm() { return QRectF(20, 20, 60, 10); }
    static QRectF amountMm() { return QRectF(120, 50, 50, 10); }
    // A serial number starting at 5.
    static QRectF serialMm() { return QRectF(120, 20, 50, 10); }

    FillInFixture()
    {
        currentPrintSolution = PrintSolutionParam{"PDF", 10, 10};
        printSolutionNameList = QStringList{"PDF"};
        TicketsDetail serial = row("Serial", OBJ_EDIT, serialMm());
        serial.setReserve1("8");
        serial.setDefaultValue("5");
        ready = opened && addSlip({row("Name", OBJ_EDIT, nameMm()),
                                   row("Amount", OBJ_EDIT, amountMm()), serial});
        printers.reset(new PdfPrinterOverride({"PDF"}, output(), 600));
        area.reset(new FillInWorkSpace);
        area->setCurrentFillInWidget(area->openTicket("Bank", "Slip"));
        page = area->currentFillInWidget();
    }

    QString output() const { return dir.filePath("out.pdf"); }

    void setValue(const QString &id, const QString &value)
    {
        page->workSpace()->controlManage()->objById(id)->setContentData(value);
    }

    bool ready = false;
    std::unique_ptr<PdfPrinterOverride> printers;
    std::unique_ptr<FillInWorkSpace> area;
    FillInWidget *page = nullptr;
};

#endif // FILLINFIXTURE_H
