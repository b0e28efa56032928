// The window's side of its look between runs: the pages' own looks for the window's settings, and
// the save of the closing and of the installer's end.
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/frame/main_window_settings.h"
#include "mainwindow/lists/branch_page.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

// Lets the window's settings reach the looks of the lists, the branch page and the activity pages
// through one interface. Each call looks up its page through the parts, so the pages must exist by
// the first load or save, not when this object is made.
class THobixMainForm_2934::TParts::TPagesLook final : public TMainWindowPagesLook {
public:
    explicit TPagesLook(TParts& parts) : P(parts) {}
    void LoadListSettings(int windowWidth) override { P.FMasterLists->LoadSettings(windowWidth); }
    void SaveListSettings() override { P.FMasterLists->SaveSettings(); }
    void LoadBranchLists() override { P.FBranchPage->LoadListLooks(); }
    void SaveBranchLists() override { P.FBranchPage->SaveListLooks(); }
    void LoadColumnSets() override { P.FMasterLists->LoadColumnSets(); }
    void SaveColumnSets() override { P.FMasterLists->SaveColumnSets(); }
    void LoadActivityPages() override {
        P.FVehiclePage->LoadSettings();
        P.FDriverPage->LoadSettings();
    }
    void SaveActivityPages() override {
        P.FDriverPage->SaveSettings();
        P.FVehiclePage->SaveSettings();
    }
    // Both pages get the same palette, so the driver and vehicle views stay alike in colour.
    void SetPalette(const TColorPalette& palette) override {
        P.FVehiclePage->SetPalette(palette);
        P.FDriverPage->SetPalette(palette);
    }

private:
    TParts& P;
};

// The settings take the pages' look by reference, so it is made first, and its earlier place among
// the parts' members makes it outlive them. The controls are handed over as they stand now and
// must already be built.
void THobixMainForm_2934::TParts::CreateWindowSettings() {
    FPagesLook = std::make_unique<TPagesLook>(*this);
    const TMainWindowLookControls controls{.StatusBar = FStatusBar,
                                           .MainTabs = FMainTabsHeader,
                                           .MainNotebook = FNotebooks.Main,
                                           .CompanyNotebook = FNotebooks.CompanyDetails,
                                           .DriverTabs = FDetailTabs.Driver,
                                           .VehicleTabs = FDetailTabs.Vehicle,
                                           .CompanyTabs = FDetailTabs.Company,
                                           .DriverMasterData = FDriverMasterDataList,
                                           .VehicleMasterData = FVehicleMasterDataList};
    FWindowSettings = std::make_unique<TMainWindowSettings>(controls, FActivityColors, *FPagesLook);
}

void THobixMainForm_2934::LoadMainWindowSettings() {
    // The width is read at this moment, so the form needs its size before the call; a later resize
    // does not change what was passed.
    FParts->FWindowSettings->Load(width());
}

// Saves in three steps: the general settings, the language, then the window's look. The first and
// last are skipped when their object does not exist, so the call also works with no main window.
void SaveMainWindowSettings() {
    if (Settings)
        Settings->Save();
    // Without a language table or a current language the user's default language id is taken, so a
    // value is written to the registry in either case.
    const int languageId = Languages && Languages->Current ? Languages->LangID() : UserDefaultLangID();
    RegWriteInteger("Language", languageId);
    if (THobixMainForm_2934* form = HobixMainForm)
        form->FParts->FWindowSettings->Save();
}

} // namespace qelm
