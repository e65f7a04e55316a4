#include "ControlManage.h"

#include "AddCommand.h"
#include "CanvasGeometry.h"
#include "ControlObjBarcode.h"
#include "ControlObjDatetime.h"
#include "ControlObjLine.h"
#include "ControlObjRect.h"
#include "ControlObjText.h"
#include "DataStoreHelpers.h"
#include "GraphicsScene.h"
#include "PromptLayer.h"

#include <QButtonGroup>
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

ControlManage::ControlManage(GraphicsScene *scene)
    : QObject(scene), m_scene(scene), m_undoStack(new QUndoStack(this))
{
    connect(scene, &QGraphicsScene::selectionChanged, this, &ControlManage::onSelectionChange);
}

ControlManage::~ControlManage()
{
    qDeleteAll(m_removedObjs);
    qDeleteAll(m_checkGroups);
}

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
    emit selectedObjChanged();
}

void ControlManage::onRedoRequested()
{
    m_undoStack->redo();
    emit selectedObjChanged();
}

void ControlManage::onShowCalendar(const QDateTime &value)
{
    auto *date = qobject_cast<ControlObjDatetime *>(sender());
    if (!date)
        return;
    m_scene->setDimmed(true);
    m_scene->update(QRectF());
    QWidget *parent = m_scene->views().isEmpty() ? nullptr : m_scene->views().first();
    const QDateTime chosen = PromptLayer::getDateTime(value, parent);
    if (chosen.isValid())
        date->setContentData(QVariant(chosen));
    m_scene->setDimmed(false);
    m_scene->update(QRectF());
}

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
    m_idList.append(id);
    std::sort(m_idList.begin(), m_idList.end());
}

void ControlManage::takeIdOf(ControlObjPrototype *obj)
{
    m_idList.removeOne(obj->controlObjID());
}

void ControlManage::ensureFreeId(ControlObjPrototype *obj)
{
    if (obj->controlObjID().isEmpty() || isIdTaken(obj->controlObjID(), obj))
        obj->setControlObjID(generateObjId(obj->objType()));
}

void ControlManage::addObj(ControlObjPrototype *obj)
{
    if (!obj || m_objects.contains(obj))
        return;
    ensureFreeId(obj);
    m_objects.append(obj);
    insertId(obj->controlObjID());
    if (obj->zValue() == 0) {
        obj->setZValue(m_zCounter);
        m_zCounter += 1;
    } else {
        m_zCounter = qMax(m_zCounter + 1, obj->zValue());
    }
    if (auto *date = qobject_cast<ControlObjDatetime *>(obj))
        connect(date, &ControlObjDatetime::aboutToShowCalendar, this,
                &ControlManage::onShowCalendar, Qt::UniqueConnection);
    emit objListChanged();
}

void ControlManage::addObjWithUndo(ControlObjPrototype *obj)
{
    addObj(obj);
    syncLineWidthPix(obj);
    pushUndoCommand(new AddCommand(obj, m_scene));
}

void ControlManage::unregisterObj(ControlObjPrototype *obj)
{
    if (!m_objects.removeOne(obj))
        return;
    takeIdOf(obj);
    const QString original = obj->originalID();
    if (!original.isEmpty()) {
        for (int i = 0; i < m_renamedIdPairs.size(); ++i) {
            if (m_renamedIdPairs.at(i).first == original) {
                m_renamedIdPairs.removeAt(i);
                break;
            }
        }
        m_removedIdList.append(original);
    }
}

void ControlManage::moveToRemoved(ControlObjPrototype *obj)
{
    if (!m_removedObjs.contains(obj))
        m_removedObjs.append(obj);
    if (m_objects.removeOne(obj)) {
        takeIdOf(obj);
        emit objListChanged();
    }
}

void ControlManage::restoreFromRemoved(ControlObjPrototype *obj)
{
    m_removedObjs.removeOne(obj);
    if (m_objects.contains(obj))
        return;
    // The id may have been given to another object meanwhile.
    ensureFreeId(obj);
    m_objects.append(obj);
    insertId(obj->controlObjID());
    emit objListChanged();
}

void ControlManage::purgeRemovedObjs()
{
    while (!m_removedObjs.isEmpty())
        delete m_removedObjs.takeFirst();
}

void ControlManage::removeAllObjs()
{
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
    m_scene->clear();
}

void ControlManage::addObjsToScene()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects)) {
        syncLineWidthPix(obj);
        m_scene->addItem(obj);
    }
}

bool ControlManage::renameObjId(const QString &newId, ControlObjPrototype *obj)
{
    if (!m_objects.contains(obj) || validatedName(newId).isEmpty() ||
        newId.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 || isIdTaken(newId, obj))
        return false;
    const QString oldId = obj->controlObjID();
    m_idList.removeOne(oldId);
    obj->setControlObjID(newId);
    insertId(newId);
    const QString original = obj->originalID();
    if (!original.isEmpty()) {
        for (int i = 0; i < m_renamedIdPairs.size(); ++i) {
            if (m_renamedIdPairs.at(i).first == original) {
                m_renamedIdPairs.removeAt(i);
                break;
            }
        }
        m_renamedIdPairs.append(qMakePair(original, newId));
    } else {
        const int at = m_addedIdList.indexOf(oldId);
        if (at >= 0)
            m_addedIdList[at] = newId;
    }
    emit objListChanged();
    return true;
}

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
        m_prevSelection = selected;
    }
    emit selectedObjChanged();
}

void ControlManage::onSelectAllRequested()
{
    for (ControlObjPrototype *obj : qAsConst(m_objects))
        obj->setSelected(true);
}

void ControlManage::syncObjPhyRect(ControlObjPrototype *obj)
{
    m_scene->syncPhyFromItem(obj);
    if (isTextKind(obj))
        static_cast<ControlObjText *>(obj)->syncFontPixSz();
}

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
    for (ControlObjPrototype *obj : qAsConst(m_objects))
        obj->setPaintMode(mode);
}

void ControlManage::collectNewObjIds()
{
    for (const ControlObjPrototype *obj : qAsConst(m_objects)) {
        if (obj->originalID().isEmpty())
            m_addedIdList.append(obj->controlObjID());
    }
}

QList<ControlObjPrototype *> ControlManage::modifiedStoredObjs() const
{
    QList<ControlObjPrototype *> result;
    for (ControlObjPrototype *obj : m_objects) {
        const bool renamed = std::any_of(
            m_renamedIdPairs.cbegin(), m_renamedIdPairs.cend(),
            [obj](const QPair<QString, QString> &p) { return p.first == obj->originalID(); });
        if (!renamed && !m_addedIdList.contains(obj->controlObjID()) && obj->isModified())
            result << obj;
    }
    return result;
}

void ControlManage::commitAddedIds()
{
    for (const QString &id : qAsConst(m_addedIdList)) {
        if (ControlObjPrototype *obj = objById(id))
            obj->setOriginalID(obj->controlObjID());
    }
    clearChangeLists();
}

void ControlManage::clearChangeLists()
{
    m_renamedIdPairs.clear();
    m_removedIdList.clear();
    m_addedIdList.clear();
}
