/*
 * Joins the driver uses recorded for a vehicle with the drivers table and shows the result in the
 * shared use-list window. Execute fills the rows first and then opens the window with the texts
 * for this list. ShowDriversOfVehicle wraps both in RunDialogOnce.
 */
#include "reportforms/find_drivers_form.h"
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"

namespace qelm {

TFindDriversForm::TFindDriversForm() : TUseListForm(1, 2, "FindDrv") {}

void TFindDriversForm::Fill(const TVehicleData& vehicle) {
    std::vector<TUseCells> rows;
    vehicle.DriverUses.ForEach([&](std::int32_t, const TMFileDriverUseData& use) {
        // A use is dropped when there is no drivers table or no driver under its key, so the list
        // can be shorter than the recorded uses.
        if (const TDriverData* driver = DriversTable ? DriversTable->Find(use.DriverKey) : nullptr)
            rows.push_back(UseCells(use, *driver));
    });
    ListUses(std::move(rows));
}

bool TFindDriversForm::Execute(QWidget* owner, const TVehicleData& vehicle) {
    Fill(vehicle);
    const std::string time = LangText(1078) + " ";
    const TTexts texts{2814,
                       2682,
                       3142,
                       {LangText(1081), LangText(1080), LangText(1077), time + LowerCase(LangText(1693)),
                        time + LowerCase(LangText(1694)), LangText(1100), "km " + LangText(1333),
                        "km " + LangText(1346), LangText(1094), LangText(2663)},
                       LangText(1081) + ", " + LangText(1080)};
    return ShowList(owner, vehicle.DisplayName(), texts);
}

void ShowDriversOfVehicle(QWidget* owner, const TVehicleData& vehicle) {
    // The last lambda holds owner and vehicle by reference, so it relies on being run before this
    // function returns.
    RunDialogOnce<TFindDriversForm>(
        "TFindDriversForm", owner, [] { return std::make_unique<TFindDriversForm>(); },
        [](TFindDriversForm& form) { form.CloseButtonClick(); },
        [&](TFindDriversForm& form) { form.Execute(owner, vehicle); });
}

} // namespace qelm
