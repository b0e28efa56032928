// The main window's side of the record commands: the commands over the window's lists, their
// tool entries, the signature and deactivation menus and the caption bars' links.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "mainwindow/branch_page.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/record_commands.h"
#include "mainwindow/record_photos.h"
#include "mainwindow/record_window.h"
#include "mainwindow/signature_checks.h"
#include "mainwindow/test_trace.h"

namespace qelm {

namespace {

// The entries with a drop-down are made as menu entries.
TMenuEntryS* MenuEntry(const std::unique_ptr<TEntryS>& entry) {
    // The cast is unchecked. Passing an entry that was created as a plain TEntryS would be
    // undefined behaviour, so use it just for entries built with a drop-down.
    return static_cast<TMenuEntryS*>(entry.get());
}

} // namespace

// Dereferences the master lists, the loop, the sending controller and the signature checks, so
// those four have to exist already. The caption bars and master data lists passed below must be
// filled too.
void THobixMainForm_2934::TParts::WireRecordCommands() {
    // Made before FRecords, which is given a reference to it. The two count updates are passed as
    // callbacks that lead back to this object.
    FRecordWindow = std::make_unique<TRecordWindow>(
        Services(), TRecordWindowParts{.Lists = *FMasterLists,
                                       .Loop = *FLoop,
                                       .Sending = *FSending,
                                       .Signatures = *FSignatures,
                                       .UpdateAnniversariesCount = [this] { UpdateAnniversariesCount(); },
                                       .UpdateDueDatesCount = [this] { UpdateDueDatesCount(); }});
    FRecords = std::make_unique<TRecordCommands>(
        *FRecordWindow,
        TRecordLists{Masters().ActiveDrivers, Masters().InactiveDrivers, Masters().ActiveVehicles,
                     Masters().InactiveVehicles, Masters().DriverBar, Masters().VehicleBar, FDriverCaptionBar,
                     FVehicleCaptionBar, FDriverMasterDataList, FVehicleMasterDataList});
    const TMainEntries& e = FEntries;
    const TMainMenuItems& m = FMenuItems;
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // entry cannot be added at a random place. The deactivation entries go through MenuEntry
    // because they carry a menu; the others act directly.
    FRecords->WireCommands({.DeactivateDrivers = MenuEntry(e.DrvDeactivate),
                            .ReactivateDriver = e.DrvActivate.get(),
                            .DeleteDriver = e.DrvDelete.get(),
                            .DeactivateVehicles = MenuEntry(e.VehDeactivate),
                            .ReactivateVehicle = e.VehActivate.get(),
                            .DeleteVehicle = e.VehDelete.get(),
                            .DriverDeactivationMenu = FMenus.DrvDisable,
                            .VehicleDeactivationMenu = FMenus.VehDisable,
                            .DeactivateSelectedDriver = m.DrvDisableSelected,
                            .DeactivateDriversWithoutData = m.DrvDisableAllImplicite,
                            .DeactivateDriversByAge = m.DrvDisableInterval,
                            .DeactivateSelectedVehicle = m.VehDisableSelected,
                            .DeactivateVehiclesWithoutData = m.VehDisableAllImplicite});
    // These commands run on the form rather than through FRecords. The token command has two
    // entries, one from the driver group and one from the company group, and both start the same
    // action.
    const std::pair<TEntryS*, std::function<void()>> clicks[] = {
        {e.DrvOvEdit.get(), [this] { Form.EditSelectedDriver(); }},
        {e.VehOvEdit.get(), [this] { Form.EditSelectedVehicle(); }},
        {e.DrvFindVehicles.get(), [this] { Form.FindVehiclesOfSelectedDriver(); }},
        {e.VehFindDrivers.get(), [this] { Form.FindDriversOfSelectedVehicle(); }},
        {e.DrvOvToken.get(), [this] { Form.CreateToken(); }},
        {e.CmpDrvToken.get(), [this] { Form.CreateToken(); }},
    };
    // Entries are dereferenced here without a test, so every one in the table must have been
    // created. TracedClick receives the entry's name along with the command.
    for (const auto& [entry, click] : clicks)
        entry->OnClick = TracedClick(entry->Name, click);
}

// Needs FSignatures and the menus, and finishes with the caption bars' links, so the three caption
// bars must exist as well.
void THobixMainForm_2934::TParts::WireRecordMenus() {
    const TMainMenuItems& m = FMenuItems;
    FSignatures->WireCommands({.Drivers = MenuEntry(FEntries.DrvSignature),
                               .DriverMenu = FMenus.DrvSignature,
                               .Vehicles = MenuEntry(FEntries.VehSignature),
                               .VehicleMenu = FMenus.VehSignature,
                               .SelectedDriver = m.DrvCheckSignatureSelected,
                               .AllDrivers = m.DrvCheckSignatureAll,
                               .DriverAnyFile = m.DrvCheckSignatureAnyFile,
                               .SelectedVehicle = m.VehCheckSignatureSelected,
                               .AllVehicles = m.VehCheckSignatureAll,
                               .VehicleAnyFile = m.VehCheckSignatureAnyFile});
    WireCaptionBarLinks();
}

// The handlers capture this object and read FBranchPage, FDetails and FPhotos when a click comes.
// Those controllers may thus be made after this call, but have to be there before the first click.
void THobixMainForm_2934::TParts::WireCaptionBarLinks() {
    FCompanyCaptionBar->OnNameClick = [this](TCompanyData* branch) { FBranchPage->EditBranch(branch); };
    // A driver without a branch has nowhere to go, so the click does nothing. GoToBranch takes the
    // driver's key second and the vehicle's key third; the one that does not apply is passed
    // empty.
    FDriverCaptionBar->OnCompanyClick = [this](TDriverData* driver) {
        if (driver && !driver->CompanyId().empty())
            Form.GoToBranch(driver->CompanyId(), driver->Key, "");
    };
    FDriverCaptionBar->OnVehicleClick = [this](const std::string& key) { Form.GoToVehicle(key); };
    // The driver is passed on untested, unlike in the company link above, so FindVehiclesOfDriver
    // gets whatever the bar supplies.
    FDriverCaptionBar->OnLastVehiclesClick = [this](TDriverData* driver) {
        FDetails->FindVehiclesOfDriver(driver);
    };
    FDriverCaptionBar->OnLicenceCheckClick = [this](TDriverData* driver) { Form.ShowLicenceChecks(driver); };
    FVehicleCaptionBar->OnLastDriversClick = [this](TVehicleData* vehicle) {
        FDetails->FindDriversOfVehicle(vehicle);
    };
    // The counterpart of the driver's company link, with the vehicle's key in third place.
    FVehicleCaptionBar->OnCompanyClick = [this](TVehicleData* vehicle) {
        if (vehicle && !vehicle->CompanyId().empty())
            Form.GoToBranch(vehicle->CompanyId(), "", vehicle->Key);
    };
    // The address is read from the branch at the click, so an edited one is used at once. The link
    // is opened by the photo controller, which handles master data links.
    FCompanyCaptionBar->OnEmailClick = [this](TCompanyData* branch) {
        if (branch)
            FPhotos->OpenMasterDataLink(branch->Email);
    };
}

} // namespace qelm
