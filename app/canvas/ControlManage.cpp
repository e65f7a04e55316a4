/*
 * Keeps the registry of control objects on a GraphicsScene: their order, case-insensitively unique
 * ids mirrored in a sorted list, z values, the leading object of the selection, a clipboard, and
 * objects taken out but kept for undo. Editing actions work on the selected control objects and
 * push QUndoCommands to the manager's own stack, and every change of the stack's index is reported
 * as designChanged. Objects in m_removedObjs are deleted only by purgeRemovedObjs or the
 * destructor. For filling in, cells are matched to objects by position in m_objects, so that order
 * is the column order objColumnIds gives.
 */
#include "ControlManage.h"

#include "AddCommand.h"
#include "BatchRowWindow.h"
#include "CanvasGeometry.h"
#include "ControlFactory.h"
#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjLine.h"
#include "ControlObjPicture.h"
#include "ControlObjRect.h"
#include "ControlObjSeperateEdit.h"
#include "ControlObjText.h"
#include "DataStoreHelpers.h"
#include "DeleteCommand.h"
#include "DetailConversion.h"
#include "FontSubstitutions.h"
#include "GeometeryCommand.h"
#include "GraphicsScene.h"
#include "InfoTableService.h"
#include "IsLockedCommand.h"
#include "PromptLayer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsView>
#include <QUndoStack>
#include <algorithm>

namespace {

// English id prefixes by ObjType; translations may replace them.
const char *const IdPrefixes[] = {
    "",
    QT_TRANSLATE_NOOP("ControlManage", "Line_"),
    QT_TRANSLATE_NOOP("ControlManage", "Rect_"),
    QT_TRANSLATE_NOOP("ControlManage", "Edit_"),
    QT_TRANSLATE_NOOP("ControlManage", "FinancialEdit_"),
    QT_TRANSLATE_NOOP("ControlManage", "SeperateEdit_"),
    QT_TRANSLATE_NOOP("ControlManage", "CheckBox_"),
    QT_TRANSLATE_NOOP("ControlManage", "Label_"),
    QT_TRANSLATE_NOOP("ControlManage", "ComboBox_"),
    QT_TRANSLATE_NOOP("ControlManage", "Datetime_"),
    QT_TRANSLATE_NOOP("ControlManage", "Picture_"),
    QT_TRANSLATE_NOOP("ControlManage", "Barcode_"),
    QT_TRANSLATE_NOOP("ControlManage", "Table_"),
};

// Types outside OBJ_LINE to OBJ_TABLE get an empty prefix, and the table is indexed directly by
// the type value.
QString idPrefix(int objType)
{
    if (objType < OBJ_LINE || objType > OBJ_TABLE)
        return QString();
    const char *english = IdPrefixes[objType];
    const QString translated = ControlManage::tr(english);
    // Ids become column names: a translation that breaks the name rule is
    // not used.
    if (validatedName(translated + QLatin1Char('0')).isEmpty())
        return QString::fromLatin1(english);
    return translated;
}

} // namespace

// Any index change, whether from a push, undo or redo, is sent on as designChanged.
ControlManage::ControlManage(GraphicsScene *scene)
    : QObject(scene), m_scene(scene), m_undoStack(new QUndoStack(this))
{
    connect(scene, &QGraphicsScene::selectionChanged, this, &ControlManage::onSelectionChange);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &ControlManage::designChanged);
}

// Removed objects and the button groups made in addToCheckGroup have no other owner, so they are
// deleted here.
ControlManage::~ControlManage()
{
    qDeleteAll(m_removedObjs);
    qDeleteAll(m_checkGroups);
}

// QUndoStack::push runs the command's redo at once.
void ControlManage::pushUndoCommand(QUndoCommand *command)
{
    m_undoStack->push(command);
}

void ControlManage::clearUndoStack()
{
    m_undoStack->clear();
}

void ControlManage::onUndoRequested()
{
    m_undoStack->undo();
    // selectedObjChanged follows every undo and redo so views refresh the selection's properties
    // even when the selection itself did not change.
    emit selectedObjChanged();
}

void ControlManage::onRedoRequested()
{
    m_undoStack->redo();
    emit selectedObjChanged();
}

// Works only as a slot for a ControlObjDatetime signal, since the object is found through
// sender(). The scene stays dimmed while PromptLayer::getDateTime runs, and an invalid result
// leaves the value unchanged.
void ControlManage::onShowCalendar(const QDateTime &value)
{
    auto *date = qobject_cast<ControlObjDatetime *>(sender());
    if (!date)
        return;
    m_scene->setDimmed(true);
    m_scene->update(QRectF());
    const QDateTime chosen = PromptLayer::getDateTime(value, screenRectOf(date));
    if (chosen.isValid())
        date->setContentData(QVariant(chosen));
    m_scene->setDimmed(false);
    m_scene->update(QRectF());
}

// The object's on-screen area in global coordinates, taken from the scene's first view and cut to
// the viewport; empty when the scene has no view or the object is scrolled out of sight.
QRect ControlManage::screenRectOf(const ControlObjPrototype *obj) const
{
    if (m_scene->views().isEmpty())
        return QRect();
    const QGraphicsView *view = m_scene->views().first();
    const QRect inView = view->mapFromScene(obj->sceneBoundingRect()).boundingRect();
    const QRect visible = inView & view->viewport()->rect();
    if (visible.isEmpty())
        return QRect();
    return QRect(view->viewport()->mapToGlobal(visible.topLeft()), visible.size());
}

// Starts counting at the number of ids that contain the prefix, ignoring case, and steps up until
// the proposal is free. Example: ids Edit_0 and Edit_2 give n = 2; Edit_2 is taken, so the result
// is Edit_3. An empty prefix makes every id a candidate.
QString ControlManage::generateObjId(int objType) const
{
    const QString prefix = idPrefix(objType);
    QStringList candidates;
    for (const QString &id : m_idList) {
        if (id.contains(prefix, Qt::CaseInsensitive))
            candidates << id;
    }
    // Any id equal to a proposal ignoring case contains the prefix, so the
    // candidates are all that a proposal can collide with.
    int n = candidates.size();
    QString proposal = prefix + QString::number(n);
    while (candidates.contains(proposal, Qt::CaseInsensitive))
        proposal = prefix + QString::number(++n);
    return proposal;
}

// except lets an object keep its own id when it is checked against all the others.
bool ControlManage::isIdTaken(const QString &id, const ControlObjPrototype *except) const
{
    for (const ControlObjPrototype *obj : m_objects) {
        if (obj != except && obj->controlObjID().compare(id, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void ControlManage::insertId(const QString &id)
{
    // upper_bound keeps m_idList sorted in QString's case-sensitive order; an equal id goes after
    // those already there.
    m_idList.insert(std::upper_bound(m_idList.begin(), m_idList.end(), id), id);
}

void ControlManage::takeIdOf(ControlObjPrototype *obj)
{
    // Removes one matching entry only.
    m_idList.removeOne(obj->controlObjID());
}

void ControlManage::ensureFreeId(ControlObjPrototype *obj)
{
    // Runs before the object joins m_objects; an empty or clashing id is replaced by a generated
    // one.
    if (obj->controlObjID().isEmpty() || isIdTaken(obj->controlObjID(), obj))
        obj->setControlObjID(generateObjId(obj->objType()));
}

void ControlManage::addObj(ControlObjPrototype *obj)
{
    if (registerObj(obj))
        emit objListChanged();
}

void ControlManage::addObjs(const QList<ControlObjPrototype *> &objs)
{
    bool added = false;
    for (ControlObjPrototype *obj : objs)
        added = registerObj(obj) || added;
    if (added)
        emit objListChanged();
}

// Null pointers and objects already listed are refused. An object with z value 0 takes the
// counter, which then steps up; any other z pushes the counter up to at least that value. Example:
// counter 3 and an object with z 7 set the counter to max(4, 7) = 7.
bool ControlManage::registerObj(ControlObjPrototype *obj)
{
    if (!obj || m_objects.contains(obj))
        return false;
    ensureFreeId(obj);
    m_objects.append(obj);
    insertId(obj->controlObjID());
    if (obj->zValue() == 0) {
        obj->setZValue(m_zCounter);
        m_zCounter += 1;
    } else {
        m_zCounter = qMax(m_zCounter + 1, obj->zValue());
    }
    // UniqueConnection keeps a registered object from being connected twice.
    if (auto *date = qobject_cast<ControlObjDatetime *>(obj))
        connect(date, &ControlObjDatetime::aboutToShowCalendar, this,
                &ControlManage::onShowCalendar, Qt::UniqueConnection);
    return true;
}

void ControlManage::addObjWithUndo(ControlObjPrototype *obj)
{
    // The object is registered and its line width set before push runs AddCommand's redo.
    addObj(obj);
    syncLineWidthPix(obj);
    pushUndoCommand(new AddCommand(obj, m_scene));
}

void ControlManage::unregisterObj(ControlObjPrototype *obj)
{
    // Objects not registered are ignored; no signal is sent here, and callers emit objListChanged
    // themselves.
    if (!m_objects.removeOne(obj))
        return;
    takeIdOf(obj);
}

void ControlManage::moveToRemoved(ControlObjPrototype *obj)
{
    // The object is kept alive for a later undo and listed once, however often it is removed.
    if (!m_removedObjs.contains(obj))
        m_removedObjs.append(obj);
    if (m_objects.removeOne(obj)) {
        takeIdOf(obj);
        emit objListChanged();
    }
}

void ControlManage::restoreFromRemoved(ControlObjPrototype *obj)
{
    // It leaves the removed list first so purgeRemovedObjs cannot delete it; an object still
    // registered needs nothing more.
    m_removedObjs.removeOne(obj);
    if (m_objects.contains(obj))
        return;
    // The id may have been given to another object meanwhile.
    ensureFreeId(obj);
    m_objects.append(obj);
    insertId(obj->controlObjID());
    emit objListChanged();
}

// Deletes the waiting objects for good after dropping the clipboard entries and the leading
// pointer that could still name them.
void ControlManage::purgeRemovedObjs()
{
    while (!m_removedObjs.isEmpty()) {
        ControlObjPrototype *obj = m_removedObjs.takeFirst();
        m_clipboard.removeAll(obj);
        if (m_leadingObject == obj)
            m_leadingObject = nullptr;
        delete obj;
    }
}

void ControlManage::removeAllObjs()
{
    // The selection and the leading object are cleared before deleting, so no selection state
    // names a deleted object; z numbering starts again at 0.
    m_scene->clearSelection();
    m_idList.clear();
    m_leadingObject = nullptr;
    m_prevSelection.clear();
    const QList<ControlObjPrototype *> all = m_objects;
    for (ControlObjPrototype *obj : all) {
        m_objects.removeOne(obj);
        delete obj; // its embedded editor is a child item and goes with it
    }
    m_zCounter = 0;
    // QGraphicsScene::clear also deletes every item still on the scene that is not a registered
    // object.
    m_scene->clear();
}

void ControlManage::addObjsToScene()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        // Line widths are converted with the scene's current page scale before the items enter the
        // scene.
        syncLineWidthPix(obj);
        m_scene->addItem(obj);
    }
}

ControlManage::RenameOutcome ControlManage::renameObjId(const QString &newId,
                                                        ControlObjPrototype *obj)
{
    if (!m_objects.contains(obj))
        return NotRegistered;
    // The checks run in order: registration, the name rules via controlIdFault, then clashes with
    // other objects. A change of case only passes, since the object itself is excepted.
    switch (controlIdFault(newId)) {
    case ControlIdFault::NameRule:
        return BreaksNameRule;
    case ControlIdFault::ReservedWord:
        return ReservedWord;
    case ControlIdFault::None:
        break;
    }
    if (isIdTaken(newId, obj))
        return IdInUse;
    const QString oldId = obj->controlObjID();
    // The old id leaves the sorted list before the new one goes in, so the list keeps one entry
    // per object.
    m_idList.removeOne(oldId);
    obj->setControlObjID(newId);
    insertId(newId);
    emit objListChanged();
    return Renamed;
}

// Exact, case-sensitive match, unlike isIdTaken; the first match in registration order wins.
ControlObjPrototype *ControlManage::objById(const QString &id) const
{
    for (ControlObjPrototype *obj : m_objects) {
        if (obj->controlObjID() == id)
            return obj;
    }
    return nullptr;
}

QList<QGraphicsItem *> ControlManage::selectedItems() const
{
    return m_scene->selectedItems();
}

void ControlManage::clearSelection()
{
    m_scene->clearSelection();
}

// Picks the leading object: the mouse grabber when it is a selected control, otherwise the last
// newly selected control in the selection's order, otherwise the first selected item if it is a
// control. Every other selected control loses its flag. An empty selection keeps the old
// m_leadingObject.
void ControlManage::onSelectionChange()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    ControlObjPrototype *grabber = controlObjOf(m_scene->mouseGrabberItem());
    if (grabber && grabber->isSelected()) {
        for (QGraphicsItem *item : selected) {
            if (ControlObjPrototype *obj = controlObjOf(item))
                obj->setLeadingFlag(false);
        }
        grabber->setLeadingFlag(true);
        m_leadingObject = grabber;
    } else if (!selected.isEmpty()) {
        ControlObjPrototype *leading = nullptr;
        for (QGraphicsItem *item : selected) {
            ControlObjPrototype *obj = controlObjOf(item);
            if (!obj)
                continue;
            obj->setLeadingFlag(false);
            if (!m_prevSelection.contains(item))
                leading = obj;
        }
        if (!leading)
            leading = controlObjOf(selected.first());
        if (leading) {
            leading->setLeadingFlag(true);
            m_leadingObject = leading;
        }
        // The selection is remembered so the next change can tell which items are new.
        m_prevSelection = selected;
    }
    emit selectedObjChanged();
}

void ControlManage::onSelectAllRequested()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects))
        obj->setSelected(true);
}

// Writes the item's scene geometry back to physical units; text kinds also refresh their font
// pixel size.
void ControlManage::syncObjPhyRect(ControlObjPrototype *obj)
{
    m_scene->syncPhyFromItem(obj);
    if (isTextKind(obj))
        static_cast<ControlObjText *>(obj)->syncFontPixSz();
}

// The reverse direction: scene geometry is rebuilt from the physical rect, then the pixel sizes
// each kind derives from the scale are updated.
void ControlManage::syncGeometryFromPhy(ControlObjPrototype *obj)
{
    m_scene->syncItemFromPhy(obj);
    if (isTextKind(obj)) {
        static_cast<ControlObjText *>(obj)->syncFontPixSz();
    } else if (obj->objType() == OBJ_LINE || obj->objType() == OBJ_RECT) {
        syncLineWidthPix(obj);
    } else if (obj->objType() == OBJ_BARCODE) {
        auto *barcode = static_cast<ControlObjBarcode *>(obj);
        if (barcode->hasReadableTxt())
            barcode->syncReadableTextPixSz();
    }
}

void ControlManage::syncLineWidthPix(ControlObjPrototype *obj)
{
    // Nothing happens until the scene has a page scale; widths are stored in physical units and
    // converted with phyToScene.
    if (!obj || !m_scene->hasPageScale())
        return;
    if (obj->objType() == OBJ_LINE) {
        auto *line = static_cast<ControlObjLine *>(obj);
        line->setLineWidthPix(m_scene->phyToScene(line->lineWidthPhy()));
    } else if (obj->objType() == OBJ_RECT) {
        auto *rect = static_cast<ControlObjRect *>(obj);
        rect->setLineWidthPix(m_scene->phyToScene(rect->lineWidthPhy()));
    }
}

void ControlManage::syncAllObjSceneRect()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects))
        syncGeometryFromPhy(obj);
}

void ControlManage::setObjsPaintMode(const Paint_Mode &mode)
{
    // Barcodes get the installed text families only in print mode, and an empty list otherwise.
    const QStringList families = mode == PAINT_PRINT ? printedTextFamilies() : QStringList();
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        obj->setPaintMode(mode);
        if (auto *barcode = qobject_cast<ControlObjBarcode *>(obj))
            barcode->setPageTextFamilies(families);
    }
}

// The installed families the printed text objects are drawn in, in the
// objects' order; each stored family is resolved once.
QStringList ControlManage::printedTextFamilies() const
{
    // First collects the distinct stored families of the printed text objects, then resolves each
    // to an installed family, removing duplicates again because two stored families may resolve to
    // the same one.
    QStringList stored;
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        auto *text = qobject_cast<ControlObjText *>(obj);
        if (text && text->isPrint() && !stored.contains(text->fontFamily()))
            stored << text->fontFamily();
    }
    QStringList installed;
    for (const QString &family : qAsConst(stored)) {
        const QString resolved = installedFamilyFor(family);
        if (!installed.contains(resolved))
            installed << resolved;
    }
    return installed;
}

// ---- editing the selection ----

QList<ControlObjPrototype *> ControlManage::selectedObjs() const
{
    QList<ControlObjPrototype *> result;
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        // Items that are not control objects are skipped.
        if (ControlObjPrototype *obj = controlObjOf(item))
            result << obj;
    }
    return result;
}

void ControlManage::clearClipboard()
{
    m_clipboard.clear();
    // A fresh copy makes the next paste start its offset at step 1.
    m_isFreshCopy = true;
    m_pasteStep = 0;
}

// The clipboard holds the original pointers, not clones; a clone is made at each paste, so edits
// to the originals made after copying show up in later pastes.
void ControlManage::onCopyRequested()
{
    const QList<ControlObjPrototype *> selected = selectedObjs();
    if (selected.isEmpty())
        return;
    clearClipboard();
    m_clipboard = selected;
    m_isClipboardCut = false;
}

// Each selected object is unregistered at once, and all their DeleteCommands go under one macro so
// a single undo brings them all back. Unlike delete, locked objects are cut too.
void ControlManage::onCutRequested()
{
    const QList<ControlObjPrototype *> selected = selectedObjs();
    if (selected.isEmpty())
        return;
    clearClipboard();
    auto *macro = new QUndoCommand;
    for (ControlObjPrototype *obj : selected) {
        m_clipboard << obj;
        unregisterObj(obj);
        new DeleteCommand(obj, m_scene, macro);
    }
    pushUndoCommand(macro);
    m_isClipboardCut = true;
    emit objListChanged();
}

void ControlManage::onPasteRequested()
{
    if (m_clipboard.isEmpty())
        return;
    // Pasted objects become the only selection.
    clearSelection();
    if (m_isClipboardCut)
        pasteCutObjs();
    else
        pasteCopiedObjs();
}

void ControlManage::pasteCutObjs()
{
    auto *macro = new QUndoCommand;
    QList<ControlObjPrototype *> pasted;
    for (ControlObjPrototype *obj : qAsConst(m_clipboard)) {
        // A cut whose deletion was undone left its objects registered: they
        // are on the page already and must not be listed twice.
        if (m_objects.contains(obj))
            continue;
        addObj(obj);
        syncLineWidthPix(obj);
        new AddCommand(obj, m_scene, macro);
        pasted << obj;
    }
    // After a cut the clipboard is emptied, so a cut can be pasted only once.
    m_clipboard.clear();
    m_isClipboardCut = false;
    // When nothing was pasted, no undo step is pushed and the empty macro is freed.
    if (pasted.isEmpty()) {
        delete macro;
        return;
    }
    pushUndoCommand(macro);
    for (ControlObjPrototype *obj : qAsConst(pasted))
        obj->setSelected(true);
}

void ControlManage::pasteCopiedObjs()
{
    // Repeated pastes of one copy shift further each time: the first by 1, the second by 2, and so
    // on. Example: an object at (10, 10) pasted twice gives clones at (11, 11) and (12, 12).
    if (m_isFreshCopy) {
        m_isFreshCopy = false;
        m_pasteStep = 1;
    } else {
        m_pasteStep += 1;
    }
    auto *macro = new QUndoCommand;
    QList<ControlObjPrototype *> clones;
    for (const ControlObjPrototype *obj : qAsConst(m_clipboard)) {
        // A type the factory cannot make is skipped.
        ControlObjPrototype *clone = cloneObj(obj, m_pasteStep);
        if (!clone)
            continue;
        addObj(clone);
        syncLineWidthPix(clone);
        new AddCommand(clone, m_scene, macro);
        clones << clone;
    }
    pushUndoCommand(macro);
    for (ControlObjPrototype *clone : qAsConst(clones))
        clone->setSelected(true);
}

// Locked objects are skipped and stay on the page; the rest go under one macro.
void ControlManage::onDeleteRequested()
{
    const QList<ControlObjPrototype *> selected = selectedObjs();
    if (selected.isEmpty())
        return;
    auto *macro = new QUndoCommand;
    for (ControlObjPrototype *obj : selected) {
        if (obj->isLocked())
            continue;
        unregisterObj(obj);
        new DeleteCommand(obj, m_scene, macro);
    }
    pushUndoCommand(macro);
    emit objListChanged();
}

// Each IsLockedCommand records the old and new lock state, and all of them sit under one macro so
// one undo reverts the whole selection.
void ControlManage::setLockOfSelection(bool locked)
{
    const QList<ControlObjPrototype *> selected = selectedObjs();
    if (selected.isEmpty())
        return;
    auto *macro = new QUndoCommand;
    for (ControlObjPrototype *obj : selected)
        new IsLockedCommand(obj, obj->isLocked(), locked, macro);
    pushUndoCommand(macro);
}

void ControlManage::onLockRequested()
{
    setLockOfSelection(true);
}

void ControlManage::onUnlockRequested()
{
    setLockOfSelection(false);
}

// The physical rect is synced first so the command holds both before and after. With a macro the
// command becomes its child and the caller pushes it; without one it is pushed alone.
void ControlManage::pushGeometryChange(ControlObjPrototype *obj, const QRectF &before,
                                       QUndoCommand *macro)
{
    syncObjPhyRect(obj);
    auto *command = new GeometeryCommand(obj, before, this, macro);
    if (!macro)
        pushUndoCommand(command);
}

// kind picks the edge from the leading object's shape bounds: 0 top, 1 bottom, 2 left, 3 right, 4
// horizontal centre, 5 vertical centre. The centre moves so that it keeps its distance to the
// aligned edge. Example, kind 2: lead left 100, object left 40, centre x 70, so the new centre x
// is 130.
void ControlManage::alignSelected(int kind)
{
    const QList<ControlObjPrototype *> selected = selectedObjs();
    if (!m_leadingObject || selected.isEmpty())
        return;
    const QRectF lead = objSceneRect(m_leadingObject);
    auto *macro = new QUndoCommand;
    for (ControlObjPrototype *obj : selected) {
        if (obj == m_leadingObject || obj->isLocked())
            continue;
        const QRectF r = objSceneRect(obj);
        const QPointF c = obj->sceneBoundingRect().center();
        QPointF centre = c;
        switch (kind) {
        case 0:
            centre.setY(lead.top() + (c.y() - r.top()));
            break;
        case 1:
            centre.setY(lead.bottom() - (r.bottom() - c.y()));
            break;
        case 2:
            centre.setX(lead.left() + (c.x() - r.left()));
            break;
        case 3:
            centre.setX(lead.right() - (r.right() - c.x()));
            break;
        case 4:
            centre.setX(lead.center().x());
            break;
        case 5:
            centre.setY(lead.center().y());
            break;
        default:
            break;
        }
        // before is taken in physical units before the object moves, for the undo command.
        const QRectF before = obj->phyRect();
        obj->setObjCenter(obj->mapFromScene(centre));
        pushGeometryChange(obj, before, macro);
    }
    pushUndoCommand(macro);
}

void ControlManage::distributeHorizontally()
{
    distribute(false);
}

void ControlManage::distributeVertically()
{
    distribute(true);
}

// Needs three or more selected objects. The objects with the smallest and largest centre stay put.
// The space from the first one's far edge to the last one's near edge, less the extents of the
// middle objects, is split into n - 1 equal gaps.
void ControlManage::distribute(bool vertically)
{
    const QList<ControlObjPrototype *> selected = selectedObjs();
    const int n = selected.size();
    if (n < 3)
        return;
    auto along = [vertically](const QPointF &p) { return vertically ? p.y() : p.x(); };
    // Lines use their shape bounds; every other kind uses its normalised bounding rect mapped to
    // the scene.
    auto outline = [](const ControlObjPrototype *obj) {
        if (obj->objType() == OBJ_LINE)
            return objSceneRect(obj);
        const QRectF b = obj->boundingRect();
        return obj->mapRectToScene(normalizedRect(b.x(), b.y(), b.width(), b.height()));
    };
    auto low = [vertically](const QRectF &r) { return vertically ? r.top() : r.left(); };
    auto high = [vertically](const QRectF &r) { return vertically ? r.bottom() : r.right(); };

    QList<double> centres;
    for (const ControlObjPrototype *obj : selected)
        centres << along(obj->sceneBoundingRect().center());
    QList<double> sorted = centres;
    std::sort(sorted.begin(), sorted.end());
    const double first = sorted.first();
    const double last = sorted.last();

    const ControlObjPrototype *firstEnd = nullptr;
    const ControlObjPrototype *lastEnd = nullptr;
    // When several centres tie at an end, the first of them in selection order becomes that end.
    for (int i = 0; i < n; ++i) {
        if (centres.at(i) == first && !firstEnd)
            firstEnd = selected.at(i);
        else if (centres.at(i) == last && !lastEnd)
            lastEnd = selected.at(i);
        else if (firstEnd && lastEnd)
            break;
    }
    if (!firstEnd || !lastEnd)
        return;
    const double start = high(outline(firstEnd));
    const double free = qAbs(low(outline(lastEnd)) - start);

    // above and below hold each middle object's extent on either side of its centre, indexed by
    // rank minus one; a locked middle object keeps zeros.
    QVector<double> above(n - 2, 0), below(n - 2, 0);
    auto isMiddle = [&](int i) { return centres.at(i) != first && centres.at(i) != last; };
    for (int i = 0; i < n; ++i) {
        if (selected.at(i)->isLocked() || !isMiddle(i))
            continue;
        // k is the object's rank among the sorted centres; a middle object ranks from 1 to n - 2.
        const int k = sorted.indexOf(centres.at(i));
        const QRectF r = outline(selected.at(i));
        above[k - 1] = centres.at(i) - low(r);
        below[k - 1] = high(r) - centres.at(i);
    }
    double taken = 0;
    for (int i = 0; i < n - 2; ++i)
        taken += above.at(i) + below.at(i);
    // Example: n = 3, the first ends at 100, the last starts at 160, and the middle one spans 10
    // each side. So taken = 20, gap = (60 - 20) / 2 = 20, and its centre becomes 100 + 20 + 10 =
    // 130.
    const double gap = (free - taken) / (n - 1);

    for (int i = 0; i < n; ++i) {
        ControlObjPrototype *obj = selected.at(i);
        if (obj->isLocked())
            continue;
        const QRectF before = obj->phyRect();
        if (isMiddle(i)) {
            const int k = sorted.indexOf(centres.at(i));
            double target = start + k * gap + above.at(k - 1);
            for (int j = 0; j < k - 1; ++j)
                target += above.at(j) + below.at(j);
            QPointF centre = obj->sceneBoundingRect().center();
            (vertically ? centre.ry() : centre.rx()) = target;
            obj->setObjCenter(obj->mapFromScene(centre));
        }
        // End objects are synced too, but a command is pushed only when the physical rect changed,
        // each as its own undo step.
        syncObjPhyRect(obj);
        if (!isSameRect(obj->phyRect(), before))
            pushUndoCommand(new GeometeryCommand(obj, before, this));
    }
}

// Proportional objects, lines and locked objects are skipped; each resized object is a separate
// undo step.
void ControlManage::makeWidthEqual()
{
    if (!m_leadingObject)
        return;
    const double w = m_leadingObject->width();
    for (ControlObjPrototype *obj : selectedObjs()) {
        if (obj == m_leadingObject || obj->isLocked() || obj->isProportional() ||
            obj->objType() == OBJ_LINE)
            continue;
        const QRectF before = obj->phyRect();
        obj->setWidth(w);
        pushGeometryChange(obj, before);
    }
}

void ControlManage::makeHeightEqual()
{
    // A line as leader gives no height to copy.
    if (!m_leadingObject || m_leadingObject->objType() == OBJ_LINE)
        return;
    const double h = m_leadingObject->height();
    for (ControlObjPrototype *obj : selectedObjs()) {
        if (obj == m_leadingObject || obj->isLocked() || obj->isProportional() ||
            obj->objType() == OBJ_LINE)
            continue;
        const QRectF before = obj->phyRect();
        obj->setHeight(h);
        pushGeometryChange(obj, before);
    }
}

// The move is done with moveObjBy; locked objects stay, and each moved object is its own undo
// step.
void ControlManage::moveSelectedBy(const QPointF &step)
{
    for (ControlObjPrototype *obj : selectedObjs()) {
        if (obj->isLocked())
            continue;
        const QRectF before = obj->phyRect();
        obj->moveObjBy(step);
        pushGeometryChange(obj, before);
    }
}

// ---- cloning ----

namespace {

// These are unchecked downcasts: callers pick them by objType, so the type must match the object's
// real class.
template <typename T> const T *as(const ControlObjPrototype *obj)
{
    return static_cast<const T *>(obj);
}

template <typename T> T *as(ControlObjPrototype *obj)
{
    return static_cast<T *>(obj);
}

void copyFont(const ControlObjText *from, ControlObjText *to)
{
    to->setFontFamily(from->fontFamily());
    to->setFontPtSz(from->fontPtSz());
    to->setFontColor(from->fontColor());
}

void copyTextLayout(const ControlObjText *from, ControlObjText *to)
{
    to->setTextFillingRule(from->textFillingRule());
    to->setHorAlign(from->horAlign());
    to->setVerAlign(from->verAlign());
}

template <typename LineKind> void copyLine(const LineKind *from, LineKind *to)
{
    to->setLineWidthPhy(from->lineWidthPhy());
    to->setLineColor(from->lineColor());
    to->setLineStyle(from->lineStyle());
}

// Copies the settings peculiar to each kind; both objects must be of the same kind, and kinds not
// listed copy nothing here.
void copyKind(const ControlObjPrototype *from, ControlObjPrototype *to)
{
    switch (from->objType()) {
    case OBJ_LINE:
        copyLine(as<ControlObjLine>(from), as<ControlObjLine>(to));
        break;
    case OBJ_RECT:
        copyLine(as<ControlObjRect>(from), as<ControlObjRect>(to));
        break;
    case OBJ_EDIT: {
        auto *src = as<ControlObjEdit>(from);
        auto *dst = as<ControlObjEdit>(to);
        dst->setFormatType(src->formatType());
        dst->setIsZeroClear(src->isZeroClear());
        dst->setUsrRegExpPattern(src->usrRegExpPattern());
        copyFont(src, dst);
        copyTextLayout(src, dst);
        dst->setPrefix(src->prefix());
        dst->setCustomizedFormat(src->customizedFormat());
        break;
    }
    case OBJ_FINANCIAL_EDIT: {
        auto *src = as<ControlObjFinancialEdit>(from);
        auto *dst = as<ControlObjFinancialEdit>(to);
        copyFont(src, dst);
        dst->setUnitRange(src->unitRange());
        dst->setIsDrawMonetaryUnit(src->isDrawMonetaryUnit());
        dst->setIsShowLimit(src->isShowLimit());
        dst->setLimitUnit(src->limitUnit());
        dst->setCurrency(src->currencySign());
        dst->setUnitRowPhyHeight(src->unitRowPhyHeight());
        break;
    }
    case OBJ_SEPERATE_EDIT: {
        auto *src = as<ControlObjSeperateEdit>(from);
        auto *dst = as<ControlObjSeperateEdit>(to);
        copyFont(src, dst);
        dst->setSeperateMode(src->seperateMode());
        dst->setUnitRange(src->unitRange());
        dst->setNumOfEditable(src->numOfEditable());
        dst->setPhyWidthOfSeperator(src->phyWidthOfSeperator());
        dst->setIsDrawMonetaryUnit(src->isDrawMonetaryUnit());
        dst->setIsPrefixAll(src->isPrefixAll());
        dst->setPrefixMode(src->prefixMode());
        break;
    }
    case OBJ_CHECKBOX:
        // The clone joins the same check group id as its source.
        as<ControlObjCheckBox>(to)->setCheckStyle(as<ControlObjCheckBox>(from)->checkStyle());
        as<ControlObjCheckBox>(to)->setCheckGroupId(as<ControlObjCheckBox>(from)->checkGroupId());
        break;
    case OBJ_LABEL:
        copyFont(as<ControlObjText>(from), as<ControlObjText>(to));
        copyTextLayout(as<ControlObjText>(from), as<ControlObjText>(to));
        as<ControlObjText>(to)->setPrefix(as<ControlObjText>(from)->prefix());
        break;
    case OBJ_COMBX: {
        auto *src = as<ControlObjCombx>(from);
        auto *dst = as<ControlObjCombx>(to);
        dst->setOptionList(src->optionList());
        copyFont(src, dst);
        copyTextLayout(src, dst);
        dst->setIsOptionsFromDB(src->isOptionsFromDB());
        break;
    }
    case OBJ_DATETIME: {
        auto *src = as<ControlObjDatetime>(from);
        auto *dst = as<ControlObjDatetime>(to);
        copyFont(src, dst);
        dst->setIsRealTime(src->isRealTime());
        dst->setDateTimeFormat(src->dateTimeFormat());
        dst->setSeperatorType(src->seperatorType());
        dst->setOrderType(src->orderType());
        dst->setIsShowSeperator(src->isShowSeperator());
        dst->setCustomDatetimeFormat(src->customDatetimeFormat());
        dst->setSplitSizes(src->splitSizes());
        break;
    }
    case OBJ_PICTURE: {
        auto *src = as<ControlObjPicture>(from);
        auto *dst = as<ControlObjPicture>(to);
        dst->setFillMode(src->fillMode());
        // The picture itself, never the file its path names.
        restorePicture(dst, src->imgPath(), src->contentData().toByteArray());
        dst->setAngle(src->angle());
        dst->setCanQuery(src->canQuery());
        break;
    }
    case OBJ_BARCODE: {
        auto *src = as<ControlObjBarcode>(from);
        auto *dst = as<ControlObjBarcode>(to);
        dst->setSymbology(src->symbology());
        dst->setHasReadableTxt(src->hasReadableTxt());
        dst->setQRcodeVersion(src->QRcodeVersion());
        dst->setQRcodeErrCorrection(src->QRcodeErrCorrection());
        break;
    }
    default:
        break;
    }
}

// The settings every kind shares, including the database binding.
void copyCommon(const ControlObjPrototype *from, ControlObjPrototype *to)
{
    to->setIsPrint(from->isPrint());
    to->setIsLocked(from->isLocked());
    to->setIsRequired(from->isRequired());
    to->setIsReadOnly(from->isReadOnly());
    to->setIsResetAtRenew(from->isResetAtRenew());
    to->setObjEnabled(from->isObjEnabled());
    to->setObjVisible(from->isObjVisible());
    to->setHasBorder(from->hasBorder());
    to->setBorderColor(from->borderColor());
    to->setPaintMode(from->paintMode());
    to->setBackgroundStyle(from->backgroundStyle());
    to->setBackgroundColor(from->backgroundColor());
    to->setPresetData(from->presetData());
    to->bindToDB(from->tableColDB());
}

} // namespace

// Kind settings are copied first, so the pixel sizes set in syncGeometryFromPhy start from the
// copied fonts and line widths; the physical rect is shifted right and down by offsetMm. The clone
// is not registered or on the scene; the caller adds it.
ControlObjPrototype *ControlManage::cloneObj(const ControlObjPrototype *obj, double offsetMm)
{
    ControlObjPrototype *clone = ControlFactory::factory(obj->objType());
    if (!clone)
        return nullptr;
    copyKind(obj, clone);
    clone->setPhyRect(obj->phyRect().translated(offsetMm, offsetMm));
    syncGeometryFromPhy(clone);
    copyCommon(obj, clone);
    return clone;
}

// ---- filling in and printing ----

void ControlManage::addToCheckGroup(ControlObjCheckBox *box)
{
    // Boxes without a group id stay on their own. A group is made on first use of an id, without a
    // parent and exclusive, and it holds the box's inner button.
    const QString id = box->checkGroupId();
    if (id.isEmpty())
        return;
    QButtonGroup *group = m_checkGroups.value(id);
    if (!group) {
        group = new QButtonGroup;
        group->setExclusive(true);
        m_checkGroups.insert(id, group);
    }
    group->addButton(box->checkBx(), -1);
}

void ControlManage::removeCheckGroup(ControlObjCheckBox *box)
{
    // Deletes the whole group for the box's id, not only this box; take also drops it from the
    // map.
    delete m_checkGroups.take(box->checkGroupId());
}

void ControlManage::joinCheckGroups()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        if (obj->objType() == OBJ_CHECKBOX)
            addToCheckGroup(as<ControlObjCheckBox>(obj));
    }
}

// An exclusive group keeps one button checked, so exclusivity is off while renew runs, letting
// every box in a group be unchecked.
void ControlManage::resetCheckStates()
{
    for (QButtonGroup *group : qAsConst(m_checkGroups))
        group->setExclusive(false);
    for (ControlObjPrototype *obj : qAsConst(m_objects))
        obj->renew();
    for (QButtonGroup *group : qAsConst(m_checkGroups))
        group->setExclusive(true);
}

void ControlManage::clearCheckGroups()
{
    qDeleteAll(m_checkGroups);
    m_checkGroups.clear();
}

// Every required object whose content text is empty makes the result false, but only edits and
// combo boxes are coloured: red when missing, green otherwise, on both the inner widget and the
// object border.
bool ControlManage::checkRequiredObjs()
{
    bool complete = true;
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        const bool missing = obj->isRequired() && obj->contentData().toString().isEmpty();
        if (missing)
            complete = false;
        const QString name = missing ? QStringLiteral("#fe0000") : QStringLiteral("#1ba39c");
        if (obj->objType() == OBJ_COMBX)
            as<ControlObjCombx>(obj)->setBorderColor(name);
        else if (obj->objType() == OBJ_EDIT)
            as<ControlObjEdit>(obj)->setBorderColor(name);
        else
            continue;
        // rgb() gives the colour as a QRgb, which setBorderColor takes.
        obj->setBorderColor(QColor(name).rgb());
    }
    return complete;
}

// Edits and labels whose format type is InputFormatSerialNum.
bool ControlManage::isSerialNumber(const ControlObjPrototype *obj)
{
    return (obj->objType() == OBJ_EDIT || obj->objType() == OBJ_LABEL) &&
           static_cast<const ControlObjEdit *>(obj)->formatType() == InputFormatSerialNum;
}

// Steps each serial-number object once.
void ControlManage::advanceSerialNums()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        if (isSerialNumber(obj))
            as<ControlObjEdit>(obj)->increaseSerialNum();
    }
}

// Ids in registration order; an id's position is the cell index that fillFromValues uses.
QStringList ControlManage::objColumnIds() const
{
    QStringList ids;
    for (const ControlObjPrototype *obj : qAsConst(m_objects))
        ids << obj->controlObjID();
    return ids;
}

void ControlManage::fillFromTableRow(const QString &tableName, int row)
{
    // One read of the row for the whole page; a read that fails leaves every
    // object empty, as a row beyond the table does.
    QStringList cells;
    // A window of one row makes the read a single query. On failure every cell is "" rather than
    // null, so each object is emptied, not reset to its preset.
    if (!BatchRowWindow(tableName, objColumnIds(), 1).values(row, &cells))
        cells = QVector<QString>(int(m_objects.size()), QStringLiteral("")).toList();
    fillFromValues(cells);
}

// Cell i goes to object i, and only kinds from OBJ_EDIT to OBJ_BARCODE take values. A null cell,
// from a NULL, a missing column or too few cells, restores the preset instead, except for pictures
// and serial numbers, which keep theirs.
void ControlManage::fillFromValues(const QStringList &cells)
{
    for (int i = 0; i < m_objects.size(); ++i) {
        ControlObjPrototype *obj = m_objects.at(i);
        if (obj->objType() < OBJ_EDIT || obj->objType() > OBJ_BARCODE)
            continue;
        const QString cell = cells.value(i);
        if (!cell.isNull())
            obj->setContentData(QVariant(cell));
        else if (obj->objType() != OBJ_PICTURE && !isSerialNumber(obj))
            obj->setContentData(presetValueOf(obj));
    }
}

void ControlManage::loadComboOptions(ControlObjCombx *combo)
{
    // Only combos bound to a column that take their options from the database. After loading,
    // choosing an option fills the other objects bound to that table through fillFromInfoRow.
    if (!combo->isOptionsFromDB() || !combo->isBindingToDB())
        return;
    combo->setOptionList(InfoTableService().columnValues(combo->tableDB(), combo->columnDB()));
    connect(combo, &ControlObjCombx::currentIndexChanged, this, &ControlManage::fillFromInfoRow);
}

// Bound objects and their columns are collected in registration order, so value i goes to bound
// object i. An empty result changes nothing, and objects beyond the returned values keep their
// content.
void ControlManage::fillFromInfoRow(int row, const QString &tableName)
{
    if (m_objects.isEmpty())
        return;
    QList<ControlObjPrototype *> bound;
    QStringList columns;
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        if (obj->isBindingToDB() && obj->tableDB() == tableName) {
            bound << obj;
            columns << obj->columnDB();
        }
    }
    const QStringList values = InfoTableService().rowValues(tableName, columns, row);
    if (values.isEmpty())
        return;
    // This manager's own signals are blocked while the values are set, then returned to their
    // previous state.
    const bool wasBlocked = blockSignals(true);
    for (int i = 0; i < bound.size() && i < values.size(); ++i)
        bound.at(i)->setContentData(QVariant(values.at(i)));
    blockSignals(wasBlocked);
}

QVariant ControlManage::presetValueOf(const ControlObjPrototype *obj)
{
    // A date object whose preset gives no date text takes the current time; every other object
    // gets its preset as it is.
    if (obj->objType() == OBJ_DATETIME && obj->presetData().toDateTime().toString().isEmpty())
        return QVariant(QDateTime::currentDateTime());
    return obj->presetData();
}

// Pictures keep their content; combos load their options before they take their preset.
void ControlManage::initInputValues()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        if (obj->objType() == OBJ_PICTURE)
            continue;
        if (obj->objType() == OBJ_COMBX)
            loadComboOptions(as<ControlObjCombx>(obj));
        obj->setContentData(presetValueOf(obj));
    }
}
