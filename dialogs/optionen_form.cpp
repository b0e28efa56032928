/*
 * Builds the settings dialog and carries values between the settings object and its pages. Execute
 * clears the state of the last run, fills the pages, notes the starting folders and blocks in
 * ShowModal; after OK it lets the pages write back and report into TOptionsChanges, while Cancel
 * loads the settings again. The pages reach each other and the shared flags through the form. The
 * category list on the left picks the page, by way of PageOfCategory, and also decides the help
 * topic and where hints appear.
 */
#include "dialogs/optionen_form.h"
#include "archive/company_table.h"
#include "archive/profiles_list.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_bevel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/options_archive_page.h"
#include "dialogs/options_company_page.h"
#include "dialogs/options_email_page.h"
#include "dialogs/options_ftp_page.h"
#include "dialogs/options_message_page.h"
#include "dialogs/options_misc_page.h"
#include "dialogs/options_outdated_page.h"
#include "dialogs/options_profiles_page.h"
#include "dialogs/options_reminders_page.h"
#include "dialogs/options_vantor_page.h"
#include "dialogs/options_view_page.h"
#include "dialogs/reset_question_form.h"
#include "dialogs/setting_hints.h"
#include "dialogs/settings_list.h"
#include "platform/ui/open_dialogs.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"
#include <QKeyEvent>
#include <QStackedWidget>
#include <map>

namespace qelm {

namespace {

// A plain child widget paints no background of its own, so the white palette shows only with
// autoFillBackground on.
QWidget* WhitePanel(QWidget* parent, int left, int top, int width, int height) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(left, top, width, height);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(panel->backgroundRole(), Qt::white);
    panel->setPalette(p);
    return panel;
}

TZeqButton* FrameButton(QWidget* parent, int left, int top, int width, std::function<void()> onClick) {
    auto* button = new TZeqButton(parent);
    button->setGeometry(left, top, width, 25);
    button->OnClick = std::move(onClick);
    return button;
}

} // namespace

// The callbacks keep the bare owner pointer, so the owner must outlive the returned struct; the
// form passes itself and holds the result as a member.
TOptionsUser DialogOptionsUser(QWidget* owner) {
    return {[owner](const std::string& text) { MsgBox.ShowError(text, owner); },
            [owner](const std::string& text) { MsgBox.ShowWarning(text, owner); },
            [owner](const std::string& text) { MsgBox.ShowInfo(text, owner, false); },
            [owner](const std::string& text, bool focusNo) {
                const std::vector<std::string> captions{LangText(1001), LangText(1002)};
                // The answer is compared with 0, the place of the Yes caption in the list; focusNo
                // passes 1, the place of No.
                return QuestionBox.Ask(text, 3, owner, focusNo ? 1 : 0, qbYes | qbNo, &captions, false) == 0;
            },
            [owner](const std::string& topic) { TXeltHelp(ProgramFolder).ShowTopic(owner, topic); }};
}

TOptionenForm::TOptionenForm() : User(DialogOptionsUser(this)) {
    setObjectName("TOptionenForm");
    SetKeyPreview(true);
    SetClientSize(ClientWidth, ClientHeight);
    CreateFrame();
    CreatePages();
    FHints =
        std::make_unique<TSettingHints>(this, [this](const QWidget* control) { ShowSettingHint(control); });
    // Writes into the frame and all the pages, so it can only run once both exist.
    ApplyLanguage();
}

TOptionenForm::~TOptionenForm() = default;

void TOptionenForm::CreateFrame() {
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, ClientWidth, 25);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    CapPanel = WhitePanel(this, 0, 25, ClientWidth, 35);
    CapLabel = new TZeqLabel(CapPanel);
    CapLabel->SetTransparent(true);
    CapLabel->SetFont(TFont("Tahoma", 10, fsBold));
    CapLabel->move(16, 9);
    CapBevel = new TZeqBevel(CapPanel);
    CapBevel->setGeometry(0, 32, ClientWidth, 3);
    LeftColumn = WhitePanel(this, 0, 60, 197, 485);
    FSettingsList = new TSettingsList(LeftColumn);
    FSettingsList->setObjectName("FSettingsList");
    FSettingsList->setGeometry(0, 0, 197, 485 - 37);
    FSettingsList->OnChange = [this] { CategoryChanged(); };
    FSettingsList->OnGetCaption = [](const std::string& code, std::string& caption) {
        caption = CategoryCaption(code);
    };
    ResetPanel = WhitePanel(LeftColumn, 0, 485 - 37, 197, 37);
    ResetButton = FrameButton(ResetPanel, 12, 6, 173, [this] { ResetButtonClick(); });
    Notebook1 = new QStackedWidget(this);
    // The notebook starts one pixel right of the 197 wide column and fills the rest: 198 + 694 =
    // 892 across, and 60 + 485 = 545 down, where the 45 high button panel begins.
    Notebook1->setGeometry(198, 60, 694, 485);
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, ClientHeight - 45, ClientWidth, 45);
    OKKnopf = FrameButton(ButtonPanel, ClientWidth - 250, 11, 113, [this] { OKKnopfClick(); });
    OKKnopf->setObjectName("OKKnopf");
    AbbruchKnopf = FrameButton(ButtonPanel, ClientWidth - 125, 11, 113, [this] { AbbruchKnopfClick(); });
}

void TOptionenForm::CreatePages() {
    Company = new TCompanyPage(*this);
    Archive = new TArchivePage(*this);
    Email = new TEmailPage(*this);
    View = new TViewPage(*this);
    Reporting = new TProfilesPage(*this);
    OutdatedFiles = new TOutdatedPage(*this);
    FTP = new TFtpPage(*this);
    Misc = new TMiscPage(*this);
    Dirs = new TRemindersPage(*this);
    Message = new TMessagePage(*this);
    Vantor = new TVantorPage(*this);
    // The order of adding is the page index that PageOfCategory returns: Company is 0, Message 9.
    // The empty widget at 10 keeps Vantor at 11, so a page cannot be moved or dropped without
    // changing that map.
    for (QWidget* page : std::initializer_list<QWidget*>{Company, Archive, Email, View, Reporting,
                                                         OutdatedFiles, FTP, Misc, Dirs, Message})
        Notebook1->addWidget(page);
    Notebook1->addWidget(new QWidget); // 10, the former language page
    Notebook1->addWidget(Vantor);
    Notebook1->addWidget(new QWidget); // 12, never shown
}

int TOptionenForm::PageOfCategory(int category) {
    static const std::map<int, int> pages{{10, 0}, {2, 1},  {4, 2}, {1, 3}, {6, 4}, {7, 5},
                                          {5, 6},  {11, 7}, {3, 8}, {9, 9}, {8, 11}};
    // Category 8 gives page 11; 0 is not in the map and gives 3, the view page.
    const auto found = pages.find(category);
    return found == pages.end() ? 3 : found->second;
}

std::string TOptionenForm::HelpTopic(int category) {
    // Categories without a topic of their own, such as 3 or 11, fall to the default topic.
    switch (category) {
    case 1:
        return "81_settings_view.htm";
    case 2:
        return "82_settings_archive.htm";
    case 4:
        return "83_settings_email.htm";
    case 5:
        return "84_settings_ftp.htm";
    case 6:
        return "85_settings_reports.htm";
    case 7:
        return "86_settings_outdated.htm";
    default:
        return "80_settings_overview.htm";
    }
}

std::string TOptionenForm::CategoryCaption(const std::string& code) {
    static const std::map<std::string, int> texts{
        {"View", 1598}, {"Arch", 1297},   {"Remd", 3321}, {"Mail", 1298}, {"FTP", 2842},  {"Reps", 2027},
        {"Outd", 2249}, {"Vantor", 3352}, {"Mesg", 2168}, {"Lang", 1020}, {"Comp", 1526}, {"Misc", 3286}};
    const auto found = texts.find(code);
    return found == texts.end() ? std::string() : LangText(found->second);
}

void TOptionenForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    CapLabel->SetCaption(LangText(2054));
    ResetButton->SetCaption(LangText(3569));
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    for (TOptionsPage* page : std::initializer_list<TOptionsPage*>{
             Company, Archive, Email, View, Reporting, OutdatedFiles, FTP, Misc, Dirs, Message, Vantor})
        page->ApplyLanguage();
    FSettingsList->update();
    // The archive page's ApplyLanguage leaves out the two captions that depend on a number of
    // days; this sets them from the edits.
    UpdateDayCaptions();
}

void TOptionenForm::LoadFromSettings() {
    Reporting->Fill();
    Archive->Fill();
    Email->Fill();
    FTP->Fill();
    Misc->Fill();
    Dirs->Fill();
    View->Fill();
    OutdatedFiles->Fill();
    Company->Fill();
    Vantor->Fill();
    Message->Fill();
    ShowGeneralHint();
    StartCFilesPath = Settings->CFilesPath();
    StartCFilesPath2 = Settings->CFilesPath2();
    StartMFilesPath = Settings->MFilesPath();
    StartMFilesPath2 = Settings->MFilesPath2();
    // Archive->Fill already did this, but before Dirs was filled; the call goes on to
    // Dirs->UpdateEnablings, so it is repeated now that the pages hold their values.
    Archive->UpdateEnablings();
    UpdateDayCaptions();
}

// Called once per run and not after a reset, unlike LoadFromSettings. The archive page compares
// against these values, so a folder that a reset altered is still reported as changed.
void TOptionenForm::RememberFolders() {
    StartDataFolder1 = Settings->DataFolder1;
    StartDataFolder2 = Settings->DataFolder2;
    StartImportFolder = Settings->ImportFolder;
    StartImportFolder2 = Settings->ImportFolder2;
    StartMessageFolder = Settings->MessageFolder;
}

bool TOptionenForm::Execute(QWidget* owner, std::uint8_t startCategory, TOptionsChanges& changes) {
    Confirmed = false;
    ApplyLanguage();
    EvaluationChanged = false;
    ProfileGuard = false;
    ResetDone = false;
    changes = {};
    MainCompany = CompanyTable ? CompanyTable->MainCompany() : nullptr;
    LoadFromSettings();
    EvaluationChanged = true;
    RememberFolders();
    FSettingsList->SelectByCode(startCategory);
    // Called directly, so CurrentCategory and the shown page fit the start category whether or not
    // selecting it raised OnChange.
    CategoryChanged();
    // Cleared after filling, so only what the user touches from here on can make AskExtension put
    // its question.
    ExtensionTouched = false;
    CountryTouched = false;
    PlaceOver(owner);
    FHints->TrackAll();
    ShowModal();
    if (Confirmed)
        WriteBack(changes);
    changes.EvaluationChanged = EvaluationChanged;
    return Confirmed;
}

// The pages store their parts in the settings object and flag changes as they go. Reporting takes
// no part, because profiles go to their file at once and do not wait for OK.
void TOptionenForm::WriteBack(TOptionsChanges& changes) {
    View->WriteLanguage();
    Archive->WriteBack(changes);
    Dirs->WriteBack(changes);
    Email->WriteBack(changes);
    FTP->WriteBack(changes);
    Misc->WriteBack(changes);
    Vantor->WriteBack(changes);
    OutdatedFiles->WriteBack(changes);
    Message->WriteBack(changes);
    Company->WriteBack(changes);
    View->WriteBack(changes);
    View->WriteColors();
}

void TOptionenForm::CategoryChanged() {
    CurrentCategory = FSettingsList->SelectedCode();
    ShowPage(PageOfCategory(CurrentCategory));
}

void TOptionenForm::ShowPage(int pageIndex) {
    Notebook1->setCurrentIndex(pageIndex);
}

void TOptionenForm::OKKnopfClick() {
    // The checks run in this order and stop at the first failure; the dialog then stays open with
    // Confirmed unchanged.
    if (!Email->CheckKeyFile() || !Archive->CheckFolders())
        return;
    // Must come before the result is set: a Yes changes the selected extension, which WriteBack
    // reads after ShowModal returns.
    Archive->AskExtension();
    Confirmed = true;
    SetModalResult(mrOk);
}

void TOptionenForm::AbbruchKnopfClick() {
    Confirmed = false;
    // Drops whatever changed in the settings object during the run, such as a reset, by loading
    // the stored values over it.
    Settings->Load();
    // A reset left only the default profile in memory; the next profile change would write that
    // over the user's file.
    if (ResetDone && ProfilesList)
        ProfilesList->Reload();
    SetModalResult(mrCancel);
}

void TOptionenForm::ResetButtonClick() {
    if (Settings->IsDefaultDataFolder()) {
        if (!AskConfirmation(LangText(3570), true))
            return;
    } else {
        // A reset question is open already, so a second click does nothing.
        if (TResetQuestionForm::Instance)
            return;
        TResetQuestionForm question;
        if (!question.Execute(this))
            return;
    }
    Settings->ResetToDefaults();
    // Tells AbbruchKnopfClick to reload the profiles as well, should the user cancel after this.
    ResetDone = true;
    Reporting->InitVerstossOptions();
    LoadFromSettings();
    View->SetDefaultLanguage();
}

bool TOptionenForm::AskConfirmation(const std::string& text, bool focusNo) {
    return User.Ask(text, focusNo);
}

void TOptionenForm::ShowGeneralHint() {
    // The cast skips the two plain filler widgets, which have no hint label.
    for (int i = 0; i < Notebook1->count(); ++i)
        if (auto* page = dynamic_cast<TOptionsPage*>(Notebook1->widget(i)); page && page->HintLabel)
            page->HintLabel->SetCaptionUTF8(LangText(1299));
}

void TOptionenForm::ShowSettingHint(const QWidget* control) {
    if (!control || HintNumber(control) == 0) {
        ShowGeneralHint();
        return;
    }
    // Category 0 would lead PageOfCategory to the view page, so the test on CurrentCategory keeps
    // a hint from landing there before a category is set.
    auto* page = dynamic_cast<TOptionsPage*>(Notebook1->widget(PageOfCategory(CurrentCategory)));
    if (page && page->HintLabel && CurrentCategory != 0)
        page->HintLabel->SetCaptionUTF8(SettingHintText(HintNumber(control)));
}

void TOptionenForm::ShowHelpTopic() {
    User.ShowHelp(HelpTopic(CurrentCategory));
}

void TOptionenForm::UpdateDayCaptions() {
    Archive->UpdateDayCaptions();
    Dirs->UpdateDayCaptions();
}

bool TOptionenForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In an edit, Enter moves to the next control instead of confirming. Elsewhere it confirms
        // only when OK has the focus; otherwise the key is left unhandled here.
        if (dynamic_cast<TJaqoEdit*>(focusWidget())) {
            focusNextChild();
            return true;
        }
        if (focusWidget() == OKKnopf && OKKnopf->isEnabled()) {
            OKKnopfClick();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        AbbruchKnopfClick();
        return true;
    case Qt::Key_F1:
        ShowHelpTopic();
        return true;
    default:
        return false;
    }
}

std::function<decltype(ShowOptionenForm)> ShowOptionenFormRunner;

bool ShowOptionenForm(QWidget* owner, std::uint8_t startCategory, TOptionsChanges& changes) {
    if (ShowOptionenFormRunner)
        return ShowOptionenFormRunner(owner, startCategory, changes);
    // Stays false when RunDialogOnce does not run the form because one is open.
    bool confirmed = false;
    RunDialogOnce<TOptionenForm>(
        TOptionenForm::ClassName, owner, [] { return std::make_unique<TOptionenForm>(); },
        [](TOptionenForm& form) { form.AbbruchKnopfClick(); },
        [&](TOptionenForm& form) { confirmed = form.Execute(owner, startCategory, changes); });
    return confirmed;
}

} // namespace qelm
