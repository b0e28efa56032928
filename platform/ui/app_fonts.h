#pragma once
// Font set-up of every process that shows the program's windows: screen fonts at
// 96 dpi and the Windows font names mapped to the Linux fonts that match them.
// Call it before the QApplication is created.

namespace qelm {

void SetUpApplicationFonts();

} // namespace qelm
