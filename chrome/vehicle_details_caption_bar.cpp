/*
 * Paints the caption of the selected vehicle and turns clicks on its areas into events. SetVehicle
 * and SetLocksCount store a value and ask for a repaint; PaintBar then draws photo, name, left
 * column, dates and last drivers in turn, handing on the width of the left labels so that the
 * later columns can be placed from it. A click comes back as an area number in AreaClicked, which
 * looks driver rows up in FLastDrivers, the list that painting fills.
 */
#include "chrome/vehicle_details_caption_bar.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "chrome/caption_deadlines.h"
#include "controls/skin_images.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include <algorithm>

namespace qelm {

namespace {

using V = TVehicleDetailsCaptionBar;
constexpr int PressAreas[] = {V::vaFiles,   V::vaLocks, V::vaName,
                              V::vaCompany, V::vaPhoto, V::vaLastDriversLabel};
constexpr int ReleaseAreas[] = {V::vaName,  V::vaCompany, V::vaPhoto,
                                V::vaFiles, V::vaLocks,   V::vaLastDriversLabel};

std::string Label(int text) {
    return LangText(text) + ":";
}

std::string DriverEntry(const std::string& key) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    return driver ? driver->FirstNames + " " + driver->Surname : LangText(1147);
}

// Nation "D" with registration "AB 123" gives "(D) AB 123"; a nation without an abbreviation gives
// "(?) AB 123".
std::string VehicleName(const TVehicleData& vehicle) {
    const std::string nation = NationAbbreviation(vehicle.Nation);
    return "(" + (nation.empty() ? std::string("?") : nation) + ") " + vehicle.Registration;
}

} // namespace

TVehicleDetailsCaptionBar::TVehicleDetailsCaptionBar(QWidget* owner)
    : TDetailsCaptionBar(owner, vaDriver0 + MaxListed + 1, clBlack) {}

// Resets the lock count, so SetLocksCount must come after this call. Passing the same vehicle
// again still repaints, unlike an unchanged lock count.
void TVehicleDetailsCaptionBar::SetVehicle(TVehicleData* vehicle) {
    FVehicle = vehicle;
    FLocksCount = 0;
    update();
}

void TVehicleDetailsCaptionBar::SetLocksCount(int value) {
    if (value == FLocksCount)
        return;
    FLocksCount = value;
    update();
}

std::string TVehicleDetailsCaptionBar::GetVehicleKey() const {
    return FVehicle ? FVehicle->Key : std::string();
}

// The static vector is built at the first call and then kept, so the returned span stays valid.
std::span<const int> TVehicleDetailsCaptionBar::PressOrder() const {
    static const std::vector<int> order = AreaOrder(PressAreas, vaDriver0, MaxListed);
    return order;
}

std::span<const int> TVehicleDetailsCaptionBar::ReleaseOrder() const {
    static const std::vector<int> order = AreaOrder(ReleaseAreas, vaDriver0, MaxListed);
    return order;
}

void TVehicleDetailsCaptionBar::AreaClicked(int area) {
    switch (area) {
    case vaName:
        return Fire(OnNameClick, FVehicle);
    case vaCompany:
        return Fire(OnCompanyClick, FVehicle);
    case vaFiles:
        return Fire(OnFilesClick, FVehicle);
    case vaLocks:
        return Fire(OnLocksClick, FVehicle);
    case vaLastDriversLabel:
        return Fire(OnLastDriversClick, FVehicle);
    // A click on the photo ends in the name's handler; PhotoLeft runs first, before that handler
    // can change anything.
    case vaPhoto:
        PhotoLeft();
        return Fire(OnNameClick, FVehicle);
    default:
        // The cast turns a negative difference into a huge number, so one comparison checks both
        // ends. Area 8 gives index 2, which needs at least three listed drivers.
        if (std::size_t(area - vaDriver0) < FLastDrivers.size() && OnDriverClick)
            OnDriverClick(FLastDrivers[std::size_t(area - vaDriver0)].first);
    }
}

int TVehicleDetailsCaptionBar::PaintLeftColumn(TCanvas& c) {
    // The font must be set before the labels are measured. A widest label of 60 pixels then gives
    // m = 149 and o = 157.
    SetFontSize(c, 8, 0, clBlack);
    const std::string files = Label(1142), locks = Label(1529), drivers = Label(2211);
    const int g = std::max({TextWidth(c, files), TextWidth(c, locks), TextWidth(c, drivers)});
    const int m = g + 89, o = g + 97;
    PaintLinkRow(c, vaLastDriversLabel, m, 50, drivers, o, "");
    PaintLinkRow(c, vaFiles, m, 24, files, o,
                 FVehicle ? std::to_string(FVehicle->VehicleUnitFiles.size()) + " (...)" : "");
    PaintLinkRow(c, vaLocks, m, 37, locks, o, FVehicle ? std::to_string(FLocksCount) + " (...)" : "");
    return g;
}

// Needs a vehicle; PaintBar returns before this call when there is none. With labelsWidth 60 and a
// widest date label of 70, g is 377: the values start at 385 and the calibration label at 535.
void TVehicleDetailsCaptionBar::PaintDates(TCanvas& c, int labelsWidth) {
    const std::string inspection = Label(2563), security = Label(2564);
    const int g = labelsWidth + std::max(TextWidth(c, inspection), TextWidth(c, security)) + 247;
    // One time serves all three dates, so they are judged against the same moment.
    const double now = Now();
    PaintRightAligned(c, g, 24, inspection);
    PaintRightAligned(c, g, 37, security);
    // The manual date is used only when the vehicle gives no next calibration above zero.
    const double calibration =
        FVehicle->NextCalibration() > 0 ? FVehicle->NextCalibration() : FVehicle->ManualNextCalibration();
    const std::string calibrationLabel = Label(1501);
    const std::pair<TDeadlineText, TPoint> values[] = {
        {DueDateText(FVehicle->NextInspection(), now), {g + 8, 24}},
        {DueDateText(FVehicle->NextSafetyCheck(), now), {g + 8, 37}},
        {DueDateText(calibration, now), {g + 158 + TextWidth(c, calibrationLabel) + 8, 24}},
    };
    c.Font.Color = clBlack;
    c.TextOut(g + 158, 24, ToQString(calibrationLabel));
    for (const auto& [text, at] : values) {
        c.Font.Color = text.Color;
        c.TextOut(at.X, at.Y, ToQString(text.Text));
    }
}

void TVehicleDetailsCaptionBar::PaintLastDrivers(TCanvas& c, int x) {
    FLastDrivers.clear();
    for (const auto& d : FVehicle->Drivers)
        FLastDrivers.emplace_back(d.DriverKey, d.WithdrawnMinutes);
    PaintLastUsed(c, vaDriver0, x, FLastDrivers, DriverEntry);
}

void TVehicleDetailsCaptionBar::PaintBar(TCanvas& c) {
    PaintPhoto(c, FVehicle ? FVehicle->Photo() : nullptr,
               VehiclePlaceholder(FVehicle ? FVehicle->VehicleType : 0));
    if (FVehicle)
        PaintNameAndBranch(c, vaName, vaCompany, 89, VehicleName(*FVehicle), BranchOf(FVehicle->CompanyId()));
    else
        PaintName(c, 89, LangText(2559), false);
    const int labels = PaintLeftColumn(c);
    // The left column is already painted, so a bar without a vehicle keeps its labels, with blank
    // values.
    if (!FVehicle)
        return;
    PaintDates(c, labels);
    // PaintDates leaves the font in the colour of its last value, so it is set back to black.
    SetFontSize(c, 8, 0, clBlack);
    PaintLastDrivers(c, labels + 97);
}

} // namespace qelm
