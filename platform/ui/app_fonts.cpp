#include "platform/ui/app_fonts.h"
#include <QFont>
#include <cstdlib>

namespace qelm {

void SetUpApplicationFonts() {
    // Read by the platform plugin when the application starts; a value given from outside wins.
    setenv("QT_FONT_DPI", "96", 0);
    // Tahoma's widths within about 1 %, with a true bold; Qt ignores a fontconfig alias for it.
    QFont::insertSubstitution("Tahoma", "DejaVu Sans Condensed");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // Arial's widths; Qt falls back per glyph for the scripts it lacks.
    QFont::insertSubstitution("Arial Unicode MS", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

double SubstitutedFaceAverageWidth(const QString& family) {
    // Tahoma's xAvgCharWidth (1000 of 2048 units); its stand-in averages over thousands more glyphs.
    return family.compare("Tahoma", Qt::CaseInsensitive) == 0 ? 1000.0 / 2048 : 0;
}

} // namespace qelm
