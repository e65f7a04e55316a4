#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringRef>
#include <QVector>

class QByteArray;

// Turns the raw value of a numeric workbook cell into the text the program shows: whole
// numbers without ".0", other numbers with up to 15 significant digits, and cells whose
// number format is a date or a time as fixed ISO texts ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss",
// "HH:mm:ss").
class XlsxCellFormatter
{
    Q_DECLARE_TR_FUNCTIONS(XlsxCellFormatter)

public:
    enum Kind
    {
        Number,
        Date,
        Time
    };

    // Reads the number formats of the cell styles from a workbook's styles part.
    void readStyles(const QByteArray &styles);
    void setDate1904(bool date1904) { m_date1904 = date1904; }

    QString numberText(const QStringRef &raw, int style) const;
    static QString plainNumber(const QStringRef &raw);
    static QString numberToText(double value);
    QString serialToText(double serial, Kind kind) const;
    static QString isoDateText(const QString &iso);
    static Kind kindOfFormat(int id, const QString &code);

private:
    QVector<Kind> m_styleKinds;
    bool m_date1904 = false;
};
