#ifndef DETAILCONVERSION_H
#define DETAILCONVERSION_H

#include "TicketsDetail.h"

#include <QByteArray>
#include <QString>
#include <Qt>

class ControlObjPicture;
class ControlObjPrototype;
class ControlObjText;

// The stored form of a control object: one TicketsDetail row. Ticket files
// and the print-record and batch tables are built from the same rows, so
// this is a file format: geometry in millimetres, numbers as text (doubles
// in format 'g' with 6 digits), flags as "1"/"0", enumerations as their
// numbers, alignments as one character and the font as a key=value text.

// Fills a default-constructed row from the object; the object is unchanged.
void detailFromObj(const QString &ticketName, const ControlObjPrototype *obj, TicketsDetail &row);

// A new object (owned by the caller, on no scene) from a row; null for a
// widgetType that names no kind, so that callers skip the row. A picture
// comes from the row's bytes, never from the file its path names.
ControlObjPrototype *objFromDetail(const TicketsDetail &row);

// "Bold=%1,Underline=%2,Strikethrough=%3,Italic=%4,Name=%5,Size=%6".
QString fontToText(const ControlObjText *obj);
// Applies a font text; one without exactly six values changes nothing.
void textToFont(const QString &text, ControlObjText *obj);

// "0" left or top, "1" right or bottom, "2" centre; anything else "0".
QString alignToText(Qt::Alignment align);
Qt::Alignment textToHorAlign(const QString &text);
Qt::Alignment textToVerAlign(const QString &text);

// Gives a picture its stored bytes and path without reading the file: the
// bytes stay the content exactly as stored, so saving again writes them
// unchanged.
void restorePicture(ControlObjPicture *picture, const QString &path, const QByteArray &bytes);

#endif // DETAILCONVERSION_H
