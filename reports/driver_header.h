#pragma once
// What the driver reports share at the top of their pages: the job title, the time-zone caption
// and the grey header block with the driver's name, birth date and branch.
#include "platform/ui/geometry.h"
#include <string>
#include <vector>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TPrintPreview;
class TVehicleData;

// The branch of a header block: none when it is not found or has no name.
const TCompanyData* NamedBranch(const std::string& branchId);

// Line height of a report page: the font's em height in 0.1 mm + 3, 31 for 8 pt.
int ReportLineHeight(const TCanvas& canvas);

// The caption of the zone of the settings' TimeZone and UseSummerTime.
std::string ReportTimeZoneCaption();

// Title + " - " + surname + " " + first names for a single selected driver, else title + " - " +
// the time `now` (0: the current time) as "yyyy-mm-dd-hh-nn-ss".
std::string DriverJobTitle(const std::string& title, const TDriverData& driver, bool singleDriver,
                           double now = 0);
// The same with the vehicle's display name for a single selected vehicle.
std::string VehicleJobTitle(const std::string& title, const TVehicleData& vehicle, bool singleVehicle,
                            double now = 0);

struct THeaderLine {
    std::string Label; // with its colon
    std::string Value;
    // Cut at the content's right edge in the box.
    bool ClipLabel = false;
    bool ClipValue = false;
};

struct TDriverHeader {
    std::string Title;
    std::string Period; // the second line at the right
    std::string TimeZoneCaption;
    // Fixed box height; 0 grows the box with the lines: 2h + 30, 3h + 30 with a branch.
    int BoxHeight = 0;
    // Fixed y of the time-zone note; 0 sets it h + 2 mm below the last label line.
    int NoteY = 0;
    // Lines under the title in place of the period: each value ends 1 mm inside the right edge, its
    // label ends 2 mm before the value.
    std::vector<THeaderLine> RightLines{};
    // A block from the second line: labels ending at BlockX, values h right of it.
    std::vector<THeaderLine> BlockLines{};
    int BlockX = 0;
};

// The grey box of the label lines, `lineHeight` apart, with the title and period at the right, and
// the time-zone note `noteLines` lines + 2 mm below the first line; returns the y of the note.
int DrawHeaderBlock(TCanvas& canvas, const TRect& content, const std::vector<THeaderLine>& lines,
                    const TDriverHeader& header, int lineHeight, int noteLines);

// Draws the header block inside `content` and the time-zone note below it; returns the y of the
// note line.
int DrawDriverHeader(TCanvas& canvas, const TRect& content, const TDriverData& driver,
                     const TCompanyData* branch, const TDriverHeader& header);

} // namespace qelm
