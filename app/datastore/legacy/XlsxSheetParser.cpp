#include "XlsxSheetParser.h"

#include "LegacyError.h"
#include "XlsxCellFormatter.h"
#include "XlsxReader.h"

#include <QXmlStreamReader>

XlsxSheetParser::XlsxSheetParser(const QVector<QString> &sharedStrings,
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
            row.number = qMax(0, xml.attributes().value(QLatin1String("r")).toInt());
            readRow(xml, row);
            rows.append(std::move(row));
        }
    }
    // A piece that is not the last one simply stops after its last row.
    if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || last) {
        throw LegacyError::fault(
            QStringLiteral("The worksheet is damaged: %1").arg(xml.errorString()));
    }
    return rows;
}

void XlsxSheetParser::readRow(QXmlStreamReader &xml, Row &row) const
{
    int previous = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("row")) {
            return;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c")) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const int given = XlsxReader::columnOfReference(attributes.value(QLatin1String("r")));
        // Cells without a reference, or out of order, follow the one before.
        const int column = given > previous ? given : previous + 1;
        if (column >= XlsxReader::maxColumns) {
            throw LegacyError::fault(QStringLiteral("A cell lies beyond the last column."));
        }
        previous = column;
        QString value = readCell(xml, attributes.value(QLatin1String("t")),
                                 attributes.value(QLatin1String("s")).toInt());
        if (!value.isEmpty()) {
            row.cells.append(qMakePair(column, std::move(value)));
        }
    }
}

QString XlsxSheetParser::readCell(QXmlStreamReader &xml, const QStringRef &type, int style) const
{
    const bool shared = type == QLatin1String("s");
    QString raw;
    QString text;
    bool inValue = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters && inValue) {
            if (shared) {
                text = sharedString(xml.text());
            } else {
                raw.append(xml.text());
            }
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("v")) {
                inValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                raw = XlsxReader::readInlineText(xml, QStringLiteral("is"));
            } else {
                xml.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("c")) {
                break;
            }
            inValue = false;
        }
    }
    if (shared) {
        return text;
    }
    if (type.isEmpty() || type == QLatin1String("n")) {
        return raw.isEmpty() ? raw : m_formatter.numberText(QStringRef(&raw), style);
    }
    if (type == QLatin1String("b")) {
        return raw == QLatin1String("1")   ? QStringLiteral("TRUE")
               : raw == QLatin1String("0") ? QStringLiteral("FALSE")
                                           : raw;
    }
    if (type == QLatin1String("d")) {
        return XlsxCellFormatter::isoDateText(raw);
    }
    if (type == QLatin1String("inlineStr")) {
        return raw;
    }
    return XlsxReader::decodedEscapes(raw); // "str" (formula text), "e" (error value)
}

QString XlsxSheetParser::sharedString(const QStringRef &index) const
{
    bool ok = false;
    const int i = index.toInt(&ok);
    if (!ok || i < 0 || i >= m_sharedStrings.size()) {
        throw LegacyError::fault(QStringLiteral("A cell names a shared text that is missing."));
    }
    return m_sharedStrings.at(i);
}
