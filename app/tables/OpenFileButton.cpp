/*
 * A borderless picture button that changes its picture on hover, press and leave, using three
 * pictures set over the base QToolButton handling.
 */
#include "OpenFileButton.h"

#include "QRibbonScale.h"

#include <QIcon>

namespace {

const QString normalPicture =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Batch_File_Normal.svg");
const QString hoverPicture =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Batch_File_Hover.svg");
const QString pressPicture =
    QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Batch_File_Press.svg");

} // namespace

OpenFileButton::OpenFileButton(QWidget *parent) : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("OpenFileButton{border:none;}"));
    setIcon(QIcon(normalPicture));
    // The base size is scaled for the ribbon; the picture is kept 2 px narrower and 1 px shorter
    // than the button.
    setFixedSize(ribbonScaledSize(QSize(301, 147)));
    setIconSize(ribbonScaledSize(QSize(299, 146)));
}

void OpenFileButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    // The base handler runs first, then the pressed picture is set; no release handler changes it
    // back.
    setIcon(QIcon(pressPicture));
}

void OpenFileButton::enterEvent(QEvent *event)
{
    QToolButton::enterEvent(event);
    setIcon(QIcon(hoverPicture));
}

void OpenFileButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    setIcon(QIcon(normalPicture));
}
