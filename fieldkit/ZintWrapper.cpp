/*
 * Drives zint. encode() builds a symbol from currentSettings and keeps it together with zint's
 * result code; most queries here then read that symbol. With reencodeEachTime set, each encode()
 * call deletes the old symbol and encodes the current settings again. Otherwise the first symbol
 * stays, and later setting changes do not reach zint. rows() and columns() encode before reading,
 * while the const queries read whatever the last encode() left and fall back to false, zero or
 * empty text when there is no symbol. groupOf sorts symbology codes into the layout groups that
 * measuring and drawing dispatch on.
 */
#include "ZintWrapper.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <zint.h>

ZintWrapper::ZintWrapper(QObject *parent) : QObject(parent), errorFont(QStringLiteral("Arial"))
{
    // The brushes are made from the colours only here. A later setForeColor changes only the
    // colour that text is drawn in. Modules and background keep these brushes until setForeBrush
    // or setBackBrush replaces them.
    foreBrush = QBrush(currentSettings.foreColor, Qt::SolidPattern);
    backBrush = QBrush(currentSettings.backColor, Qt::SolidPattern);
    // Measured at the size it is drawn with, so that a rectangle derived from
    // the error's natural size holds the drawn message.
    errorFont.setPointSize(12);
}

ZintWrapper::~ZintWrapper()
{
    if (symbol)
        ZBarcode_Delete(symbol);
}

bool ZintWrapper::encode()
{
    // Without re-encoding, an existing symbol answers for whatever settings it was first encoded
    // with.
    if (symbol) {
        if (!reencodeEachTime)
            return encodeSucceeded();
        ZBarcode_Delete(symbol);
    }
    // If creation fails, symbol stays null and encodedOnce is false, so encodeSucceeded() reports
    // failure instead of a stale earlier result.
    symbol = ZBarcode_Create();
    if (!symbol) {
        encodedOnce = false;
        return false;
    }
    // The settings must be in the symbol before ZBarcode_Encode reads them.
    applySettings();
    const QByteArray &bytes = currentSettings.data;
    lastResult = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(bytes.constData()),
                                 bytes.size());
    encodedOnce = true;
    return encodeSucceeded();
}

bool ZintWrapper::encodeSucceeded() const
{
    // Result codes below FirstErrorResult count as success, warnings included. Before any encode,
    // encodedOnce alone makes this false.
    return encodedOnce && symbol && lastResult < FirstErrorResult;
}

void ZintWrapper::applySettings()
{
    const BarcodeSettings &s = currentSettings;
    symbol->input_mode = s.inputMode;
    symbol->symbology = s.symbology;
    // The copy stops one byte short of the buffer so the terminator always fits; longer primary
    // data is cut off.
    const int primaryLen = qMin(s.primaryData.size(), int(sizeof(symbol->primary)) - 1);
    std::memcpy(symbol->primary, s.primaryData.constData(), size_t(primaryLen));
    symbol->primary[primaryLen] = '\0';

    // Each symbology listed here gets its own option fields from the settings. Codes not listed,
    // apart from 130 to 138, keep the option values ZBarcode_Create gave the fresh symbol.
    switch (s.symbology) {
    case 8:
        symbol->option_2 = s.code39CheckDigit;
        break;
    case 47:
        symbol->option_2 = s.msiCheckDigit;
        break;
    case 55:
    case 56:
    case 84:
    case 108:
        symbol->option_1 = s.pdf417EccLevel;
        symbol->option_2 = s.pdf417Columns;
        break;
    case 58:
    case 104:
        symbol->option_1 = s.qrEccLevel;
        symbol->option_2 = s.qrVersion;
        break;
    case 71:
        symbol->option_2 = s.dataMatrixSize;
        symbol->option_3 = s.dataMatrixShape;
        break;
    case 81:
        symbol->option_2 = s.expandedStackColumns;
        break;
    case 92:
    case 112:
        symbol->option_1 = s.aztecEccLevel;
        symbol->option_2 = s.aztecSize;
        break;
    case 97:
        symbol->option_1 = s.microQrEccLevel;
        symbol->option_2 = s.microQrVersion;
        break;
    case 139:
        symbol->option_1 = s.compositeMode;
        symbol->option_2 = s.expandedStackColumns;
        break;
    default:
        if (s.symbology >= 130 && s.symbology <= 138)
            symbol->option_1 = s.compositeMode;
        break;
    }
}

int ZintWrapper::rows()
{
    // encode() runs first, so with reencodeEachTime set each call re-encodes. Returns 0 when
    // encoding fails.
    return encode() ? symbol->rows : 0;
}

int ZintWrapper::columns()
{
    return encode() ? symbol->width : 0;
}

bool ZintWrapper::hasError() const
{
    return !encodeSucceeded();
}

bool ZintWrapper::isTextEmpty() const
{
    // hasError() is tested first, so symbol is not read when encoding failed or never ran.
    return hasError() || symbol->text[0] == '\0';
}

bool ZintWrapper::moduleIsSet(int row, int column) const
{
    // Cells out of range, or with no symbol, read as light. For example, column 10 is bit 2 of
    // byte 1 of its row.
    if (!symbol || row < 0 || column < 0 || row >= symbol->rows || column >= symbol->width)
        return false;
    // zint 2.11 packs eight modules into each byte, lowest bit first.
    return (symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

QString ZintWrapper::checkDigit() const
{
    // Only the bytes before the first NUL count.
    QByteArray digits = currentSettings.primaryData;
    const int zero = digits.indexOf('\0');
    if (zero >= 0)
        digits.truncate(zero);
    if (digits.isEmpty())
        return QString();
    // An even count gets a leading '0', so the rightmost digit always sits at an even index and
    // takes weight 3. Example: "12" becomes "012", and the sum is 0·3 + 1·1 + 2·3 = 7, giving
    // check digit 3.
    if (digits.size() % 2 == 0)
        digits.prepend('0');
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        const char c = digits.at(i);
        // Any non-digit gives no check digit at all.
        if (c < '0' || c > '9')
            return QString();
        sum += (c - '0') * (i % 2 == 0 ? 3 : 1);
    }
    // The outer % 10 turns a sum ending in 0 into 0 instead of 10. "123" sums to 3 + 2 + 9 = 14
    // and gives 6.
    return QString::number((10 - sum % 10) % 10);
}

bool ZintWrapper::supportsReadableText() const
{
    static const int withText[] = {2,  3,  4,  6,  7,  8,  13, 16, 20, 29, 30,
                                   31, 32, 34, 37, 47, 60, 72, 79, 86, 98, 99};
    const int s = currentSettings.symbology;
    // 130 to 136 are accepted as a range; the rest go through the table.
    if (s >= 130 && s <= 136)
        return true;
    return std::find(std::begin(withText), std::end(withText), s) != std::end(withText);
}

ZintWrapper::Group ZintWrapper::groupOf(int symbology)
{
    // Codes not listed fall to Group::None, which measures as zero size, fits to zero and draws
    // nothing.
    switch (symbology) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 16:
    case 20:
    case 29:
    case 30:
    case 31:
    case 32:
    case 47:
    case 60:
    case 72:
    case 86:
    case 98:
    case 99:
        return Group::Linear;
    case 13:
        return Group::Ean;
    case 34:
        return Group::UpcA;
    case 37:
        return Group::UpcE;
    case 55:
    case 56:
    case 84:
    case 106:
    case 108:
        return Group::Stacked;
    case 58:
    case 71:
    case 92:
    case 97:
    case 102:
    case 104:
    case 112:
    case 128:
        return Group::Matrix;
    case 79:
        return Group::DataBarStacked;
    case 80:
    case 81:
        return Group::DataBarStackedOmni;
    case 130:
        return Group::EanComposite;
    case 131:
    case 132:
    case 133:
    case 134:
        return Group::LinearComposite;
    case 135:
    case 136:
        return Group::UpcComposite;
    case 137:
    case 138:
    case 139:
        return Group::StackedComposite;
    default:
        return Group::None;
    }
}

QString ZintWrapper::errorText() const
{
    // Empty when no symbol exists.
    return symbol ? QString::fromUtf8(symbol->errtxt) : QString();
}

QString ZintWrapper::readableText() const
{
    return symbol ? QString::fromUtf8(reinterpret_cast<const char *>(symbol->text)) : QString();
}

int ZintWrapper::dataLength() const
{
    // Counts the length up to the first NUL; data with a NUL after four bytes gives 4.
    const int zero = currentSettings.data.indexOf('\0');
    return zero >= 0 ? zero : currentSettings.data.size();
}

int ZintWrapper::primaryLength() const
{
    const int zero = currentSettings.primaryData.indexOf('\0');
    return zero >= 0 ? zero : currentSettings.primaryData.size();
}

bool ZintWrapper::eanLengthOk() const
{
    const int mode = currentSettings.eanMode;
    // Mode 2 needs 7 data bytes and mode 3 needs 12; every other mode fails.
    return (mode == 2 && dataLength() == 7) || (mode == 3 && dataLength() == 12);
}

double ZintWrapper::textWidth() const
{
    // Measured with the text font even when a drawing family is set, so the layout does not depend
    // on that family.
    return QFontMetricsF(currentSettings.textFont).horizontalAdvance(readableText());
}

double ZintWrapper::fontHeight() const
{
    return QFontMetricsF(currentSettings.textFont).height();
}

QSizeF ZintWrapper::errorTextSize(const QString &message) const
{
    const QFontMetricsF metrics(errorFont);
    return QSizeF(metrics.horizontalAdvance(message), metrics.height());
}
