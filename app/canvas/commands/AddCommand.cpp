#include "AddCommand.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GraphicsScene.h"

AddCommand::AddCommand(ControlObjPrototype *obj, GraphicsScene *scene, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_scene(scene)
{}

void AddCommand::undo()
{
    takeOffScene(obj(), m_scene);
}

void AddCommand::redo()
{
    putOnScene(obj(), m_scene);
}

void AddCommand::putOnScene(ControlObjPrototype *obj, GraphicsScene *scene)
{
    scene->addItem(obj);
    scene->update(QRectF());
    ControlManage *manage = scene->controlManage();
    manage->restoreFromRemoved(obj);
    // The scale may have changed while the object was off the scene; a
    // factory-new object has no millimetres yet and keeps its size.
    if (!obj->phyRect().isNull())
        manage->syncGeometryFromPhy(obj);
}

void AddCommand::takeOffScene(ControlObjPrototype *obj, GraphicsScene *scene)
{
    scene->removeItem(obj);
    scene->update(QRectF());
    scene->controlManage()->moveToRemoved(obj);
}
