// The main window's side of the signature checks: the checks over the active lists, under the
// window's progress panel.
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/sig_error_form.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/signature_checks.h"

namespace qelm {

class THobixMainForm_2934::TParts::TSignatureWindow final : public TSignatureChecksUi {
public:
    explicit TSignatureWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    void ShowProgressPanel(const std::string& caption) override { F.Form.ShowProgressPanel(caption); }
    void HideProgressPanel() override { F.Form.HideProgressPanel(); }
    void SetProgressMax(int max) override { F.FInitProgressBar->SetMax(std::uint16_t(max)); }
    void SetProgressPosition(int position) override {
        F.FInitProgressBar->SetPosition(std::uint16_t(position));
    }
    void SetProgressText(const std::string& text) override { F.FInitProgressLabel->SetCaption(text); }
    void MailCardFiles(const std::vector<std::string>& paths) override { F.Form.MailCardFiles(paths); }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::WireSignatureChecks() {
    FSignatureWindow = std::make_unique<TSignatureWindow>(*this);
    FSignatures = std::make_unique<TSignatureChecks>(*FSignatureWindow, *Masters().ActiveDrivers,
                                                     *Masters().ActiveVehicles);
}

void THobixMainForm_2934::CheckFileSignatures(const std::vector<std::string>& paths) {
    FParts->FSignatures->CheckFileSignatures(paths);
}

} // namespace qelm
