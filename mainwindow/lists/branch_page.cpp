/*
 * Runs the branch page: the list of branches and, for the branch on show, its employees and
 * vehicles. FShownId names the branch whose records fill the two lower lists, while the selected
 * row decides which branch new records join. Records are looked up by key in the global tables at
 * each use, since a reload frees the old ones. Changes to a branch's records are followed by a
 * refresh of rows, caption bar and tools, and the page's owner is told what other views must
 * follow. The branch editor, the picker and the assign question are each guarded by a flag against
 * being opened twice.
 */
#include "mainwindow/lists/branch_page.h"

#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/save_failures.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/menu_item.h"
#include "mainwindow/common/list_column_widths.h"
#include "mainwindow/common/list_update.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/lists/branch_list_rows.h"
#include "mainwindow/lists/master_list_rows.h"
#include "masterdata/ask_assign_form.h"
#include "masterdata/assign_picker_form.h"
#include "masterdata/edit_company_form.h"
#include "startup/avl_string_tree.h"
#include "startup/languages.h"
#include "startup/registry_store.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace qelm {

namespace {

// Rows are found by key because sorting moves them; the first match counts, and -1 means the list
// has no such row.
int RowOf(const TKuvoListView* list, const std::string& key) {
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->Key == key)
            return i;
    return -1;
}

// Marks a dialog of the page as open for as long as it runs, also when it throws.
class TOpenDialog {
public:
    TOpenDialog(bool& open, TBranchPageUi& ui) : FOpen(open), FUi(ui) { FOpen = true; }
    // The flag is cleared before the owner is told, so whatever DialogClosed sets off already
    // finds the page free.
    ~TOpenDialog() {
        FOpen = false;
        FUi.DialogClosed();
    }
    // A copy would clear the flag in its destructor while the dialog is still running.
    TOpenDialog(const TOpenDialog&) = delete;
    TOpenDialog& operator=(const TOpenDialog&) = delete;

private:
    bool& FOpen;
    TBranchPageUi& FUi;
};

// Joins the texts with "|" between them and none at the ends, so three numbers give "a|b|c".
std::string Lines(std::initializer_list<int> texts) {
    std::string text;
    for (int number : texts)
        text += (text.empty() ? "" : "|") + LangText(number);
    return text;
}

// Refills the list with the table's records of the branch, which the table hands to `add`.
template <class TTable, class TAdd>
void FillFromTable(TKuvoListView* list, TTable* table, const std::string& branchId, const TAdd& add) {
    TListUpdate update(list);
    // Cleared before the checks, so an empty branch id or a missing table leaves an empty list
    // rather than the previous branch's rows.
    list->Clear();
    if (branchId.empty() || !table)
        return;
    // The table's callback is only lent for this run. The functions passed in capture the page, so
    // the callback is taken out again after the last record and also when the enumeration throws.
    table->OnEnumerate = add;
    try {
        table->ForEachInCompany(branchId);
    } catch (...) {
        table->OnEnumerate = nullptr;
        throw;
    }
    table->OnEnumerate = nullptr;
}

// Takes the selected row's record out of the branch: a record created by hand leaves the table
// and is handed back for its files to go, any other keeps only its branch data cleared.
template <class TTable, class TRecord>
std::unique_ptr<TRecord> TakeOutOfBranch(TKuvoListView* list, TTable& table, TRecord& record,
                                         TAVLStringTree& branchKeys) {
    const std::string key = record.Key;
    std::unique_ptr<TRecord> deleted;
    TListUpdate update(list);
    // The row goes by the list's selection and not by the record's key, so the caller must pass
    // the record of the selected row.
    list->DeleteItem(list->GetItemIndex());
    if (record.Manual)
        deleted = table.Delete(key);
    else
        record.LeaveCompany();
    branchKeys.Delete(key);
    // Null for a record that stays in the table. For a manual one the caller must hold on to the
    // result as long as it still uses the record.
    return deleted;
}

// Where a branch list keeps its sort order and column widths.
struct TBranchListLook {
    const char* SortValue;
    const char* WidthPrefix;
    // One default width per column, in the order of the row's cells; their number also tells how
    // many widths are saved.
    std::vector<int> Defaults;
};

const TBranchListLook BranchDriversLook = {"CompanyDriversListSortParam",
                                           "CompanyDriversColWidth",
                                           {150, 150, 100, 100, 100, 80, 80, 80, 80, 80, 80}};
const TBranchListLook BranchVehiclesLook = {
    "CompanyVehiclesListSortParam", "CompanyVehiclesColWidth", {190, 100, 150, 70, 80, 80, 80}};

template <class TList> using TBranchListLooks = std::array<std::pair<TList*, const TBranchListLook*>, 2>;

// TList is deduced as the const list type when saving and the plain one when loading, so both use
// the same pairs of list and look.
template <class TList> TBranchListLooks<TList> BranchListLooks(TList& drivers, TList& vehicles) {
    return {{{&drivers, &BranchDriversLook}, {&vehicles, &BranchVehiclesLook}}};
}

// A record joins the branch only as far as its file says so: a failed save takes it back.
template <class TRecord> bool JoinBranch(TRecord& record, const std::string& id) {
    const std::string old = record.CompanyId();
    // Must be in place before SetCompany, as the next step asks it whether the save failed.
    const TEditSave save;
    record.SetCompany(id);
    if (!save.Failed())
        return true;
    record.MoveToCompany(old);
    return false;
}

} // namespace

void LoadBranchListLooks(TKuvoListView& drivers, TKuvoListView& vehicles) {
    const auto looks = BranchListLooks(drivers, vehicles);
    // The sort state is a bit pattern held unsigned; SaveBranchListLooks stores it as a signed
    // integer and this cast turns it back.
    for (auto [list, look] : looks)
        list->SetSort(std::uint32_t(RegReadInteger(look->SortValue, 1)));
    for (auto [list, look] : looks)
        LoadColumnWidths(*list, look->WidthPrefix, look->Defaults);
}

void SaveBranchListLooks(const TKuvoListView& drivers, const TKuvoListView& vehicles) {
    const auto looks = BranchListLooks(drivers, vehicles);
    for (auto [list, look] : looks)
        RegWriteInteger(look->SortValue, int(list->SortState()));
    for (auto [list, look] : looks)
        SaveColumnWidths(*list, look->WidthPrefix, look->Defaults.size());
}

TBranchPage::TBranchPage(TBranchPageUi& ui, const TBranchPageLists& lists) : FUi(ui), FLists(lists) {}

// Reads the branches again and returns how many rows there are. Whatever points to the old records
// has to let go before the reload and is looked up anew after it.
int TBranchPage::ReloadBranches(TXeltDataProvider& provider) {
    TestTrace("reload branches");
    TKuvoListView* branches = FLists.Branches;
    {
        TListUpdate update(branches);
        for (TKuvoListView* list : {branches, FLists.Drivers, FLists.Vehicles})
            list->Clear();
        // The reload frees the branch records.
        FLists.CaptionBar->SetCompany(nullptr);
        provider.ReloadCompanies();
        // FShownId survives the reload, so the bar gets the new record of the same branch, or null
        // when that branch is gone.
        FLists.CaptionBar->SetCompany(ShownBranch());
    }
    // The first row is selected after the block has ended the list update, when the new rows are
    // in place.
    if (branches->GetItemCount() > 0)
        branches->SetItemIndex(0);
    return branches->GetItemCount();
}

// Null without a selected row, without a table, or when the table no longer has the key.
TCompanyData* TBranchPage::SelectedBranch() const {
    const std::string id = FLists.Branches->SelectedKey();
    return CompanyTable && !id.empty() ? CompanyTable->Find(id) : nullptr;
}

// The branch whose records the lower lists hold, as FillDriverList noted it. It may differ from
// the selected branch until the lists are filled again.
TCompanyData* TBranchPage::ShownBranch() const {
    return CompanyTable && !FShownId.empty() ? CompanyTable->Find(FShownId) : nullptr;
}

TDriverData* TBranchPage::SelectedDriver() const {
    const std::string key = FLists.Drivers->SelectedKey();
    return DriversTable && !key.empty() ? DriversTable->Find(key) : nullptr;
}

TVehicleData* TBranchPage::SelectedVehicle() const {
    const std::string key = FLists.Vehicles->SelectedKey();
    return VehiclesTable && !key.empty() ? VehiclesTable->Find(key) : nullptr;
}

void TBranchPage::FillDriverList(const std::string& branchId) {
    // Noted before the fill, so ShownBranch already answers with the new branch while its rows
    // come in.
    FShownId = branchId;
    FillFromTable(FLists.Drivers, DriversTable.get(), branchId, [this](TDriverData& d) { AddDriverRow(d); });
    // Needed besides the call in AddDriverRow: a branch without drivers adds no row, and the tools
    // would keep the state of the previous one.
    UpdateDriverTools();
}

// Leaves FShownId alone, so a change of branch needs FillDriverList with the same id as well.
void TBranchPage::FillVehicleList(const std::string& branchId) {
    FillFromTable(FLists.Vehicles, VehiclesTable.get(), branchId,
                  [this](TVehicleData& v) { AddVehicleRow(v); });
    UpdateVehicleTools();
}

void TBranchPage::AddDriverRow(TDriverData& driver) {
    SetUpBranchDriverRow(*FLists.Drivers->AddItem(), driver);
    UpdateDriverTools();
}

void TBranchPage::AddVehicleRow(TVehicleData& vehicle) {
    SetUpBranchVehicleRow(*FLists.Vehicles->AddItem(), vehicle);
    UpdateVehicleTools();
}

void TBranchPage::UpdateDriverTools() {
    UpdateTools(FLists.Drivers, FLists.DriverTools);
}

void TBranchPage::UpdateVehicleTools() {
    UpdateTools(FLists.Vehicles, FLists.VehicleTools);
}

void TBranchPage::UpdateTools(TKuvoListView* list, const TBranchListTools& tools) {
    const bool selected = list->GetItemIndex() >= 0;
    const bool rows = list->GetItemCount() > 0;
    // Adding depends on a selected branch and not on rows, as an empty list must still take its
    // first record.
    tools.Add->SetEnabled(SelectedBranch() != nullptr);
    for (TEntryS* entry : tools.OfSelected)
        entry->SetEnabled(selected);
    for (TEntryS* entry : tools.OfRows)
        entry->SetEnabled(rows);
    for (TMenuItem* item : tools.ItemsOfSelected)
        item->setEnabled(selected);
}

void TBranchPage::NewBranch() {
    if (FEditorOpen || !CompanyTable)
        return;
    // Spans the editor and the save in AddBranch, down to the end of the method.
    const TEditSave save;
    std::unique_ptr<TCompanyData> created;
    bool confirmed = false;
    {
        TOpenDialog open(FEditorOpen, FUi);
        confirmed = ExecuteEditCompany(FUi.Owner(), nullptr, false, created);
    }
    if (!confirmed || !created)
        return;
    // Copied now, because the next step moves the record away.
    const std::string id = created->Id;
    if (!AddBranch(std::move(created)))
        return;
    SelectBranch(id);
    FLists.Branches->ScrollToSelected();
    CountBranches();
}

// Does nothing for an id without a row, so the owner is not asked to show a branch the list does
// not have.
void TBranchPage::SelectBranch(const std::string& id) {
    const int index = RowOf(FLists.Branches, id);
    if (index < 0)
        return;
    FLists.Branches->SetItemIndex(index);
    FUi.ShowBranch(id);
}

// A branch shows what its file holds: one whose save failed takes back the values it had.
void TBranchPage::EditBranch(TCompanyData* branch) {
    if (!branch || FEditorOpen)
        return;
    // The old name and profile are kept because other views depend on them: rows elsewhere carry
    // the name, and evaluations use the profile.
    const std::string oldText = BranchDisplayName(branch);
    const int oldProfile = branch->ProfileId;
    // Copies the TCompanyValues part of the record alone, so putting it back leaves the rest of
    // the branch untouched.
    const TCompanyValues stored = *branch;
    const TEditSave save;
    std::unique_ptr<TCompanyData> unused;
    bool confirmed = false;
    {
        TOpenDialog open(FEditorOpen, FUi);
        confirmed = ExecuteEditCompany(FUi.Owner(), branch, false, unused);
    }
    if (!confirmed)
        return;
    if (!CompanyTable->Save())
        static_cast<TCompanyValues&>(*branch) = stored;
    // Comes after the possible restore, so the row, the caption bar and the comparisons below work
    // with what the branch holds now.
    BranchEdited(*branch);
    const std::string newText = BranchDisplayName(branch);
    if (newText != oldText)
        FUi.RenameBranchInRows(oldText, newText);
    // Every evaluation under the branch's profile is made again.
    if (branch->ProfileId != oldProfile)
        FUi.ResetAllViews();
}

// Rewrites the selected row without comparing keys, so the branch passed must be the selected one.
void TBranchPage::BranchEdited(TCompanyData& branch) {
    {
        TListUpdate update(FLists.Branches);
        const int index = FLists.Branches->GetItemIndex();
        if (index >= 0)
            FillBranchRow(*FLists.Branches->GetItem(index), branch);
    }
    FLists.CaptionBar->SetCompany(&branch);
}

void TBranchPage::RefreshBranchRows() {
    {
        TListUpdate update(FLists.Branches);
        for (int i = 0; i < FLists.Branches->GetItemCount(); ++i) {
            TListViewItem* row = FLists.Branches->GetItem(i);
            const TCompanyData* branch = CompanyTable ? CompanyTable->Find(row->Key) : nullptr;
            // A row whose branch is not in the table, or which lacks the second column, keeps its
            // texts.
            if (!branch || row->Texts().Count() < 2)
                continue;
            row->SetCaption(branch->Name);
            row->GetTexts().Put(1, branch->City);
            row->UpdateSearchText();
        }
    }
    // With no branch selected, the caption bar stays as it is.
    if (TCompanyData* branch = SelectedBranch())
        FLists.CaptionBar->SetCompany(branch);
}

void TBranchPage::DeleteBranch() {
    TCompanyData* branch = SelectedBranch();
    if (!branch)
        return;
    // A branch with drivers or vehicles is refused before the question, so none of them is left
    // belonging to a deleted branch.
    if (branch->DriverCount() > 0) {
        FUi.ShowError(LangText(2660));
        return;
    }
    if (branch->VehicleCount() > 0) {
        FUi.ShowError(LangText(2661));
        return;
    }
    if (!FUi.AskYesNo(LangText(2650), true))
        return;
    // Copied because the table frees the record while the id is still needed for the deletion.
    const std::string id = branch->Id;
    {
        TListUpdate update(FLists.Branches);
        FLists.Branches->DeleteItem(FLists.Branches->GetItemIndex());
        // The caption bar lets go of the record before the table frees it.
        FLists.CaptionBar->SetCompany(nullptr);
        CompanyTable->Delete(id);
        CountBranches();
    }
    CompanyTable->Save();
    // Read after the row has gone, so it is the key of the row selected now. With nothing
    // selected, the owner gets "x" instead of an empty id.
    const std::string shown = FLists.Branches->SelectedKey();
    FUi.ShowBranch(shown.empty() ? std::string("x") : shown);
}

// True when there is nothing to ask: a branch exists, the editor is already open, or there is no
// table. Otherwise the answer is whether the user confirmed the editor.
bool TBranchPage::EnsureBranchExists() {
    if (FLists.Branches->GetItemCount() > 0 || FEditorOpen || !CompanyTable)
        return true;
    const TEditSave save;
    std::unique_ptr<TCompanyData> created;
    bool confirmed = false;
    {
        TOpenDialog open(FEditorOpen, FUi);
        confirmed = ExecuteEditCompany(FUi.Owner(), nullptr, true, created);
    }
    if (confirmed && created)
        AddBranch(std::move(created));
    return confirmed;
}

// A new branch whose save failed leaves the table and its list again: its file does not hold it.
bool TBranchPage::AddBranch(std::unique_ptr<TCompanyData> created) {
    // Copied before the move, as a failed save needs the id to find the row and the record again.
    const std::string id = created->Id;
    CompanyTable->Add(std::move(created));
    if (CompanyTable->Save())
        return true;
    {
        TListUpdate update(FLists.Branches);
        const int index = RowOf(FLists.Branches, id);
        if (index >= 0)
            FLists.Branches->DeleteItem(index);
        CompanyTable->Delete(id);
    }
    CountBranches();
    return false;
}

void TBranchPage::CountBranches() {
    // The total counts the rows in the list and the second number the visible ones, so the two
    // differ while rows are hidden.
    FLists.BranchesBar->SetTotalCount(FLists.Branches->GetItemCount());
    FLists.BranchesBar->SetShownCount(FLists.Branches->GetVisibleCount());
}

void TBranchPage::ScrollToRow(TKuvoListView* list, const std::string& key) {
    const int index = RowOf(list, key);
    if (index < 0)
        return;
    list->SetItemIndex(index);
    list->ScrollToSelected();
}

// Lets the user pick records and passes each key to `join`, which answers whether the record
// joined the branch. False means the picker never ran, for want of a branch or because one is
// open; a cancelled picker still gives true.
bool TBranchPage::AddExisting(
    const TPicker& picker, TKuvoListView* list,
    const std::function<bool(const std::string& key, const std::string& branchId)>& join) {
    TCompanyData* branch = SelectedBranch();
    if (!branch || FPickerOpen)
        return false;
    std::vector<std::string> keys;
    bool confirmed = false;
    {
        TOpenDialog open(FPickerOpen, FUi);
        confirmed = picker && picker(FUi.Owner(), keys);
    }
    if (!confirmed)
        return true;
    // Holds the keys that really joined. If three are picked and two saves fail, one key is left
    // and the list scrolls to it.
    std::vector<std::string> assigned;
    {
        // One box for the records whose save failed.
        const TEditSave save;
        TListUpdate update(list);
        for (const std::string& key : keys)
            if (join(key, branch->Id))
                assigned.push_back(key);
    }
    FLists.CaptionBar->SetCompany(branch);
    // Sorted before scrolling, because the new rows are added first and get their final places
    // here.
    list->Resort();
    if (assigned.size() == 1)
        ScrollToRow(list, assigned.front());
    return true;
}

void TBranchPage::AddExistingDrivers() {
    const bool ran = AddExisting(ExecuteAssignDrivers, FLists.Drivers,
                                 [this](const std::string& key, const std::string& branchId) {
                                     TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
                                     // A key missing from the table or a failed save ends here, so
                                     // neither a row nor a message to the owner speaks of a driver
                                     // that did not join.
                                     if (!driver || !JoinBranch(*driver, branchId))
                                         return false;
                                     AddDriverRow(*driver);
                                     FUi.DriverBranchChanged(*driver);
                                     return true;
                                 });
    // The columns are refreshed once after the whole batch instead of per driver.
    if (ran)
        FUi.RefreshDriverBranchColumns();
}

void TBranchPage::AddExistingVehicles() {
    const bool ran = AddExisting(ExecuteAssignVehicles, FLists.Vehicles,
                                 [this](const std::string& key, const std::string& branchId) {
                                     TVehicleData* vehicle =
                                         VehiclesTable ? VehiclesTable->Find(key) : nullptr;
                                     // As for drivers: the row and the message to the owner follow
                                     // only after the join has succeeded.
                                     if (!vehicle || !JoinBranch(*vehicle, branchId))
                                         return false;
                                     AddVehicleRow(*vehicle);
                                     FUi.VehicleBranchChanged(*vehicle);
                                     return true;
                                 });
    if (ran)
        FUi.RefreshVehicleBranchColumns();
}

namespace {

// The record in its editor; once confirmed, its row leaves a list of the branch the record no
// longer belongs to, or is rewritten. False when nothing was confirmed.
template <class TRecord, class TEdit, class TFill>
bool EditInList(TKuvoListView* list, TRecord* record, const TEdit& edit, const TFill& fill) {
    if (!record)
        return false;
    // Copied before the editor runs, because the editor may move the record to another branch.
    const std::string oldBranch = record->CompanyId();
    if (!edit(*record))
        return false;
    // Looked up after the editor has closed, as rows may have moved meanwhile. Without a row there
    // is nothing to rewrite, but the edit was still confirmed.
    const int index = RowOf(list, record->Key);
    if (index < 0)
        return true;
    TListUpdate update(list);
    if (record->CompanyId() != oldBranch)
        list->DeleteItem(index);
    else
        fill(list->GetItem(index), record);
    return true;
}

// A new record into its file, its table and the branch's key set; nullptr when the table holds
// its key or its save failed, as nothing may show a record its file does not hold.
template <class TTable, class TRecord>
TRecord* AddToBranch(TTable& table, std::unique_ptr<TRecord> created, TAVLStringTree& branchKeys) {
    // Checked before the save, so a duplicate key does not get as far as writing a file.
    if (table.Find(created->Key))
        return nullptr;
    const TEditSave save;
    created->Save();
    if (save.Failed()) {
        // Takes the key out of the branch's set in case it is there already, so the set does not
        // name a record that was not saved.
        branchKeys.Delete(created->Key);
        return nullptr;
    }
    TRecord* record = table.Add(std::move(created));
    if (!record)
        return nullptr;
    bool inserted = false;
    // `inserted` is ignored: a key the set already holds is just as good.
    branchKeys.Add(record->Key, inserted);
    return record;
}

} // namespace

void TBranchPage::EditDriver() {
    const auto edit = [this](TDriverData& driver) { return FUi.EditDriver(driver); };
    if (!EditInList(FLists.Drivers, SelectedDriver(), edit, FillCompanyDriverItem))
        return;
    // Set again because the edit may have moved the driver out of this branch.
    FLists.CaptionBar->SetCompany(ShownBranch());
    UpdateDriverTools();
}

void TBranchPage::EditVehicle() {
    const auto edit = [this](TVehicleData& vehicle) { return FUi.EditVehicle(vehicle); };
    if (!EditInList(FLists.Vehicles, SelectedVehicle(), edit, FillCompanyVehicleItem))
        return;
    FLists.CaptionBar->SetCompany(ShownBranch());
    UpdateVehicleTools();
}

void TBranchPage::AddNewDriver() {
    TCompanyData* branch = SelectedBranch();
    // Without a selected branch and a table the editor is not opened at all.
    std::unique_ptr<TDriverData> created = branch && DriversTable ? FUi.NewDriver(*branch) : nullptr;
    if (!created)
        return;
    TDriverData* driver = AddToBranch(*DriversTable, std::move(created), branch->DriverKeys);
    if (!driver)
        return;
    AddDriverRow(*driver);
    FLists.CaptionBar->SetCompany(branch);
    FLists.Drivers->Resort();
    // Found by key, since the sort has just moved the new row from where it was added.
    ScrollToRow(FLists.Drivers, driver->Key);
    UpdateDriverTools();
    FUi.DriverCountsChanged();
}

void TBranchPage::AddNewVehicle() {
    TCompanyData* branch = SelectedBranch();
    std::unique_ptr<TVehicleData> created = branch && VehiclesTable ? FUi.NewVehicle(*branch) : nullptr;
    if (!created)
        return;
    // The record is saved before it enters the table; a null result means it got into neither the
    // table nor the list.
    TVehicleData* vehicle = AddToBranch(*VehiclesTable, std::move(created), branch->VehicleKeys);
    if (!vehicle)
        return;
    AddVehicleRow(*vehicle);
    FLists.CaptionBar->SetCompany(branch);
    FLists.Vehicles->Resort();
    ScrollToRow(FLists.Vehicles, vehicle->Key);
    UpdateVehicleTools();
}

// The question differs because the outcome does: a manual record is deleted along with its files,
// any other just leaves the branch.
bool TBranchPage::RemoveWanted(bool manual, int manualText, int otherText) {
    return FUi.AskYesNo(LangText(manual ? manualText : otherText), true);
}

void TBranchPage::RemoveDriver() {
    TCompanyData* branch = SelectedBranch();
    TDriverData* driver = SelectedDriver();
    if (!branch || !driver || !RemoveWanted(driver->Manual, 1957, 2570))
        return;
    // Keeps a manual driver alive to the end of the method: the table no longer owns it, yet the
    // owner is still told about it below.
    const std::unique_ptr<TDriverData> deleted =
        TakeOutOfBranch(FLists.Drivers, *DriversTable, *driver, branch->DriverKeys);
    FLists.CaptionBar->SetCompany(branch);
    UpdateDriverTools();
    FUi.DriverBranchChanged(*driver);
    if (deleted)
        deleted->DeleteFiles();
}

void TBranchPage::RemoveVehicle() {
    TCompanyData* branch = SelectedBranch();
    TVehicleData* vehicle = SelectedVehicle();
    if (!branch || !vehicle || !RemoveWanted(vehicle->Manual, 2643, 2574))
        return;
    // Held for the same reason as in RemoveDriver; the files go last, after the owner has been
    // told.
    const std::unique_ptr<TVehicleData> deleted =
        TakeOutOfBranch(FLists.Vehicles, *VehiclesTable, *vehicle, branch->VehicleKeys);
    FLists.CaptionBar->SetCompany(branch);
    UpdateVehicleTools();
    FUi.VehicleBranchChanged(*vehicle);
    if (deleted)
        deleted->DeleteFiles();
}

void TBranchPage::ShowDriverActivities() {
    TDriverData* driver = SelectedBranch() ? SelectedDriver() : nullptr;
    if (!driver)
        return;
    // A driver created by hand gets an explanation of four texts instead of the activities.
    if (driver->Manual)
        FUi.ShowError(Lines({2699, 2700, 2701, 2702}));
    else
        FUi.ShowDriverActivities(*driver);
}

void TBranchPage::ShowVehicleActivities() {
    TVehicleData* vehicle = SelectedBranch() ? SelectedVehicle() : nullptr;
    if (!vehicle)
        return;
    if (vehicle->Manual)
        FUi.ShowError(Lines({2703, 2704, 2705}));
    else
        FUi.ShowVehicleActivities(*vehicle);
}

void TBranchPage::ShowDriverAttestations() {
    // Manual drivers are let through here, unlike in ShowDriverActivities.
    if (TDriverData* driver = SelectedBranch() ? SelectedDriver() : nullptr)
        FUi.ShowDriverAttestations(*driver);
}

// Puts newly arrived records into a branch. With `toFirstBranch` set they go to the first row's
// branch without a question, even if `ask` is false. Otherwise `ask` must be true: a single branch
// takes them directly, and with two or more the user chooses.
void TBranchPage::AssignNewRecords(const std::vector<std::string>& driverKeys,
                                   const std::vector<std::string>& vehicleKeys, bool& toFirstBranch,
                                   bool ask) {
    const bool any = !driverKeys.empty() || !vehicleKeys.empty();
    const bool branches = CompanyTable && CompanyTable->Count() > 0 && FLists.Branches->GetItemCount() > 0;
    if (toFirstBranch) {
        // The request counts once: it is cleared even when there are no records or no branches to
        // use it on.
        toFirstBranch = false;
        if (any && branches)
            AssignToBranch(FLists.Branches->GetItem(0)->Key, driverKeys, vehicleKeys);
        return;
    }
    if (!ask || !any || !branches)
        return;
    if (FLists.Branches->GetItemCount() == 1)
        AssignToBranch(FLists.Branches->GetItem(0)->Key, driverKeys, vehicleKeys);
    else
        RunAskAssign(driverKeys, vehicleKeys);
}

// Rows are added only to the lists of the branch on show: they hold no other branch's records.
void TBranchPage::AssignToBranch(const std::string& id, const std::vector<std::string>& driverKeys,
                                 const std::vector<std::string>& vehicleKeys) {
    const TCompanyData* shown = ShownBranch();
    const bool onShow = shown && shown->Id == id;
    // Spans all the records, while JoinBranch has its own guard to tell whether that one record
    // was saved.
    const TEditSave save;
    for (const std::string& key : driverKeys)
        if (TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr)
            if (JoinBranch(*driver, id) && onShow)
                AddDriverRow(*driver);
    for (const std::string& key : vehicleKeys)
        if (TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr)
            if (JoinBranch(*vehicle, id) && onShow)
                AddVehicleRow(*vehicle);
    // Sorts the added rows into place once, after both loops.
    ShowBranchAgain();
    if (!driverKeys.empty())
        FUi.RefreshDriverBranchColumns();
    if (!vehicleKeys.empty())
        FUi.RefreshVehicleBranchColumns();
}

void TBranchPage::RunAskAssign(const std::vector<std::string>& driverKeys,
                               const std::vector<std::string>& vehicleKeys) {
    if (FAskAssignOpen)
        return;
    bool confirmed = false;
    {
        TOpenDialog open(FAskAssignOpen, FUi);
        // The window works through these events while it runs: the page adds the rows of the
        // branch on show and sorts them at the end of the update.
        const TAssignEvents events{[this] { AssignBeginUpdate(); }, [this] { AssignEndUpdate(); },
                                   [this](TDriverData& driver) { AssignAddDriverRow(driver); },
                                   [this](TVehicleData& vehicle) { AssignAddVehicleRow(vehicle); }};
        confirmed = ExecuteAskAssign(FUi.Owner(), driverKeys, vehicleKeys, events);
    }
    if (!confirmed)
        return;
    // Has the owner show the selected branch again, as records may have joined it.
    if (const TCompanyData* branch = SelectedBranch())
        FUi.ShowBranch(branch->Id);
    if (!driverKeys.empty())
        FUi.RefreshDriverBranchColumns();
    if (!vehicleKeys.empty())
        FUi.RefreshVehicleBranchColumns();
}

void TBranchPage::ShowBranchAgain() {
    FLists.CaptionBar->SetCompany(ShownBranch());
    FLists.Drivers->Resort();
    FLists.Vehicles->Resort();
}

void TBranchPage::AssignBeginUpdate() {
    FLists.Branches->BeginUpdate();
}

void TBranchPage::AssignEndUpdate() {
    // Ends the update that AssignBeginUpdate began, so the two must be called in pairs; sorting
    // and the caption bar follow once the rows are in.
    FLists.Branches->EndUpdate();
    ShowBranchAgain();
}

void TBranchPage::AssignAddDriverRow(TDriverData& driver) {
    // Compares with the driver's present branch, so the driver must have joined before this is
    // called; drivers of other branches get no row.
    const TCompanyData* shown = ShownBranch();
    if (shown && shown->Id == driver.CompanyId())
        AddDriverRow(driver);
}

void TBranchPage::AssignAddVehicleRow(TVehicleData& vehicle) {
    // The same test as for drivers, against the branch on show and not the selected one.
    const TCompanyData* shown = ShownBranch();
    if (shown && shown->Id == vehicle.CompanyId())
        AddVehicleRow(vehicle);
}

} // namespace qelm
