// The remaining-times panel and its printout over fixed
// figures: a red bar, a capped week and infringements of every grade.
#include "archive/profiles_data.h"
#include "evaluation/driver_event.h"
#include "evaluation/rest_times.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "tests/showcase/showcase.h"

#include <map>

namespace qelm::showcase {
namespace {

// Draws a remaining-times list twice from the same invented figures, once as the widget on screen
// and once as its first printed page. The constructor fills Rest, builds the list inside Box,
// hooks up the caption lookup and then loads the figures. Both render functions create a fixture
// of their own, so neither sees what the other changed. The date is fixed, which keeps the week
// numbers the same whenever the pictures are drawn.
struct TRemFixture {
    TRemFixture() {
        Rest.Now = EncodeDate(2026, 12, 15) + 10.5 / 24;
        const int monday = int(EncodeDate(2026, 12, 14));
        // The sixteen weeks end with the current one: 105 days is 15 weeks, so index 0 is the
        // Monday 15 weeks back and index 15 is 14 December. The eight counted weeks start 49 days,
        // or 7 weeks, back.
        Rest.FirstShownWeek = monday - 105;
        Rest.FirstCountWeek = monday - 49;
        for (int i = 0; i < 16; ++i) {
            Rest.WeekNumbers[i] = WeekOfTheYear(Rest.FirstShownWeek + 7 * i);
            Rest.WeekWorkMinutes[i] = 1800 + 170 * i;
            Rest.WeekAverages[i] = 2400 + 40 * i;
        }
        // Replaces the 4010 minutes the loop gave index 13 (1800 + 170 * 13), so it must follow
        // the loop; 6000 minutes is 100 hours.
        Rest.WeekWorkMinutes[13] = 6000;
        // Index 8 lies 56 days after FirstShownWeek, which is FirstCountWeek, so the copied
        // numbers match the counted weeks.
        std::copy(Rest.WeekNumbers.begin() + 8, Rest.WeekNumbers.end(), Rest.CountWeekNumbers.begin());
        Rest.VerySeriousCounts = {0, 1, 0, 0, 0, 0, 0, 0};
        Rest.SeriousCounts = {0, 2, 0, 1, 0, 0, 0, 0};
        Rest.MinorCounts = {1, 0, 3, 0, 0, 9, 0, 0};
        Rest.UngradedCounts = {0, 0, 0, 0, 2, 0, 0, 1};
        Rest.RestSoFar = 95;
        // This pair runs past its limit, 300 minutes of 270; the reduced rests below stand exactly
        // at theirs, 3 of 3.
        Rest.DriveSinceBreak = 300, Rest.DriveSinceBreakLimit = 270;
        Rest.DayDriving = 410, Rest.DayDrivingLimit = 600;
        Rest.WeekDriving = 1650, Rest.WeekDrivingLimit = 3360;
        Rest.DoubleWeekDriving = 4100, Rest.DoubleWeekDrivingLimit = 5400;
        Rest.ShiftElapsed = 620, Rest.ShiftWindow = 900;
        Rest.SinceWeeklyRest = 2900, Rest.WeeklyRestInterval = 8640;
        Rest.WorkBlock = 190, Rest.WorkBlockLimit = 360;
        Rest.WeekWork = 2200, Rest.WeekWorkLimit = 3600;
        Rest.AverageWork = 41000, Rest.AverageWorkLimit = 16 * 2880;
        Rest.ExtendedDrivesTaken = 1, Rest.ExtendedDrivesMax = 2;
        Rest.ReducedRestsTaken = 3, Rest.ReducedRestsMax = 3;
        Box.resize(800, 820);
        List = new TDrvRemTimesList(&Box);
        List->ParentScrollBox = &Box;
        Box.setWidget(List);
        // at() throws for a code that is not in the map, so a new code used by the list needs an
        // entry in Captions().
        List->OnGetCodeText = [](const std::string& code, std::string& text) { text = Captions().at(code); };
        List->LoadRestTimes(Rest, false);
        List->SetPrintInfo("Jana Maria", "Novak", "Fast Haulage");
    }

    static const std::map<std::string, std::string>& Captions() {
        static const std::map<std::string, std::string> captions = {
            {"LNK", "Driving times"},
            {"UUL", "Uninterrupted driving time"},
            {"TGL", "Daily driving time"},
            {"WLL", "Weekly driving time"},
            {"DWL", "Fortnightly driving time"},
            {"RST", "Rest times"},
            {"TGR", "Time since last daily rest"},
            {"WLR", "Time since last weekly rest"},
            {"ARB", "Work times"},
            {"UUA", "Uninterrupted working time"},
            {"WLA", "Weekly working time"},
            {"SWA", "Working time of the last 16 weeks"},
            {"SON", "Other"},
            {"WLV", "Extended daily drives this week"},
            {"TRR", "Reduced daily rests this week"},
            {"AWW", "Statistics of the weekly working hours"},
            {"ISH", "Infringement statistics"},
            {"AWD", ""},
            {"ISD", ""}};
        return captions;
    }

    TProfilesData Profile;
    TRestTimesData Rest{&Profile};
    TScrollBox Box;
    TDrvRemTimesList* List;
};

QImage RenderRemainingTimes() {
    TRemFixture fixture;
    fixture.List->resize(800, fixture.List->height());
    return GrabShown(*fixture.List);
}

QImage RenderRemainingTimesPrint() {
    TRemFixture fixture;
    TPrintPreview preview;
    preview.BeginDoc();
    fixture.List->BuildPages(preview);
    preview.EndDoc();
    return preview.PageImage(1, 1240);
}

QELM_SHOWCASE_ENTRY("remaining-times", RenderRemainingTimes);
QELM_SHOWCASE_ENTRY("remaining-times-print", RenderRemainingTimesPrint);

} // namespace
} // namespace qelm::showcase
