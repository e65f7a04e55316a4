#include "PrintPage.h"

#include "ControlManage.h"
#include "DetailConversion.h"
#include "FxController.h"
#include "GraphicsScene.h"

#include <QPainter>
#include <QSet>

namespace {

bool takesValues(const ControlObjPrototype *obj)
{
    return obj->objType() >= OBJ_EDIT && obj->objType() <= OBJ_BARCODE;
}

// A value is set only when it differs: a picture decodes its bytes, a
// barcode encodes its text, at every set.
void setValue(ControlObjPrototype *obj, const QVariant &value)
{
    if (obj->contentData() != value)
        obj->setContentData(value);
}

} // namespace

PrintPage::PrintPage(const GraphicsScene &source, const QString &ticketName, bool printBackground,
                     const QStringList &formulaLines)
    : m_ticketName(ticketName), m_printBackground(printBackground),
      m_scene(std::make_unique<GraphicsScene>())
{
    m_scene->setPhySize(source.phySize());
    m_scene->setSceneRect(source.sceneRect());
    m_scene->setBackgroundColor(source.backgroundColor());
    m_scene->setBackgroundImage(source.backgroundImage());
    ControlManage *manage = m_scene->controlManage();
    QList<ControlObjPrototype *> copies;
    for (const ControlObjPrototype *original : source.controlManage()->objList()) {
        TicketsDetail row;
        detailFromObj(ticketName, original, row);
        ControlObjPrototype *obj = objFromDetail(row);
        if (!obj)
            continue;
        obj->setContentData(original->contentData());
        copies << obj;
    }
    manage->addObjs(copies);
    m_objects = manage->objList();
    manage->addObjsToScene();
    manage->syncAllObjSceneRect();
    // Print mode before any value: the objects' hidden editors are not kept
    // up to date for each row.
    manage->setObjsPaintMode(PAINT_PRINT);
    for (const ControlObjPrototype *obj : qAsConst(m_objects))
        m_designValues << designValue(obj);
    m_fx = std::make_unique<FxController>(QString(), ticketName, manage);
    m_fx->setFormulaText(formulaLines.join(QLatin1Char('\n')));
}

PrintPage::~PrintPage() = default;

// As filling in starts; a picture keeps the image it was designed with.
QVariant PrintPage::designValue(const ControlObjPrototype *obj) const
{
    return obj->objType() == OBJ_PICTURE ? obj->contentData() : ControlManage::presetValueOf(obj);
}

QStringList PrintPage::columnIds() const
{
    return m_scene->controlManage()->objColumnIds();
}

bool PrintPage::loadRow(const QStringList &cells)
{
    QSet<QString> arrived;
    for (int i = 0; i < m_objects.size(); ++i) {
        ControlObjPrototype *obj = m_objects.at(i);
        if (!takesValues(obj))
            continue;
        const QString cell = cells.value(i);
        if (!cell.isNull()) {
            setValue(obj, QVariant(cell));
            arrived.insert(obj->controlObjID());
        } else if (!ControlManage::isSerialNumber(obj)) {
            setValue(obj, m_designValues.at(i));
        }
    }
    return m_fx->followArrivedValues(arrived);
}

void PrintPage::render(QPainter *painter, const QRectF &target, bool rotated)
{
    const QRectF used = target.width() == 0 && target.height() == 0 ? m_scene->sceneRect() : target;
    m_scene->setBackgroundArmed(m_printBackground);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
    if (rotated) {
        // Turned about the target actually used, so that an empty target
        // (the scene rectangle) lands on the page as well.
        painter->save();
        QTransform turned = painter->transform();
        turned.translate(0, used.width());
        turned.rotate(-90);
        painter->setTransform(turned);
    }
    m_scene->render(painter, used, m_scene->sceneRect(), Qt::KeepAspectRatio);
    if (rotated)
        painter->restore();
    m_scene->controlManage()->advanceSerialNums();
}

WIDGET_DATA PrintPage::widgetData() const
{
    WIDGET_DATA data;
    for (const ControlObjPrototype *obj : m_objects) {
        TicketsDetail row;
        detailFromObj(m_ticketName, obj, row);
        data << WidgetDataItem(row, obj->contentData());
    }
    return data;
}
