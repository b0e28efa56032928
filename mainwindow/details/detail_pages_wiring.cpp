/*
 * Builds the details pages from the main window's controls. Two helpers sort the tool entries and
 * menu items into groups by the record state they apply to, and FEntries takes these groups.
 * FPages combines FEntries with the list notebooks, caption bars, master data lists and activity
 * pages. Through FMessages a shown driver's messages are loaded and the folder monitor is pointed
 * at that driver.
 */
#include "mainwindow/details/detail_pages_wiring.h"

#include "acquisition/folder_monitors.h"
#include "chrome/entry_s.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_services.h"

namespace qelm {
namespace {

// Groups the driver controls by what they need: DrvActivate and DrvDelete belong to an inactive
// driver, DrvOvEdit, DrvOvToken and MsgCreate to an active one. The groups carry raw pointers, so
// the controls must outlive the entries built from them.
TDriverPageEntries DriverEntries(const TMainWindowControls& c) {
    const TMainEntries& e = c.FEntries;
    const TMainMenuItems& m = c.FMenuItems;
    return {.Page = {.MasterData = c.FDriverMasterDataList,
                     .OfRecord = {e.DrvOvExpand.get(), e.DrvOvCollapse.get(), e.DrvOvPrint.get(),
                                  e.DrvFindVehicles.get(), e.DrvArchived.get(), e.ShiftsExpand.get(),
                                  e.ShiftsCollapse.get(), e.ShiftsZoomIn.get(), e.ShiftsZoomOut.get(),
                                  e.ShiftsPrint.get(), e.ShiftsReport.get(), e.ShiftsView.get(),
                                  e.RemTimesPrint.get(), e.RemTimesReport.get(), e.RemTimesView.get()},
                     .CheckSelectedSignatures = m.DrvCheckSignatureSelected,
                     .OfInactive = {e.DrvActivate.get(), e.DrvDelete.get()},
                     .OfActive = {e.DrvOvEdit.get(), e.DrvOvToken.get(), e.MsgCreate.get()},
                     .DeactivateSelected = m.DrvDisableSelected},
            .OfMessage = {e.MsgEdit.get(), e.MsgDelete.get()}};
}

TVehiclePageEntries VehicleEntries(const TMainWindowControls& c) {
    const TMainEntries& e = c.FEntries;
    const TMainMenuItems& m = c.FMenuItems;
    return {.Page = {.MasterData = c.FVehicleMasterDataList,
                     .OfRecord = {e.VehOvExpand.get(), e.VehOvCollapse.get(), e.VehOvPrint.get(),
                                  e.VehFindDrivers.get()},
                     .CheckSelectedSignatures = m.VehCheckSignatureSelected,
                     .OfInactive = {e.VehActivate.get(), e.VehDelete.get()},
                     .OfActive = {e.VehOvEdit.get()},
                     .DeactivateSelected = m.VehDisableSelected},
            .Deactivate = e.VehDeactivate.get()};
}

} // namespace

// The messages are loaded whether or not the monitor exists yet. The driver key also serves as the
// name of the watched subfolder.
void TDetailMessagesWindow::ShowDriverMessages(const std::string& driverKey) {
    F.Load(driverKey);
    if (FServices.FMessageFilesMonitor)
        FServices.FMessageFilesMonitor->SetSubFolder(driverKey);
}

// The members are initialised in the order of their declaration, and FEntries refers to FMessages
// as FPages does to FEntries. Changing that order in the class would hand out references to
// members not yet constructed. The callback keeps a reference to window.Progress, which must
// therefore outlive the pages.
TDetailPagesWiring::TDetailPagesWiring(const TMainWindowServices& window, const TMainWindowControls& c,
                                       const TMasterListControls& lists, TDriverActivityPage& driverPage,
                                       TVehicleActivityPage& vehiclePage, TMainServices& services,
                                       TDetailMessages messages)
    : FMessages(services, std::move(messages)), FEntries(FMessages, DriverEntries(c), VehicleEntries(c)),
      FPages(FEntries,
             TDriverDetailsParts{lists.DriverNotebook, c.FDriverCaptionBar, c.FDriverMasterDataList,
                                 &driverPage},
             TVehicleDetailsParts{lists.VehicleNotebook, c.FVehicleCaptionBar, c.FVehicleMasterDataList,
                                  &vehiclePage},
             [&progress = window.Progress] { progress.UpdateNoDataPanel(); }) {}

} // namespace qelm
