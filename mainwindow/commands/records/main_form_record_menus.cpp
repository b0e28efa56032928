// The main window's lines for the record commands over its lists and the caption bars' links.
#include "mainwindow/commands/records/caption_bar_links.h"
#include "mainwindow/commands/records/record_window.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

#include <tuple>

namespace qelm {

// The details commands, master lists, loop, sending and signatures are dereferenced here, so they
// must exist before this runs. The tie takes over both halves of the result, as the commands work
// through the window side. The lambdas hold this object, which must outlive them.
void THobixMainForm_2934::TParts::WireRecordCommands() {
    std::tie(FRecordWindow, FRecords) =
        MakeRecordCommands(Services(), *this, *FDetails,
                           {.Lists = *FMasterLists,
                            .Loop = *FLoop,
                            .Sending = *FSending,
                            .Signatures = *FSignatures,
                            .UpdateAnniversariesCount = [this] { UpdateAnniversariesCount(); },
                            .UpdateDueDatesCount = [this] { UpdateDueDatesCount(); }},
                           {.EditSelectedDriver = [this] { Form.EditSelectedDriver(); },
                            .EditSelectedVehicle = [this] { Form.EditSelectedVehicle(); }});
}

// This object is passed twice, once as the controls and once as the window's pages. FDetails must
// already be set, and both calls end in the form's own methods.
void THobixMainForm_2934::TParts::WireCaptionBars() {
    WireCaptionBarLinks(
        *this, *FDetails, *this,
        {.GoToBranch = [this](const std::string& id, const std::string& driverKey,
                              const std::string& vehicleKey) { Form.GoToBranch(id, driverKey, vehicleKey); },
         .ShowLicenceChecks = [this](TDriverData* driver) { Form.ShowLicenceChecks(driver); }});
}

} // namespace qelm
