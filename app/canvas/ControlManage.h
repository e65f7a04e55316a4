#ifndef CONTROLMANAGE_H
#define CONTROLMANAGE_H

#include "FieldKitTypes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

class ControlObjPrototype;
class GraphicsScene;
class QButtonGroup;
class QGraphicsItem;
class QUndoCommand;
class QUndoStack;

// The registry of one ticket's control objects on one scene: ids, z order,
// the leading object of the selection, the undo stack and the lists the save
// reads.
//
// Ids become column names of the ticket's data tables, which SQLite compares
// ignoring case. The registry keeps the ids of its registered objects unique
// that way at every step: `idList` always holds exactly the ids of
// `objects`, and an object arriving or coming back with a taken id gets a
// fresh one.
//
// Ownership: registered objects belong to the scene; removed ones (off the
// scene, still referred to by undo commands) and the check-box groups belong
// to the registry and die with it.
class ControlManage : public QObject
{
    Q_OBJECT

public:
    explicit ControlManage(GraphicsScene *scene);
    ~ControlManage() override;

    GraphicsScene *graphicsScene() const { return m_scene; }
    QUndoStack *undoStack() const { return m_undoStack; }

    void pushUndoCommand(QUndoCommand *command);
    void clearUndoStack();

    // A new id for an object of the kind: its prefix and the lowest free
    // number from the count of ids containing the prefix.
    QString generateObjId(int objType) const;
    void addObj(ControlObjPrototype *obj);
    void addObjWithUndo(ControlObjPrototype *obj);
    void unregisterObj(ControlObjPrototype *obj);
    void moveToRemoved(ControlObjPrototype *obj);
    void restoreFromRemoved(ControlObjPrototype *obj);
    void purgeRemovedObjs();
    void removeAllObjs();
    void addObjsToScene();
    // Refuses an unknown object, a name against the name rule, "id" in any
    // case and an id another object carries in any case.
    bool renameObjId(const QString &newId, ControlObjPrototype *obj);

    ControlObjPrototype *objById(const QString &id) const;
    bool containsObjId(const QString &id) const { return m_idList.contains(id); }
    QStringList objIdList() const { return m_idList; }
    QList<ControlObjPrototype *> objList() const { return m_objects; }
    QList<ControlObjPrototype *> removedObjList() const { return m_removedObjs; }
    ControlObjPrototype *leadingObj() const { return m_leadingObject; }
    QList<QGraphicsItem *> selectedItems() const;
    void clearSelection();

    void syncObjPhyRect(ControlObjPrototype *obj);
    void syncGeometryFromPhy(ControlObjPrototype *obj);
    void syncLineWidthPix(ControlObjPrototype *obj);
    void syncAllObjSceneRect();
    void setObjsPaintMode(const Paint_Mode &mode);

    QList<QPair<QString, QString>> renamedIds() const { return m_renamedIdPairs; }
    QStringList addedIds() const { return m_addedIdList; }
    QStringList removedIds() const { return m_removedIdList; }
    void collectNewObjIds();
    QList<ControlObjPrototype *> modifiedStoredObjs() const;
    void commitAddedIds();
    void clearChangeLists();

signals:
    void objListChanged();
    void selectedObjChanged();

public slots:
    void onSelectionChange();
    void onSelectAllRequested();
    void onUndoRequested();
    void onRedoRequested();
    // The date picker for the date object that asked; the page is dimmed
    // while it is open, and the chosen date is content, not design.
    void onShowCalendar(const QDateTime &value);

private:
    // Whether another registered object than `except` carries the id,
    // ignoring case.
    bool isIdTaken(const QString &id, const ControlObjPrototype *except) const;
    void insertId(const QString &id);
    void takeIdOf(ControlObjPrototype *obj);
    // Gives the object a fresh id when its own is empty or taken.
    void ensureFreeId(ControlObjPrototype *obj);

    GraphicsScene *m_scene;
    QUndoStack *m_undoStack;
    QList<ControlObjPrototype *> m_objects;
    QList<ControlObjPrototype *> m_removedObjs;
    QStringList m_idList;
    double m_zCounter = 0;
    ControlObjPrototype *m_leadingObject = nullptr;
    QList<QGraphicsItem *> m_prevSelection;
    QList<QPair<QString, QString>> m_renamedIdPairs;
    QStringList m_addedIdList;
    QStringList m_removedIdList;
    QHash<QString, QButtonGroup *> m_checkGroups;
};

#endif // CONTROLMANAGE_H
