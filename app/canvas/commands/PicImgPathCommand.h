#ifndef PICIMGPATHCOMMAND_H
#define PICIMGPATHCOMMAND_H

#include "ControlObjPicture.h"
#include "PropertyCommand.h"

#include <QByteArray>
#include <QPair>
#include <QString>

// The picture's file. The command carries the picture's bytes beside the
// path, so undo and redo never read the file again: the old file may be gone
// or changed by then.
class PicImgPathCommand : public PropertyCommand<ControlObjPicture, QPair<QString, QByteArray>>
{
public:
    PicImgPathCommand(ControlObjPicture *obj, const QString &oldPath, const QString &newPath,
                      const QByteArray &oldBytes, const QByteArray &newBytes,
                      QUndoCommand *parent = nullptr);
};

#endif // PICIMGPATHCOMMAND_H
