#ifndef TICKETPROPERTY_H
#define TICKETPROPERTY_H

#include <QPixmap>
#include <QString>

// The values of the template properties dialog. After Ok exactly one picture
// is kept: with a fill colour the background picture is null, with a
// background picture the icon is null.
struct TicketProperty
{
    bool isAccepted = false;
    QString ticketName;
    QString folderName;
    bool isBlankBackground = false;
    QPixmap backgroundPicture;
    bool isPrintBackground = false;
    // RGB; a colour picked in the dialog carries 0xFF in the alpha byte.
    quint32 backgroundColor = 0xFFFFFF;
    QPixmap iconPicture;
    double ticketWidth = 0;
    double ticketHeight = 0;
};

#endif // TICKETPROPERTY_H
