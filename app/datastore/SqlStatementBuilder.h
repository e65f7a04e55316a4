#ifndef SQLSTATEMENTBUILDER_H
#define SQLSTATEMENTBUILDER_H

#include "WidgetData.h"

#include <QStringList>

// The statement that reads (kind 0), inserts (2) or updates (4) one record of
// a data table: one column per control, named by its widgetName, and one
// "= ?" term per where column. Values are bound by the caller. Names are
// quoted; in read terms they are qualified by the table, so that a missing
// column is an error and never a text constant. Any other kind gives "".
QString buildRecordStatement(int kind, const QString &table, const WIDGET_DATA &controls,
                             const QStringList &whereColumns);

// The formula text with every bracketed control name that holds a character
// outside the name rule cleaned: each such character becomes "_", everywhere
// the old name occurs in the text.
QString sanitisedBracketNames(const QString &text);

#endif // SQLSTATEMENTBUILDER_H
