#ifndef FONTSUBSTITUTIONS_H
#define FONTSUBSTITUTIONS_H

#include "FieldKitGlobal.h"

#include <QString>

// Maps the font families that templates and the program name ("宋体",
// "SimSun", "Arial", "思源黑体 CN Medium") onto fonts installed on this
// system. Stored family names never change; only the drawing falls back.
// Called once at start-up after the application object exists, and by tests.
FIELDKIT_EXPORT void installFontSubstitutions();
// The installed family that text in the given family is drawn with here,
// after the substitutions above.
FIELDKIT_EXPORT QString installedFamilyFor(const QString &family);

#endif // FONTSUBSTITUTIONS_H
