#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The shared-text table of a workbook, kept compactly: every text in one character
// buffer and the end of each in a list of offsets, so that millions of short texts do
// not cost a string object each. A table beyond the bounds, which no real workbook
// reaches, is refused with a LegacyError fault.
class XlsxSharedStrings
{
    Q_DECLARE_TR_FUNCTIONS(XlsxSharedStrings)

public:
    static constexpr int maxCount = 16 * 1024 * 1024;
    static constexpr int maxCharacters = 128 * 1024 * 1024;

    void reserve(int count);
    void append(const QString &text);
    int size() const { return m_ends.size(); }
    QString at(int index) const;

private:
    QString m_text;
    QVector<int> m_ends;
};
