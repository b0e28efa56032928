// The main window's side of the signature checks: the checks over the active lists, under the
// window's progress panel.
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/sig_error_form.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/signature_checks.h"

namespace qelm {

class THobixMainForm_2934::TSignatureWindow final : public TSignatureChecksUi {
public:
    explicit TSignatureWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    void ShowProgressPanel(const std::string& caption) override { F.ShowProgressPanel(caption); }
    void HideProgressPanel() override { F.HideProgressPanel(); }
    void SetProgressMax(int max) override { F.FParts->FInitProgressBar->SetMax(std::uint16_t(max)); }
    void SetProgressPosition(int position) override {
        F.FParts->FInitProgressBar->SetPosition(std::uint16_t(position));
    }
    void SetProgressText(const std::string& text) override { F.FParts->FInitProgressLabel->SetCaption(text); }
    void MailCardFiles(const std::vector<std::string>& paths) override { F.MailCardFiles(paths); }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireSignatureChecks() {
    FParts->FSignatureWindow = std::make_unique<TSignatureWindow>(*this);
    FParts->FSignatures = std::make_unique<TSignatureChecks>(
        *FParts->FSignatureWindow, *Masters().ActiveDrivers, *Masters().ActiveVehicles);
}

void THobixMainForm_2934::CheckFileSignatures(const std::vector<std::string>& paths) {
    FParts->FSignatures->CheckFileSignatures(paths);
}

} // namespace qelm
