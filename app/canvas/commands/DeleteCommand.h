#ifndef DELETECOMMAND_H
#define DELETECOMMAND_H

#include "UndoCommandPrototype.h"

class GraphicsScene;

// Takes an object off the scene into the registry's removed objects (redo)
// or puts it back (undo); the object is never deleted here.
class DeleteCommand : public UndoCommandPrototype
{
public:
    DeleteCommand(ControlObjPrototype *obj, GraphicsScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    GraphicsScene *m_scene;
};

#endif // DELETECOMMAND_H
