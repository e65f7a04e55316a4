#ifndef BATCHSLIP_H
#define BATCHSLIP_H

#include "FieldKitTypes.h"
#include "canvas/WorkSpaceFixture.h"

#include <QList>

// The print benchmarks' ticket: an A4 slip of 40 edit objects in four
// columns of ten, and a Code 39 barcode of the row's serial at the foot.
namespace BatchSlip {

const int editCount = 40;

inline QList<TicketsDetail> rows()
{
    const int code39 = 8;
    QList<TicketsDetail> rows;
    for (int i = 0; i < editCount; ++i) {
        const QRectF mm(10 + (i % 4) * 48, 15 + (i / 4) * 22, 45, 8);
        rows << WorkSpaceFixture::row(QStringLiteral("Field%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                      OBJ_EDIT, mm);
    }
    TicketsDetail serial = WorkSpaceFixture::row("Serial", OBJ_BARCODE, QRectF(10, 250, 120, 25));
    serial.setReserve3(QString::number(code39));
    serial.setReserve4("1");
    rows << serial;
    return rows;
}

} // namespace BatchSlip

#endif // BATCHSLIP_H
