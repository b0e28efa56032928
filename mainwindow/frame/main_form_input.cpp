// The window's side of its input routing: what the routing asks of the window, and the lists it
// routes between.
#include "mainwindow/commands/messages/message_tab.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/frame/main_window_input.h"

namespace qelm {

// Answers the input routing from the parts at the moment it asks, so the routing holds no copy of
// the open dialogs or the page in front that could go stale. Dialogs, help and calculator go
// through the form's own operations; the page comes from the parts and the message keys from the
// message tab.
class THobixMainForm_2934::TParts::TInputWindow final : public TMainWindowInputHost {
public:
    explicit TInputWindow(TParts& parts) : P(parts) {}
    bool IsAnyDialogOpen() override { return P.Form.IsAnyDialogOpen(); }
    int MainPage() override { return P.MainPage(); }
    void ShowHelpTopic() override { P.Form.ShowHelpTopic(); }
    void ToggleCalculator() override { P.Form.ToggleCalculator(); }
    // FMessageTab is followed only when a key arrives, so it must exist by the first key press,
    // not yet when CreateInput runs.
    bool MessageShortCut(int key, bool control) override { return P.FMessageTab->ShortCut(key, control); }

private:
    // Not owned. The parts own this object through FInputWindow, so the reference holds for as
    // long as the object lives.
    TParts& P;
};

void THobixMainForm_2934::TParts::CreateInput() {
    // Masters() reads through FMasterLists, and the table below takes the controls as they stand
    // now. The master lists, the branch lists and the notebooks must therefore be built before
    // this call.
    const TMasterListControls& m = Masters();
    // Made before the routing, which takes it by reference. FInputWindow is also declared before
    // FInput in the parts, so it is destroyed after it.
    FInputWindow = std::make_unique<TInputWindow>(*this);
    const TMainWindowInputLists lists{.ActiveDrivers = m.ActiveDrivers,
                                      .InactiveDrivers = m.InactiveDrivers,
                                      .DriverLists = m.DriverNotebook,
                                      .ActiveVehicles = m.ActiveVehicles,
                                      .InactiveVehicles = m.InactiveVehicles,
                                      .VehicleLists = m.VehicleNotebook,
                                      .Branches = m.Branches,
                                      .BranchDrivers = FLists.BranchDrivers,
                                      .BranchVehicles = FLists.BranchVehicles,
                                      .BranchDetails = FNotebooks.CompanyDetails,
                                      .Messages = FLists.Messages};
    FInput = std::make_unique<TMainWindowInput>(Form, *FInputWindow, lists);
}

// Needs CreateInput to have run, as FInput is used unchecked. The routing's answer goes back to
// the caller unchanged.
bool THobixMainForm_2934::FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos) {
    return FParts->FInput->Wheel(shift, wheelDelta, mousePos);
}

bool THobixMainForm_2934::FormShortCut(int key, Qt::KeyboardModifiers modifiers) {
    return FParts->FInput->ShortCut(key, modifiers);
}

} // namespace qelm
