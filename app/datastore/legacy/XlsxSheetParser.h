#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPair>
#include <QString>
#include <QVector>

class QXmlStreamReader;
class XlsxCellFormatter;
class XlsxSharedStrings;

// Parses one piece of a worksheet's XML: the sheet's opening part up to <sheetData>
// followed by whole <row> elements. Pieces are parsed on worker threads, so the parser
// only reads the shared texts and the formatter it is given.
class XlsxSheetParser
{
    Q_DECLARE_TR_FUNCTIONS(XlsxSheetParser)

public:
    struct Row
    {
        int number = 0;                     // 1-based as the file gives it, 0 when it gives none
        QVector<QPair<int, QString>> cells; // non-empty cells: 0-based column, text
    };

    XlsxSheetParser(const XlsxSharedStrings &sharedStrings, const XlsxCellFormatter &formatter);

    // last: the piece runs to the end of the part, which must then be complete XML.
    // Damage is thrown as a LegacyError fault.
    QVector<Row> parse(const QByteArray &xml, bool last) const;

private:
    enum CellType
    {
        NumberCell,
        SharedCell,
        InlineCell,
        BoolCell,
        DateCell,
        TextCell
    };

    static CellType cellType(const QStringRef &type);
    void readRow(QXmlStreamReader &xml, Row &row) const;
    QString readCell(QXmlStreamReader &xml, CellType type, int style) const;
    QString sharedString(const QStringRef &index) const;

    const XlsxSharedStrings &m_sharedStrings;
    const XlsxCellFormatter &m_formatter;
};
