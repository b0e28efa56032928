#pragma once
// Measures of the branch lists and master-data sheets in 0.1 mm: the frame, the row pitch, the
// columns, the title block and the sheets' steps and photo boxes.
#include "platform/ui/geometry.h"
#include <span>
#include <vector>

namespace qelm {

// What a branch printout prints; the values are those the callers and report keys use.
enum TCompanyListKind {
    clkBirthdays = 0,
    clkStaff = 1,
    clkVehicles = 2,
    clkDriverSheets = 3,
    clkVehicleSheets = 4,
    clkOneDriver = 5,
    clkOneVehicle = 6,
    clkLicences = 7
};

bool IsSheetKind(int kind);
// The birthday list and the sheets keep a left margin of 25 mm, the column lists one of 15 mm.
bool HasWideLeftMargin(int kind);
// The paper less the margins: top and bottom 15 mm, right 10 mm.
TRect ListFrame(int paperWidth, int paperHeight, int kind);

// The character height of a point size in 0.1 mm, as an integer: 28 at 8 pt, 35 at 10 pt.
int LineHeight(int points);
// The title block's line step: h for the column lists, h + 3 for the birthday list, 1.3 h for sheets.
int TitleStep(int kind, int h);
// The title block's rectangle: two steps and 3 mm below the frame's top.
TRect TitleBlock(const TRect& frame, int step);
// The row pitch of the column lists, stretched less the more rows there are.
int RowPitch(int h, int rows);

struct TColumn {
    int Left;
    int Right;
};
// Columns of the given widths in mm from the frame's left, 2 mm apart; the last ends at the right.
std::vector<TColumn> LayColumns(int left, int right, std::span<const int> widthsMm);

// The birthday list's font size and row step by the number of birthdays.
int BirthdayPoints(int rows);

struct TSheetMeasures {
    int Line;       // line step between fields
    int Bar;        // section bar height
    int TitleGap;   // step after a section title
    int SectionGap; // step after a section's last field
    TRect Photo;    // photo box for the anchor
    TRect Frame;    // white frame behind the photo
};
TSheetMeasures SheetMeasures(bool vehicle, int h, int right, int anchor);
// The remark box's height: the rest of the frame rounded up to whole text lines.
int RemarkBoxHeight(int y, int bottom, int textHeight);

} // namespace qelm
