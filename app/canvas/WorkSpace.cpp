/*
 * Hosts one ticket's scene and view and switches them between design, fill-in and record modes,
 * loading the template and stored objects through the facades. In design mode it remembers the
 * stored names it loaded in m_keptNames; on save, it compares the live objects with them and
 * writes renamed, changed, added and removed rows in one call. In fill-in mode it listens to each
 * object's content changes to run formulas. Printing draws a fresh PrintPage copy for each page or
 * batch row, and only the single-page path advances the live serial numbers.
 */
#include "WorkSpace.h"

#include "BatchRowWindow.h"
#include "ControlManage.h"
#include "ControlObjCombx.h"
#include "ControlObjPrototype.h"
#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "DetailConversion.h"
#include "FxController.h"
#include "FxEditDialog.h"
#include "GraphicsScene.h"
#include "GraphicsView.h"
#include "MessageBoxes.h"
#include "PrintPage.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "TicketsDetailFacade.h"
#include "TicketsTemplate.h"
#include "TicketsTemplateFacade.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOption>
#include <algorithm>
#include <memory>

namespace {

// The object kind each design tool creates, by tool number; 0 for none.
int objTypeOfTool(int tool)
{
    // The index is the tool number, so tool 3 creates OBJ_LABEL. Index 0 and numbers outside 1 to
    // 11 give 0, which onToolChanged reads as no creation tool.
    static const int kinds[] = {
        0,         OBJ_LINE,           OBJ_RECT,          OBJ_LABEL,    OBJ_EDIT,    OBJ_DATETIME,
        OBJ_COMBX, OBJ_FINANCIAL_EDIT, OBJ_SEPERATE_EDIT, OBJ_CHECKBOX, OBJ_BARCODE, OBJ_PICTURE};
    return tool >= 1 && tool <= 11 ? kinds[tool] : 0;
}

// A row that names a stored object: its ticket and stored name only.
TicketsDetail storedRow(const QString &ticketName, const QString &widgetName)
{
    // Only the ticket and widget name are set; every other field keeps its TicketsDetail default.
    TicketsDetail row;
    row.setTicketName(ticketName);
    row.setWidgetName(widgetName);
    return row;
}

bool isUsableId(const QString &id)
{
    return controlIdFault(id) == ControlIdFault::None;
}

// What a save has to write.
struct DesignChanges
{
    QList<TicketsDetailDAO::Change> changed;
    QList<TicketsDetail> added;
    QList<TicketsDetail> removed;
    bool isEmpty() const { return changed.isEmpty() && added.isEmpty() && removed.isEmpty(); }
};

DesignChanges compare(const QString &ticketName, const QList<ControlObjPrototype *> &objects,
                      const QStringList &keptNames)
{
    // Each object is matched to a loaded row by its original ID. It counts as added if it has no
    // original ID, if that ID is not a kept name, or if an earlier object already claimed it. A
    // matched object whose current ID differs is a rename, and an unrenamed but modified one is an
    // update. Kept names no object claimed are removed. Example: kept {a, b} and two objects with
    // original ID a, the first now called c, gives a renamed to c, the second added and b removed.
    DesignChanges changes;
    QList<TicketsDetailDAO::Change> modified;
    QStringList carried;
    for (const ControlObjPrototype *obj : objects) {
        TicketsDetail row;
        detailFromObj(ticketName, obj, row);
        const QString stored = obj->originalID();
        if (stored.isEmpty() || !keptNames.contains(stored) || carried.contains(stored)) {
            changes.added << row;
            continue;
        }
        carried << stored;
        if (stored != obj->controlObjID())
            changes.changed << qMakePair(storedRow(ticketName, stored), row);
        else if (obj->isModified())
            modified << qMakePair(storedRow(ticketName, stored), row);
    }
    // Plain updates are appended after all renames.
    changes.changed << modified;
    for (const QString &name : keptNames) {
        if (!carried.contains(name))
            changes.removed << storedRow(ticketName, name);
    }
    return changes;
}

} // namespace

// m_view, m_controlManage and m_fx are built from m_scene and m_controlManage in this list, so
// those two must be declared before the members that use them.
WorkSpace::WorkSpace(const QString &folderName, const QString &ticketName, bool design,
                     QWidget *parent)
    : QWidget(parent), m_scene(new GraphicsScene(this)), m_view(new GraphicsView(m_scene)),
      m_layout(new QHBoxLayout(this)), m_folderName(folderName), m_ticketName(ticketName),
      m_controlManage(m_scene->controlManage()),
      m_fx(new FxController(folderName, ticketName, m_controlManage))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_view);
    m_scene->enterSelectMode();
    // Only a design workspace gets keyboard shortcuts.
    if (design)
        installShortcuts();
    connect(m_scene, &GraphicsScene::requestUpdateObjPosAtRuler, m_view,
            &GraphicsView::updateRulerMarks);
    // The rulers' bars follow every change of the selection (a save clears
    // it, the property bar's ID list sets it) and of the design (undo and
    // redo move objects), not only the mouse and the arrow keys.
    connect(m_scene, &QGraphicsScene::selectionChanged, m_view, &GraphicsView::updateRulerMarks);
    connect(m_controlManage, &ControlManage::designChanged, m_view,
            &GraphicsView::updateRulerMarks);
    connect(m_scene, &GraphicsScene::switchViewCursor, m_view, &GraphicsView::switchCursorTo);
    connect(m_scene, &GraphicsScene::createModeExit, this, &WorkSpace::sceneCreateModeExit);
}

WorkSpace::~WorkSpace() = default;

void WorkSpace::installShortcuts()
{
    // WindowShortcut fires whenever this workspace's window is active, not only when the workspace
    // has focus.
    auto add = [this](const QKeySequence &key, auto receiver, auto slot) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, receiver, slot);
    };
    add(QKeySequence(Qt::CTRL + Qt::Key_S), this, &WorkSpace::saveRequested);
    add(QKeySequence(Qt::CTRL + Qt::Key_Z), m_controlManage, &ControlManage::onUndoRequested);
    add(QKeySequence(Qt::CTRL + Qt::Key_Y), m_controlManage, &ControlManage::onRedoRequested);
    add(QKeySequence(Qt::Key_Delete), m_controlManage, &ControlManage::onDeleteRequested);
    add(QKeySequence(Qt::CTRL + Qt::Key_C), m_controlManage, &ControlManage::onCopyRequested);
    add(QKeySequence(Qt::CTRL + Qt::Key_X), m_controlManage, &ControlManage::onCutRequested);
    add(QKeySequence(Qt::CTRL + Qt::Key_V), m_controlManage, &ControlManage::onPasteRequested);
    add(QKeySequence(Qt::Key_Up), m_scene, &GraphicsScene::moveSelectedUp);
    add(QKeySequence(Qt::Key_Down), m_scene, &GraphicsScene::moveSelectedDown);
    add(QKeySequence(Qt::Key_Left), m_scene, &GraphicsScene::moveSelectedLeft);
    add(QKeySequence(Qt::Key_Right), m_scene, &GraphicsScene::moveSelectedRight);
    add(QKeySequence(Qt::CTRL + Qt::Key_A), m_controlManage, &ControlManage::onSelectAllRequested);
    add(QKeySequence(Qt::Key_Escape), m_scene, &GraphicsScene::exitCreateMode);
}

// ---- modes and loading ----

void WorkSpace::setWorkMode(int mode)
{
    m_workMode = mode;
    switch (mode) {
    case DesignMode:
        enterDesignMode();
        break;
    // The content connections are made after the input values are set, so the initial values
    // trigger no formula through onObjContentChanged.
    case FillInMode:
        loadTemplate();
        loadObjects(false);
        m_controlManage->initInputValues();
        m_controlManage->setObjsPaintMode(PAINT_INPUT);
        m_controlManage->joinCheckGroups();
        showForEditing(false);
        m_fx->load();
        connectContentChanges();
        break;
    case RecordMode:
        // Record mode loads no stored objects; loadWidgetData is what adds objects with their
        // values.
        loadTemplate();
        showForEditing(false);
        break;
    default:
        break;
    }
}

void WorkSpace::enterDesignMode()
{
    loadTemplate();
    loadObjects(true);
    m_controlManage->setObjsPaintMode(PAINT_DESIGN);
    // The freshly loaded design counts as saved, and setSaved(true) also clears every object's
    // modified flag.
    setSaved(true);
    showForEditing(true);
}

void WorkSpace::showForEditing(bool editable)
{
    m_scene->setEditable(editable);
    m_view->setRulersHidden(!editable);
    m_view->setStyleSheet(
        editable ? QStringLiteral("GraphicsView{background-color: #8C8C8C; border: none;}")
                 : QStringLiteral("GraphicsView{background-color: #FFFFFF; border: none;}"));
}

void WorkSpace::connectContentChanges()
{
    // UniqueConnection lets this run again over the same objects without doubling the slot calls.
    for (ControlObjPrototype *obj : m_controlManage->objList())
        connect(obj, &ControlObjPrototype::contentDataChanged, this,
                &WorkSpace::onObjContentChanged, Qt::UniqueConnection);
}

void WorkSpace::loadTemplate()
{
    m_view->zoomReset();
    // The unique_ptr takes the facade and deletes it on return.
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    applyTicketsTemplate(facade->findTemplate(m_folderName, m_ticketName));
}

void WorkSpace::applyTicketsTemplate(const TicketsTemplate &ticket)
{
    m_scene->setPhySize(QSizeF(ticket.ticketWidth(), ticket.ticketHeight()));
    // fitSceneToView reads phySize, so it must run after the size is set.
    fitSceneToView();
    m_printBackground = ticket.isPrintBackground();
    m_scene->setBackgroundColor(QColor(QRgb(ticket.backgroundColor())));
    m_scene->setBackgroundImage(imageFromBytes(ticket.backgroundPicture()));
    m_scene->update();
}

void WorkSpace::loadObjects(bool freshInvalidIds)
{
    std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
    QList<TicketsDetail> rows = facade->ticketDetails(m_ticketName, mainDatabaseName()).values();
    // The hash has no order: stack by z order, then by name, the same way
    // at every load.
    std::sort(rows.begin(), rows.end(), [](const TicketsDetail &a, const TicketsDetail &b) {
        return a.zOrder() != b.zOrder() ? a.zOrder() < b.zOrder() : a.widgetName() < b.widgetName();
    });
    m_keptNames.clear();
    QList<ControlObjPrototype *> objs;
    for (const TicketsDetail &row : qAsConst(rows)) {
        // A row of a kind this program does not know is left as it is: not
        // shown, and never saved over.
        ControlObjPrototype *obj = objFromDetail(row);
        if (!obj)
            continue;
        m_keptNames << row.widgetName();
        // Ids become column names: a stored name against the name rule gets
        // a fresh id for design; it stays the original id, so the next save
        // renames the row and its columns.
        if (freshInvalidIds && !isUsableId(row.widgetName()))
            obj->setControlObjID(QString());
        objs << obj;
    }
    m_controlManage->addObjs(objs);
    m_controlManage->addObjsToScene();
    m_controlManage->syncAllObjSceneRect();
}

void WorkSpace::fitSceneToView()
{
    const QSizeF page = m_scene->phySize();
    // No template row, or one without a size: nothing to fit.
    if (!(page.width() > 0) || !(page.height() > 0))
        return;
    // A view 1000 px wide targets 800; for a page 210 mm wide, k = int(800/210) = 3, so the scene
    // is 630 wide. A page wider than 800 mm still gets k = 1.
    const int target = qRound(width() * 0.8);
    // At least one unit per millimetre; a wider page scrolls.
    const int k = qMax(1, int(target / page.width()));
    m_scene->setSceneRect(0, 0, k * page.width(), k * page.height());
    m_controlManage->syncAllObjSceneRect();
    // The rulers receive both sizes so they can turn scene units back into millimetres.
    m_view->setRulerScale(page, m_scene->sceneRect().size());
    emit sceneResized();
}

void WorkSpace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every resize recomputes the scale, so a wider window gives more scene units per millimetre.
    fitSceneToView();
}

void WorkSpace::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Draws the style sheet background, which a QWidget subclass does not paint by itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// ---- saving ----

QStringList WorkSpace::currentIds() const
{
    QStringList ids;
    for (const ControlObjPrototype *obj : m_controlManage->objList())
        ids << obj->controlObjID();
    return ids;
}

bool WorkSpace::isSaved() const
{
    const QList<ControlObjPrototype *> objects = m_controlManage->objList();
    // Saved needs three things: the flag, no modified object, and no difference from the kept
    // names. A new, deleted or renamed object therefore counts as unsaved even with no modified
    // flag set.
    const bool unmodified =
        std::none_of(objects.cbegin(), objects.cend(),
                     [](const ControlObjPrototype *o) { return o->isModified(); });
    return m_saved && unmodified && compare(m_ticketName, objects, m_keptNames).isEmpty();
}

void WorkSpace::setSaved(bool saved)
{
    m_saved = saved;
    // Marking the workspace unsaved leaves the modified flags as they are.
    if (!saved)
        return;
    for (ControlObjPrototype *obj : m_controlManage->objList())
        obj->setIsModified(false);
}

bool WorkSpace::save()
{
    m_scene->clearSelection();
    if (isSaved())
        return true;
    const QList<ControlObjPrototype *> objects = m_controlManage->objList();
    const DesignChanges changes = compare(m_ticketName, objects, m_keptNames);
    std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
    // All three lists are written through one call.
    if (!facade->saveDetailChanges(changes.changed, changes.added, changes.removed))
        return false; // every edit stays pending for the next try
    // After a successful write, each object's current ID becomes its stored name and the kept
    // names become the current IDs, so the next compare finds nothing to do.
    for (ControlObjPrototype *obj : objects)
        obj->setOriginalID(obj->controlObjID());
    m_keptNames = currentIds();
    setSaved(true);
    return true;
}

void WorkSpace::clearWorkSpace()
{
    // Ends with no objects, no undo history, no kept names and the saved flag set, so a following
    // enterDesignMode reloads from storage as on first open.
    m_controlManage->clearUndoStack();
    m_controlManage->removeAllObjs();
    m_controlManage->clearCheckGroups();
    m_controlManage->purgeRemovedObjs();
    // The clipboard pointed at objects that are gone now.
    m_controlManage->clearClipboard();
    m_keptNames.clear();
    setSaved(true);
}

void WorkSpace::restoreDesign()
{
    clearWorkSpace();
    enterDesignMode();
}

// ---- values ----

WIDGET_DATA WorkSpace::widgetData() const
{
    WIDGET_DATA data;
    // One item per object, in the object list's order, pairing its detail row with its current
    // content.
    for (const ControlObjPrototype *obj : m_controlManage->objList()) {
        TicketsDetail row;
        detailFromObj(m_ticketName, obj, row);
        data << WidgetDataItem(row, obj->contentData());
    }
    return data;
}

void WorkSpace::loadWidgetData(const WIDGET_DATA &data)
{
    for (const WidgetDataItem &item : data) {
        // Items whose detail yields no object are skipped.
        ControlObjPrototype *obj = objFromDetail(item.detail);
        if (!obj)
            continue;
        m_controlManage->addObj(obj);
        if (obj->objType() == OBJ_COMBX)
            m_controlManage->loadComboOptions(static_cast<ControlObjCombx *>(obj));
        obj->setContentData(item.value);
        // Each object is connected after its value is set, so loading the values triggers no
        // formula.
        connect(obj, &ControlObjPrototype::contentDataChanged, this,
                &WorkSpace::onObjContentChanged, Qt::UniqueConnection);
    }
    m_controlManage->addObjsToScene();
    m_controlManage->syncAllObjSceneRect();
    m_controlManage->setObjsPaintMode(PAINT_INPUT);
    m_controlManage->joinCheckGroups();
}

void WorkSpace::onObjContentChanged()
{
    auto *obj = qobject_cast<ControlObjPrototype *>(sender());
    if (!obj)
        return;
    const QString id = obj->controlObjID();
    // Formulas run only for IDs that some formula references. A failed run shows the formula's
    // error as a warning, and objContentChanged is emitted in every case.
    if (m_fx->isReferenced(id) && !m_fx->onContentChanged(id))
        warnFormulaFailure(*m_fx);
    emit objContentChanged();
}

void WorkSpace::warnFormulaFailure(const FxController &fx)
{
    showMessageBox(fx.errorString(), QString(), Warning, false, StandardBoxSize);
}

void WorkSpace::showFormulaEdit()
{
    FxEditDialog dialog(m_fx.get());
    PromptLayer::execDialog(&dialog);
}

void WorkSpace::renewObjs()
{
    m_controlManage->resetCheckStates();
}

// ---- printing ----

void WorkSpace::paint(QPainter *painter, const QRectF &target, bool fillFromTable,
                      const QString &tableName, int row)
{
    paintOn(painter, target, false, fillFromTable, tableName, row);
}

void WorkSpace::paintRotated(QPainter *painter, const QRectF &target, bool fillFromTable,
                             const QString &tableName, int row)
{
    paintOn(painter, target, true, fillFromTable, tableName, row);
}

void WorkSpace::paintOn(QPainter *painter, const QRectF &target, bool rotated, bool fillFromTable,
                        const QString &tableName, int row)
{
    // A batch row is drawn from a table row on a print copy and leaves the live serial numbers
    // unchanged. A plain page draws a copy and then advances the live serial numbers, so the next
    // page prints the next number.
    if (fillFromTable) {
        drawBatchRow(painter, target, rotated, tableName, row);
        return;
    }
    drawPage(painter, target, rotated);
    advanceSerialNums();
}

std::unique_ptr<PrintPage> WorkSpace::makePrintPage() const
{
    // Built fresh for each draw from the scene's current values and the current formula lines.
    return std::make_unique<PrintPage>(*m_scene, m_ticketName, m_printBackground,
                                       m_fx->formulaLines());
}

void WorkSpace::drawPage(QPainter *painter, const QRectF &target, bool rotated)
{
    makePrintPage()->render(painter, target, rotated);
}

WIDGET_DATA WorkSpace::drawBatchRow(QPainter *painter, const QRectF &target, bool rotated,
                                    const QString &tableName, int row)
{
    const std::unique_ptr<PrintPage> page = makePrintPage();
    // Cells are read for the copy's column IDs, in the same order as the copy's objects.
    BatchRowWindow rows(tableName, page->columnIds(), 1);
    QStringList cells;
    // A row that cannot be read draws nothing and returns empty data.
    if (!rows.values(row, &cells))
        return WIDGET_DATA();
    // A formula failure only warns; the page still renders with the values the row and the lines
    // produced.
    if (!page->loadRow(cells))
        warnFormulaFailure(*page->fx());
    page->render(painter, target, rotated);
    // The data is read after render, so it holds the serial numbers as counted on.
    return page->widgetData();
}

void WorkSpace::advanceSerialNums()
{
    m_controlManage->advanceSerialNums();
}

// ---- view ----

QSizeF WorkSpace::phySize() const
{
    return m_scene->phySize();
}

QSizeF WorkSpace::sceneSize() const
{
    return m_scene->sceneRect().size();
}

void WorkSpace::setPrintOffset(double x, double y)
{
    m_printOffsetX = x;
    m_printOffsetY = y;
}

void WorkSpace::repaintAll()
{
    update();
    m_view->horizontalScrollBar()->update();
    m_view->verticalScrollBar()->update();
}

void WorkSpace::undo()
{
    m_controlManage->onUndoRequested();
}

void WorkSpace::redo()
{
    m_controlManage->onRedoRequested();
}

void WorkSpace::zoomIn()
{
    m_view->zoomIn();
}

void WorkSpace::zoomOut()
{
    m_view->zoomOut();
}

void WorkSpace::zoomReset()
{
    m_view->zoomReset();
}

void WorkSpace::onToolChanged(int tool)
{
    // A creation tool enters create mode for its kind, TOOL_ZOOM turns zoom mode on, and any other
    // tool, 0 included, returns to select mode.
    const int kind = objTypeOfTool(tool);
    if (kind)
        m_scene->enterCreateMode(kind);
    else if (tool == TOOL_ZOOM)
        m_view->setZoomMode(true);
    else
        m_scene->enterSelectMode();
}
