#ifndef TICKETCLIPBOARD_H
#define TICKETCLIPBOARD_H

#include <QPixmap>
#include <QString>

// The template last copied or cut in the picker.
struct TicketClipboard
{
    // True: the template moves on paste; false: it is copied.
    bool isCut = false;
    QString folderName;
    QString ticketName;
    QPixmap thumbnail;
};

#endif // TICKETCLIPBOARD_H
