// The colour legends of the two use lists: filling them from the shown record,
// answering the use lists' colour questions and the colour dialog over the
// palette; and the selection tip that the views show once when the user first
// selects.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/color_list_rows.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/shell/color_dialog.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_use_list.h"

namespace qelm {

namespace {

// The palette entries that the dialog offers as its custom colours.
constexpr int CustomColorRows = 16;

void ShowMenuItems(THobixMainForm_2934& form, std::initializer_list<const char*> names) {
    for (const char* name : names)
        form.MenuItem(name)->setVisible(true);
}

} // namespace

void THobixMainForm_2934::WireColorLists() {
    VehicleViews().DriverColors->SetPalette(FColorPalette);
    FDriverVehicleColors->SetPalette(FColorPalette);
    auto choose = [this](int row, TColorPalette& palette, TColor& color) {
        ChooseListColor(row, palette, color);
    };
    VehicleViews().DriverColors->OnChooseColor = choose;
    FDriverVehicleColors->OnChooseColor = choose;
    VehicleViews().DriverColors->OnColorChanged = VehicleViews().DriverColors->OnCheckChanged = [this](int) {
        VehicleViews().UseList->RefreshSegments();
        VehicleViews().UseList->Redraw();
    };
    FDriverVehicleColors->OnColorChanged = FDriverVehicleColors->OnCheckChanged = [this](int) {
        FDriverUseList->RefreshSegments();
        FDriverUseList->Redraw();
    };
    VehicleViews().UseList->OnGetDriverColor = [this](const std::string& key, bool& shown, TColor& color) {
        std::string copy = key;
        shown = VehicleViews().DriverColors->FindColor(copy, color);
    };
    FDriverUseList->OnGetVehicleColor = [this](std::string& key, bool& shown, TColor& color) {
        shown = FDriverVehicleColors->FindColor(key, color);
    };
    auto tip = [this](QObject*) { ShowSelectionTip(); };
    FDriverLogList->OnSelectionTip = [this] { ShowSelectionTip(); };
    FDriverUseList->OnSelectionTip = tip;
    FDriverCalList->OnSelectionTip = tip;
    VehicleViews().UseList->OnSelectionTip = tip;
    VehicleViews().CalList->OnSelectionTip = tip;
}

void THobixMainForm_2934::FillDriverVehicleColors(const TDriverData* driver) {
    if (!driver)
        return;
    std::vector<TColorListRecord> records;
    for (const TCFileVehicle& vehicle : driver->Vehicles)
        if (const TVehicleData* record =
                vehicle.VehicleKey.empty() ? nullptr : VehiclesTable->Find(vehicle.VehicleKey))
            records.push_back({record->DisplayName(), vehicle.VehicleKey});
    FillColorList(*FDriverVehicleColors, SortedColorListKeys(std::move(records)),
                  {UnknownVehicleKey, ManualVehicleKey});
    ShowMenuItems(*this, {"MenuDUseActivities", "N12_"});
    FDriverUseOptions->UpdateCaptions();
}

// Rows 0 to 15 are the palette's own colours; a later row keeps its choice to
// itself.
void THobixMainForm_2934::ChooseListColor(int row, TColorPalette& listPalette, TColor& color) {
    TColor chosen = color;
    if (!ExecuteColorDialog(this, chosen, PaletteCustomColors(FColorPalette)))
        return;
    color = chosen;
    if (row < 0 || row >= CustomColorRows)
        return;
    FColorPalette[static_cast<std::size_t>(row)] = chosen;
    listPalette = FColorPalette;
}

void THobixMainForm_2934::ShowSelectionTip() {
    if (!Settings->ShowVehicleSelectionHint)
        return;
    const std::string text =
        LangText(2801) + "|" + LangText(2802) + "|" + LangText(2803) + "|" + LangText(2804);
    MsgBox.ShowAgain = true;
    MsgBox.ShowInfo(text, this, true);
    Settings->ShowVehicleSelectionHint = MsgBox.ShowAgain;
    Settings->Save();
}

} // namespace qelm
