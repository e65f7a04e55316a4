/*
 * Hands the stored path and bytes together to restorePicture on each undo or redo.
 */
#include "PicImgPathCommand.h"

#include "ControlObjPicture.h"
#include "DetailConversion.h"

PicImgPathCommand::PicImgPathCommand(ControlObjPicture *obj, const QString &oldPath,
                                     const QString &newPath, const QByteArray &oldBytes,
                                     const QByteArray &newBytes, QUndoCommand *parent)
    : PropertyCommand(
          obj, qMakePair(oldPath, oldBytes), qMakePair(newPath, newBytes),
          [](ControlObjPicture *o, const QPair<QString, QByteArray> &file) {
              // No registry is passed, so no geometry resync follows the restore.
              restorePicture(o, file.first, file.second);
          },
          parent)
{}
