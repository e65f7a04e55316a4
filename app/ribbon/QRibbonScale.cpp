#include "QRibbonScale.h"

#include "ShellGlobals.h"
#include "WidgetFactories.h"

#include <QAbstractButton>
#include <QToolButton>

QSize ribbonScaledSize(const QSize &designSize)
{
    return QSize(qRound(uiScaleFactor * designSize.width()),
                 qRound(uiScaleFactor * designSize.height()));
}

// A caption longer than the scaled button (a translation, a small screen)
// widens it; a caption of two lines under an icon takes the height it needs
// from the icon. The caption is never cut.
void fitRibbonCaption(QAbstractButton *button)
{
    if (button->text().isEmpty())
        return;
    const QSize text = textRoomFor(button, button->text());
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width();
    auto *tool = qobject_cast<QToolButton *>(button);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        const int room = button->height() - text.height() - 4;
        if (room > 0 && room < button->iconSize().height())
            button->setIconSize(QSize(room, room));
        growFixedWidthToText(button, button->text(), 4);
    } else {
        growFixedWidthToText(button, button->text(), iconWidth + 12);
    }
}
