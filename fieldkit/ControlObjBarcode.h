#ifndef CONTROLOBJBARCODE_H
#define CONTROLOBJBARCODE_H

#include "ControlObjPrototype.h"
#include "FieldKitGlobal.h"

#include <QStringList>

class ZintWrapper;

// Control object showing its content text as a barcode or two-dimensional
// code. Besides zint's symbology numbers it knows -1 (EAN-8) and -2 (EAN-13).
class FIELDKIT_EXPORT ControlObjBarcode : public ControlObjPrototype
{
    Q_OBJECT

public:
    explicit ControlObjBarcode(QGraphicsItem *parent = nullptr);
    ~ControlObjBarcode() override;

    int symbology() const;
    void setSymbology(int value);
    bool hasReadableTxt() const;
    void setHasReadableTxt(bool on);
    int QRcodeVersion() const;
    void setQRcodeVersion(int version);
    int QRcodeErrCorrection() const;
    void setQRcodeErrCorrection(int level);
    bool isKeepAtCenter() const { return keepAtCenter; }
    void setIsKeepAtCenter(bool on);
    bool isKeepRegionSz() const { return keepRegionSz; }
    void setIsKeepRegionSz(bool on);
    using ControlObjPrototype::isProportional;
    bool isProportional();

    void syncEncodeData();
    void syncReadableTextPixSz();
    void syncBarcodeRect(bool resetModule);
    QSizeF actualSzFromExpectSz(const QSizeF &expected);

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    void setPresetData(const QVariant &data) override;
    void resize(HandleDirect direct, const QPointF &scenePoint) override;
    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;
    // The installed families the page's text is printed in. The readable
    // text is printed in the first of them where its own family is not
    // among them, so that a printed file embeds no font for it alone.
    void setPageTextFamilies(const QStringList &families);

private:
    ZintWrapper *wrapper = nullptr;
    bool keepAtCenter = true;
    bool keepRegionSz = true;
    double readableTextPtSz = 9.0;
    QStringList pageTextFamilies;
};

#endif // CONTROLOBJBARCODE_H
