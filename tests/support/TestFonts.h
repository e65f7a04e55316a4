#ifndef TESTFONTS_H
#define TESTFONTS_H

namespace TestSupport {

// Maps the font families stored in templates ("宋体", "SimSun", "Arial", ...)
// onto the fonts installed on this system, as the program does at start-up.
// Call after the QApplication exists.
void installFontSubstitutions();

} // namespace TestSupport

#endif // TESTFONTS_H
