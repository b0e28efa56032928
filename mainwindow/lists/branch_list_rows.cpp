/*
 * Turns a driver or vehicle record into the cells of its row in a branch's lists and writes them
 * into the row. The cell builders make text and sort number together, PutCells stores both, and
 * the set-up functions add key and manual mark around the same filling that a later rewrite uses.
 * The order of the cells is the order of the columns, which the default widths in the branch page
 * follow.
 */
#include "mainwindow/lists/branch_list_rows.h"

#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/list_view_item.h"
#include "chrome/master_data_texts.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <cmath>

namespace qelm {

namespace {

TRowCell DateCell(double date) {
    // Zero or a negative date counts as unset: the cell stays empty and its sort number 0 is below
    // that of a real date.
    if (date <= 0)
        return {};
    // The fraction is the time of day and is cut off for sorting: 45000.75 sorts as 45000, equal
    // to other times of that day.
    return {FormatDateTime(DateFormatText, date), std::int64_t(std::trunc(date))};
}

std::string YesOr(bool yes, int otherText) {
    return LangText(yes ? 1015 : otherText);
}

// A vehicle created by hand has a digital tachograph only when files of one were archived.
std::string TachographText(const TVehicleData& vehicle) {
    // Past this line the vehicle is a manual one without vehicle unit files, and its analogue flag
    // picks the text.
    if (!vehicle.Manual || !vehicle.VehicleUnitFiles.empty())
        return LangText(2641);
    return LangText(vehicle.AnalogueTachograph ? 2640 : 2639);
}

void PutCells(TListViewItem& row, const std::vector<TRowCell>& cells) {
    row.BeginUpdate();
    TListViewTexts& texts = row.GetTexts();
    // Columns the row already has are overwritten and missing ones appended, so one loop serves
    // new rows and rewrites.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = int(i);
        if (column < texts.Count()) {
            texts.Put(column, cells[i].Text);
            texts.PutObject(column, cells[i].Sort);
        } else {
            texts.AddObject(cells[i].Text, cells[i].Sort);
        }
    }
    row.UpdateSearchText();
    row.EndUpdate();
}

// The flag is written either way, but the colour is left alone for a record that is not manual.
void MarkManual(TListViewItem& row, bool manual) {
    row.UserFlag3 = manual;
    if (manual)
        row.SetColor(ManualBranchRowColor);
}

} // namespace

std::vector<TRowCell> BranchDriverCells(const TDriverData& driver) {
    return {{driver.Surname},
            {driver.FirstNames},
            {driver.Position},
            {driver.Division},
            {EmploymentKindText(driver.Status)},
            DateCell(driver.EntryDate()),
            DateCell(driver.BirthDate()),
            {YesOr(!driver.LicenceNumber().empty(), 1147)},
            DateCell(driver.LicenceExpiry()),
            DateCell(driver.LastLicenceCheck()),
            {YesOr(!driver.LicenceTokenId.empty(), 1016)}};
}

std::vector<TRowCell> BranchVehicleCells(const TVehicleData& vehicle) {
    // The manual calibration date steps in when the other is zero or negative; if neither is set,
    // the cell stays empty.
    const double calibration =
        vehicle.NextCalibration() > 0 ? vehicle.NextCalibration() : vehicle.ManualNextCalibration();
    return {{vehicle.DisplayName()},
            {VehicleKindText(vehicle.VehicleType)},
            {vehicle.Brand},
            {TachographText(vehicle)},
            DateCell(vehicle.NextInspection()),
            DateCell(vehicle.NextSafetyCheck()),
            DateCell(calibration)};
}

void FillCompanyDriverItem(TListViewItem* item, const TDriverData* driver) {
    if (item && driver)
        PutCells(*item, BranchDriverCells(*driver));
}

void FillCompanyVehicleItem(TListViewItem* item, const TVehicleData* vehicle) {
    if (item && vehicle)
        PutCells(*item, BranchVehicleCells(*vehicle));
}

void SetUpBranchDriverRow(TListViewItem& row, const TDriverData& driver) {
    row.Key = driver.Key;
    FillCompanyDriverItem(&row, &driver);
    MarkManual(row, driver.Manual);
}

void SetUpBranchVehicleRow(TListViewItem& row, const TVehicleData& vehicle) {
    row.Key = vehicle.Key;
    FillCompanyVehicleItem(&row, &vehicle);
    MarkManual(row, vehicle.Manual);
}

} // namespace qelm
