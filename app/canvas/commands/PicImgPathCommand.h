#ifndef PICIMGPATHCOMMAND_H
#define PICIMGPATHCOMMAND_H

#include "UndoCommandPrototype.h"

#include <QByteArray>
#include <QString>

class ControlObjPicture;

// The picture's file. The command carries the picture's bytes beside the
// path, so undo and redo never read the file again: the old file may be gone
// or changed by then.
class PicImgPathCommand : public UndoCommandPrototype
{
public:
    PicImgPathCommand(ControlObjPicture *obj, const QString &oldPath, const QString &newPath,
                      const QByteArray &oldBytes, const QByteArray &newBytes,
                      QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    ControlObjPicture *m_picture;
    QString m_oldPath;
    QString m_newPath;
    QByteArray m_oldBytes;
    QByteArray m_newBytes;
};

#endif // PICIMGPATHCOMMAND_H
