#include "PicImgPathCommand.h"

#include "ControlObjPicture.h"
#include "DetailConversion.h"

PicImgPathCommand::PicImgPathCommand(ControlObjPicture *obj, const QString &oldPath,
                                     const QString &newPath, const QByteArray &oldBytes,
                                     const QByteArray &newBytes, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_picture(obj), m_oldPath(oldPath), m_newPath(newPath),
      m_oldBytes(oldBytes), m_newBytes(newBytes)
{}

void PicImgPathCommand::undo()
{
    restorePicture(m_picture, m_oldPath, m_oldBytes);
}

void PicImgPathCommand::redo()
{
    restorePicture(m_picture, m_newPath, m_newBytes);
}
