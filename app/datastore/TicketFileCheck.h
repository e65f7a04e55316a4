#ifndef TICKETFILECHECK_H
#define TICKETFILECHECK_H

#include <QSqlDatabase>
#include <QString>

// Looks at a ticket file, opened read-only, before anything of it is read:
// a ticket file comes from outside (mail, a broken download, another
// program), and reading a view or a damaged page could hang the program,
// exhaust its memory or bring in part of a template.
//
// A sound ticket file passes SQLite's quick check, its TicketsTemplate and
// TicketsDetail (and SystemVersion, when present) are ordinary tables, its
// template table holds one row and its control table no more rows than a
// template can have objects, and the file is no larger than any ticket can
// be. Once limited, no value read through the connection may be larger than
// maxValueBytes: reading one fails instead.
class TicketFileCheck
{
public:
    // A data table has the id and one column per object, and SQLite allows
    // 2,000 columns.
    static constexpr int maxObjectRows = 1999;
    // No picture of a real template comes near this.
    static constexpr int maxValueBytes = 64 * 1024 * 1024;
    // The bulk of a ticket is its pictures: the scanned background, the icon
    // and the picture objects. A form scanned for a background stores as a
    // PNG of a few megabytes, and the control rows of even the largest
    // template come to a few megabytes more; four pictures at the value
    // bound still fit. Larger files are refused unread: the whole ticket is
    // read again every time it is opened.
    static constexpr qint64 maxFileBytes = qint64(4) * maxValueBytes;

    // True when the file at the path is larger than maxFileBytes; it is
    // then refused before it is opened.
    static bool exceedsFileBound(const QString &path);

    explicit TicketFileCheck(const QSqlDatabase &file);

    // Bounds the size of every value read through the connection from now
    // on; false when the connection is not an SQLite one.
    bool limitValueSize() const;
    // True when the table of this name (compared as SQLite does, without
    // case) is an ordinary table; false for a view, a virtual table, a
    // missing one and an unreadable schema.
    bool isPlainTable(const QString &name) const;
    // True when there is nothing of this name (compared without case).
    bool isMissing(const QString &name) const;
    bool isSound() const;
    // The number of rows of an ordinary table; -1 when it cannot be counted.
    int rowCount(const QString &table) const;

private:
    bool passesQuickCheck() const;
    bool fitsFileBound() const;

    QSqlDatabase m_file;
};

#endif // TICKETFILECHECK_H
