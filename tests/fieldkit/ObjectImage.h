#ifndef OBJECTIMAGE_H
#define OBJECTIMAGE_H

// Probes shared by the control-object tests: what an object paints, and the
// child items (handles, outline) it owns.

#include "ControlObjPrototype.h"

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTransform>

// What the object paints in its current mode, on white; item coordinates are
// image coordinates unless `transform` maps them.
inline QImage renderObject(ControlObjPrototype *obj, const QSize &size,
                           const QTransform &transform = QTransform())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(transform);
    obj->paint(&painter, nullptr, nullptr);
    return image;
}

// The children of `item` that are a T, in child order.
template <typename T> QList<T *> childrenOf(const QGraphicsItem *item)
{
    QList<T *> found;
    for (QGraphicsItem *child : item->childItems()) {
        if (auto *t = dynamic_cast<T *>(child))
            found.append(t);
    }
    return found;
}

#endif // OBJECTIMAGE_H
