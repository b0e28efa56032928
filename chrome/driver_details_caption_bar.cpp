/*
 * Draws the selected driver's caption in columns and turns clicks on its areas into events that
 * carry the driver or a vehicle key. PaintBar works from left to right: the column widths come
 * from the label texts in the current language, and each column's result places the next. Painting
 * also records the rectangles of the areas, so what can be clicked follows from the last paint.
 * The vehicle list is refilled and sorted while painting, and AreaClicked indexes that same list,
 * which keeps area numbers and drawn entries in step.
 */
#include "chrome/driver_details_caption_bar.h"
#include "archive/attests_table.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/caption_deadlines.h"
#include "controls/skin_images.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// Holds the same seven fixed areas as ReleaseAreas, but with files and attestations ahead of name,
// company and photo. A new fixed area has to go into both lists.
constexpr int PressAreas[] = {TDriverDetailsCaptionBar::daFiles,
                              TDriverDetailsCaptionBar::daAttestations,
                              TDriverDetailsCaptionBar::daName,
                              TDriverDetailsCaptionBar::daCompany,
                              TDriverDetailsCaptionBar::daPhoto,
                              TDriverDetailsCaptionBar::daLicenceCheck,
                              TDriverDetailsCaptionBar::daLastVehiclesLabel};
constexpr int ReleaseAreas[] = {TDriverDetailsCaptionBar::daName,
                                TDriverDetailsCaptionBar::daCompany,
                                TDriverDetailsCaptionBar::daPhoto,
                                TDriverDetailsCaptionBar::daFiles,
                                TDriverDetailsCaptionBar::daAttestations,
                                TDriverDetailsCaptionBar::daLicenceCheck,
                                TDriverDetailsCaptionBar::daLastVehiclesLabel};

std::string Label(int text) {
    return LangText(text) + ":";
}

// Gives for example "(D) AB 123", or "(?) AB 123" when the nation has no abbreviation. A key that
// is not found, or a table not yet loaded, gives text 1147 instead.
std::string VehicleEntry(const std::string& key) {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    if (!vehicle)
        return LangText(1147);
    const std::string nation = NationAbbreviation(vehicle->Nation);
    return "(" + (nation.empty() ? std::string("?") : nation) + ") " + vehicle->Registration;
}

} // namespace

// With daVehicle0 at 7 this makes 7 + 50 + 1 = 58 areas: 0 to 6 are fixed, 7 to 56 are vehicles,
// and one index follows them.
TDriverDetailsCaptionBar::TDriverDetailsCaptionBar(QWidget* owner)
    : TDetailsCaptionBar(owner, daVehicle0 + MaxListed + 1, clWhite) {}

void TDriverDetailsCaptionBar::SetDriver(TDriverData* driver) {
    FDriver = driver;
    // Counted once here, so a repaint does not search the table; attestations added later show
    // only after another SetDriver.
    FAttestationCount = driver && AttestsTable ? AttestsTable->CountFor(driver->Key) : 0;
    update();
}

TCompanyData* TDriverDetailsCaptionBar::Company() const {
    return FDriver ? BranchOf(FDriver->CompanyId()) : nullptr;
}

std::string TDriverDetailsCaptionBar::GetDriverKey() const {
    return FDriver ? FDriver->Key : std::string();
}

std::span<const int> TDriverDetailsCaptionBar::PressOrder() const {
    // The returned span only points into the vector, so the vector must outlive the call; being
    // static, it is built once and stays.
    static const std::vector<int> order = AreaOrder(PressAreas, daVehicle0, MaxListed);
    return order;
}

std::span<const int> TDriverDetailsCaptionBar::ReleaseOrder() const {
    static const std::vector<int> order = AreaOrder(ReleaseAreas, daVehicle0, MaxListed);
    return order;
}

bool TDriverDetailsCaptionBar::MayHover(int area) const {
    // The company name reacts to the pointer only while someone handles its click; the other areas
    // always may.
    return area != daCompany || bool(OnCompanyClick);
}

void TDriverDetailsCaptionBar::PhotoEntered() {
    if (OnPhotoEnter)
        OnPhotoEnter(FDriver);
}

void TDriverDetailsCaptionBar::AreaClicked(int area) {
    auto fire = [this](const std::function<void(TDriverData*)>& event) { Fire(event, FDriver); };
    switch (area) {
    case daName:
        return fire(OnNameClick);
    case daCompany:
        return fire(OnCompanyClick);
    case daFiles:
        return fire(OnFilesClick);
    case daAttestations:
        return fire(OnAttestationsClick);
    case daLicenceCheck:
        return fire(OnLicenceCheckClick);
    case daLastVehiclesLabel:
        return fire(OnLastVehiclesClick);
    case daPhoto:
        // A click on the photo counts as a click on the name, but the photo's hover is ended
        // first, so OnPhotoLeave fires before OnNameClick.
        PhotoLeft();
        return fire(OnNameClick);
    default:
        // The cast turns a negative difference into a huge number, so one comparison guards both
        // ends. Area 9 reads entry 2; an area past the end of the list does nothing.
        if (std::size_t(area - daVehicle0) < FLastVehicles.size() && OnVehicleClick)
            OnVehicleClick(FLastVehicles[std::size_t(area - daVehicle0)].first);
    }
}

int TDriverDetailsCaptionBar::PaintLeftColumn(TCanvas& c) {
    SetFontSize(c, 8, 0, clBlack);
    const std::string files = Label(1142), attests = Label(2212), vehicles = Label(2210);
    // The widest label fixes the column: at 60 pixels the labels end at 115 and the values start
    // at 125. The width itself is returned, and PaintBar adds the same 65 to start the vehicle
    // list under the values.
    const int h = std::max({TextWidth(c, files), TextWidth(c, attests), TextWidth(c, vehicles)});
    const int m = h + 55, o = h + 65;
    PaintLinkRow(c, daLastVehiclesLabel, m, 50, vehicles, o, "");
    // Without a driver the labels are still drawn, with empty values.
    const std::string fileCount = FDriver ? std::to_string(FDriver->CardFiles.size()) + " (...)" : "";
    const std::string attestCount = FDriver ? std::to_string(FAttestationCount) + " (...)" : "";
    PaintLinkRow(c, daFiles, m, 24, files, o, fileCount);
    PaintLinkRow(c, daAttestations, m, 37, attests, o, attestCount);
    return h;
}

// Reads FDriver unchecked, as do the certificate and vehicle painters; PaintBar returns before
// them when there is none.
int TDriverDetailsCaptionBar::PaintLicenceColumn(TCanvas& c, int labelsWidth) {
    const std::string checked = Label(2560), valid = Label(2561);
    // Right edge of the labels. With 60 for the left labels and 70 for the wider one here it is
    // 295, so that label starts at 225, 100 pixels after the left column's values begin.
    const int h = labelsWidth + std::max(TextWidth(c, checked), TextWidth(c, valid)) + 165;
    const int today = int(Date());
    const TZeqAppSettings* settings = Settings.get();
    // Without settings a check is due every 180 days, with a warning margin of 30.
    const int interval = settings ? settings->DrvLicenseControlInterval : 180;
    const int warn = settings ? settings->DrvLicenseWarnDays() : 30;
    const TDeadlineText check = LicenceCheckText(FDriver->LastLicenceCheck(), today, interval, warn);
    const bool hot = FAreas[daLicenceCheck].Hot;
    // PaintLinkRow takes no colour for the value, so label and value are drawn one by one here and
    // joined into one area, which makes both light up and click together.
    const TRect label = DrawLinkText(c, h - TextWidth(c, checked), 24, ToQString(checked), hot, clBlack);
    const TRect value = DrawLinkText(c, h + 8, 24, ToQString(check.Text), hot, check.Color);
    FAreas[daLicenceCheck].Rect = {label.Left, label.Top, value.Right, std::max(label.Bottom, value.Bottom)};
    PaintRightAligned(c, h, 37, valid);
    const TDeadlineText expiry = LicenceExpiryText(FDriver->LicenceExpiry(), today);
    c.Font.Color = expiry.Color;
    c.TextOut(h + 8, 37, ToQString(expiry.Text));
    return h;
}

void TDriverDetailsCaptionBar::PaintCertificateColumn(TCanvas& c, int x) {
    const std::string adr = Label(2476), cpc = Label(3528);
    const int wider = std::max(TextWidth(c, adr), TextWidth(c, cpc));
    const std::string adrDate = FDriver->AdrExpiry() > 0 ? CaptionDate(FDriver->AdrExpiry()) : std::string();
    // The column is drawn whole or not at all, and the test must come before the first output.
    // With x 423, the wider label 40 and the date text 90, the sum is 561, so the bar has to be at
    // least 562 wide.
    if (x + 8 + wider + TextWidth(c, LangText(1074) + " " + adrDate) >= width())
        return;
    const int f = x + wider + 8, today = int(Date());
    PaintRightAligned(c, x + wider, 24, adr);
    PaintRightAligned(c, x + wider, 37, cpc);
    const TDeadlineText adrText = CertificateText(FDriver->AdrExpiry(), today);
    c.Font.Color = adrText.Color;
    c.TextOut(f, 24, ToQString(adrText.Text));
    // Classes are added only while the ADR date is today or later; a missing or expired one shows
    // its deadline text alone.
    if (FDriver->AdrExpiry() > 0 && int(FDriver->AdrExpiry()) >= today && !FDriver->AdrClasses.empty()) {
        c.Font.Color = clBlack;
        c.TextOut(f + TextWidth(c, adrText.Text), 24,
                  ToQString(", " + LangText(2482) + ": " + FDriver->AdrClasses));
    }
    const TDeadlineText cpcText = CertificateText(FDriver->CpcExpiry(), today);
    c.Font.Color = cpcText.Color;
    c.TextOut(f, 37, ToQString(cpcText.Text));
}

void TDriverDetailsCaptionBar::PaintLastVehicles(TCanvas& c, int x) {
    // Replaces whatever SetLastVehicles stored, each time a driver is painted.
    FLastVehicles.clear();
    for (const auto& v : FDriver->Vehicles)
        FLastVehicles.emplace_back(v.VehicleKey, v.FirstUseMinutes);
    PaintLastUsed(c, daVehicle0, x, FLastVehicles, VehicleEntry);
}

void TDriverDetailsCaptionBar::PaintBar(TCanvas& c) {
    PaintPhoto(c, FDriver ? FDriver->Photo() : nullptr, SkinImages().DriverPlaceholder);
    if (FDriver)
        PaintNameAndBranch(c, daName, daCompany, 55, FDriver->FirstNames + " " + FDriver->Surname, Company());
    else
        PaintName(c, 55, LangText(2558), false);
    const int labels = PaintLeftColumn(c);
    // Without a driver the bar ends here: placeholder photo, text 2558 as the name, and the left
    // labels.
    if (!FDriver)
        return;
    const int licence = PaintLicenceColumn(c, labels);
    // The licence values start at licence + 8, and 120 pixels are kept for them.
    PaintCertificateColumn(c, licence + 8 + 120);
    // The certificate column leaves a deadline colour in the canvas font; this puts black back
    // before the vehicles are drawn.
    SetFontSize(c, 8, 0, clBlack);
    PaintLastVehicles(c, labels + 65);
}

} // namespace qelm
