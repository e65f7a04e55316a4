/*
 * Tags the object as a table and leaves all three paint hooks empty.
 */
#include "ControlObjTable.h"

ControlObjTable::ControlObjTable(QGraphicsItem *parent) : ControlObjPrototype(parent)
{
    m_objType = OBJ_TABLE;
}

void ControlObjTable::designPaint(QPainter *) {}

void ControlObjTable::inputPaint(QPainter *) {}

void ControlObjTable::printPaint(QPainter *) {}
