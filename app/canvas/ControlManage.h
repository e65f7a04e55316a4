#ifndef CONTROLMANAGE_H
#define CONTROLMANAGE_H

#include "ControlObjPrototype.h"
#include "FieldKitTypes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QStringList>

class ControlObjCheckBox;
class ControlObjCombx;
class GraphicsScene;
class QButtonGroup;
class QGraphicsItem;
class QUndoCommand;
class QUndoStack;

// The registry of one ticket's control objects on one scene: ids, z order,
// the leading object of the selection and the undo stack.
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
    // Adds each object in turn as addObj does; the changed list is told of
    // once, after the last.
    void addObjs(const QList<ControlObjPrototype *> &objs);
    void addObjWithUndo(ControlObjPrototype *obj);
    void unregisterObj(ControlObjPrototype *obj);
    void moveToRemoved(ControlObjPrototype *obj);
    void restoreFromRemoved(ControlObjPrototype *obj);
    void purgeRemovedObjs();
    void removeAllObjs();
    void addObjsToScene();
    // The outcome of a rename, refusals first by their reason.
    enum RenameOutcome
    {
        Renamed,
        NotRegistered,
        BreaksNameRule,
        ReservedWord,
        IdInUse
    };
    Q_ENUM(RenameOutcome)
    // Refuses an unknown object, a name that cannot be a control id
    // (controlIdFault) and an id another object carries in any case.
    RenameOutcome renameObjId(const QString &newId, ControlObjPrototype *obj);

    ControlObjPrototype *objById(const QString &id) const;
    bool containsObjId(const QString &id) const { return m_idList.contains(id); }
    QStringList objIdList() const { return m_idList; }
    QList<ControlObjPrototype *> objList() const { return m_objects; }
    QList<ControlObjPrototype *> removedObjList() const { return m_removedObjs; }
    ControlObjPrototype *leadingObj() const { return m_leadingObject.data(); }
    QList<QGraphicsItem *> selectedItems() const;
    void clearSelection();

    void syncObjPhyRect(ControlObjPrototype *obj);
    void syncGeometryFromPhy(ControlObjPrototype *obj);
    void syncLineWidthPix(ControlObjPrototype *obj);
    void syncAllObjSceneRect();
    void setObjsPaintMode(const Paint_Mode &mode);

    // Editing the selection (the selected control objects in the scene's
    // order). Every change is undoable; with nothing selected nothing is
    // pushed.
    bool isClipboardEmpty() const { return m_clipboard.isEmpty(); }
    QList<ControlObjPrototype *> clipboard() const { return m_clipboard; }
    // Empties the clipboard without deleting anything; the next paste of
    // copies lands 1 mm off again.
    void clearClipboard();
    void pasteCutObjs();
    void pasteCopiedObjs();
    // A new object with the design properties of obj, moved right and down
    // by the offset in millimetres; no id, not registered.
    ControlObjPrototype *cloneObj(const ControlObjPrototype *obj, double offsetMm);
    // 0 top, 1 bottom, 2 left, 3 right, 4 vertical centre line, 5 horizontal
    // centre line, each lined up with the leading object's outline.
    void alignSelected(int kind);
    void distributeHorizontally();
    void distributeVertically();
    void makeWidthEqual();
    void makeHeightEqual();
    void moveSelectedBy(const QPointF &step);
    QList<ControlObjPrototype *> selectedObjs() const;

    // Filling in and printing; contents are not design and make no undo
    // step.
    void addToCheckGroup(ControlObjCheckBox *box);
    void removeCheckGroup(ControlObjCheckBox *box);
    void joinCheckGroups();
    void resetCheckStates();
    void clearCheckGroups();
    bool checkRequiredObjs();
    void advanceSerialNums();
    // Every object of the kinds with a value takes the text of its column
    // in that row of the batch table; a row outside the table gives "". A
    // NULL cell, which nobody filled, leaves the object as designed: its
    // preset value, its picture, its serial number.
    void fillFromTableRow(const QString &tableName, int row);
    // The objects' ids in the order of objList: the columns a row is read by.
    QStringList objColumnIds() const;
    void loadComboOptions(ControlObjCombx *combo);
    void initInputValues();
    // The value filling in starts with: the preset, the current time for a
    // date without a valid one.
    static QVariant presetValueOf(const ControlObjPrototype *obj);
    static bool isSerialNumber(const ControlObjPrototype *obj);

signals:
    void objListChanged();
    // After every step of the undo stack: a change done, undone or redone.
    // The views repaint from it; the commands never do.
    void designChanged();
    void selectedObjChanged();

public slots:
    void onSelectionChange();
    void onSelectAllRequested();
    void onUndoRequested();
    void onRedoRequested();
    // The date picker for the date object that asked; the page is dimmed
    // while it is open, and the chosen date is content, not design.
    void onShowCalendar(const QDateTime &value);
    void onCopyRequested();
    void onCutRequested();
    void onPasteRequested();
    void onDeleteRequested();
    void onLockRequested();
    void onUnlockRequested();
    // Every object bound to the table takes its column's value in that row.
    void fillFromInfoRow(int row, const QString &tableName);

private:
    QStringList printedTextFamilies() const;
    // Whether another registered object than `except` carries the id,
    // ignoring case.
    bool isIdTaken(const QString &id, const ControlObjPrototype *except) const;
    void insertId(const QString &id);
    // addObj without telling of the changed list; false for no object or
    // one already registered.
    bool registerObj(ControlObjPrototype *obj);
    void takeIdOf(ControlObjPrototype *obj);
    // Gives the object a fresh id when its own is empty or taken.
    void ensureFreeId(ControlObjPrototype *obj);
    void setLockOfSelection(bool locked);
    // Cells in the order of objList; objects of the kinds with a value take
    // theirs.
    void fillFromValues(const QStringList &cells);
    void distribute(bool vertically);
    // The part of the object shown in the first view, in screen coordinates;
    // empty when it is not shown.
    QRect screenRectOf(const ControlObjPrototype *obj) const;
    // Applies the change to obj, then pushes its geometry step (or adds it
    // to the macro).
    void pushGeometryChange(ControlObjPrototype *obj, const QRectF &before,
                            QUndoCommand *macro = nullptr);

    GraphicsScene *m_scene;
    QUndoStack *m_undoStack;
    QList<ControlObjPrototype *> m_objects;
    QList<ControlObjPrototype *> m_removedObjs;
    QList<ControlObjPrototype *> m_clipboard;
    bool m_isFreshCopy = false;
    double m_pasteStep = 0;
    bool m_isClipboardCut = false;
    QStringList m_idList;
    double m_zCounter = 0;
    QPointer<ControlObjPrototype> m_leadingObject;
    QList<QGraphicsItem *> m_prevSelection;
    QHash<QString, QButtonGroup *> m_checkGroups;
};

#endif // CONTROLMANAGE_H
