#ifndef DIGITCELLVIEW_H
#define DIGITCELLVIEW_H

// Test fixture of the digit-cell objects: a shown view that sends real mouse
// and key events to one object, and pixel probes of what the object paints.

#include "ControlObjPrototype.h"
#include "ObjectImage.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QtTest>

class DigitCellView
{
public:
    // Shows the object, geometry in scene units and millimetres, in input mode.
    bool show(ControlObjPrototype *obj, const QRectF &rect, const QRectF &mm)
    {
        obj->setPhyRect(mm);
        obj->setBoundingRect(rect);
        scene.setSceneRect(rect.adjusted(-10, -10, 10, 10));
        scene.addItem(obj);
        obj->setPaintMode(PAINT_INPUT);
        view.resize(rect.size().toSize() + QSize(60, 60));
        view.show();
        return QTest::qWaitForWindowActive(&view);
    }

    // Space-separated actions: "c3" clicks cell 3, "B" Backspace, "L" Left,
    // "R" Right, "Enter", any other single character its key.
    template <typename Obj> void run(Obj *obj, const QString &actions)
    {
        const QStringList tokens = actions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &token : tokens) {
            if (token.startsWith(QLatin1Char('c')) && token.size() > 1)
                click(obj->mapToScene(obj->rectAt(token.mid(1).toInt()).center()));
            else if (token == QLatin1String("B"))
                QTest::keyClick(&view, Qt::Key_Backspace);
            else if (token == QLatin1String("L"))
                QTest::keyClick(&view, Qt::Key_Left);
            else if (token == QLatin1String("R"))
                QTest::keyClick(&view, Qt::Key_Right);
            else if (token == QLatin1String("Enter"))
                QTest::keyClick(&view, Qt::Key_Return);
            else
                QTest::keyClick(&view, token.at(0).toLatin1());
        }
    }

    void click(const QPointF &scenePoint)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.mapFromScene(scenePoint));
    }

    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

// Number of dark pixels inside a rectangle, its edges (the frame) left out.
inline int inkIn(const QImage &image, const QRectF &rect)
{
    const QRect inner = rect.toAlignedRect().adjusted(2, 2, -2, -2) & image.rect();
    int dark = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// "5,6,,8" -> {"5","6","","8"}
inline QStringList cellList(const QString &text)
{
    return text.split(QLatin1Char(','));
}

#endif // DIGITCELLVIEW_H
