// The activity pages' look between runs: activity colours, periods, the view-option panels and
// their toggles, detail levels, the colour lists' palette and every view option's mark.
#include "chrome/xelt_color_list.h"
#include "controls/menu_item.h"
#include "dialogs/interval_choice.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/align.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qelm {

namespace {

struct TColorValue {
    const char* Name;
    TColor* Color;
    TColor Default;
};

const TColorValue ActivityColors[] = {{"DriveColor", &DriveColor, DefaultDriveColor},
                                      {"WorkColor", &WorkColor, DefaultWorkColor},
                                      {"AvailColor", &AvailColor, DefaultAvailColor},
                                      {"BreakColor", &BreakColor, DefaultBreakColor},
                                      {"UnknownColor", &UnknownColor, DefaultUnknownColor}};

const TColorValue UsageColors[] = {{"Usage0Color", &Usage0Color, DefaultUsage0Color},
                                   {"Usage50Color", &Usage50Color, DefaultUsage50Color},
                                   {"Usage100Color", &Usage100Color, DefaultUsage100Color}};

struct TOptionValue {
    const char* Name;
    const char* Item;
    bool Default = true;
};

// In reading order; the two radio choices of each page are stored as integers apart from these.
const TOptionValue VehicleOptions[] = {
    {"ShowVUseDrive", "MenuVUseDriveTime"},
    {"ShowVUseBreak", "MenuVUseBreakTime"},
    {"ShowVUseWork", "MenuVUseWorkTime"},
    {"ShowVUseAvail", "MenuVUseAvailTime"},
    {"ShowVUseUnknown", "MenuVUseUnknownTime"},
    {"ShowVUseSymbols", "MenuVUseSymbols"},
    {"ShowVUseOldestTop", "MenuVUseOldestTop", false},
    {"ShowVUseScope", "MenuVUseOutOfScope"},
    {"ShowVUseEvents", "MenuVUseEvents"},
    {"ShowVUseFaults", "MenuVUseFaults"},
    {"ShowVUseCards", "MenuVUseCardEvents"},
    {"ShowVUseFerry", "MenuVUseFerryTrain"},
    {"ShowVUseOver", "MenuVUseOverspeedings"},
    {"ShowVUseControls", "MenuVUseControls"},
    {"ShowVUseDownloads", "MenuVUseDownloads"},
    {"ShowVUseLocks", "MenuVUseLocks"},
    {"ShowVUseCountries", "MenuVUseCountries"},
    {"ShowVUseDistances", "MenuVUseDistances"},
    {"ShowVUseOdometers", "MenuVUseOdometers"},
    {"ShowVUseDiagrams", "MenuVUseDiagrams"},
    {"ShowVUseCoDrivers", "MenuVUseCoDrivers"},
    {"ShowVUsageDrive", "MenuVUsageDrive"},
    {"ShowVUsageWork", "MenuVUsageWork"},
    {"ShowVUsageAvail", "MenuVUsageAvail", false},
    {"ShowVUsageBreaks0", "MenuVUsageBreak0"},
    {"ShowVUsageBreaks15", "MenuVUsageBreak15", false},
    {"ShowVUsageBreaks30", "MenuVUsageBreak30", false},
    {"ShowVUsageBreaks45", "MenuVUsageBreak45", false},
    {"ShowVUsageBreaks60", "MenuVUsageBreak60", false},
};

const TOptionValue DriverOptions[] = {
    {"ShowDUseDrive", "MenuDUseDriveTime"},
    {"ShowDUseBreak", "MenuDUseBreakTime"},
    {"ShowDUseWork", "MenuDUseWorkTime"},
    {"ShowDUseAvail", "MenuDUseAvailTime"},
    {"ShowDUseUnknown", "MenuDUseUnknownTime"},
    {"ShowDUseSymbols", "MenuDUseSymbols"},
    {"ShowDUseOldestTop", "MenuDUseOldestTop", false},
    {"ShowDUseScope", "MenuDUseOutOfScope"},
    {"ShowDUseEvents", "MenuDUseEvents"},
    {"ShowDUseFaults", "MenuDUseFaults"},
    {"ShowDUseCards", "MenuDUseCardEvents"},
    {"ShowDUseFerry", "MenuDUseFerryTrain"},
    {"ShowDUseCountries", "MenuDUseCountries"},
    {"ShowDUseControls", "MenuDUseControls"},
    {"ShowDUseDistances", "MenuDUseDistances"},
    {"ShowDUseOdometers", "MenuDUseOdometers"},
    {"ShowDUseDiagrams", "MenuDUseDiagrams"},
    {"ShowDUseAttests", "MenuDUseAttests"},
    {"ShowDUseComments", "MenuDUseComments"},
    {"ShowDUseInfringements", "MenuDUseInfringements"},
    {"ShowDUseInfringementDetails", "MenuDUseInfringementDetails"},
};

// A radio choice stored as 0 for the first item, anything else for the second.
struct TChoiceValue {
    const char* Name;
    const char* First;
    const char* Second;
};

const TChoiceValue ViewChoices[] = {{"ShowVUseDrivers", "MenuVUsePaintDrivers", "MenuVUsePaintCoDrivers"},
                                    {"ShowVUseActivities", "MenuVUseActivities", "MenuVUseDrivers"},
                                    {"ShowDUseActivities", "MenuDUseActivities", "MenuDUseDrivers"}};

constexpr int MinOptionsWidth = 50;
constexpr int MaxOptionsWidth = 300;
constexpr int DefaultOptionsWidth = 200;

int ReadClamped(const std::string& name, int defaultValue, int low, int high) {
    return std::clamp(RegReadInteger(name, defaultValue), low, high);
}

int ReadInRange(const std::string& name, int defaultValue, int low, int high) {
    const int value = RegReadInteger(name, defaultValue);
    return value < low || value > high ? defaultValue : value;
}

void LoadColors(std::span<const TColorValue> colors) {
    for (const TColorValue& color : colors)
        *color.Color = TColor(RegReadInteger(color.Name, std::int32_t(color.Default)));
}

int CurrentYear() {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    return year;
}

// The dates are whole days; none before the first day a period can reach, none after today.
TIntervalChoice LoadPeriod(const std::string& p) {
    const int today = int(Date());
    const int year = CurrentYear();
    TIntervalChoice choice;
    choice.Kind = std::uint8_t(ReadInRange(p + "IntervallType", 0, 0, 5));
    choice.Months = ReadInRange(p + "IntervallDays", 3, 1, 99);
    int from = RegReadInteger(p + "IntervallFromDate", 0);
    if (from >= today)
        from = today - 1;
    from = std::max(from, FirstIntervalDay);
    int to = std::min(RegReadInteger(p + "IntervallToDate", 0), today);
    to = std::max(to, from);
    choice.FromDate = from;
    choice.ToDate = to;
    choice.HasToDate = RegReadBool(p + "IntervallToUsed", false);
    choice.MonthDate =
        std::max(std::min(RegReadInteger(p + "IntervallMonthYearDate", 0), today), FirstIntervalDay);
    choice.Year = ReadInRange(p + "IntervallYear", year, 2005, year);
    return choice;
}

void SavePeriod(const std::string& p, const TIntervalChoice& choice) {
    RegWriteInteger(p + "IntervallType", choice.Kind);
    RegWriteInteger(p + "IntervallDays", choice.Months);
    RegWriteInteger(p + "IntervallFromDate", int(std::floor(choice.FromDate)));
    RegWriteInteger(p + "IntervallToDate", int(std::floor(choice.ToDate)));
    RegWriteBool(p + "IntervallToUsed", choice.HasToDate);
    RegWriteInteger(p + "IntervallMonthYearDate", int(std::floor(choice.MonthDate)));
    RegWriteInteger(p + "IntervallYear", choice.Year);
}

std::string PaletteValueName(std::size_t index) {
    return "DriverColor" + std::string(1, char('A' + index));
}

} // namespace

// Read before the sort values: the settings object read the same colours when it was created.
void THobixMainForm_2934::LoadActivityColors() {
    LoadColors(ActivityColors);
    LightBreakColor = ShadeColor(BreakColor);
    UpdateTextColors();
    LoadColors(UsageColors);
}

void THobixMainForm_2934::LoadPeriods() {
    FVehicleInterval = LoadPeriod("Vehicle");
    FDriverInterval = LoadPeriod("Driver");
    ShowIntervalTexts();
}

// The panel ends as stored: its toggle inverts it again, with the splitter and toolbar entry.
void THobixMainForm_2934::LoadOptionsPanel(const std::string& value, const char* panelName,
                                           const std::function<void()>& toggle) {
    QWidget* panel = Named(panelName);
    panel->resize(ReadClamped(value + "Width", DefaultOptionsWidth, MinOptionsWidth, MaxOptionsWidth),
                  panel->height());
    panel->setVisible(!RegReadBool(value + "Visible", true));
    toggle();
}

void THobixMainForm_2934::LoadUseOptionsHeight(const char* value, const char* panelName, int highest) {
    QWidget* panel = Named(panelName);
    panel->resize(panel->width(), ReadClamped(value, highest, 50, highest));
    RealignChildren(panel->parentWidget());
}

void THobixMainForm_2934::LoadDetailPages() {
    LoadOptionsPanel("VehiclesView", "VehicleViewOptionsPanel", [this] { VehicleViewOptionsClicked(); });
    const int vehicleLevel = ReadClamped("VehicleDetailsLevel", 0, 0, 2);
    vehicleLevel == 0   ? VehicleHighClicked()
    : vehicleLevel == 1 ? VehicleMediumClicked()
                        : VehicleLowClicked();
    LoadUseOptionsHeight("VehicleUseViewOptionsHeight", "VehicleUseViewOptionsTopPanel", 395);
    LoadOptionsPanel("DriversView", "DriverViewOptionsPanel", [this] { DriverViewOptionsClicked(); });
    LoadOptionsPanel("RemTimesView", "RemTimesViewOptionsPanel", [this] { DRemTimesViewOptionsClicked(); });
    LoadOptionsPanel("DriverShiftsView", "DriverShiftsViewOptionsPanel",
                     [this] { DriverShiftsViewOptionsClicked(); });
    const int driverLevel = ReadClamped("DriverDetailsLevel", 0, 0, 2);
    driverLevel == 0 ? DriverHighClicked() : driverLevel == 1 ? DriverMediumClicked() : DriverLowClicked();
    LoadUseOptionsHeight("DriverUseViewOptionsHeight", "DriverUseViewOptionsTopPanel", 370);
}

void THobixMainForm_2934::LoadPalette() {
    for (std::size_t i = 0; i < FColorPalette.size(); ++i)
        FColorPalette[i] = TColor(RegReadInteger(PaletteValueName(i), std::int32_t(DefaultColorPalette[i])));
    FVehicleDriverColors->SetPalette(FColorPalette);
    FDriverVehicleColors->SetPalette(FColorPalette);
}

// Only the marks are set; each radio choice runs the handler of its chosen item.
void THobixMainForm_2934::LoadViewOptions() {
    for (auto options :
         {std::span<const TOptionValue>(VehicleOptions), std::span<const TOptionValue>(DriverOptions)})
        for (const TOptionValue& option : options)
            if (TMenuItem* item = MenuItem(option.Item))
                item->SetChecked(RegReadBool(option.Name, option.Default));
    for (const TChoiceValue& choice : ViewChoices) {
        TMenuItem* item = MenuItem(RegReadInteger(choice.Name, 0) == 0 ? choice.First : choice.Second);
        item->SetChecked(true);
        if (item->OnClick)
            item->OnClick();
    }
    MenuItem("MenuDUseInfringementDetails")->setEnabled(MenuChecked("MenuDUseInfringements"));
}

void THobixMainForm_2934::SaveActivityColors() const {
    for (const TColorValue& color : ActivityColors)
        RegWriteInteger(color.Name, std::int32_t(*color.Color));
}

void THobixMainForm_2934::SavePeriods() const {
    SavePeriod("Driver", FDriverInterval);
    SavePeriod("Vehicle", FVehicleInterval);
}

void THobixMainForm_2934::SavePalette() const {
    for (std::size_t i = 0; i < FColorPalette.size(); ++i)
        RegWriteInteger(PaletteValueName(i), std::int32_t(FColorPalette[i]));
}

void THobixMainForm_2934::SaveDetailPages() const {
    auto savePanel = [this](const std::string& value, const char* panelName) {
        const QWidget* panel = Named(panelName);
        RegWriteInteger(value + "Width", panel->width());
        RegWriteBool(value + "Visible", !panel->isHidden());
    };
    savePanel("DriversView", "DriverViewOptionsPanel");
    RegWriteInteger("DriverDetailsLevel", FNotebooks.DriverActivities->GetPageIndex());
    RegWriteInteger("DriverUseViewOptionsHeight", Named("DriverUseViewOptionsTopPanel")->height());
    savePanel("RemTimesView", "RemTimesViewOptionsPanel");
    savePanel("DriverShiftsView", "DriverShiftsViewOptionsPanel");
    savePanel("VehiclesView", "VehicleViewOptionsPanel");
    RegWriteInteger("VehicleDetailsLevel", FNotebooks.VehicleActivities->GetPageIndex());
    RegWriteInteger("VehicleUseViewOptionsHeight", Named("VehicleUseViewOptionsTopPanel")->height());
}

void THobixMainForm_2934::SaveViewOptions() const {
    for (auto options :
         {std::span<const TOptionValue>(VehicleOptions), std::span<const TOptionValue>(DriverOptions)})
        for (const TOptionValue& option : options)
            if (MenuItem(option.Item))
                RegWriteBool(option.Name, MenuChecked(option.Item));
    for (const TChoiceValue& choice : ViewChoices)
        RegWriteInteger(choice.Name, MenuChecked(choice.First) ? 0 : 1);
}

} // namespace qelm
