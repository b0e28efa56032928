// The branch page's tool entries, menu items and list events, and the branch it shows.
#include "mainwindow/lists/branch_page.h"

#include "archive/company_table.h"
#include "archive/vehicle_data.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "controls/menu_item.h"

namespace qelm {

// Connects the page's tool entries, menu items and list events to its commands, and shows one
// branch across the caption bar, its two commands and both lists. WireCommands has to run before
// ShowBranch, because it stores the edit and delete entries that ShowBranch dereferences and that
// are null until then. The handlers keep no record: each looks up the selected branch, employee or
// vehicle when it fires, so a later change of selection needs no new wiring. An id that the table
// lacks, or a missing table, disables both commands, and the lists are still refilled so that no
// rows of the previous branch stay behind.
void TBranchPage::ShowBranch(const std::string& id) {
    TCompanyData* branch = CompanyTable ? CompanyTable->Find(id) : nullptr;
    FLists.CaptionBar->SetCompany(branch);
    FEditEntry->SetEnabled(branch != nullptr);
    FDeleteEntry->SetEnabled(branch != nullptr);
    FillDriverList(id);
    FillVehicleList(id);
}

void TBranchPage::WireCommands(const TBranchPageCommands& c) {
    FEditEntry = c.EditBranch;
    FDeleteEntry = c.DeleteBranch;
    // Their dates sort by day number, the texts as texts.
    FLists.Drivers->SetNumericSort(false);
    FLists.Vehicles->SetNumericSort(false);
    // Adapts a command without parameters to the entry's event, dropping the sender; the handler
    // owns its copy of the callable.
    const auto click = [](TEntryS* entry, std::function<void()> run) {
        entry->OnClick = [run = std::move(run)](TEntryS*) { run(); };
    };
    // Click and arrow of a menu entry both open its pop-up under the entry.
    const auto menu = [this](const TBranchMenuEntry& m) {
        // The entry and menu pointers are captured by value, since the handler runs long after the
        // parameter is gone; the two objects themselves must outlive the wiring.
        m.Entry->OnClick = m.Entry->OnDropDown = [this, m](TEntryS*) { FUi.PopupBelow(m.Menu, m.Entry); };
    };
    click(c.NewBranch, [this] { NewBranch(); });
    click(c.EditBranch, [this] { EditBranch(SelectedBranch()); });
    click(c.DeleteBranch, [this] { DeleteBranch(); });
    for (const TBranchMenuEntry* m : {&c.AddDriver, &c.PrintDrivers, &c.AddVehicle, &c.PrintVehicles})
        menu(*m);
    click(c.EditDriver, [this] { EditDriver(); });
    click(c.RemoveDriver, [this] { RemoveDriver(); });
    click(c.ExportDrivers, [this] { ExportDrivers(); });
    click(c.DriverActivities, [this] { ShowDriverActivities(); });
    click(c.DriverAttestations, [this] { ShowDriverAttestations(); });
    click(c.EditVehicle, [this] { EditVehicle(); });
    click(c.RemoveVehicle, [this] { RemoveVehicle(); });
    click(c.ExportVehicles, [this] { ExportVehicles(); });
    click(c.VehicleActivities, [this] { ShowVehicleActivities(); });
    c.AddExistingDriver->OnClick = [this] { AddExistingDrivers(); };
    c.AddExistingVehicle->OnClick = [this] { AddExistingVehicles(); };
    c.AddNewDriver->OnClick = [this] { AddNewDriver(); };
    c.AddNewVehicle->OnClick = [this] { AddNewVehicle(); };
    WirePrints(c);
    FLists.Drivers->OnSelectItem = [this](QObject*, TListViewItem*, int) { UpdateDriverTools(); };
    FLists.Vehicles->OnSelectItem = [this](QObject*, TListViewItem*, int) { UpdateVehicleTools(); };
    FLists.Drivers->OnDblClickItem = [this](QObject*, TListViewItem*, int) { EditDriver(); };
    FLists.Vehicles->OnDblClickItem = [this](QObject*, TListViewItem*, int) { EditVehicle(); };
}

// The print items of the branch's lists: the branch printer's list kinds, one vehicle's master
// data by its key.
void TBranchPage::WirePrints(const TBranchPageCommands& c) {
    // Each item keeps its own list kind, while the branch is read at the click; with none
    // selected, nothing is printed.
    for (const auto& [item, kind] : c.BranchLists)
        item->OnClick = [this, kind] {
            if (const TCompanyData* branch = SelectedBranch())
                FUi.PrintBranchList(kind, branch->Id);
        };
    c.SelectedVehicleSheet->OnClick = [this] {
        // Without a selected branch the vehicle selection is not even asked for, so the sheet
        // needs both.
        const TVehicleData* vehicle = SelectedBranch() ? SelectedVehicle() : nullptr;
        if (vehicle)
            FUi.PrintBranchList(6, vehicle->Key);
    };
}

} // namespace qelm
