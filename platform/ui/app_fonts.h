#pragma once
// Font set-up of every process that shows the program's windows: screen fonts at
// 96 dpi and the Windows font names mapped to the Linux fonts that match them.
// Call it before the QApplication is created.
#include <QString>

namespace qelm {

void SetUpApplicationFonts();
// The average character width in em of a Windows face that is drawn by a stand-in; 0 for others.
double SubstitutedFaceAverageWidth(const QString& family);

} // namespace qelm
