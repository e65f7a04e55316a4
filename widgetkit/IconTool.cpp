/*
 * Turns one base path into a QIcon whose three modes are the ones UIKitButton's own painting picks
 * by checked and hover state.
 */
#include "IconTool.h"

IconTool::IconTool() {}

QIcon IconTool::constructIcon(const QString &base, const QSize &size)
{
    QIcon icon;
    icon.addFile(base + ".svg", size, QIcon::Normal, QIcon::On);
    icon.addFile(base + "_hover.svg", size, QIcon::Active, QIcon::On);
    icon.addFile(base + "_press.svg", size, QIcon::Selected, QIcon::On);
    return icon;
}
