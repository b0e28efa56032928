/*
 * Turns driver, vehicle and branch records into list rows. Driver and vehicle rows share FillRow,
 * which writes the column texts, attaches the day count as a number to the days column, and
 * rebuilds the search text; branch rows have no day count. The same day count feeds the displayed
 * text, the sort number and the choice of row colour, so the three agree.
 */
#include "mainwindow/lists/master_list_rows.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/list_view_item.h"
#include "startup/languages.h"

#include <cmath>

namespace qelm {

namespace {

// Replaces the column texts, adding those the row does not have yet.
void PutTexts(TListViewTexts& columns, std::initializer_list<std::string> texts) {
    int column = 0;
    for (const std::string& text : texts) {
        if (column < columns.Count())
            columns.Put(column, text);
        else
            columns.Add(text);
        ++column;
    }
}

// Columns, flag and search text of a driver or vehicle row; `texts` are its column texts.
void FillRow(TListViewItem& row, std::initializer_list<std::string> texts, int daysColumn,
             double lastDownload, int today, const std::string& recordSearchText) {
    row.BeginUpdate();
    TListViewTexts& columns = row.GetTexts();
    PutTexts(columns, texts);
    columns.PutObject(daysColumn, DaysSinceDownload(lastDownload, today));
    row.UserFlag1 = lastDownload == 0;
    std::string search;
    // Read after the new texts are in place, so a search matches what the row now shows as well as
    // the record's own search text.
    row.GetAllText(search);
    row.SetSearchText(search + recordSearchText);
    row.EndUpdate();
}

std::string CompanyAndCity(const TCompanyData* branch) {
    if (!branch)
        return {};
    // With one part empty, joining them gives the other part alone, without a stray comma; with
    // both empty the result is empty.
    if (branch->Name.empty() || branch->City.empty())
        return branch->Name + branch->City;
    return branch->Name + ", " + branch->City;
}

} // namespace

std::string BranchDisplayName(const TCompanyData* branch) {
    if (branch && !branch->ShortName.empty())
        return branch->ShortName;
    return CompanyAndCity(branch);
}

int DaysSinceDownload(double lastDownload, int today) {
    // The fraction is the time of day and is cut off: a download at 45000.75 seen on day 45003
    // gives 3. A value of 0 gives 45003.
    return today - int(std::trunc(lastDownload));
}

std::string DaysText(double lastDownload, int today) {
    return lastDownload == 0 ? LangText(1357) : std::to_string(DaysSinceDownload(lastDownload, today));
}

void FillDriverRow(TListViewItem& row, const TDriverData& driver, const std::string& branch, int today) {
    // The 2 is the index of the days text in this list and must follow it if columns move; for
    // vehicles it is 1.
    FillRow(row, {driver.Surname, driver.FirstNames, DaysText(driver.LastDownload, today), branch}, 2,
            driver.LastDownload, today, driver.SearchText());
}

void FillVehicleRow(TListViewItem& row, const TVehicleData& vehicle, const std::string& branch, int today) {
    FillRow(row, {vehicle.DisplayName(), DaysText(vehicle.LastDownload, today), branch}, 1,
            vehicle.LastDownload, today, vehicle.SearchText());
}

void FillBranchRow(TListViewItem& row, const TCompanyData& branch) {
    row.BeginUpdate();
    PutTexts(row.GetTexts(), {branch.Name, branch.City, branch.Street});
    row.UserFlag1 = row.UserFlag3 = false;
    row.UpdateSearchText();
    row.EndUpdate();
}

void DownloadRowColor(std::uint8_t manual, double lastDownload, int today, bool remind, int remindAfter,
                      TColor& color) {
    // A manual record keeps its own colour even when a download is due. With `remindAfter` at 28,
    // day 27 leaves `color` alone and day 28 changes it.
    if (manual)
        color = ManualRecordColor;
    else if (remind && DaysSinceDownload(lastDownload, today) >= remindAfter)
        color = DownloadDueColor;
}

} // namespace qelm
