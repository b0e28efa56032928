// The main window's side of the branch page: the page object over the window's lists, tools and
// menus, and the window's own Yes/No question.
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "mainwindow/branch_window.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"

namespace qelm {

// Needs the caption bars, branch lists, tool bar entries and popup menus built beforehand, because
// it reads their pointers straight away. The entries are passed on with get(), so FEntries keeps
// owning them and none may be replaced afterwards.
void THobixMainForm_2934::TParts::WireBranchPage() {
    // The three callbacks capture this and reach the form only when they are called. The page side
    // works with references to records, while the form's editors take pointers, hence the
    // address-of in the two edit callbacks.
    FBranchWindow = std::make_unique<TBranchWindow>(
        Services(), TBranchWindowParts{
                        .Lists = *FMasterLists,
                        .Details = *FDetails,
                        .Loop = *FLoop,
                        .DriverTabs = *FDetailTabs.Driver,
                        .VehicleTabs = *FDetailTabs.Vehicle,
                        .EditDriver = [this](TDriverData& driver) { return Form.EditDriver(&driver); },
                        .EditVehicle = [this](TVehicleData& vehicle) { return Form.EditVehicle(&vehicle); },
                        .PrintBranchList = [this](int listKind,
                                                  const std::string& id) { PrintBranchList(listKind, id); }});
    TMainEntries& e = FEntries;
    // The initialisers are positional: the add entry, the entries for work on a driver, the print
    // and export entries, then menu items, of which the drivers have none. CmpDrvToken is in this
    // table but not among the commands given to WireCommands below.
    const TBranchListTools driverTools{e.CmpDrvAdd.get(),
                                       {e.CmpDrvEdit.get(), e.CmpDrvDelete.get(), e.CmpDrvActivities.get(),
                                        e.CmpDrvToken.get(), e.CmpDrvAttests.get()},
                                       {e.CmpDrvPrint.get(), e.CmpDrvExport.get()},
                                       {}};
    // The last group holds a menu item, the same one that WireCommands receives as
    // SelectedVehicleSheet. Its pointer is copied here, so FMenuItems must be filled before this
    // line runs.
    const TBranchListTools vehicleTools{e.CmpVehAdd.get(),
                                        {e.CmpVehEdit.get(), e.CmpVehDelete.get(), e.CmpVehActivities.get()},
                                        {e.CmpVehPrint.get(), e.CmpVehExport.get()},
                                        {FMenuItems.CmpPrintVehStammSelected}};
    FBranchPage = std::make_unique<TBranchPage>(
        *FBranchWindow, TBranchPageLists{Masters().Branches, FLists.BranchDrivers, FLists.BranchVehicles,
                                         Masters().BranchBar, FCompanyCaptionBar, driverTools, vehicleTools});
    // The cast is unchecked. It holds because BuildToolBarEntries creates a TMenuEntryS for
    // entries of kind 'M' and a plain TEntryS for others, so the four entries passed through here
    // must keep kind 'M' in the MainEntries table.
    const auto menu = [](std::unique_ptr<TEntryS>& entry, TXPExActionMenu* popup) {
        return TBranchMenuEntry{static_cast<TMenuEntryS*>(entry.get()), popup};
    };
    const TMainMenuItems& m = FMenuItems;
    // Each print item in BranchLists is paired with the number of its list. The numbers are not
    // row positions: they run from 0 to 4 and then jump to 7, so a new row must bring its own
    // number.
    FBranchPage->WireCommands({.NewBranch = e.CmpAdd.get(),
                               .EditBranch = e.CmpEdit.get(),
                               .DeleteBranch = e.CmpDelete.get(),
                               .AddDriver = menu(e.CmpDrvAdd, FMenus.CmpAddDrv),
                               .PrintDrivers = menu(e.CmpDrvPrint, FMenus.CmpPrintDrv),
                               .AddVehicle = menu(e.CmpVehAdd, FMenus.CmpAddVeh),
                               .PrintVehicles = menu(e.CmpVehPrint, FMenus.CmpPrintVeh),
                               .EditDriver = e.CmpDrvEdit.get(),
                               .RemoveDriver = e.CmpDrvDelete.get(),
                               .ExportDrivers = e.CmpDrvExport.get(),
                               .DriverActivities = e.CmpDrvActivities.get(),
                               .DriverAttestations = e.CmpDrvAttests.get(),
                               .EditVehicle = e.CmpVehEdit.get(),
                               .RemoveVehicle = e.CmpVehDelete.get(),
                               .ExportVehicles = e.CmpVehExport.get(),
                               .VehicleActivities = e.CmpVehActivities.get(),
                               .AddExistingDriver = m.CmpAddExistingDriver,
                               .AddNewDriver = m.CmpAddNewDriver,
                               .AddExistingVehicle = m.CmpAddExistingVehicle,
                               .AddNewVehicle = m.CmpAddNewVehicle,
                               .BranchLists = {{m.CmpPrintDrvBirthday, 0},
                                               {m.CmpPrintDrvList, 1},
                                               {m.CmpPrintVehList, 2},
                                               {m.CmpPrintDrvStamm, 3},
                                               {m.CmpPrintVehStammAll, 4},
                                               {m.CmpPrintDrvLicense, 7}},
                               .SelectedVehicleSheet = m.CmpPrintVehStammSelected});
    // FRecords is read when the click arrives, not while wiring.
    e.DrvArchived->OnClick = [this](TEntryS*) { FRecords->ResetDaysSinceDownload(); };
    FDriverCaptionBar->OnAttestationsClick = [this](TDriverData* driver) {
        FDetails->ShowDriverAttestations(driver);
    };
}

// Goes through FParts without a check, so it may be called only while the window's parts exist.
bool THobixMainForm_2934::AskYesNo(const std::string& text, bool defaultNo) {
    return FParts->FBoxes.AskYesNo(text, defaultNo);
}

} // namespace qelm
