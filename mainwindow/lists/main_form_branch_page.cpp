// The main window's line for the branch page, and the window's own Yes/No question.
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/lists/branch_window.h"

#include <tuple>

namespace qelm {

// The master lists, details, loop and detail tabs are dereferenced here, so they must exist before
// this call. The three callbacks capture `this`, so these parts must outlive the branch window
// that stores them. `std::tie` hands both returned objects to the members that own them.
void THobixMainForm_2934::TParts::WireBranchPage() {
    std::tie(FBranchWindow, FBranchPage) = MakeBranchPage(
        Services(), *this,
        {.Lists = *FMasterLists,
         .Details = *FDetails,
         .Loop = *FLoop,
         .DriverTabs = *FDetailTabs.Driver,
         .VehicleTabs = *FDetailTabs.Vehicle,
         .EditDriver = [this](TDriverData& driver) { return Form.EditDriver(&driver); },
         .EditVehicle = [this](TVehicleData& vehicle) { return Form.EditVehicle(&vehicle); },
         .PrintBranchList = [this](int listKind, const std::string& id) { PrintBranchList(listKind, id); }});
}

bool THobixMainForm_2934::AskYesNo(const std::string& text, bool defaultNo) {
    return FParts->FBoxes.AskYesNo(text, defaultNo);
}

} // namespace qelm
