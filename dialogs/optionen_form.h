#pragma once
// The settings dialog: one page per category of TZeqAppSettings, the main branch and the
// evaluation profiles. OK writes the pages back into the settings object and reports what changed;
// profiles and the main branch go to their files at once.
#include "chrome/dialog_form.h"
#include "dialogs/pgp_key_ring.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QStackedWidget;

namespace qelm {

class TArchivePage;
class TCompanyData;
class TCompanyPage;
class TEmailPage;
class TFtpPage;
class TMessagePage;
class TMiscPage;
class TOutdatedPage;
class TProfilesPage;
class TRemindersPage;
class TSettingHints;
class TSettingsList;
class TVantorPage;
class TViewPage;
class TZeqBevel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;

// What the confirmed dialog changed; meaningful only when Execute gave true.
struct TOptionsChanges {
    bool EvaluationChanged = false;
    bool ZoneChanged = false;
    bool DataFolder1Changed = false;
    bool DataFolder2Changed = false;
    bool ImportFolderChanged = false;
    bool MessageFolderChanged = false;
};

// How the dialog talks to the user; tests put recorders in.
struct TOptionsUser {
    std::function<void(const std::string& text)> ShowError;
    std::function<void(const std::string& text)> ShowWarning;
    std::function<void(const std::string& text)> ShowInfo;
    // A Yes/No question; true for Yes.
    std::function<bool(const std::string& text, bool focusNo)> Ask;
    std::function<void(const std::string& topic)> ShowHelp;
};

// The message box, the question dialog and the help, owned by `owner`.
TOptionsUser DialogOptionsUser(QWidget* owner);

class TOptionenForm : public TDialogForm {
public:
    static constexpr const char* ClassName = "TOptionenForm";
    static constexpr int ClientWidth = 892;
    static constexpr int ClientHeight = 590;

    TOptionenForm();
    ~TOptionenForm() override;

    bool Execute(QWidget* owner, std::uint8_t startCategory, TOptionsChanges& changes);
    void OKKnopfClick();
    void AbbruchKnopfClick();
    void ResetButtonClick();
    void CategoryChanged();
    void ApplyLanguage();
    void LoadFromSettings();
    // A control under the pointer: its hint, or text 1299 into every hint label.
    void ShowSettingHint(const QWidget* control);
    void ShowHelpTopic();
    bool AskConfirmation(const std::string& text, bool focusNo);
    void UpdateDayCaptions();
    void ShowPage(int pageIndex);

    // The notebook page of a category; any unknown one shows the view page.
    static int PageOfCategory(int category);
    static std::string HelpTopic(int category);
    static std::string CategoryCaption(const std::string& code);

    bool Confirmed = false;
    bool EvaluationChanged = false;
    bool ProfileGuard = false;
    bool ExtensionTouched = false;
    bool CountryTouched = false;
    bool ResetDone = false;
    int CurrentCategory = 0;
    // The archive folders as they were when the pages were filled.
    std::string StartCFilesPath, StartCFilesPath2, StartMFilesPath, StartMFilesPath2;
    // The folders as they were when the dialog started.
    std::string StartDataFolder1, StartDataFolder2, StartImportFolder, StartImportFolder2, StartMessageFolder;
    TCompanyData* MainCompany = nullptr;
    TPgpKeyRing KeyRing;
    TOptionsUser User;

    TZeqSimpleTitlePanel* TitlePanel;
    QWidget* CapPanel;
    TZeqLabel* CapLabel;
    TZeqBevel* CapBevel;
    QWidget* LeftColumn;
    TSettingsList* FSettingsList;
    QWidget* ResetPanel;
    TZeqButton* ResetButton;
    QStackedWidget* Notebook1;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;

    TCompanyPage* Company;
    TArchivePage* Archive;
    TEmailPage* Email;
    TViewPage* View;
    TProfilesPage* Reporting;
    TOutdatedPage* OutdatedFiles;
    TFtpPage* FTP;
    TMiscPage* Misc;
    TRemindersPage* Dirs;
    TMessagePage* Message;
    TVantorPage* Vantor;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    void CreateFrame();
    void CreatePages();
    void WriteBack(TOptionsChanges& changes);
    void RememberFolders();
    void ShowGeneralHint();

    std::unique_ptr<TSettingHints> FHints;
};

// The main window's entry: nothing when the dialog is open already; otherwise the dialog runs
// once, registered as open. True when the user confirmed.
bool ShowOptionenForm(QWidget* owner, std::uint8_t startCategory, TOptionsChanges& changes);
// Tests answer the window in its place while set.
extern std::function<decltype(ShowOptionenForm)> ShowOptionenFormRunner;

} // namespace qelm
