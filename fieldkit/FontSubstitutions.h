#ifndef FONTSUBSTITUTIONS_H
#define FONTSUBSTITUTIONS_H

#include "FieldKitGlobal.h"

#include <QString>

// Maps the font families that templates and the program name ("宋体",
// "SimSun", "Arial", "思源黑体 CN Medium") onto fonts installed on this
// system. Stored family names never change; only the drawing falls back.
// Called once at start-up after the application object exists, and by tests.
FIELDKIT_EXPORT void installFontSubstitutions();

// The family that barcodes draw their readable text in: the family that
// templates give their text by default ("宋体", drawn by its substitute), so
// that a printed page of such fields and a barcode embeds one font, not two.
FIELDKIT_EXPORT QString readableTextFamily();

#endif // FONTSUBSTITUTIONS_H
