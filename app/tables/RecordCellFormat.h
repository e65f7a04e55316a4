#ifndef RECORDCELLFORMAT_H
#define RECORDCELLFORMAT_H

#include "TicketsDetail.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QVariant>

#include <memory>

class DateTimeEditPrototype;

// How a cell of a template's batch or print-record table shows the value
// its control object stored: a check box as checked or not, a picture as a
// small picture (or a word when its bytes are no picture), a date in the
// object's own format. The stored value itself is never changed. Only these
// three kinds have a format (see make); any other column shows its text.
class RecordCellFormat
{
    Q_DECLARE_TR_FUNCTIONS(RecordCellFormat)

public:
    // Null for a control whose values show as they are stored.
    static std::unique_ptr<RecordCellFormat> make(const TicketsDetail &control);
    ~RecordCellFormat();
    RecordCellFormat(const RecordCellFormat &) = delete;
    RecordCellFormat &operator=(const RecordCellFormat &) = delete;

    bool isPicture() const;
    // The text shown for the stored value.
    QVariant display(const QVariant &stored) const;
    // Qt::Checked or Qt::Unchecked for a check box, else invalid.
    QVariant checkState(const QVariant &stored) const;

    // The picture the bytes hold, shrunk to fit within bounds keeping its
    // shape; a null image when they hold none.
    static QImage thumbnail(const QByteArray &bytes, const QSize &bounds);

private:
    explicit RecordCellFormat(const TicketsDetail &control);
    QString dateText(const QDateTime &value) const;

    int m_kind = 0;
    int m_dateFormat = 0;
    QString m_customFormat;
    std::unique_ptr<DateTimeEditPrototype> m_sections; // a date's or a time's texts
};

#endif // RECORDCELLFORMAT_H
