#include "SvgResource.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSvgRenderer>

QSvgRenderer *svgResource(const QString &path)
{
    // Guarded pointers: the renderers go with the application, and a later
    // application parses them again.
    static QHash<QString, QPointer<QSvgRenderer>> cache;
    QPointer<QSvgRenderer> &renderer = cache[path];
    if (!renderer)
        renderer = new QSvgRenderer(path, QCoreApplication::instance());
    return renderer;
}
