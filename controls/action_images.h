#pragma once
// The 16 × 16 glyphs of the main window's toolbar entries, at the indexes the entries name:
// 1 export, 3 collapse, 4 expand, 6 print, 7 verify signatures, 8 zoom in, 9 zoom out, 10 fit to
// page, 11 change height, 12 speed limit, 13 add, 14 edit, 15 delete, 18 activate driver,
// 19 deactivate driver, 20 activate vehicle, 21 deactivate vehicle, 25 drivers, 26 vehicles,
// 27 new message, 28 edit message, 30 view options, 31 reports, 32 token, 40 view options while
// hot, 41 set archived. No entry names the others; they stay empty.
namespace qelm {

class TImageList;

inline constexpr int ActionImageCount = 42;

void FillActionImages(TImageList& list);

} // namespace qelm
