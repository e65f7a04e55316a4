/*
 * Turns one piece of worksheet XML into rows of non-empty cell texts. parse() walks tokens until
 * </sheetData> or the end of the piece and hands each <row> to readRow(). readRow() settles each
 * cell's column and passes the cell to readCell(), which collects the <v> or <is> text and
 * converts it by cell type: shared-string lookup for "s" cells, the formatter for numbers. A piece
 * cut off mid-row is accepted unless it is marked last.
 */
#include "XlsxSheetParser.h"

#include "LegacyError.h"
#include "XlsxCellFormatter.h"
#include "XlsxReader.h"
#include "XlsxSharedStrings.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

XlsxSheetParser::XlsxSheetParser(const XlsxSharedStrings &sharedStrings,
                                 const XlsxCellFormatter &formatter)
    : m_sharedStrings(sharedStrings), m_formatter(formatter)
{}

QVector<XlsxSheetParser::Row> XlsxSheetParser::parse(const QByteArray &data, bool last) const
{
    QVector<Row> rows;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("sheetData")) {
            return rows;
        }
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("row")) {
            Row row;
            // A missing or unreadable r gives 0 from toInt(), and negative numbers are clamped to
            // 0.
            row.number = qMax(0, xml.attributes().value(QLatin1String("r")).toInt());
            readRow(xml, row);
            rows.append(std::move(row));
        }
    }
    // A piece that is not the last one simply stops after its last row.
    if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || last) {
        // Any other XML error is treated as damage, whether or not the piece is the last one.
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxSheetParser", "The worksheet is damaged: %1")
                .arg(xml.errorString()));
    }
    return rows;
}

void XlsxSheetParser::readRow(QXmlStreamReader &xml, Row &row) const
{
    // Column of the last cell placed in this row; -1 before the first cell.
    int previous = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("row")) {
            return;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c")) {
            continue;
        }
        // The attribute copy must be gone before the reader moves on, or the reader would
        // have to copy its attribute list for every following element.
        int given = -1;
        int style = 0;
        CellType type = NumberCell;
        {
            const QXmlStreamAttributes attributes = xml.attributes();
            given = XlsxReader::columnOfReference(attributes.value(QLatin1String("r")));
            style = attributes.value(QLatin1String("s")).toInt();
            type = cellType(attributes.value(QLatin1String("t")));
        }
        // Cells without a reference, or out of order, follow the one before.
        const int column = given > previous ? given : previous + 1;
        // With 16384 columns, index 16383 is the last one accepted.
        if (column >= XlsxReader::maxColumns) {
            throw LegacyError::fault(QStringLiteral("A cell lies beyond the last column."));
        }
        previous = column;
        QString value = readCell(xml, type, style);
        // Empty results are dropped, so a row whose cells are all empty still comes back, with no
        // cells.
        if (!value.isEmpty()) {
            row.cells.append(qMakePair(column, std::move(value)));
        }
    }
}

XlsxSheetParser::CellType XlsxSheetParser::cellType(const QStringRef &type)
{
    // A missing t attribute means a number.
    if (type.isEmpty() || type == QLatin1String("n")) {
        return NumberCell;
    }
    if (type == QLatin1String("s")) {
        return SharedCell;
    }
    if (type == QLatin1String("inlineStr")) {
        return InlineCell;
    }
    if (type == QLatin1String("b")) {
        return BoolCell;
    }
    if (type == QLatin1String("d")) {
        return DateCell;
    }
    return TextCell; // "str" (formula text), "e" (error value)
}

QString XlsxSheetParser::readCell(QXmlStreamReader &xml, CellType type, int style) const
{
    QString raw;
    QString text;
    bool inValue = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // For shared cells the characters token is the table index, and a later token replaces it;
        // other types append every characters token inside <v>.
        if (token == QXmlStreamReader::Characters && inValue) {
            if (type == SharedCell) {
                text = sharedString(xml.text());
            } else {
                raw.append(xml.text());
            }
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("v")) {
                inValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                // readInlineText consumes the element through </is>, so that end never reaches the
                // EndElement branch below.
                raw = XlsxReader::readInlineText(xml, QStringLiteral("is"));
            } else {
                // Other children, such as a formula <f>, are skipped whole, so their text never
                // counts as the value.
                xml.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("c")) {
                break;
            }
            // Any end other than </c>, in practice </v>, stops value collection.
            inValue = false;
        }
    }
    switch (type) {
    case SharedCell:
        return text;
    case NumberCell:
        // An empty number stays empty, so the cell is dropped; otherwise the style index chooses
        // how the formatter renders it.
        return raw.isEmpty() ? raw : m_formatter.numberText(QStringRef(&raw), style);
    case BoolCell:
        // Booleans arrive as 1 or 0; any other text passes through unchanged.
        return raw == QLatin1String("1")   ? QStringLiteral("TRUE")
               : raw == QLatin1String("0") ? QStringLiteral("FALSE")
                                           : raw;
    case DateCell:
        return XlsxCellFormatter::isoDateText(raw);
    case InlineCell:
        return raw;
    case TextCell:
        break;
    }
    // Formula strings, error values and any unknown type get their _xHHHH_ escapes decoded.
    return XlsxReader::decodedEscapes(raw);
}

QString XlsxSheetParser::sharedString(const QStringRef &index) const
{
    bool ok = false;
    const int i = index.toInt(&ok);
    // The index must parse as an integer within the table: with 10 shared texts, "10", "-1" or "x"
    // throws.
    if (!ok || i < 0 || i >= m_sharedStrings.size()) {
        throw LegacyError::fault(QStringLiteral("A cell names a shared text that is missing."));
    }
    return m_sharedStrings.at(i);
}
