/*
 * Declares the wrapper around one zint symbol and the settings it is encoded from. Setters only
 * change currentSettings; nothing reaches zint until encode(), which naturalSize, fitToSize,
 * render, rows and columns run first. naturalSize reports the size at the current module width and
 * bar height, fitToSize rewrites those two settings to fill a box, and render draws into a
 * rectangle. Each of the three dispatches on the group groupOf gives the symbology. The private
 * helpers split that work per group and build rows as bands stacked from the top.
 */
#ifndef ZINTWRAPPER_H
#define ZINTWRAPPER_H

#include "BarcodeSettings.h"
#include "FieldKitGlobal.h"

#include <QBrush>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// Declared ahead so that zint.h is not included by this header.
struct zint_symbol;
class QPainter;
class QPainterPath;

// Encodes barcode data through zint and measures, fits and draws the symbol
// with QPainter. zint supplies only the module matrix and the texts; every
// rectangle and text position is laid out here. Exported only so that the
// library's tests can reach it.
class FIELDKIT_EXPORT ZintWrapper : public QObject
{
    Q_OBJECT

public:
    explicit ZintWrapper(QObject *parent = nullptr);
    ~ZintWrapper() override;

    // zint 2.11: 0 success, 2 to 4 warnings with a usable symbol, 5 and up errors.
    static constexpr int FirstErrorResult = 5;

    // When false, encode() keeps the first symbol, and later setting changes stop reaching zint.
    void setReencodeEachTime(bool value) { reencodeEachTime = value; }
    // Fills only the modules; text is drawn in the settings' fore colour.
    void setForeBrush(const QBrush &brush) { foreBrush = brush; }
    void setBackBrush(const QBrush &brush) { backBrush = brush; }
    // Returned by value, so editing the result changes nothing here.
    BarcodeSettings settings() const { return currentSettings; }
    void setSettings(const BarcodeSettings &value) { currentSettings = value; }

    // True when the symbol exists and zint's result is below FirstErrorResult.
    bool encode();
    // Not const, because each runs encode() first. Returns 0 on failure.
    int rows();
    int columns();
    // Also true before any encode() has run.
    bool hasError() const;
    bool isTextEmpty() const;
    // False outside the symbol, or when there is no symbol.
    bool moduleIsSet(int row, int column) const;
    // Mod-10 check digit of the primary data, with weights 3 and 1 counted from the right. Empty
    // for empty or non-digit data.
    QString checkDigit() const;
    // Decided by a fixed list of symbology codes, not by the encoded symbol.
    bool supportsReadableText() const;

    // Size at the current module width and bar height, or the size of the error message when
    // encoding fails.
    QSizeF naturalSize();
    // Rewrites moduleWidth and barHeight from the absolute box size. Does nothing when encoding
    // fails or the symbol is empty.
    void fitToSize(double width, double height);
    // Fills the rectangle with the back brush and draws from its top-left corner; empty data draws
    // nothing more.
    void render(QPainter *painter, const QRectF &rectangle);
    // Shifts linear bars right by half the amount the readable text is wider. It must run before
    // the bars and the text are drawn for the offset to apply to both.
    void updateBarsOffset();
    void drawReadableText(QPainter *painter, double y);
    // Draws at the origin in errorFont at 12 points.
    void drawErrorText(QPainter *painter, const QString &message);

    int symbology() const { return currentSettings.symbology; }
    void setSymbology(int v) { currentSettings.symbology = v; }
    int inputMode() const { return currentSettings.inputMode; }
    void setInputMode(int v) { currentSettings.inputMode = v; }
    double moduleWidth() const { return currentSettings.moduleWidth; }
    // Width of one module in painter units. Every measure and draw scales by it, and fitToSize
    // overwrites it.
    void setModuleWidth(double v) { currentSettings.moduleWidth = v; }
    double barHeight() const { return currentSettings.barHeight; }
    // Height of the full bars; fitToSize overwrites it too.
    void setBarHeight(double v) { currentSettings.barHeight = v; }
    QFont textFont() const { return currentSettings.textFont; }
    void setTextFont(const QFont &v) { currentSettings.textFont = v; }
    // Draws the readable text in this family while keeping every size and
    // position measured with the text font; empty draws it in the text font.
    void setDrawingFamily(const QString &family) { drawingFamily = family; }
    QByteArray primaryData() const { return currentSettings.primaryData; }
    void setPrimaryData(const QByteArray &v) { currentSettings.primaryData = v; }
    QByteArray data() const { return currentSettings.data; }
    void setData(const QByteArray &v) { currentSettings.data = v; }
    QColor foreColor() const { return currentSettings.foreColor; }
    void setForeColor(const QColor &v) { currentSettings.foreColor = v; }
    QColor backColor() const { return currentSettings.backColor; }
    void setBackColor(const QColor &v) { currentSettings.backColor = v; }
    bool showText() const { return currentSettings.showText; }
    void setShowText(bool v) { currentSettings.showText = v; }
    // Space between the bars and the readable text.
    double textGap() const { return currentSettings.textGap; }
    void setTextGap(double v) { currentSettings.textGap = v; }
    // Modes 0 and 1 draw plain bars for at most 2 and 5 data bytes; 2 and 3 draw the guarded 8-
    // and 13-digit layouts. Other values draw nothing in the EAN group.
    int eanMode() const { return currentSettings.eanMode; }
    void setEanMode(int v) { currentSettings.eanMode = v; }
    // How far guard bars reach below the other bars. With text hidden, it is also the space
    // measured below the bars.
    double guardBarExtension() const { return currentSettings.guardBarExtension; }
    void setGuardBarExtension(double v) { currentSettings.guardBarExtension = v; }
    // Adds the < and > marks beside EAN digits.
    bool showQuietZoneMarks() const { return currentSettings.showQuietZoneMarks; }
    void setShowQuietZoneMarks(bool v) { currentSettings.showQuietZoneMarks = v; }
    // Height of each stacked row, in modules.
    int stackRowHeight() const { return currentSettings.stackRowHeight; }
    void setStackRowHeight(int v) { currentSettings.stackRowHeight = v; }
    int pdf417Columns() const { return currentSettings.pdf417Columns; }
    void setPdf417Columns(int v) { currentSettings.pdf417Columns = v; }
    int pdf417EccLevel() const { return currentSettings.pdf417EccLevel; }
    void setPdf417EccLevel(int v) { currentSettings.pdf417EccLevel = v; }
    int microQrVersion() const { return currentSettings.microQrVersion; }
    void setMicroQrVersion(int v) { currentSettings.microQrVersion = v; }
    int microQrEccLevel() const { return currentSettings.microQrEccLevel; }
    void setMicroQrEccLevel(int v) { currentSettings.microQrEccLevel = v; }
    int qrVersion() const { return currentSettings.qrVersion; }
    void setQrVersion(int v) { currentSettings.qrVersion = v; }
    int qrEccLevel() const { return currentSettings.qrEccLevel; }
    void setQrEccLevel(int v) { currentSettings.qrEccLevel = v; }
    int aztecEccLevel() const { return currentSettings.aztecEccLevel; }
    void setAztecEccLevel(int v) { currentSettings.aztecEccLevel = v; }
    int aztecSize() const { return currentSettings.aztecSize; }
    void setAztecSize(int v) { currentSettings.aztecSize = v; }
    int dataMatrixSize() const { return currentSettings.dataMatrixSize; }
    void setDataMatrixSize(int v) { currentSettings.dataMatrixSize = v; }
    int dataMatrixShape() const { return currentSettings.dataMatrixShape; }
    void setDataMatrixShape(int v) { currentSettings.dataMatrixShape = v; }
    int compositeMode() const { return currentSettings.compositeMode; }
    void setCompositeMode(int v) { currentSettings.compositeMode = v; }
    // Height of each two-dimensional composite row, in modules.
    int compositeRowHeight() const { return currentSettings.compositeRowHeight; }
    void setCompositeRowHeight(int v) { currentSettings.compositeRowHeight = v; }
    // Height of each composite separator row, in modules.
    int separatorHeight() const { return currentSettings.separatorHeight; }
    void setSeparatorHeight(int v) { currentSettings.separatorHeight = v; }
    int expandedStackColumns() const { return currentSettings.expandedStackColumns; }
    void setExpandedStackColumns(int v) { currentSettings.expandedStackColumns = v; }
    int code39CheckDigit() const { return currentSettings.code39CheckDigit; }
    void setCode39CheckDigit(int v) { currentSettings.code39CheckDigit = v; }
    int msiCheckDigit() const { return currentSettings.msiCheckDigit; }
    void setMsiCheckDigit(int v) { currentSettings.msiCheckDigit = v; }

private:
    // Layout families; each picks how a symbol is measured, fitted and drawn.
    enum class Group
    {
        None,
        Linear,
        Ean,
        UpcA,
        UpcE,
        Stacked,
        Matrix,
        DataBarStacked,
        DataBarStackedOmni,
        EanComposite,
        LinearComposite,
        UpcComposite,
        StackedComposite
    };
    // Top and height of each row of a symbol drawn from the top down.
    struct RowBand
    {
        double top;
        double height;
    };
    // The digit row under guarded bars: boxes counted in modules from the
    // end of the left quiet zone `q`, all moved right by `shift`.
    struct DigitRow
    {
        // Module width in painter units.
        double m;
        double q;
        double shift;
        // Top and height of the single text line below the bars.
        double top;
        double height;
        QString text;
        QRectF box(double x, double width) const { return QRectF(x, top, width, height); }
        // Example: with m 2, q 20 and shift 0, at(3, 29) gives x 26 and width 58. box() takes an
        // absolute x instead, which suits the left quiet zone.
        QRectF at(int module, int modules) const
        {
            return box(q + module * m + shift, modules * m);
        }
    };

    static Group groupOf(int symbology);
    void applySettings();
    bool encodeSucceeded() const;
    QString errorText() const;
    QString readableText() const;
    int dataLength() const;
    int primaryLength() const;
    bool eanLengthOk() const;
    double textWidth() const;
    double fontHeight() const;
    QSizeF errorTextSize(const QString &message) const;

    QSizeF measureSymbol(Group group);
    QSizeF measureLinear() const;
    QSizeF measureEanUpc() const;
    QSizeF measureComposite(Group group) const;
    void fitLinear(double w, double h);
    void fitEanUpc(double w, double h);
    void fitStackedOmni(double w, double h);
    void fitComposite(Group group, double w, double h);

    // Tops are a running sum of the given heights.
    static QVector<RowBand> stackRows(const QVector<double> &heights);
    static double bottomOf(const QVector<RowBand> &bands);
    QVector<RowBand> uniformRows(double height) const;
    QVector<RowBand> dataBarStackedRows() const;
    QVector<RowBand> dataBarOmniRows() const;
    QVector<RowBand> stackedCompositeRows() const;
    QVector<RowBand> compositeRows(int separatorRows) const;
    // Module columns drawn with the guard extension, each moved right by shift columns for a
    // composite's linear row.
    static QVector<int> eanGuards(bool ean8, int shift);
    static QVector<int> upcAGuards(int shift);
    static QVector<int> upcEGuards(int shift);
    // Returns 0 when the row has no dark module.
    int firstDarkColumn(int row) const;

    void drawSymbol(QPainter *painter, Group group);
    void drawLinearBars(QPainter *painter);
    void drawLinear(QPainter *painter);
    void drawEan(QPainter *painter);
    // Here shift is in painter units, unlike the column shift of the guard tables.
    void drawEanText(QPainter *painter, bool ean8, double barsBottom, double shift);
    void drawUpcText(QPainter *painter, bool upcA, double barsBottom, double shift);
    DigitRow digitRow(double barsBottom, double shift) const;
    static QPainterPath newModulePath();
    void fillModules(QPainter *painter, const QPainterPath &modules);
    void drawRows(QPainter *painter, const QVector<RowBand> &bands);
    // Draws at most rowCount rows, starting x0 from the left.
    void drawRows(QPainter *painter, const QVector<RowBand> &bands, int rowCount, double x0);
    void drawGuardedRow(QPainter *painter, int row, double x0, double y,
                        const QVector<int> &guardColumns);
    void drawLinearComposite(QPainter *painter);
    void drawEanComposite(QPainter *painter);
    void drawUpcComposite(QPainter *painter);
    void drawCompositeLinearPart(QPainter *painter);
    void drawTextBox(QPainter *painter, const QFont &font, const QRectF &box, int flags,
                     const QString &text);

    QBrush foreBrush;
    QBrush backBrush;
    // zint's return code from the last ZBarcode_Encode.
    int lastResult = 0;
    // Measured and drawn at 12 points.
    QFont errorFont;
    bool reencodeEachTime = true;
    // Horizontal shift of linear bars; set by updateBarsOffset and cleared by render.
    double barsOffset = 0;
    // Owned by this object: deleted before each re-encode and in the destructor. Null until the
    // first encode(), or after a failed create.
    zint_symbol *symbol = nullptr;
    // Everything encode() and the layout read; setters write only here.
    BarcodeSettings currentSettings;
    // Kept apart from lastResult: zint's 0 means success, so "nothing encoded
    // yet" cannot be told by the result code alone.
    bool encodedOnce = false;
    // Empty means text is drawn in the settings' text font.
    QString drawingFamily;
};

#endif // ZINTWRAPPER_H
