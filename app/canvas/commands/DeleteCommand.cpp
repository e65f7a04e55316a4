/*
 * Deletion as AddCommand reversed, using its shared halves.
 */
#include "DeleteCommand.h"

#include "AddCommand.h"

DeleteCommand::DeleteCommand(ControlObjPrototype *obj, GraphicsScene *scene, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_scene(scene)
{}

void DeleteCommand::undo()
{
    // Also leaves the removed list and resyncs geometry from millimetres.
    AddCommand::putOnScene(obj(), m_scene);
}

void DeleteCommand::redo()
{
    AddCommand::takeOffScene(obj(), m_scene);
}
