// The main menu's update check, run by the main loop on the tick after the menu asked for it.
#include "mainwindow/commands/main/update_checker.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "platform/shell/shell_open.h"
#include "startup/entry/program_entry.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <cstdio>
#include <cstdlib>

namespace qelm {

namespace {

class TMainWindowUpdateHost : public TUpdateCheckHost {
public:
    explicit TMainWindowUpdateHost(THobixMainForm_2934& form) : F(form) {}
    QWidget* Window() override { return &F; }
    void SetWindowEnabled(bool enabled) override { F.setEnabled(enabled); }
    bool AskYesNo(const std::string& text, bool defaultNo) override { return F.AskYesNo(text, defaultNo); }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F); }
    void OpenLink(const std::string& url) override {
        if (F.UpdateLinkOpener)
            F.UpdateLinkOpener(url);
        else
            qelm::OpenLink(url);
    }
    void EndForInstaller() override { F.EndForInstaller(); }

private:
    THobixMainForm_2934& F;
};

} // namespace

void THobixMainForm_2934::TParts::CheckForUpdate() {
    TMainWindowUpdateHost host(Form);
    TUpdateChecker(host, *Settings, ProgramFolder).Run();
}

// The closing saves first, so that the session's layout survives; then the program ends as a
// start-up quit does.
void THobixMainForm_2934::EndForInstaller() {
    FParts->FEventTimer.SetEnabled(false);
    SaveWindowPlacement();
    SaveMainWindowSettings();
    FParts->FreeMainWindow();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace qelm
