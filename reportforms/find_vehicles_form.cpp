/*
 * Joins the vehicle uses recorded for a driver with the vehicles table and shows them in the
 * shared use-list window. Fill builds the rows, and Execute adds the captions and the driver's
 * name before it opens the window. ShowVehiclesOfDriver wraps this in RunDialogOnce.
 */
#include "reportforms/find_vehicles_form.h"
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"

namespace qelm {

namespace {

// The captions put these texts after a leading word such as "km", hence the lower case.
std::string Lower(int text) {
    return LowerCase(LangText(text));
}

} // namespace

TFindVehiclesForm::TFindVehiclesForm() : TUseListForm(2, 1, "FindVeh") {}

void TFindVehiclesForm::Fill(const TDriverData& driver) {
    std::vector<TUseCells> rows;
    driver.VehicleUses.ForEach([&](std::int32_t, const TCFileVehicleUseData& use) {
        // Uses whose vehicle the table lacks are skipped, as are all uses when there is no table.
        if (const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(use.VehicleKey) : nullptr)
            rows.push_back(UseCells(use, *vehicle));
    });
    ListUses(std::move(rows));
}

bool TFindVehiclesForm::Execute(QWidget* owner, const TDriverData& driver) {
    Fill(driver);
    const std::string time = LangText(1078) + " ";
    const TTexts texts{2757,
                       2683,
                       3143,
                       {LangText(1356), LangText(1077), time + Lower(1693), time + Lower(1694),
                        LangText(1100), "km " + Lower(1693), "km " + Lower(1694), LangText(1094),
                        LangText(2663)},
                       LangText(1356)};
    return ShowList(owner, driver.FirstNames + " " + driver.Surname, texts);
}

// The driver is passed on by reference and must outlive the call.
void ShowVehiclesOfDriver(QWidget* owner, const TDriverData& driver) {
    RunDialogOnce<TFindVehiclesForm>(
        "TFindVehiclesForm", owner, [] { return std::make_unique<TFindVehiclesForm>(); },
        [](TFindVehiclesForm& form) { form.CloseButtonClick(); },
        [&](TFindVehiclesForm& form) { form.Execute(owner, driver); });
}

} // namespace qelm
