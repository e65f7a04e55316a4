/*
 * Appends each text onto one buffer and records the buffer's new length as its end; at() returns
 * the slice between the preceding end and its own.
 */
#include "XlsxSharedStrings.h"

#include <QCoreApplication>

#include "LegacyError.h"

void XlsxSharedStrings::reserve(int count)
{
    m_ends.reserve(qBound(0, count, 1 << 20));
}

void XlsxSharedStrings::append(const QString &text)
{
    // The character bound is tested by subtraction so that adding the two lengths cannot overflow
    // int.
    if (m_ends.size() >= maxCount || text.size() > maxCharacters - m_text.size()) {
        throw LegacyError::fault(QCoreApplication::translate(
            "XlsxSharedStrings", "The workbook's table of shared texts is damaged or too large."));
    }
    m_text.append(text);
    m_ends.append(m_text.size());
}

QString XlsxSharedStrings::at(int index) const
{
    const int start = index == 0 ? 0 : m_ends.at(index - 1);
    return m_text.mid(start, m_ends.at(index) - start);
}
