#pragma once

#include "XlsxCellFormatter.h"
#include "XlsxSharedStrings.h"
#include "XlsxSheetParser.h"
#include <QCoreApplication>

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QIODevice;
class QuaZip;
class QXmlStreamReader;

// A streaming reader of .xlsx workbooks: the sheets in the order of workbook.xml, every
// cell as text. A sheet is read element by element from the compressed archive and never
// held whole; only the shared-string table stays in memory, compactly and bounded. Damage of any
// kind (archive, XML, references) is thrown as a LegacyError fault.
class XlsxReader
{
    Q_DECLARE_TR_FUNCTIONS(XlsxReader)

public:
    // Cells of one row by column index (0 = A); columns without a cell hold empty texts.
    using RowHandler = std::function<bool(int row, const QVector<QString> &cells)>;

    explicit XlsxReader(const QString &path);
    ~XlsxReader();

    QStringList sheetNames() const;
    // Rows in file order, row numbers 0-based; empty rows are not delivered.
    void readSheet(int sheet, const RowHandler &handler);

    static constexpr int maxRows = 1048576;
    static constexpr int blockSize = 256 * 1024;
    static constexpr int maxColumns = 16384;
    // What may be held of a part at once without the end of an element (a row, a shared
    // text, the start of the rows); beyond it the part counts as damaged or too large.
    static constexpr int maxPendingBytes = 64 * 1024 * 1024;

    // Letters of a cell reference ("AB12") as a 0-based column index; -1 without letters.
    static int columnOfReference(const QStringRef &reference);
    // The text of a rich or plain string element (<si>, <is>) up to its end.
    static QString readInlineText(QXmlStreamReader &xml, const QString &element);
    // Control characters are stored as "_xHHHH_" in workbook texts.
    static QString decodedEscapes(const QString &text);

private:
    struct SheetEntry
    {
        QString name;
        QString part;
    };

    void readWorkbook();
    QHash<QString, QString> readRelationships(const QString &relsPart, const QString &folder);
    void readSharedStrings(const QString &part);
    void openPart(const QString &part);
    void closePart(const QString &part);
    QByteArray readWholePart(const QString &part);
    static void checkXml(const QXmlStreamReader &xml, const QString &part);
    void readSharedPiece(const QByteArray &piece, bool last, const QString &part);
    QByteArray readPrologue(const QString &part, QByteArray &pending, const QByteArray &element);
    QByteArray nextPiece(QByteArray &pending, bool &atEnd, const QByteArray &element);
    static int dropLeadingBlanks(QByteArray &pending);
    bool readBlock(QByteArray &pending);
    static int endOfLastElement(const QByteArray &data, int from, const QByteArray &element);
    bool deliverRows(QVector<XlsxSheetParser::Row> &rows, int &previous, const RowHandler &handler);

    std::unique_ptr<QuaZip> m_zip;
    std::unique_ptr<QIODevice> m_part;
    QVector<SheetEntry> m_sheets;
    QString m_partName;
    XlsxSharedStrings m_sharedStrings;
    XlsxCellFormatter m_formatter;
    QVector<QString> m_cells;
    QVector<int> m_filled;
};
