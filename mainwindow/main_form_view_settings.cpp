// The activity pages' look between runs: activity colours, periods, the view-option panels and
// their toggles, detail levels, the colour lists' palette and every view option's mark.
#include "chrome/xelt_color_list.h"
#include "controls/menu_item.h"
#include "dialogs/interval_choice.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/view_setting_values.h"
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

// In reading order; the radio choice is stored as an integer apart from these.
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

const TChoiceValue DriverChoices[] = {{"ShowDUseActivities", "MenuDUseActivities", "MenuDUseDrivers"}};

void LoadColors(std::span<const TColorValue> colors) {
    for (const TColorValue& color : colors)
        *color.Color = TColor(RegReadInteger(color.Name, std::int32_t(color.Default)));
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
    FDriverInterval = LoadPeriod("Driver");
    ShowIntervalTexts();
}

void THobixMainForm_2934::LoadDetailPages() {
    LoadOptionsPanel("DriversView", *Named("DriverViewOptionsPanel"), [this] { DriverViewOptionsClicked(); });
    LoadOptionsPanel("RemTimesView", *Named("RemTimesViewOptionsPanel"),
                     [this] { DRemTimesViewOptionsClicked(); });
    LoadOptionsPanel("DriverShiftsView", *Named("DriverShiftsViewOptionsPanel"),
                     [this] { DriverShiftsViewOptionsClicked(); });
    const int driverLevel = ReadClamped("DriverDetailsLevel", 0, 0, 2);
    driverLevel == 0 ? DriverHighClicked() : driverLevel == 1 ? DriverMediumClicked() : DriverLowClicked();
    LoadPanelHeight("DriverUseViewOptionsHeight", *Named("DriverUseViewOptionsTopPanel"), 370);
}

void THobixMainForm_2934::LoadPalette() {
    for (std::size_t i = 0; i < FColorPalette.size(); ++i)
        FColorPalette[i] = TColor(RegReadInteger(PaletteValueName(i), std::int32_t(DefaultColorPalette[i])));
    VehicleViews().DriverColors->SetPalette(FColorPalette);
    FDriverVehicleColors->SetPalette(FColorPalette);
}

void THobixMainForm_2934::LoadViewOptions() {
    LoadOptionMarks(DriverOptions, DriverChoices, [this](const char* name) { return MenuItem(name); });
    MenuItem("MenuDUseInfringementDetails")->setEnabled(MenuChecked("MenuDUseInfringements"));
}

void THobixMainForm_2934::SaveActivityColors() const {
    for (const TColorValue& color : ActivityColors)
        RegWriteInteger(color.Name, std::int32_t(*color.Color));
}

void THobixMainForm_2934::SavePeriods() const {
    SavePeriod("Driver", FDriverInterval);
}

void THobixMainForm_2934::SavePalette() const {
    for (std::size_t i = 0; i < FColorPalette.size(); ++i)
        RegWriteInteger(PaletteValueName(i), std::int32_t(FColorPalette[i]));
}

void THobixMainForm_2934::SaveDetailPages() const {
    SaveOptionsPanel("DriversView", *Named("DriverViewOptionsPanel"));
    RegWriteInteger("DriverDetailsLevel", FNotebooks.DriverActivities->GetPageIndex());
    RegWriteInteger("DriverUseViewOptionsHeight", Named("DriverUseViewOptionsTopPanel")->height());
    SaveOptionsPanel("RemTimesView", *Named("RemTimesViewOptionsPanel"));
    SaveOptionsPanel("DriverShiftsView", *Named("DriverShiftsViewOptionsPanel"));
}

void THobixMainForm_2934::SaveViewOptions() const {
    SaveOptionMarks(DriverOptions, DriverChoices, [this](const char* name) { return MenuItem(name); });
}

} // namespace qelm
