/*
 * Parses a Qt Linguist .ts file into a flat list of TsMessage values using a streaming XML reader.
 * readTsFile remembers the latest context name and starts a fresh TsMessage at each message
 * element. It fills in the source and comment, then appends the message once its translation
 * element has been read, so a message with no translation element is never returned. The TsMessage
 * helpers then answer the questions the tests ask: whether an entry is gone, whether it is fully
 * translated, and which key matches it across two files.
 */
#ifndef TSFILE_H
#define TSFILE_H

// Reads the messages of a translation source (.ts) file.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct TsMessage
{
    QString context;
    QString source;
    QString comment;          // disambiguation
    // Filled in document order; with no numerusform element this holds the single plain text,
    // which may be empty.
    QStringList translations; // one, or the numerus forms
    QString type;             // "unfinished", "vanished", "obsolete" or empty

    // What identifies a text for the translator at run time.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    // Entries that lupdate has marked as no longer present in the code; the tests skip them.
    bool isGone() const
    {
        return type == QLatin1String("vanished") || type == QLatin1String("obsolete");
    }
    // False for an unfinished entry, for one with no forms, and for one where any form is empty,
    // so a plural entry with one of two forms empty counts as untranslated.
    bool isFinished() const
    {
        if (type == QLatin1String("unfinished") || translations.isEmpty())
            return false;
        for (const QString &text : translations) {
            if (text.isEmpty())
                return false;
        }
        return true;
    }
    QString describe() const
    {
        return context + QStringLiteral(": \"") + source + QLatin1Char('"');
    }
};

// If the file can't be opened, returns an empty list and sets error. If parsing fails, returns the
// messages read so far and sets error. On success error is left untouched, so callers should pass
// an empty string.
inline QList<TsMessage> readTsFile(const QString &path, QString *error = nullptr)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    // Carried from each context's name element to every message after it, until the next name.
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The inner loop reads up to and including the closing translation tag, so the outer
            // loop resumes after it. Whitespace between numerusform elements collects in text but
            // is dropped whenever a form was found.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plain text, or numerus forms inside.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.translations.isEmpty())
                message.translations << text;
            // Appended here, so a source or comment that follows the translation element is not
            // recorded.
            messages << message;
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return messages;
}

#endif // TSFILE_H
