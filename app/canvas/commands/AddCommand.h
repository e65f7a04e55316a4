#ifndef ADDCOMMAND_H
#define ADDCOMMAND_H

#include "UndoCommandPrototype.h"

class GraphicsScene;

// Puts an object on the scene (redo) or takes it off into the registry's
// removed objects (undo). DeleteCommand is its mirror image.
class AddCommand : public UndoCommandPrototype
{
public:
    AddCommand(ControlObjPrototype *obj, GraphicsScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    // The two halves, shared with DeleteCommand.
    static void putOnScene(ControlObjPrototype *obj, GraphicsScene *scene);
    static void takeOffScene(ControlObjPrototype *obj, GraphicsScene *scene);

private:
    GraphicsScene *m_scene;
};

#endif // ADDCOMMAND_H
