// The measuring, fitting and drawing half of ZintWrapper.
#include "ZintWrapper.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <zint.h>

namespace {

// Drawn in place of a symbol whose data length fails its EAN mode. The second message is for the
// primary data of an EAN composite.
const char *const InvalidLength = "error: Invalid Length Input!";
const char *const InvalidLinearLength = "error: Invalid Length Input in Linear Component!";

// Both ends are included, each moved by shift: (0, 2, 5) gives 5, 6, 7.
QVector<int> columnRange(int first, int last, int shift)
{
    QVector<int> columns;
    for (int c = first; c <= last; ++c)
        columns.append(c + shift);
    return columns;
}

QVector<int> shifted(std::initializer_list<int> columns, int shift)
{
    QVector<int> result;
    for (int c : columns)
        result.append(c + shift);
    return result;
}

} // namespace

// On failure the box fits zint's error message in errorFont, which is what render then draws.
QSizeF ZintWrapper::naturalSize()
{
    if (!encode())
        return errorTextSize(errorText());
    return measureSymbol(groupOf(currentSettings.symbology));
}

// All sizes are in painter units, built from module width m, bar height H, W columns and R rows.
// Example: a matrix with m 0.5 and W = R = 21 measures 10.5 by 10.5.
QSizeF ZintWrapper::measureSymbol(Group group)
{
    const double m = currentSettings.moduleWidth;
    const double H = currentSettings.barHeight;
    const int W = symbol->width;
    const int R = symbol->rows;
    switch (group) {
    case Group::Linear:
        return measureLinear();
    case Group::Ean:
        // Modes other than 2 and 3 measure as plain bars. A wrong length measures as the message
        // size, matching what drawEan draws.
        if (currentSettings.eanMode != 2 && currentSettings.eanMode != 3)
            return measureLinear();
        return eanLengthOk() ? measureEanUpc() : errorTextSize(QString::fromLatin1(InvalidLength));
    case Group::UpcA:
    case Group::UpcE:
        return measureEanUpc();
    case Group::Stacked:
        // Each row is stackRowHeight modules tall; m 1, R 10 and stackRowHeight 3 give height 30.
        return QSizeF(m * W, m * R * currentSettings.stackRowHeight);
    case Group::Matrix:
        return QSizeF(m * W, m * R);
    case Group::DataBarStacked:
        // Two full rows of H plus one thin row of one module. This matches dataBarStackedRows when
        // the symbol has three rows.
        return QSizeF(m * W, m + 2 * H);
    case Group::DataBarStackedOmni:
        // Measured from the same bands that are drawn, so size and drawing agree.
        return QSizeF(m * W, bottomOf(dataBarOmniRows()));
    case Group::StackedComposite:
        return QSizeF(m * W, bottomOf(stackedCompositeRows()));
    case Group::EanComposite:
    case Group::UpcComposite:
    case Group::LinearComposite:
        return measureComposite(group);
    case Group::None:
        break;
    }
    return QSizeF(0, 0);
}

QSizeF ZintWrapper::measureLinear() const
{
    const BarcodeSettings &s = currentSettings;
    const double bars = s.moduleWidth * symbol->width;
    if (!s.showText)
        return QSizeF(bars, s.barHeight);
    // The width is the larger of bars and text. For example, bars of 2 × 67 = 134 under text 150
    // wide measure 150.
    return QSizeF(qMax(bars, textWidth()), s.barHeight + s.textGap + fontHeight());
}

QSizeF ZintWrapper::measureEanUpc() const
{
    const BarcodeSettings &s = currentSettings;
    // Twenty extra modules are the ten-module quiet zones on each side, the same q the drawing
    // leaves before the bars.
    const double width = s.moduleWidth * symbol->width + 20 * s.moduleWidth;
    // With text shown, the space below is the gap plus one font line and covers the guard
    // extension; with text hidden, it is the extension alone.
    const double below = s.showText ? s.textGap + fontHeight() : s.guardBarExtension;
    return QSizeF(width, s.barHeight + below);
}

QSizeF ZintWrapper::measureComposite(Group group) const
{
    const BarcodeSettings &s = currentSettings;
    const double m = s.moduleWidth;
    const int R = symbol->rows;
    if (group == Group::LinearComposite) {
        const QSizeF linear = measureLinear();
        // Bars, one separator row and R - 2 composite rows, matching compositeRows(1). qMax keeps
        // small row counts from going negative.
        const double height = s.barHeight + m * s.separatorHeight +
                              qMax(0, R - 2) * m * s.compositeRowHeight +
                              (s.showText ? s.textGap + fontHeight() : 0);
        return QSizeF(linear.width(), height);
    }
    // Three separator rows and R - 4 composite rows, matching compositeRows(3).
    const double height = s.barHeight + 3 * m * s.separatorHeight +
                          qMax(0, R - 4) * m * s.compositeRowHeight +
                          (s.showText ? s.textGap + fontHeight() : s.guardBarExtension);
    return QSizeF(m * symbol->width + 20 * m, height);
}

void ZintWrapper::fitToSize(double width, double height)
{
    // Absolute values let a negative, flipped box size fit the same way.
    const double w = qAbs(width);
    const double h = qAbs(height);
    // Failing or empty symbols are rejected here, before the divisions by W and R below.
    if (!encode() || symbol->width <= 0 || symbol->rows <= 0)
        return;
    BarcodeSettings &s = currentSettings;
    const int W = symbol->width;
    const int R = symbol->rows;
    switch (groupOf(s.symbology)) {
    case Group::Linear:
        fitLinear(w, h);
        break;
    case Group::Ean:
        if (s.eanMode == 2 || s.eanMode == 3)
            fitEanUpc(w, h);
        else
            fitLinear(w, h);
        break;
    case Group::UpcA:
    case Group::UpcE:
        fitEanUpc(w, h);
        break;
    case Group::Stacked:
        // Takes the larger module width, so the symbol covers the box both ways and can overrun
        // the shorter side. For example, w 100, h 60, W 20, R 10 and stackRowHeight 3 give m =
        // max(5, 2) = 5.
        s.moduleWidth = qMax(w / W, h / (R * s.stackRowHeight));
        s.barHeight = s.moduleWidth * s.stackRowHeight;
        break;
    case Group::Matrix:
        // Square modules: w 100, h 80 and W = R = 20 give m = max(5, 4) = 5, so the symbol is 100
        // by 100.
        s.moduleWidth = qMax(w / W, h / R);
        s.barHeight = s.moduleWidth;
        break;
    case Group::DataBarStacked:
        s.moduleWidth = w / W;
        // Whatever height is left after the thin row is split between the two full rows: w 96 and
        // W 48 give m 2, then h 42 gives H 20.
        s.barHeight = (h - s.moduleWidth) * 0.5;
        break;
    case Group::DataBarStackedOmni:
        fitStackedOmni(w, h);
        break;
    case Group::EanComposite:
    case Group::UpcComposite:
    case Group::LinearComposite:
        fitComposite(groupOf(s.symbology), w, h);
        break;
    case Group::StackedComposite:
        s.moduleWidth = w / W;
        s.barHeight = s.moduleWidth * R;
        break;
    case Group::None:
        // No known layout, so the symbol takes no space.
        s.moduleWidth = 0;
        s.barHeight = 0;
        break;
    }
}

void ZintWrapper::fitLinear(double w, double h)
{
    BarcodeSettings &s = currentSettings;
    if (!s.showText) {
        s.moduleWidth = w / symbol->width;
        s.barHeight = h;
        return;
    }
    const double Fh = fontHeight();
    // Bars are never narrower than the readable text.
    s.moduleWidth = qMax(w, textWidth()) / symbol->width;
    // The text and gap come off the box height, but the bars keep at least one module. Example: h
    // 50, font 12, gap 2 gives 36; h 10 is below 2 + 12 + 2, so the height is m = 2.
    s.barHeight = h >= s.moduleWidth + Fh + s.textGap ? h - Fh - s.textGap : s.moduleWidth;
}

void ZintWrapper::fitEanUpc(double w, double h)
{
    BarcodeSettings &s = currentSettings;
    // The box spans the symbol plus two ten-module quiet zones; w 200 and W 80 give m 2.
    s.moduleWidth = w / (symbol->width + 20);
    if (!s.showText) {
        s.barHeight = h - s.guardBarExtension;
        return;
    }
    const double Fh = fontHeight();
    s.barHeight = h >= Fh + s.textGap + s.moduleWidth ? h - Fh - s.textGap : s.moduleWidth;
}

void ZintWrapper::fitStackedOmni(double w, double h)
{
    BarcodeSettings &s = currentSettings;
    int fullRows = 0;
    // Rows at indices that are multiples of four are full height; the rest are one module high, as
    // dataBarOmniRows draws them.
    for (int i = 0; i < symbol->rows; ++i) {
        if (i % 4 == 0)
            ++fullRows;
    }
    const int thinRows = symbol->rows - fullRows;
    s.moduleWidth = w / symbol->width;
    // Example: R 7 has full rows 0 and 4 and five thin rows, so H = (h - 5m) / 2. fullRows is at
    // least 1 because fitToSize has already rejected empty symbols.
    s.barHeight = (h - thinRows * s.moduleWidth) / fullRows;
}

void ZintWrapper::fitComposite(Group group, double w, double h)
{
    BarcodeSettings &s = currentSettings;
    const int R = symbol->rows;
    const double Fh = s.showText ? fontHeight() : 0;
    if (group != Group::LinearComposite) {
        // EAN and UPC composites: quiet zones across, then the composite rows D and three
        // separators S come off the height before the bars get the rest.
        const double m = w / (symbol->width + 20);
        const double D = m * qMax(0, R - 4) * s.compositeRowHeight;
        const double S = m * 3 * s.separatorHeight;
        s.moduleWidth = m;
        s.barHeight = s.showText ? h - D - S - s.textGap - Fh : h - D - S - s.guardBarExtension;
        return;
    }
    // Linear composites widen to the text as fitLinear does and keep at least one module of bar
    // height when the text does not fit.
    const double m = (s.showText ? qMax(w, textWidth()) : w) / symbol->width;
    const double C = m * qMax(0, R - 2) * s.compositeRowHeight;
    const double sep = m * s.separatorHeight;
    s.moduleWidth = m;
    if (!s.showText)
        s.barHeight = h - C - sep;
    else
        s.barHeight = h >= m + s.textGap + sep + Fh + C ? h - Fh - C - sep - s.textGap : m;
}

void ZintWrapper::render(QPainter *painter, const QRectF &rectangle)
{
    // Everything from here to restore() is bracketed, so the pen, brush, font and translation do
    // not leak to the caller.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBackground(backBrush);
    painter->fillRect(rectangle, backBrush);
    // Drawing after this works from the origin.
    painter->translate(rectangle.topLeft());
    // Only linear layouts shift their bars; an offset left from an earlier
    // linear symbology must not move a symbol of another group.
    barsOffset = 0;
    // No data is no symbol yet, not a fault: nothing is drawn, never the
    // encoder's complaint about missing input.
    const bool hasData = !currentSettings.data.isEmpty();
    // With data present, a failed encode draws zint's message in place of the symbol.
    if (hasData && !encode())
        drawErrorText(painter, errorText());
    else if (hasData)
        drawSymbol(painter, groupOf(currentSettings.symbology));
    painter->restore();
}

void ZintWrapper::drawSymbol(QPainter *painter, Group group)
{
    const double m = currentSettings.moduleWidth;
    switch (group) {
    case Group::Linear:
        drawLinear(painter);
        break;
    case Group::Ean:
        drawEan(painter);
        break;
    case Group::UpcA:
    case Group::UpcE:
        // UPC bars start after the ten-module quiet zone with unshifted guard columns, and their
        // digits go below barHeight.
        drawGuardedRow(painter, 0, 10 * m, 0, group == Group::UpcA ? upcAGuards(0) : upcEGuards(0));
        drawUpcText(painter, group == Group::UpcA, currentSettings.barHeight, 0);
        break;
    case Group::Stacked:
        // Each stacked row is stackRowHeight modules tall, so stacked modules are that many times
        // taller than wide.
        drawRows(painter, uniformRows(currentSettings.stackRowHeight * m));
        break;
    case Group::Matrix:
        drawRows(painter, uniformRows(m));
        break;
    case Group::DataBarStacked: {
        const QVector<RowBand> bands = dataBarStackedRows();
        drawRows(painter, bands);
        // Text goes below the last band; an empty symbol draws none.
        if (!bands.isEmpty())
            drawReadableText(painter, bottomOf(bands));
        break;
    }
    case Group::DataBarStackedOmni:
        drawRows(painter, dataBarOmniRows());
        break;
    case Group::StackedComposite:
        drawRows(painter, stackedCompositeRows());
        break;
    case Group::LinearComposite:
        drawLinearComposite(painter);
        break;
    case Group::EanComposite:
        drawEanComposite(painter);
        break;
    case Group::UpcComposite:
        drawUpcComposite(painter);
        break;
    case Group::None:
        break;
    }
}

void ZintWrapper::drawLinearBars(QPainter *painter)
{
    const double m = currentSettings.moduleWidth;
    // Only row 0 is drawn, moved by barsOffset, so updateBarsOffset must run first.
    QPainterPath modules = newModulePath();
    for (int c = 0; c < symbol->width; ++c) {
        if (moduleIsSet(0, c))
            modules.addRect(QRectF(barsOffset + c * m, 0, m, currentSettings.barHeight));
    }
    fillModules(painter, modules);
}

void ZintWrapper::drawLinear(QPainter *painter)
{
    // Runs first, because both the bar positions and the text position read barsOffset.
    updateBarsOffset();
    drawLinearBars(painter);
    drawReadableText(painter, currentSettings.barHeight);
}

void ZintWrapper::drawEan(QPainter *painter)
{
    const BarcodeSettings &s = currentSettings;
    const double q = 10 * s.moduleWidth;
    painter->save();
    if (s.eanMode == 0 || s.eanMode == 1) {
        updateBarsOffset();
        // Modes 0 and 1 allow at most 2 and 5 data bytes; mode 1 with 6 bytes draws the message
        // instead.
        if (dataLength() > (s.eanMode == 0 ? 2 : 5)) {
            drawErrorText(painter, QString::fromLatin1(InvalidLength));
        } else {
            drawLinearBars(painter);
            drawReadableText(painter, s.barHeight);
        }
    } else if (s.eanMode == 2 || s.eanMode == 3) {
        if (!eanLengthOk()) {
            drawErrorText(painter, QString::fromLatin1(InvalidLength));
        } else {
            drawGuardedRow(painter, 0, q, 0, eanGuards(s.eanMode == 2, 0));
            drawEanText(painter, s.eanMode == 2, s.barHeight, 0);
        }
    }
    painter->restore();
}

// The shift is added for a composite's linear row, whose columns start at its first dark module.
QVector<int> ZintWrapper::eanGuards(bool ean8, int shift)
{
    return ean8 ? shifted({0, 2, 32, 34, 64, 66}, shift) : shifted({0, 2, 46, 48, 92, 94}, shift);
}

QVector<int> ZintWrapper::upcAGuards(int shift)
{
    // Three inclusive ranges joined with QVector's operator+.
    return columnRange(0, 11, shift) + columnRange(46, 48, shift) + columnRange(85, 96, shift);
}

QVector<int> ZintWrapper::upcEGuards(int shift)
{
    return columnRange(0, 2, shift) + columnRange(46, 50, shift);
}

void ZintWrapper::drawGuardedRow(QPainter *painter, int row, double x0, double y,
                                 const QVector<int> &guardColumns)
{
    const BarcodeSettings &s = currentSettings;
    const double m = s.moduleWidth;
    QPainterPath modules = newModulePath();
    for (int c = 0; c < symbol->width; ++c) {
        if (!moduleIsSet(row, c))
            continue;
        // Columns are tested by their index in the row, which is why the guard tables take a shift
        // instead of this code subtracting one.
        const double height =
            guardColumns.contains(c) ? s.barHeight + s.guardBarExtension : s.barHeight;
        modules.addRect(QRectF(x0 + c * m, y, m, height));
    }
    fillModules(painter, modules);
}

ZintWrapper::DigitRow ZintWrapper::digitRow(double barsBottom, double shift) const
{
    const BarcodeSettings &s = currentSettings;
    const double m = s.moduleWidth;
    // q is the ten-module quiet zone; the text line starts one textGap below the bars and is one
    // font line tall.
    return {m, 10 * m, shift, barsBottom + s.textGap, fontHeight(), readableText()};
}

// EAN-8 and EAN-13 digits under the bars; `barsBottom` is where the normal bars
// end, `shift` moves every box right (the linear part of a composite).
void ZintWrapper::drawEanText(QPainter *painter, bool ean8, double barsBottom, double shift)
{
    const BarcodeSettings &s = currentSettings;
    if (!s.showText)
        return;
    const DigitRow row = digitRow(barsBottom, shift);
    const QString &text = row.text;
    const QFont &font = s.textFont;
    if (ean8) {
        // Two groups of four digits, each centred over its half of the bars.
        drawTextBox(painter, font, row.at(3, 29), Qt::AlignCenter, text.mid(0, 4));
        drawTextBox(painter, font, row.at(35, 29), Qt::AlignCenter, text.mid(4, 4));
        if (s.showQuietZoneMarks) {
            // box() takes an absolute x, so this box covers the left quiet zone, moved only by
            // shift.
            drawTextBox(painter, font, row.box(shift, row.q), Qt::AlignLeft, QStringLiteral("<"));
            drawTextBox(painter, font, row.at(67, 10), Qt::AlignRight, QStringLiteral(">"));
        }
        return;
    }
    // EAN-13 puts its first digit in the left quiet zone and centres the other twelve in two
    // groups of six.
    drawTextBox(painter, font, row.box(shift, row.q), Qt::AlignLeft, text.mid(0, 1));
    drawTextBox(painter, font, row.at(3, 43), Qt::AlignCenter, text.mid(1, 6));
    drawTextBox(painter, font, row.at(49, 43), Qt::AlignCenter, text.mid(7, 6));
    if (s.showQuietZoneMarks)
        drawTextBox(painter, font, row.at(95, 10), Qt::AlignRight, QStringLiteral(">"));
}

// UPC-A and UPC-E digits; the first and last stand smaller in the quiet zones,
// the first one unshifted.
void ZintWrapper::drawUpcText(QPainter *painter, bool upcA, double barsBottom, double shift)
{
    const BarcodeSettings &s = currentSettings;
    if (!s.showText)
        return;
    const DigitRow row = digitRow(barsBottom, shift);
    const QString &text = row.text;
    QFont smallFont = s.textFont;
    // Pixel-sized fonts shrink in pixels with a floor of 1 (20 px becomes 14, 1 px stays 1).
    // Point-sized fonts, whose pixelSize() is -1 in Qt, shrink in points.
    if (s.textFont.pixelSize() > 0)
        smallFont.setPixelSize(qMax(1, int(0.7 * s.textFont.pixelSize())));
    else
        smallFont.setPointSizeF(0.7 * s.textFont.pointSizeF());
    const int leftBottom = Qt::AlignLeft | Qt::AlignBottom;
    const int rightBottom = Qt::AlignRight | Qt::AlignBottom;
    if (upcA) {
        // Digits 1 to 5 and 6 to 10 are centred in full size; digits 0 and 11 sit small at the
        // bottom of the quiet zones.
        drawTextBox(painter, s.textFont, row.at(11, 35), Qt::AlignCenter, text.mid(1, 5));
        drawTextBox(painter, s.textFont, row.at(49, 36), Qt::AlignCenter, text.mid(6, 5));
        drawTextBox(painter, smallFont, row.box(0, row.q), leftBottom, text.mid(0, 1));
        drawTextBox(painter, smallFont, row.at(95, 10), rightBottom, text.mid(11, 1));
        return;
    }
    // UPC-E centres digits 1 to 6 and puts 0 and 7 small in the quiet zones.
    drawTextBox(painter, s.textFont, row.at(3, 43), Qt::AlignCenter, text.mid(1, 6));
    drawTextBox(painter, smallFont, row.box(0, row.q), leftBottom, text.mid(0, 1));
    drawTextBox(painter, smallFont, row.at(50, 10), rightBottom, text.mid(7, 1));
}

void ZintWrapper::drawRows(QPainter *painter, const QVector<RowBand> &bands)
{
    drawRows(painter, bands, bands.size(), 0);
}

void ZintWrapper::drawRows(QPainter *painter, const QVector<RowBand> &bands, int rowCount,
                           double x0)
{
    const double m = currentSettings.moduleWidth;
    QPainterPath modules = newModulePath();
    // rowCount lets a composite leave its last row for drawGuardedRow; x0 moves every module
    // right.
    for (int r = 0; r < rowCount && r < bands.size(); ++r) {
        for (int c = 0; c < symbol->width; ++c) {
            if (moduleIsSet(r, c))
                modules.addRect(QRectF(x0 + c * m, bands[r].top, m, bands[r].height));
        }
    }
    fillModules(painter, modules);
}

QPainterPath ZintWrapper::newModulePath()
{
    QPainterPath path;
    // With winding fill, an area covered by more than one rectangle stays filled. QPainterPath's
    // default odd-even rule would leave such areas empty.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Neighbouring modules are filled as one shape: filled one by one, an
// antialiased painter leaves light seams where two dark modules meet at a
// fractional device position, and those seams split bars on paper.
void ZintWrapper::fillModules(QPainter *painter, const QPainterPath &modules)
{
    painter->fillPath(modules, foreBrush);
}

QVector<ZintWrapper::RowBand> ZintWrapper::stackRows(const QVector<double> &heights)
{
    QVector<RowBand> bands;
    double top = 0;
    for (double h : heights) {
        // Example: heights {20, 2, 20} give tops 0, 20 and 22, and bottomOf gives 42.
        bands.append({top, h});
        top += h;
    }
    return bands;
}

double ZintWrapper::bottomOf(const QVector<RowBand> &bands)
{
    // Returns 0 for no bands.
    return bands.isEmpty() ? 0 : bands.last().top + bands.last().height;
}

// Rows of one height; each top a multiple of it rather than a running sum.
QVector<ZintWrapper::RowBand> ZintWrapper::uniformRows(double height) const
{
    QVector<RowBand> bands;
    // r * height rounds once per row, so later tops carry no rounding error summed over earlier
    // rows.
    for (int r = 0; r < symbol->rows; ++r)
        bands.append({r * height, height});
    return bands;
}

QVector<ZintWrapper::RowBand> ZintWrapper::dataBarStackedRows() const
{
    QVector<double> heights;
    for (int r = 0; r < symbol->rows; ++r)
        heights.append(r == 0 || r == 2 ? currentSettings.barHeight : currentSettings.moduleWidth);
    return stackRows(heights);
}

QVector<ZintWrapper::RowBand> ZintWrapper::dataBarOmniRows() const
{
    QVector<double> heights;
    for (int r = 0; r < symbol->rows; ++r)
        heights.append(r % 4 == 0 ? currentSettings.barHeight : currentSettings.moduleWidth);
    return stackRows(heights);
}

QVector<ZintWrapper::RowBand> ZintWrapper::stackedCompositeRows() const
{
    QVector<double> heights;
    // zint's per-row heights are in modules, so each is scaled by m.
    for (int r = 0; r < symbol->rows; ++r)
        heights.append(currentSettings.moduleWidth * double(symbol->row_height[r]));
    return stackRows(heights);
}

// Rows of a composite from the top: the two-dimensional rows, then
// `separatorRows` separator rows, then the linear row.
QVector<ZintWrapper::RowBand> ZintWrapper::compositeRows(int separatorRows) const
{
    const BarcodeSettings &s = currentSettings;
    const int R = symbol->rows;
    QVector<double> heights;
    // Example: R 6 with separatorRows 3 gives composite rows 0 and 1, separator rows 2 to 4, and
    // the bars in row 5.
    for (int r = 0; r < R; ++r) {
        if (r == R - 1)
            heights.append(s.barHeight);
        else if (r >= R - 1 - separatorRows)
            heights.append(s.moduleWidth * s.separatorHeight);
        else
            heights.append(s.moduleWidth * s.compositeRowHeight);
    }
    return stackRows(heights);
}

void ZintWrapper::drawLinearComposite(QPainter *painter)
{
    const QVector<RowBand> bands = compositeRows(1);
    drawRows(painter, bands);
    // Called after the rows are drawn because drawRows ignores barsOffset; here the offset only
    // moves the text.
    updateBarsOffset();
    if (!bands.isEmpty())
        drawReadableText(painter, bands.last().top + currentSettings.barHeight);
}

int ZintWrapper::firstDarkColumn(int row) const
{
    for (int c = 0; c < symbol->width; ++c) {
        if (moduleIsSet(row, c))
            return c;
    }
    return 0;
}

void ZintWrapper::drawEanComposite(QPainter *painter)
{
    const int mode = currentSettings.eanMode;
    // The linear part's digits come from the primary data, so the length rule of eanLengthOk is
    // applied to primaryLength here instead.
    const int length = primaryLength();
    if (!((mode == 2 && length == 7) || (mode == 3 && length == 12))) {
        drawErrorText(painter, QString::fromLatin1(InvalidLinearLength));
        return;
    }
    drawCompositeLinearPart(painter);
}

void ZintWrapper::drawUpcComposite(QPainter *painter)
{
    drawCompositeLinearPart(painter);
}

// The two-dimensional rows and separators of an EAN or UPC composite, then
// its linear row with long guard bars and the digits under it. The linear
// part starts at the first dark module of the last row.
void ZintWrapper::drawCompositeLinearPart(QPainter *painter)
{
    const BarcodeSettings &s = currentSettings;
    const double m = s.moduleWidth;
    const double q = 10 * m;
    const int R = symbol->rows;
    const QVector<RowBand> bands = compositeRows(3);
    if (bands.isEmpty())
        return;
    // Every row but the last, moved right past the quiet zone; the last row is drawn below with
    // guard bars.
    drawRows(painter, bands, R - 1, q);
    const int o = firstDarkColumn(R - 1);
    const double y = bands.last().top;
    // The symbology picks the guard table and digit layout for the linear row.
    const bool upcA = s.symbology == 135;
    const bool isEan = s.symbology == 130;
    // The guard columns move by o because drawGuardedRow compares them with absolute column
    // indices.
    const QVector<int> guards =
        isEan ? eanGuards(s.eanMode == 2, o) : (upcA ? upcAGuards(o) : upcEGuards(o));
    drawGuardedRow(painter, R - 1, q, y, guards);
    if (isEan)
        drawEanText(painter, s.eanMode == 2, y + s.barHeight, o * m);
    else
        drawUpcText(painter, upcA, y + s.barHeight, o * m);
}

void ZintWrapper::updateBarsOffset()
{
    const BarcodeSettings &s = currentSettings;
    if (!s.showText || !symbol) {
        barsOffset = 0;
        return;
    }
    const double bars = s.moduleWidth * symbol->width;
    const double text = textWidth();
    // Example: bars 134 wide under text 150 wide give an offset of 8; bars wider than the text
    // give 0.
    barsOffset = bars > text ? 0 : (text - bars) * 0.5;
}

void ZintWrapper::drawReadableText(QPainter *painter, double y)
{
    const BarcodeSettings &s = currentSettings;
    if (!s.showText || !symbol)
        return;
    const double Tw = textWidth();
    // With no offset the text is centred over the bars. With an offset the bars were moved
    // instead, and the text starts at 0.
    const double x = barsOffset == 0 ? (s.moduleWidth * symbol->width - Tw) * 0.5 : 0;
    drawTextBox(painter, s.textFont, QRectF(x, y + s.textGap, Tw, fontHeight()), Qt::AlignCenter,
                readableText());
}

void ZintWrapper::drawErrorText(QPainter *painter, const QString &message)
{
    // The same 12 points the constructor sets, so the box from errorTextSize fits the drawn
    // message.
    errorFont.setPointSize(12);
    painter->setPen(QPen(QBrush(Qt::black), 1));
    painter->setFont(errorFont);
    const QSizeF size = errorTextSize(message);
    painter->drawText(QRectF(QPointF(0, 0), size), Qt::AlignLeft, message);
}

void ZintWrapper::drawTextBox(QPainter *painter, const QFont &font, const QRectF &box, int flags,
                              const QString &text)
{
    // Text takes the settings colour, not foreBrush.
    painter->setPen(currentSettings.foreColor);
    if (drawingFamily.isEmpty()) {
        painter->setFont(font);
    } else {
        // Only the family changes; size and style stay, so the boxes measured with the text font
        // still apply.
        QFont drawn = font;
        drawn.setFamily(drawingFamily);
        painter->setFont(drawn);
    }
    painter->drawText(box, flags, text);
}
