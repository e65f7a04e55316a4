/*
 * Draws the content text as a symbol through a ZintWrapper that this object owns and deletes. It
 * keeps the wrapper's encoded data, symbology and fitted size in step with the object's content
 * and bounding rectangle. A content change runs setContentData, then syncEncodeData, then
 * syncBarcodeRect, then setBoundingRect, which fits the wrapper to the new rectangle. EAN-8 and
 * EAN-13 appear to callers as negative symbology values but are stored in the wrapper as Ean plus
 * a mode. Resizing measures the wrapper's natural size so a drag cannot leave the rectangle
 * smaller than the symbol.
 */
#include "ControlObjBarcode.h"

#include "FontSubstitutions.h"
#include "ZintWrapper.h"

#include <QPainter>

namespace {

// The two symbologies the code branches on; Ean combined with a mode stands for both EAN variants.
const int Ean = 13;
const int QrCode = 58;
// Values used only at the symbology()/setSymbology() boundary; they are never passed to the
// wrapper as a symbology.
const int Ean8Value = -1;
const int Ean13Value = -2;
const int Ean8Mode = 2;
const int Ean13Mode = 3;

} // namespace

ControlObjBarcode::ControlObjBarcode(QGraphicsItem *parent) : ControlObjPrototype(parent)
{
    m_objType = OBJ_BARCODE;
    wrapper = new ZintWrapper();
    const QVariant initial(QStringLiteral("Barcode"));
    // The base setter stores the preset without the override's extra setContentData; the next line
    // then encodes once, with the call pinned to this class because the constructor is running.
    ControlObjPrototype::setPresetData(initial);
    ControlObjBarcode::setContentData(initial);
    // Comes after the content is set, so the first symbol is encoded from "Barcode" and the
    // rectangle is sized from it.
    setSymbology(QrCode);
    setWidth(10);
    setHeight(10);
}

ControlObjBarcode::~ControlObjBarcode()
{
    delete wrapper;
}

// Folds symbology and mode back into one value: Ean with Ean8Mode returns -1, Ean with Ean13Mode
// returns -2, and Ean with any other mode returns Ean itself.
int ControlObjBarcode::symbology() const
{
    const int value = wrapper->symbology();
    if (value != Ean)
        return value;
    if (wrapper->eanMode() == Ean8Mode)
        return Ean8Value;
    if (wrapper->eanMode() == Ean13Mode)
        return Ean13Value;
    return Ean;
}

void ControlObjBarcode::setSymbology(int value)
{
    if (value == Ean13Value) {
        wrapper->setSymbology(Ean);
        wrapper->setEanMode(Ean13Mode);
    } else if (value == Ean8Value) {
        wrapper->setSymbology(Ean);
        wrapper->setEanMode(Ean8Mode);
    } else {
        wrapper->setSymbology(value);
    }
    // Only QR codes keep their aspect ratio when resized; the data is re-encoded and the rectangle
    // rebuilt afterwards because the new symbology changes the natural size.
    setProportional(wrapper->symbology() == QrCode);
    syncEncodeData();
    syncBarcodeRect(true);
    setIsModified(true);
}

bool ControlObjBarcode::hasReadableTxt() const
{
    return wrapper->showText();
}

void ControlObjBarcode::setHasReadableTxt(bool on)
{
    wrapper->setShowText(on);
    setIsModified(true);
}

int ControlObjBarcode::QRcodeVersion() const
{
    return wrapper->qrVersion();
}

void ControlObjBarcode::setQRcodeVersion(int version)
{
    wrapper->setQrVersion(version);
    setIsModified(true);
}

int ControlObjBarcode::QRcodeErrCorrection() const
{
    return wrapper->qrEccLevel();
}

void ControlObjBarcode::setQRcodeErrCorrection(int level)
{
    wrapper->setQrEccLevel(level);
    setIsModified(true);
}

void ControlObjBarcode::setIsKeepAtCenter(bool on)
{
    keepAtCenter = on;
    setIsModified(true);
}

void ControlObjBarcode::setIsKeepRegionSz(bool on)
{
    keepRegionSz = on;
}

// Decides from the wrapper's symbology, by the same rule setSymbology uses for setProportional.
bool ControlObjBarcode::isProportional()
{
    return wrapper->symbology() == QrCode;
}

void ControlObjBarcode::syncEncodeData()
{
    wrapper->setData(contentData().toByteArray());
}

void ControlObjBarcode::syncReadableTextPixSz()
{
    QFont font = wrapper->textFont();
    font.setPixelSize(pointSzToPixSz(readableTextPtSz));
    wrapper->setTextFont(font);
    wrapper->fitToSize(width(), height());
}

// With resetModule false and keepRegionSz on, the rectangle stays and only the symbol is refitted
// into it; otherwise the rectangle takes the symbol's natural size.
void ControlObjBarcode::syncBarcodeRect(bool resetModule)
{
    const QRectF old = boundingRect();
    if (!resetModule && keepRegionSz) {
        wrapper->fitToSize(old.width(), old.height());
        return;
    }
    // Restores module width 3.0 and bar height 80.0 before measuring, so a new symbology starts
    // from the same scale.
    if (resetModule) {
        wrapper->setModuleWidth(3.0);
        wrapper->setBarHeight(80.0);
    }
    const QSizeF size = actualSzFromExpectSz(wrapper->naturalSize());
    QRectF rect(old.topLeft(), size);
    // Example: an old rect at (0,0) sized 100×40 and a new size of 60×20 put the top left at
    // (20,10), keeping the same middle point.
    if (keepAtCenter)
        rect.moveTopLeft(QPointF(old.x() + old.width() * 0.5 - size.width() * 0.5,
                                 old.y() + old.height() * 0.5 - size.height() * 0.5));
    setBoundingRect(rect);
}

QSizeF ControlObjBarcode::actualSzFromExpectSz(const QSizeF &expected)
{
    // Drags past the anchor give negative sizes, so absolute values are fitted; the returned
    // natural size can exceed what was asked, which resize checks for.
    wrapper->fitToSize(qAbs(expected.width()), qAbs(expected.height()));
    return wrapper->naturalSize();
}

void ControlObjBarcode::renew()
{
    if (isResetAtRenew())
        setContentData(presetData());
}

void ControlObjBarcode::setBoundingRect(const QRectF &rect)
{
    // The base is updated first so that boundingRect() below reads the new rectangle.
    ControlObjPrototype::setBoundingRect(rect);
    wrapper->fitToSize(boundingRect().width(), boundingRect().height());
}

void ControlObjBarcode::setContentData(const QVariant &data)
{
    ControlObjPrototype::setContentData(data);
    syncEncodeData();
    // An empty barcode draws nothing and has no size of its own: it keeps
    // its place until a value gives it a symbol again.
    if (!wrapper->data().isEmpty())
        syncBarcodeRect(false);
}

void ControlObjBarcode::setPresetData(const QVariant &data)
{
    ControlObjPrototype::setPresetData(data);
    setContentData(data);
}

void ControlObjBarcode::resize(HandleDirect direct, const QPointF &scenePoint)
{
    // expected runs from the fixed corner or edge to the pointer, so it is negative when dragging
    // left or up; e.g. HANDLE_TOP_LEFT on (10,10,100,50) with the pointer at (30,20) gives origin
    // (110,60) and size (-80,-40).
    const QPointF p = mapFromScene(scenePoint);
    QRectF r = boundingRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const double right = x + w, bottom = y + h;
    const bool sideHandle = direct == HANDLE_TOP || direct == HANDLE_RIGHT ||
                            direct == HANDLE_BOTTOM || direct == HANDLE_LEFT;
    QRectF expected;
    bool fromAnchor = true;
    switch (direct) {
    case HANDLE_TOP_LEFT:
        expected = QRectF(right, bottom, p.x() - right, p.y() - bottom);
        break;
    case HANDLE_TOP:
        expected = QRectF(x, p.y(), w, bottom - p.y());
        // Here the rect's origin is the dragged edge rather than the fixed one, and
        // adjustExpectRect is told so.
        fromAnchor = false;
        break;
    case HANDLE_TOP_RIGHT:
        expected = QRectF(x, bottom, p.x() - x, p.y() - bottom);
        break;
    case HANDLE_RIGHT:
        expected = QRectF(x, y, p.x() - x, h);
        break;
    case HANDLE_BOTTOM_RIGHT:
        expected = QRectF(x, y, p.x() - x, p.y() - y);
        break;
    case HANDLE_BOTTOM:
        expected = QRectF(x, y, w, p.y() - y);
        break;
    case HANDLE_BOTTOM_LEFT:
        expected = QRectF(right, y, p.x() - right, p.y() - y);
        break;
    case HANDLE_LEFT:
        expected = QRectF(p.x(), y, right - p.x(), h);
        fromAnchor = false;
        break;
    default:
        // An unknown handle keeps the rectangle but still refits the wrapper through
        // setBoundingRect.
        setBoundingRect(r);
        return;
    }
    // QR codes stay proportional, so a drag on a single edge is ignored for them.
    if (sideHandle && wrapper->symbology() == QrCode) {
        setBoundingRect(r);
        return;
    }
    const QSizeF actual = actualSzFromExpectSz(expected.size());
    // When the symbol needs more room than the drag gives in either direction, the moved corner
    // comes from adjustExpectRect rather than from the pointer.
    const bool tooSmall =
        actual.width() > qAbs(expected.width()) || actual.height() > qAbs(expected.height());
    const QPointF target = tooSmall ? adjustExpectRect(expected, actual, fromAnchor) : p;
    // Only the edges that belong to the dragged handle move; the opposite edges stay put.
    if (direct == HANDLE_TOP_LEFT || direct == HANDLE_LEFT || direct == HANDLE_BOTTOM_LEFT)
        r.setLeft(target.x());
    if (direct == HANDLE_TOP_LEFT || direct == HANDLE_TOP || direct == HANDLE_TOP_RIGHT)
        r.setTop(target.y());
    if (direct == HANDLE_TOP_RIGHT || direct == HANDLE_RIGHT || direct == HANDLE_BOTTOM_RIGHT)
        r.setRight(target.x());
    if (direct == HANDLE_BOTTOM_RIGHT || direct == HANDLE_BOTTOM || direct == HANDLE_BOTTOM_LEFT)
        r.setBottom(target.y());
    setBoundingRect(r);
}

void ControlObjBarcode::designPaint(QPainter *painter)
{
    wrapper->render(painter, boundingRect());
    drawLockedSign(painter);
}

void ControlObjBarcode::inputPaint(QPainter *painter)
{
    wrapper->render(painter, boundingRect());
}

void ControlObjBarcode::printPaint(QPainter *painter)
{
    if (!isPrint())
        return;
    ControlObjPrototype::printPaint(painter);
    // A printed page is drawn from the symbol already encoded.
    wrapper->setReencodeEachTime(false);
    // When the page lists families and the readable text's installed family is not among them, the
    // page's first family is used instead.
    const QString own = installedFamilyFor(wrapper->textFont().family());
    if (!pageTextFamilies.isEmpty() && !pageTextFamilies.contains(own))
        wrapper->setDrawingFamily(pageTextFamilies.first());
    wrapper->render(painter, boundingRect());
    wrapper->setDrawingFamily(QString());
    wrapper->setReencodeEachTime(true);
}

void ControlObjBarcode::setPageTextFamilies(const QStringList &families)
{
    pageTextFamilies = families;
}
