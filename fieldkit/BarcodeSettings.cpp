#include "BarcodeSettings.h"

#include "FontSubstitutions.h"

BarcodeSettings::BarcodeSettings() : textFont(readableTextFamily())
{
    textFont.setPixelSize(15);
}
