#ifndef CANVASFIXTURE_H
#define CANVASFIXTURE_H

#include "ControlFactory.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GraphicsScene.h"

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <algorithm>

// A scene for a page of 210 x 100 mm at 5 scene units per millimetre, and
// objects placed on it through its registry.
class CanvasFixture
{
public:
    explicit CanvasFixture(const QSizeF &page = QSizeF(210, 100), int unitsPerMm = 5)
    {
        scene.setPhySize(page);
        scene.setSceneRect(0, 0, page.width() * unitsPerMm, page.height() * unitsPerMm);
    }

    ControlManage *manage() const { return scene.controlManage(); }

    // A registered object on the scene at the rectangle in millimetres.
    template <typename T = ControlObjPrototype>
    T *place(ObjType type, const QRectF &mm, const QString &id = QString())
    {
        ControlObjPrototype *obj = ControlFactory::factory(type);
        obj->setControlObjID(id);
        obj->setPhyRect(mm);
        manage()->addObj(obj);
        scene.addItem(obj);
        manage()->syncGeometryFromPhy(obj);
        return static_cast<T *>(obj);
    }

    // The ids of the registered objects, sorted; equal to objIdList() while
    // the registry is in step.
    QStringList idsOfObjects() const
    {
        QStringList ids;
        for (const ControlObjPrototype *obj : manage()->objList())
            ids << obj->controlObjID();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Whether no two registered ids are equal ignoring case.
    bool idsUniqueIgnoringCase() const
    {
        QStringList lower;
        for (const QString &id : idsOfObjects())
            lower << id.toLower();
        lower.removeDuplicates();
        return lower.size() == manage()->objList().size();
    }

    GraphicsScene scene;
};

#endif // CANVASFIXTURE_H
