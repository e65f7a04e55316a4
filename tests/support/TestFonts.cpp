/*
 * Forwards to the program's global installFontSubstitutions under the TestSupport namespace.
 */
#include "TestFonts.h"

#include "FontSubstitutions.h"

namespace TestSupport {

void installFontSubstitutions()
{
    ::installFontSubstitutions();
}

} // namespace TestSupport
