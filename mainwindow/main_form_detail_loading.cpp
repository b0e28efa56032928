// The detail caches' load events on the window's progress panel, and the pages letting go of the
// cached details they show.
#include "controls/zeq_progress_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "ui/xelt_message.h"

namespace qelm {

// Lets TDetailLoadProgress show the loading of details without knowing the form: the panel, the
// bar, the enabled state and the error box are all reached through F.
class THobixMainForm_2934::TParts::TDetailLoadWindow final : public TDetailLoadProgressUi {
public:
    explicit TDetailLoadWindow(TParts& parts) : F(parts) {}

    bool DialogOpen() override { return F.Form.IsAnyDialogOpen(); }
    void EnableWindow(bool enabled) override { F.Form.setEnabled(enabled); }
    void ShowProgressPanel(const std::string& caption) override { F.Form.ShowProgressPanel(caption); }
    void SetProgress(std::uint16_t position) override {
        F.FInitProgressBar->SetPosition(position);
        // repaint() draws at once, whereas update() would wait for the event loop, which does not
        // run while a load keeps the window's thread busy.
        F.FInitProgressBar->repaint();
    }
    void HideProgressPanel() override { F.Form.HideProgressPanel(); }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F.Form); }

private:
    TParts& F;
};

// Both detail caches must exist before this call, since they are dereferenced here. The window
// adapter is made before the progress object that refers to it. The OnDropping handlers pass the
// key to the page concerned, which can then let go of details it shows under that key.
void THobixMainForm_2934::TParts::WireDetailLoading() {
    FDetailLoadWindow = std::make_unique<TDetailLoadWindow>(*this);
    FDetailLoad = std::make_unique<TDetailLoadProgress>(*FDetailLoadWindow);
    FDetailLoad->Wire(*DriverDetailsList, *VehicleDetailsList);
    DriverDetailsList->OnDropping = [this](const std::string& key) { FDriverPage->DetailsDropping(key); };
    VehicleDetailsList->OnDropping = [this](const std::string& key) { FVehiclePage->DetailsDropping(key); };
}

} // namespace qelm
