#include "XlsxReader.h"

#include "LegacyError.h"
#include "XlsxSheetParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QThread>
#include <QXmlStreamReader>
#include <deque>
#include <future>
#include <quazip.h>
#include <quazipfile.h>
#include <utility>

namespace {

struct Relationship
{
    QString type;
    QString target;
};

QString resolvedPart(const QString &folder, const QString &target)
{
    if (target.startsWith(QLatin1Char('/'))) {
        return QDir::cleanPath(target.mid(1));
    }
    return QDir::cleanPath(folder.isEmpty() ? target : folder + QLatin1Char('/') + target);
}

QStringRef idAttribute(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty()) {
            return attribute.value();
        }
    }
    return QStringRef();
}

bool isTrue(const QStringRef &value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

} // namespace

int XlsxReader::columnOfReference(const QStringRef &reference)
{
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        const ushort u = c.unicode();
        if (u >= 'A' && u <= 'Z') {
            column = column * 26 + (u - 'A' + 1);
        } else if (u >= 'a' && u <= 'z') {
            column = column * 26 + (u - 'a' + 1);
        } else {
            break;
        }
        if (++letters > 3) {
            return maxColumns;
        }
    }
    return letters == 0 ? -1 : column - 1;
}

QString XlsxReader::decodedEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString result;
    int i = 0;
    while (i < text.size()) {
        bool ok = false;
        const ushort code = i + 7 <= text.size() && text.midRef(i, 2) == QLatin1String("_x") &&
                                    text.at(i + 6) == QLatin1Char('_')
                                ? text.midRef(i + 2, 4).toUShort(&ok, 16)
                                : 0;
        if (ok) {
            result.append(QChar(code));
            i += 7;
        } else {
            result.append(text.at(i++));
        }
    }
    return result;
}

XlsxReader::XlsxReader(const QString &path) : m_zip(std::make_unique<QuaZip>(path))
{
    if (!m_zip->open(QuaZip::mdUnzip)) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxReader",
                                        "The workbook archive cannot be read (error %1).")
                .arg(m_zip->getZipError()));
    }
    readWorkbook();
}

XlsxReader::~XlsxReader()
{
    m_part.reset();
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const SheetEntry &sheet : m_sheets) {
        names.append(sheet.name);
    }
    return names;
}

void XlsxReader::readWorkbook()
{
    const QHash<QString, QString> package = readRelationships(QStringLiteral("_rels/.rels"), {});
    const QString workbook =
        package.value(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
    const QString folder = workbook.section(QLatin1Char('/'), 0, -2);
    const QString relsPart = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) +
                             QStringLiteral("_rels/") + workbook.section(QLatin1Char('/'), -1) +
                             QStringLiteral(".rels");
    const QHash<QString, QString> parts = readRelationships(relsPart, folder);
    if (parts.contains(QStringLiteral("styles"))) {
        m_formatter.readStyles(readWholePart(parts.value(QStringLiteral("styles"))));
    }
    if (parts.contains(QStringLiteral("sharedStrings"))) {
        readSharedStrings(parts.value(QStringLiteral("sharedStrings")));
    }
    const QByteArray data = readWholePart(workbook);
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            m_formatter.setDate1904(isTrue(attributes.value(QLatin1String("date1904"))));
        } else if (xml.name() == QLatin1String("sheet")) {
            // Relationships other than worksheets (chart sheets) are not tables.
            const QString key = QStringLiteral("worksheet#") + idAttribute(attributes).toString();
            if (parts.contains(key)) {
                m_sheets.append(
                    {attributes.value(QLatin1String("name")).toString(), parts.value(key)});
            }
        }
    }
    checkXml(xml, workbook);
}

// Maps "type" (last segment of the relationship type, first of each) and "type#Id" to parts.
QHash<QString, QString> XlsxReader::readRelationships(const QString &relsPart,
                                                      const QString &folder)
{
    QHash<QString, QString> parts;
    if (!m_zip->setCurrentFile(relsPart, QuaZip::csInsensitive)) {
        return parts;
    }
    const QByteArray data = readWholePart(relsPart);
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            xml.name() != QLatin1String("Relationship")) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString type =
            attributes.value(QLatin1String("Type")).toString().section(QLatin1Char('/'), -1);
        const QString part =
            resolvedPart(folder, attributes.value(QLatin1String("Target")).toString());
        if (!parts.contains(type)) {
            parts.insert(type, part);
        }
        parts.insert(type + QLatin1Char('#') + attributes.value(QLatin1String("Id")).toString(),
                     part);
    }
    checkXml(xml, relsPart);
    return parts;
}

// Streamed in pieces of whole <si> elements, like the rows of a sheet: the part may
// inflate to far more than the archive's size.
void XlsxReader::readSharedStrings(const QString &part)
{
    openPart(part);
    QByteArray pending;
    const QByteArray prologue = readPrologue(part, pending, "sst");
    bool atEnd = prologue.isEmpty();
    while (!atEnd) {
        const QByteArray piece = prologue + nextPiece(pending, atEnd, "si");
        readSharedPiece(piece, atEnd, part);
    }
    closePart(part);
}

void XlsxReader::readSharedPiece(const QByteArray &piece, bool last, const QString &part)
{
    QXmlStreamReader xml(piece);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("sst") && m_sharedStrings.size() == 0) {
            m_sharedStrings.reserve(xml.attributes().value(QLatin1String("uniqueCount")).toInt());
        } else if (xml.name() == QLatin1String("si")) {
            m_sharedStrings.append(readInlineText(xml, QStringLiteral("si")));
        }
    }
    // A piece that is not the last one simply stops after its last text.
    if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || last) {
        checkXml(xml, part);
    }
}

// The sheet is cut into pieces of whole rows that worker threads parse while the next
// pieces are inflated; the rows reach the handler in file order on the calling thread.
// At most one piece per core (six at most) is in flight, so memory stays small whatever
// the sheet's size.
void XlsxReader::readSheet(int sheet, const RowHandler &handler)
{
    const QString part = m_sheets.value(sheet).part;
    openPart(part);
    QByteArray pending;
    const QByteArray prologue = readPrologue(part, pending, "sheetData");
    const XlsxSheetParser parser(m_sharedStrings, m_formatter);
    std::deque<std::future<QVector<XlsxSheetParser::Row>>> inFlight;
    // Beyond six pieces in flight the handing over of rows, not the parsing, sets the pace,
    // and more pieces only cost memory.
    const size_t depth = size_t(qBound(1, QThread::idealThreadCount(), 6));
    bool atEnd = prologue.isEmpty();
    bool going = true;
    int previous = -1;
    while (going && !(atEnd && inFlight.empty())) {
        while (!atEnd && inFlight.size() < depth) {
            const QByteArray piece = prologue + nextPiece(pending, atEnd, "row");
            const bool last = atEnd;
            inFlight.push_back(std::async(
                std::launch::async, [&parser, piece, last] { return parser.parse(piece, last); }));
        }
        QVector<XlsxSheetParser::Row> rows = inFlight.front().get();
        inFlight.pop_front();
        going = deliverRows(rows, previous, handler);
    }
    inFlight.clear();
    closePart(part);
}

// The start of the part up to and including the start tag of element (<sheetData>,
// <sst>); what was read beyond it is left in pending. Empty when the element is empty.
// Every byte is searched once.
QByteArray XlsxReader::readPrologue(const QString &part, QByteArray &pending,
                                    const QByteArray &element)
{
    int from = 0;      // where the search for the element's name goes on
    int tagStart = -1; // the name, once found
    int closeFrom = 0; // where the search for the end of its tag goes on
    for (;;) {
        if (tagStart < 0) {
            int at = pending.indexOf(element, from);
            while (at > 0 && pending.at(at - 1) != '<' && pending.at(at - 1) != ':') {
                at = pending.indexOf(element, at + 1);
            }
            if (at > 0) {
                tagStart = closeFrom = at;
            } else {
                from = qMax(0, pending.size() - int(element.size()));
            }
        }
        if (tagStart > 0) {
            const int close = pending.indexOf('>', closeFrom);
            if (close > 0) {
                if (pending.at(close - 1) == '/') {
                    return QByteArray();
                }
                const QByteArray prologue = pending.left(close + 1);
                pending.remove(0, close + 1);
                return prologue;
            }
            closeFrom = pending.size();
        }
        if (!readBlock(pending)) {
            throw LegacyError::fault(
                QCoreApplication::translate("XlsxReader", "The workbook part %1 has no %2 element.")
                    .arg(part, QString::fromLatin1(element)));
        }
    }
}

// The next piece of whole elements (rows, shared texts), or the rest of the part (atEnd
// set). Every byte is searched for an end tag once, and blanks between the elements are
// dropped as they arrive; the bound of readBlock ends a part that holds more than it
// allows without an end tag.
QByteArray XlsxReader::nextPiece(QByteArray &pending, bool &atEnd, const QByteArray &element)
{
    constexpr int pieceSize = 512 * 1024;
    pending.reserve(pieceSize + 2 * blockSize);
    int scanned = 0;
    for (;;) {
        if (pending.size() >= pieceSize) {
            const int cut = endOfLastElement(pending, scanned, element);
            if (cut > 0) {
                const QByteArray piece = pending.left(cut);
                pending.remove(0, cut);
                return piece;
            }
            scanned = qMax(0, pending.size() - int(element.size()));
        }
        if (!readBlock(pending)) {
            atEnd = true;
            return std::exchange(pending, QByteArray());
        }
        scanned = qMax(0, scanned - dropLeadingBlanks(pending));
    }
}

// A piece always starts between two elements, where blanks mean nothing.
int XlsxReader::dropLeadingBlanks(QByteArray &pending)
{
    int blanks = 0;
    while (blanks < pending.size() && (pending.at(blanks) == ' ' || pending.at(blanks) == '\n' ||
                                       pending.at(blanks) == '\r' || pending.at(blanks) == '\t')) {
        ++blanks;
    }
    pending.remove(0, blanks);
    return blanks;
}

bool XlsxReader::readBlock(QByteArray &pending)
{
    const int size = pending.size();
    if (size > maxPendingBytes) {
        throw LegacyError::fault(QCoreApplication::translate(
                                     "XlsxReader", "The workbook part %1 is damaged or too large.")
                                     .arg(m_partName));
    }
    pending.resize(size + blockSize);
    const qint64 read = m_part->read(pending.data() + size, blockSize);
    if (read < 0) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxReader", "The workbook archive is damaged."));
    }
    pending.resize(size + int(read));
    return read > 0;
}

// Just past the last end tag of element ("</row>", "</x:row>") whose name starts at or
// after from, or -1.
int XlsxReader::endOfLastElement(const QByteArray &data, int from, const QByteArray &element)
{
    const QByteArray needle = element + '>';
    const QByteArray region = QByteArray::fromRawData(data.constData() + from, data.size() - from);
    int at = region.lastIndexOf(needle);
    while (at >= 0) {
        const int found = from + at;
        int start = found - 1;
        if (start >= 0 && data.at(start) == ':') {
            while (start > 0 && QChar::fromLatin1(data.at(start - 1)).isLetterOrNumber()) {
                --start;
            }
        } else {
            ++start;
        }
        if (start >= 2 && data.at(start - 1) == '/' && data.at(start - 2) == '<') {
            return found + needle.size();
        }
        at = at > 0 ? region.lastIndexOf(needle, at - 1) : -1;
    }
    return -1;
}

bool XlsxReader::deliverRows(QVector<XlsxSheetParser::Row> &rows, int &previous,
                             const RowHandler &handler)
{
    for (XlsxSheetParser::Row &row : rows) {
        // Rows without a number, or out of order, follow the one before.
        const int number = row.number - 1 > previous ? row.number - 1 : previous + 1;
        if (number >= maxRows) {
            throw LegacyError::fault(
                QCoreApplication::translate("XlsxReader", "Row %1 is beyond the sheet.")
                    .arg(number + 1));
        }
        previous = number;
        if (row.cells.isEmpty()) {
            continue;
        }
        for (const int column : qAsConst(m_filled)) {
            m_cells[column].clear();
        }
        m_filled.clear();
        for (QPair<int, QString> &cell : row.cells) {
            if (cell.first >= m_cells.size()) {
                m_cells.resize(cell.first + 1);
            }
            m_cells[cell.first] = std::move(cell.second);
            m_filled.append(cell.first);
        }
        if (!handler(number, m_cells)) {
            return false;
        }
    }
    return true;
}

// Phonetic runs (<rPh>) are not part of the text.
QString XlsxReader::readInlineText(QXmlStreamReader &xml, const QString &element)
{
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == element) {
            break;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("t")) {
            text += xml.readElementText();
        } else if (xml.name() == QLatin1String("rPh")) {
            xml.skipCurrentElement();
        }
    }
    return decodedEscapes(text);
}

void XlsxReader::openPart(const QString &part)
{
    m_part.reset();
    if (!m_zip->setCurrentFile(part, QuaZip::csInsensitive)) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxReader", "The workbook part %1 is missing.")
                .arg(part));
    }
    auto file = std::make_unique<QuaZipFile>(m_zip.get());
    if (!file->open(QIODevice::ReadOnly)) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxReader", "The workbook part %1 cannot be read.")
                .arg(part));
    }
    m_part = std::move(file);
    m_partName = part;
}

void XlsxReader::closePart(const QString &part)
{
    auto *file = static_cast<QuaZipFile *>(m_part.get());
    file->close();
    const int error = file->getZipError();
    m_part.reset();
    if (error != 0) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxReader", "The workbook part %1 is damaged (error %2).")
                .arg(part)
                .arg(error));
    }
}

// The small parts (relationships, workbook, styles, shared texts) are read whole before
// they are parsed: the XML reader must never pull from an archive stream that failed.
QByteArray XlsxReader::readWholePart(const QString &part)
{
    openPart(part);
    QByteArray data;
    while (readBlock(data)) {
    }
    closePart(part);
    return data;
}

void XlsxReader::checkXml(const QXmlStreamReader &xml, const QString &part)
{
    if (xml.hasError()) {
        throw LegacyError::fault(
            QCoreApplication::translate("XlsxReader", "The workbook part %1 is damaged: %2")
                .arg(part, xml.errorString()));
    }
}
