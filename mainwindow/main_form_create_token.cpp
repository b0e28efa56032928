// The main window's side of the licence tokens: the selected driver, the readers and the views
// that show a driver's check state.
#include "acquisition/device_events.h"
#include "acquisition/pcsc.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/licence_tokens.h"
#include "mainwindow/main_form_parts.h"

namespace qelm {

class THobixMainForm_2934::TParts::TTokenWindow final : public TLicenceTokensUi {
public:
    explicit TTokenWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    TDriverData* TokenTargetDriver() override;
    bool AskYesNo(const std::string& text, bool defaultNo) override { return F.Form.AskYesNo(text, defaultNo); }
    std::vector<std::string> ReaderNames() override;
    TPCSCReader* FindReader(const std::string& reader) override {
        TPCSC* pcsc = F.FDevices->PCSC();
        return pcsc ? pcsc->FindReader(reader) : nullptr;
    }
    void RepostLyingToken() override {
        TDeviceController& devices = *F.FDevices;
        if (!devices.TokenReader().empty() && devices.EventList())
            devices.EventList()->AddCardInsert(&F.Form, devices.TokenReader(), devices.TokenAtr());
    }
    void RecordTokenCheck(const std::string& driverKey, const std::string& uid) override {
        F.FLicenceChecks->RecordTokenLicenseCheck(driverKey, uid);
    }
    void WriteDriverCheckFiles(const std::string& driverKey) override {
        F.Form.WriteDriverCheckFiles(driverKey);
    }
    void RefreshLicenceCheckViews(TDriverData& driver) override {
        F.FLicenceChecks->RefreshLicenceCheckViews(driver);
    }

private:
    TParts& F;
};

TDriverData* THobixMainForm_2934::TParts::TTokenWindow::TokenTargetDriver() {
    if (!DriversTable)
        return nullptr;
    std::string key;
    if (F.MainPage() == 0 && !F.FMasterLists->InactiveDriversShown())
        key = F.Masters().ActiveDrivers->SelectedKey();
    else if (F.MainPage() == 2)
        key = F.FLists.BranchDrivers->SelectedKey();
    return key.empty() ? nullptr : DriversTable->Find(key);
}

std::vector<std::string> THobixMainForm_2934::TParts::TTokenWindow::ReaderNames() {
    std::vector<std::string> readers;
    if (F.FDevices && F.FDevices->PCSC())
        F.FDevices->PCSC()->ListReaderNames(readers);
    return readers;
}

void THobixMainForm_2934::TParts::WireLicenceTokens() {
    FTokenWindow = std::make_unique<TTokenWindow>(*this);
    FTokens = std::make_unique<TLicenceTokens>(*FTokenWindow);
}

void THobixMainForm_2934::CreateToken() {
    FParts->FTokens->CreateToken();
}

bool THobixMainForm_2934::IsDriversToken(const std::string& driverKey, const std::string& uid) const {
    return FParts->FTokens->IsDriversToken(driverKey, uid);
}

bool THobixMainForm_2934::AssignTokenToDriver(const std::string& driverKey, const std::string& uid) {
    return FParts->FTokens->AssignTokenToDriver(driverKey, uid);
}

} // namespace qelm
