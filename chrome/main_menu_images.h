#pragma once
// The 16 × 16 glyphs of the main menu's entries and quick buttons, at their
// indexes: 0 import, 1 export, 2 reports, 4 settings, 7 help, 8 info,
// 9 time calculator, 13 closed group, 14 open group, 15 update check,
// 17 synchronise, 18 statistics; the others stay empty.
namespace qelm {

class TImageList;

void FillMainMenuImages(TImageList& list);

} // namespace qelm
