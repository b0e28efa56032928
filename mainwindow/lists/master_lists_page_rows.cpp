// The rows of the lists: filled only through the data provider's events and coloured by the
// download reminders.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/lists/master_list_rows.h"
#include "mainwindow/lists/master_lists_page.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"

#include <cmath>

namespace qelm {

namespace {

// The day number of Now(): a time such as 45000.75 floors to 45000, so every row filled on the
// same day gets the same day whatever the hour.
int Today() {
    return int(std::floor(Now()));
}

// Scans one list from the top and returns the first row with the key, or null. The callers choose
// the list first, through DriverListOf or VehicleListOf, so a row standing in the other list is
// not found.
TListViewItem* FindRow(TKuvoListView* list, const std::string& key) {
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->Key == key)
            return list->GetItem(i);
    return nullptr;
}

// A driver is reported only when all three hold: active, no branch id, and card data present. An
// active driver without card data is therefore left alone.
bool NeedsBranch(const TDriverData& driver) {
    return driver.Active() && driver.CompanyId().empty() && driver.HasCardData();
}

// The same test for vehicles, where having data means at least one vehicle unit file.
bool NeedsBranch(const TVehicleData& vehicle) {
    return vehicle.Active() && vehicle.CompanyId().empty() && !vehicle.VehicleUnitFiles.empty();
}

// Empty while no branch table exists, so rows can be filled before the table is there.
std::string BranchName(const std::string& id) {
    return CompanyTable ? BranchDisplayName(CompanyTable->Find(id)) : std::string();
}

// Each row at its branch's current name; the list is sorted again afterwards.
template <class TTable, class TFill>
void RefillBranchColumns(TKuvoListView* list, TTable* table, TFill fill) {
    // A missing table or a row whose key has no record leaves the texts as they are. The sort
    // below still runs in both cases.
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (auto* record = table ? table->Find(list->GetItem(i)->Key) : nullptr)
            fill(*list->GetItem(i), *record, BranchName(record->CompanyId()), Today());
    list->Resort();
}

} // namespace

// The record's state at the moment of the call decides the list, so adding, finding and refilling
// a row all go by the current Active().
TKuvoListView* TMasterListsPage::DriverListOf(const TDriverData& driver) const {
    return driver.Active() ? F.ActiveDrivers : F.InactiveDrivers;
}

TKuvoListView* TMasterListsPage::VehicleListOf(const TVehicleData& vehicle) const {
    return vehicle.Active() ? F.ActiveVehicles : F.InactiveVehicles;
}

// Every record the provider adds counts as new; the end of the start-up load forgets them again.
void TMasterListsPage::DriverAdded(TDriverData& driver) {
    // The row comes first: a manual record makes AddDriverRow return false, and the branch check
    // is then skipped. Passing false asks the host to queue the key without looking for an earlier
    // entry.
    if (AddDriverRow(driver) && NeedsBranch(driver))
        FHost.DriverWithoutBranch(driver.Key, false);
}

bool TMasterListsPage::AddDriverRow(TDriverData& driver) {
    if (driver.Manual)
        return false;
    TListViewItem* row = DriverListOf(driver)->AddItem();
    // The key ties the row to its record. FindRow, the colour methods and the branch refills all
    // look it up, so it must equal the record's key in the table.
    row->Key = driver.Key;
    row->UserFlag3 = false;
    FillDriverRow(*row, driver, BranchName(driver.CompanyId()), Today());
    return true;
}

// A missing branch is reported even when the driver has no row, which is why that check stands
// before the early return. An existing row passes true, so a driver changed several times is not
// queued twice. The details are told last, when the row already shows the new data.
void TMasterListsPage::DriverChanged(TDriverData& driver) {
    TListViewItem* row = FindRow(DriverListOf(driver), driver.Key);
    if (NeedsBranch(driver))
        FHost.DriverWithoutBranch(driver.Key, row != nullptr);
    if (!row)
        return;
    FillDriverRow(*row, driver, BranchName(driver.CompanyId()), Today());
    FHost.DriverDataChanged(driver.Key);
}

void TMasterListsPage::VehicleAdded(TVehicleData& vehicle) {
    if (AddVehicleRow(vehicle) && NeedsBranch(vehicle))
        FHost.VehicleWithoutBranch(vehicle.Key, false);
}

// Mirrors AddDriverRow: manual vehicles get no row and the false result keeps VehicleAdded from
// reporting them.
bool TMasterListsPage::AddVehicleRow(TVehicleData& vehicle) {
    if (vehicle.Manual)
        return false;
    TListViewItem* row = VehicleListOf(vehicle)->AddItem();
    row->Key = vehicle.Key;
    row->UserFlag3 = false;
    FillVehicleRow(*row, vehicle, BranchName(vehicle.CompanyId()), Today());
    return true;
}

// Follows the steps of DriverChanged: report a missing branch, stop without a row, then refill the
// row before the host hears of the change.
void TMasterListsPage::VehicleChanged(TVehicleData& vehicle) {
    TListViewItem* row = FindRow(VehicleListOf(vehicle), vehicle.Key);
    if (NeedsBranch(vehicle))
        FHost.VehicleWithoutBranch(vehicle.Key, row != nullptr);
    if (!row)
        return;
    FillVehicleRow(*row, vehicle, BranchName(vehicle.CompanyId()), Today());
    FHost.VehicleDataChanged(vehicle.Key);
}

// The table replaces a branch stored again under its id, so its row is renewed, never doubled.
void TMasterListsPage::BranchAdded(TCompanyData& branch) {
    TKuvoListView* list = F.Branches;
    TListViewItem* row = FindRow(list, branch.Id);
    if (!row) {
        row = list->AddItem();
        row->Key = branch.Id;
    }
    FillBranchRow(*row, branch);
    // While the list is held by an update the sort is left out, so a run of added branches does
    // not sort once for each.
    if (!list->Updating())
        list->Resort();
    // A branch made in a window of its own, such as the question after an import, counts too.
    CountsOfShownList(F.BranchBar, list);
}

// Only active rows follow the reminder settings; for inactive ones the reminder is passed as off
// with 0. A row whose record is not in the table keeps the colour it came with.
void TMasterListsPage::DriverRowColor(const TListViewItem* item, TColor& color, bool active) const {
    const TDriverData* driver = DriversTable ? DriversTable->Find(item->Key) : nullptr;
    if (driver)
        DownloadRowColor(driver->Manual, driver->LastDownload, Today(), active && Settings->CRemind,
                         active ? Settings->CRemindAfter : 0, color);
}

void TMasterListsPage::VehicleRowColor(const TListViewItem* item, TColor& color, bool active) const {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(item->Key) : nullptr;
    if (vehicle)
        DownloadRowColor(vehicle->Manual, vehicle->LastDownload, Today(), active && Settings->MRemind,
                         active ? Settings->MRemindAfter : 0, color);
}

void TMasterListsPage::UpdateDriverDaysColumn(TDriverData& driver) {
    // FillDriverRow takes the branch text along with the rest, so the text already in column 3 is
    // handed back to keep it unchanged. A row with three texts or fewer has no column 3 and passes
    // an empty one.
    if (TListViewItem* row = FindRow(DriverListOf(driver), driver.Key))
        FillDriverRow(*row, driver, row->Texts().Count() > 3 ? row->Texts()[3] : std::string(), Today());
    F.ActiveDrivers->Resort();
}

// Unlike UpdateDriverDaysColumn, this looks the branch name up again from the driver's current
// branch id.
void TMasterListsPage::UpdateDriverBranchColumn(TDriverData& driver) {
    if (TListViewItem* row = FindRow(DriverListOf(driver), driver.Key))
        FillDriverRow(*row, driver, BranchName(driver.CompanyId()), Today());
    F.ActiveDrivers->Resort();
}

void TMasterListsPage::UpdateVehicleBranchColumn(TVehicleData& vehicle) {
    if (TListViewItem* row = FindRow(VehicleListOf(vehicle), vehicle.Key))
        FillVehicleRow(*row, vehicle, BranchName(vehicle.CompanyId()), Today());
    F.ActiveVehicles->Resort();
}

// Only the active list is refilled here; rows of inactive drivers keep their branch text.
void TMasterListsPage::RefreshDriverBranchColumns() {
    RefillBranchColumns(F.ActiveDrivers, DriversTable.get(), FillDriverRow);
}

void TMasterListsPage::RefreshVehicleBranchColumns() {
    RefillBranchColumns(F.ActiveVehicles, VehiclesTable.get(), FillVehicleRow);
}

void TMasterListsPage::RenameBranchInRows(const std::string& oldText, const std::string& newText) {
    // The branch text stands in column 3 of the driver lists and column 2 of the vehicle lists.
    // These numbers must follow any change to the column order in the row fillers.
    const std::pair<TKuvoListView*, int> lists[] = {
        {F.ActiveDrivers, 3}, {F.InactiveDrivers, 3}, {F.ActiveVehicles, 2}, {F.InactiveVehicles, 2}};
    for (auto [list, column] : lists) {
        for (int i = 0; i < list->GetItemCount(); ++i) {
            TListViewItem* row = list->GetItem(i);
            // Rows are matched by the shown text, not by branch id, so oldText must be exactly the
            // name they were filled with. The count check skips rows too short to have the column.
            if (row->Texts().Count() > column && row->Texts()[column] == oldText) {
                row->GetTexts().Put(column, newText);
                // The search text is renewed with the column, so a search finds the row under its
                // new branch name.
                row->UpdateSearchText();
            }
        }
    }
}

// Each list is held before it is emptied and stays held on return. EndReload must follow, as it
// alone lets these four go. The branch list is neither held nor emptied.
void TMasterListsPage::BeginReload() {
    for (TKuvoListView* list : {F.ActiveDrivers, F.InactiveDrivers, F.ActiveVehicles, F.InactiveVehicles}) {
        list->BeginUpdate();
        list->Clear();
    }
}

// The inactive lists first, so the active ones' selection is the last to be shown.
void TMasterListsPage::EndReload() {
    const std::array<TKuvoListView*, 4> order = {F.InactiveDrivers, F.ActiveDrivers, F.InactiveVehicles,
                                                 F.ActiveVehicles};
    for (TKuvoListView* list : order)
        list->EndUpdate();
    // Selecting starts only once all four lists are released, and an empty list is passed over
    // because it has no row 0.
    for (TKuvoListView* list : order)
        if (list->GetItemCount() > 0)
            list->SetItemIndex(0);
    if (F.Branches->GetItemCount() > 0)
        F.Branches->SetItemIndex(0);
}

// The reload frees the records the details show: they let go of them first.
void TMasterListsPage::BeginMasterDataReload() {
    TestTrace("reload master lists");
    FHost.ShowDriverDetails("");
    FHost.ShowVehicleDetails("");
    BeginReload();
}

// The no-data panel is updated after EndReload, so it judges the refilled lists and their new
// selection rather than the emptied ones.
void TMasterListsPage::EndMasterDataReload() {
    EndReload();
    FHost.UpdateNoDataPanel();
}

} // namespace qelm
