/*
 * Gives every new settings block an Arial text font 15 pixels high.
 */
#include "BarcodeSettings.h"

BarcodeSettings::BarcodeSettings() : textFont(QStringLiteral("Arial"))
{
    textFont.setPixelSize(15);
}
