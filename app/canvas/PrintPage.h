#ifndef PRINTPAGE_H
#define PRINTPAGE_H

#include "WidgetData.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <memory>

class ControlObjPrototype;
class FxController;
class GraphicsScene;
class QPainter;

// A page drawn for the printer apart from the page on screen: a copy of the
// ticket's objects on a scene of its own, in print mode, with values of its
// own. Printing a ticket or a batch row thus never writes into the objects
// the user fills in. The copy starts with the page's values and serial
// numbers; each batch row then gives it the row's values, and its serial
// numbers count on by one per page drawn.
//
// The objects carry widgets, so a copy is made and drawn on the GUI thread;
// what it draws into (a recorded page) shares nothing with it afterwards.
class PrintPage
{
public:
    // A copy of the scene's objects with their current values; the formula
    // lines are the ticket's, run when a row arrives.
    PrintPage(const GraphicsScene &source, const QString &ticketName, bool printBackground,
              const QStringList &formulaLines);
    ~PrintPage();
    PrintPage(const PrintPage &) = delete;
    PrintPage &operator=(const PrintPage &) = delete;

    // A batch row's cells, in the order of the objects. A null cell (NULL in
    // the table: nobody filled it) leaves the object as designed: its preset,
    // its picture, and for a serial number the page's count; any other cell,
    // an empty one included, is the object's value. The formulas' targets then
    // follow the values the row gave. False when a formula line failed; the
    // row's values stay as far as the lines got.
    bool loadRow(const QStringList &cells);
    // Renders the page into the target (the scene rectangle when empty),
    // turned by -90 degrees when rotated; then the serial numbers count on.
    void render(QPainter *painter, const QRectF &target, bool rotated);
    // The values of the page drawn last, as its print record keeps them:
    // after the serial numbers counted on.
    WIDGET_DATA widgetData() const;
    QStringList columnIds() const;
    FxController *fx() const { return m_fx.get(); }

private:
    // What a null cell leaves an object with.
    QVariant designValue(const ControlObjPrototype *obj) const;

    QString m_ticketName;
    bool m_printBackground;
    std::unique_ptr<GraphicsScene> m_scene;
    std::unique_ptr<FxController> m_fx;
    // The copies, in the order of the registry: the order of a row's cells.
    QList<ControlObjPrototype *> m_objects;
    QList<QVariant> m_designValues;
};

#endif // PRINTPAGE_H
