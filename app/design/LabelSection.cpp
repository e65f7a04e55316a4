/*
 * A label section is an edit section built for OBJ_LABEL objects.
 */
#include "LabelSection.h"

LabelSection::LabelSection(const QString &title, QWidget *parent)
    : EditSection(title, OBJ_LABEL, parent)
{}
