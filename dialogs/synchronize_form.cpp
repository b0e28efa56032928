/*
 * Shows both target lists in one dialog, lets the user add, edit, delete and run targets, and
 * saves a list after each change. The vectors hold the targets; the list boxes ask for a row's
 * texts through RowOf when painting. A run happens on the user interface thread: RunWith shows the
 * progress panel, the sync function reports to this form as its TSyncRunView, and the progress
 * reports let waiting messages run, so the window repaints and Cancel can be clicked. The shown
 * panel is what marks a run; closing and the button states depend on it.
 */
#include "dialogs/synchronize_form.h"
#include "archive/save_failures.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/folder_sync.h"
#include "dialogs/ftp_sync.h"
#include "dialogs/sync_edit_dir_form.h"
#include "dialogs/sync_edit_ftp_form.h"
#include "dialogs/sync_target_list.h"
#include "platform/rtl/paths.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cerrno>

namespace qelm {

namespace {

constexpr int FormWidth = 520;
constexpr int FormHeight = 404;
constexpr int GroupHeight = 150;
constexpr int PanelWidth = 360;
constexpr int PanelHeight = 116;
// "Check whether there is enough space left on the destination drive and that the media is not
// write protected."
constexpr int SpaceAndProtectionHint = 1792;

// Events handled here run inside the current call, so a click can arrive in the middle of a sync.
// That is why BeginRun turns the buttons off and closing asks Running.
void LetMessagesRun() {
    QCoreApplication::processEvents();
}

TSyncRow RowOf(const TDirEntry& entry) {
    return {entry.Name, SyncModeCaption(entry.Mode), entry.Path};
}

TSyncRow RowOf(const TFtpEntry& entry) {
    return {entry.Name, SyncModeCaption(entry.Mode), entry.Server + "/" + entry.Path};
}

template <class TEntry> void FillList(TSyncTargetList* list, const std::vector<TEntry>& targets) {
    list->BeginUpdate();
    list->ClearItems();
    for (const TEntry& entry : targets)
        list->AddItem(entry.Name, 0);
    list->EndUpdate();
    // Holds a reference to the vector and does not check the index, so the vector has to live as
    // long as the list paints, and the count has to match whenever it does.
    list->RowOf = [&targets](int index) { return RowOf(targets[std::size_t(index)]); };
}

bool HasSelection(const TSyncTargetList* list) {
    return list->ItemIndex() >= 0 && list->ItemIndex() < list->Count();
}

} // namespace

// FEditorUser copies the argument and User then moves it, so FEditorUser must be declared before
// User: members are initialised in order of declaration. Without a user the form's own boxes serve
// it, while the editors get the empty one and bring their own.
TSynchronizeForm::TSynchronizeForm(TOptionsUser user)
    : DirFile(DirTargetsFile()), FtpFile(FtpTargetsFile()), FEditorUser(user),
      User(user.ShowError ? std::move(user) : DialogOptionsUser(this)) {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->setGeometry(0, 0, FormWidth, 25);
    TitleBar->OnCloseClicked = [this] { CloseButtonClick(); };
    TZeqButton* ftpButtons[4];
    FtpListBox = CreateGroup(FtpGroupBox, 37, ftpButtons,
                             {[this] { FtpAddButtonClick(); }, [this] { FtpEditButtonClick(); },
                              [this] { FtpDelButtonClick(); }, [this] { FtpSyncButtonClick(); }});
    FtpAddButton = ftpButtons[0], FtpEditButton = ftpButtons[1], FtpDelButton = ftpButtons[2];
    FtpSyncButton = ftpButtons[3];
    FtpListBox->OnSelect = [this] { UpdateFtpButtons(); };
    FtpListBox->OnDoubleClick = [this] {
        // The lists stay enabled during a run, unlike the buttons, so the double click has to ask.
        if (!Running())
            FtpEditButtonClick();
    };
    TZeqButton* dirButtons[4];
    // The second group starts at 37 + 150 + 10 = 197 and ends at 347, above the bottom panel at
    // 359.
    DirListBox = CreateGroup(DirGroupBox, 37 + GroupHeight + 10, dirButtons,
                             {[this] { DirAddButtonClick(); }, [this] { DirEditButtonClick(); },
                              [this] { DirDelButtonClick(); }, [this] { DirSyncButtonClick(); }});
    DirAddButton = dirButtons[0], DirEditButton = dirButtons[1], DirDelButton = dirButtons[2];
    DirSyncButton = dirButtons[3];
    DirListBox->OnSelect = [this] { UpdateDirButtons(); };
    DirListBox->OnDoubleClick = [this] {
        if (!Running())
            DirEditButtonClick();
    };

    ProgressPanel = new TZeqBluePanel(this);
    ProgressPanel->resize(PanelWidth, PanelHeight);
    ProgressLabel1 = NewPlainLabel(ProgressPanel, 16, 14);
    ProgressLabel2 = NewPlainLabel(ProgressPanel, 16, 34);
    ProgressBar = new TZeqProgressBar(ProgressPanel);
    ProgressBar->setGeometry(16, 56, PanelWidth - 32, 14);
    ProgressCancelButton = new TZeqButton(ProgressPanel);
    ProgressCancelButton->setGeometry((PanelWidth - 113) / 2, 80, 113, 25);
    ProgressCancelButton->OnClick = [this] { ProgressCancelButtonClick(); };
    ProgressPanel->hide();

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, FormHeight - 45, FormWidth, 45);
    CloseButton = new TZeqButton(ButtonPanel);
    CloseButton->setGeometry(FormWidth - 126, 12, 113, 25);
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    NameControls();
}

TSynchronizeForm::~TSynchronizeForm() = default;

void TSynchronizeForm::NameControls() {
    setObjectName("TSynchronizeForm");
    const std::pair<QWidget*, const char*> names[] = {{FtpListBox, "FtpListBox"},
                                                      {FtpAddButton, "FtpAddButton"},
                                                      {FtpEditButton, "FtpEditButton"},
                                                      {FtpDelButton, "FtpDelButton"},
                                                      {FtpSyncButton, "FtpSyncButton"},
                                                      {DirListBox, "DirListBox"},
                                                      {DirAddButton, "DirAddButton"},
                                                      {DirEditButton, "DirEditButton"},
                                                      {DirDelButton, "DirDelButton"},
                                                      {DirSyncButton, "DirSyncButton"},
                                                      {ProgressCancelButton, "ProgressCancelButton"},
                                                      {CloseButton, "CloseButton"}};
    for (const auto& [control, name] : names)
        control->setObjectName(name);
}

// Builds one of the two equal groups. The buttons come back in the order of the clicks, add, edit,
// delete and sync, which the constructor relies on when it hands them to the members.
TSyncTargetList* TSynchronizeForm::CreateGroup(TZeqGroupBox*& box, int top, TZeqButton** buttons,
                                               const std::function<void()> (&clicks)[4]) {
    box = new TZeqGroupBox(this);
    box->SetParentBackColor(FormColor);
    box->setGeometry(12, top, FormWidth - 24, GroupHeight);
    auto* list = new TSyncTargetList(box);
    list->setGeometry(12, 22, 320, 4 * TSyncTargetList::RowHeight + 4);
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new TZeqButton(box);
        buttons[i]->setGeometry(344, 22 + i * 30, 140, 25);
        buttons[i]->OnClick = clicks[i];
    }
    return list;
}

void TSynchronizeForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitleBar->SetCaption("Qelm 3");
    CloseButton->SetCaption(LangText(1004));
    FtpGroupBox->SetCaption(" " + LangText(2844) + " ");
    DirGroupBox->SetCaption(" " + LangText(1366) + " ");
    for (TZeqButton* button : {FtpAddButton, DirAddButton})
        button->SetCaption(LangText(3077));
    for (TZeqButton* button : {FtpEditButton, DirEditButton})
        button->SetCaption(LangText(3078));
    for (TZeqButton* button : {FtpDelButton, DirDelButton})
        button->SetCaption(LangText(3079));
    for (TZeqButton* button : {FtpSyncButton, DirSyncButton})
        button->SetCaption(LangText(3041));
    ProgressCancelButton->SetCaption(LangText(1003));
}

void TSynchronizeForm::ShowTargets() {
    FillList(FtpListBox, FtpTargets);
    FillList(DirListBox, DirTargets);
    UpdateFtpButtons();
    UpdateDirButtons();
}

// Rereads both files at each opening, so changes that could not be saved are gone and the data
// flag covers this opening alone.
void TSynchronizeForm::Prepare() {
    FDataChanged = false;
    ApplyLanguage();
    FtpTargets = LoadFtpTargets(FtpFile);
    DirTargets = LoadDirTargets(DirFile);
    ShowTargets();
    ProgressPanel->hide();
    FCancelRequested = false;
}

bool TSynchronizeForm::Execute(QWidget* owner) {
    PlaceOver(owner);
    Prepare();
    ShowModal();
    return FDataChanged;
}

bool TSynchronizeForm::Running() const {
    // isHidden tells whether the panel itself was hidden, whatever the state of the form around
    // it.
    return !ProgressPanel->isHidden();
}

void TSynchronizeForm::CloseButtonClick() {
    if (!Running())
        SetModalResult(mrCancel);
}

void TSynchronizeForm::reject() {
    // Qt's own way of dismissing a dialog takes the same guard, so it cannot end the form during a
    // run.
    CloseButtonClick();
}

void TSynchronizeForm::ProgressCancelButtonClick() {
    // Only leaves a mark; the panel stays until the run returns and RunWith calls EndRun.
    FCancelRequested = true;
}

// During a run a click on a list leaves every button off.
void TSynchronizeForm::SaveDirList() {
    TellUnsaved(SaveDirTargets(DirFile, DirTargets), DirFile);
}

void TSynchronizeForm::SaveFtpList() {
    TellUnsaved(SaveFtpTargets(FtpFile, FtpTargets), FtpFile);
}

// The list stays as the user sees it; the box says that the file was not written and why.
void TSynchronizeForm::TellUnsaved(bool saved, const std::string& fileName) {
    // Taken first, before a later call can overwrite what the failed write left.
    const int error = errno;
    if (saved || fileName.empty())
        return;
    const TSaveFailure failure{ExtractFilePath(fileName), ExtractFileName(fileName), error};
    User.ShowError(LabelLiteral(failure.Folder) + "|" + failure.Reason() + "|" +
                   LangText(SpaceAndProtectionHint));
}

void TSynchronizeForm::UpdateDirButtons() {
    const bool selected = !Running() && HasSelection(DirListBox);
    for (TZeqButton* button : {DirEditButton, DirDelButton, DirSyncButton})
        button->setEnabled(selected);
    DirAddButton->setEnabled(!Running());
}

void TSynchronizeForm::UpdateFtpButtons() {
    const bool selected = !Running() && HasSelection(FtpListBox);
    for (TZeqButton* button : {FtpEditButton, FtpDelButton, FtpSyncButton})
        button->setEnabled(selected);
    FtpAddButton->setEnabled(!Running());
    DirAddButton->setEnabled(!Running());
}

void TSynchronizeForm::DisableButtons() {
    for (TZeqButton* button : {FtpAddButton, FtpEditButton, FtpDelButton, FtpSyncButton, DirAddButton,
                               DirEditButton, DirDelButton, DirSyncButton})
        button->setEnabled(false);
}

void TSynchronizeForm::DirAddButtonClick() {
    TDirEntry entry;
    if (!EditDirTarget(this, entry, FEditorUser))
        return;
    DirTargets.push_back(entry);
    // FillList empties the list, so the selection is kept aside and put back; adding at the end
    // leaves the old index valid. The new target is not selected.
    const int selected = DirListBox->ItemIndex();
    FillList(DirListBox, DirTargets);
    DirListBox->SetItemIndex(selected);
    SaveDirList();
}

void TSynchronizeForm::FtpAddButtonClick() {
    TFtpEntry entry;
    if (!EditFtpTarget(this, entry, FEditorUser))
        return;
    FtpTargets.push_back(entry);
    const int selected = FtpListBox->ItemIndex();
    FillList(FtpListBox, FtpTargets);
    FtpListBox->SetItemIndex(selected);
    SaveFtpList();
}

void TSynchronizeForm::DirEditButtonClick() {
    if (!HasSelection(DirListBox))
        return UpdateDirButtons();
    const int index = DirListBox->ItemIndex();
    // The editor works on a copy, and the target is replaced after confirmation alone. The editor
    // is modal, so the index still names the same row.
    TDirEntry entry = DirTargets[std::size_t(index)];
    if (!EditDirTarget(this, entry, FEditorUser))
        return;
    DirTargets[std::size_t(index)] = entry;
    DirListBox->SetItemText(index, entry.Name);
    // The name was handed over, but mode and place are read from the vector only when the row is
    // painted.
    DirListBox->Repaint();
    SaveDirList();
}

void TSynchronizeForm::FtpEditButtonClick() {
    if (!HasSelection(FtpListBox))
        return UpdateFtpButtons();
    const int index = FtpListBox->ItemIndex();
    TFtpEntry entry = FtpTargets[std::size_t(index)];
    if (!EditFtpTarget(this, entry, FEditorUser))
        return;
    FtpTargets[std::size_t(index)] = entry;
    FtpListBox->SetItemText(index, entry.Name);
    FtpListBox->Repaint();
    SaveFtpList();
}

// Asks first, then removes the row from the vector and refills the list at once, since until then
// the list counts one row more than the vector has. It does not save; callers compare the size
// before and after to learn whether the user agreed.
template <class TEntry>
void TSynchronizeForm::DeleteSelected(TSyncTargetList* list, std::vector<TEntry>& targets) {
    if (!HasSelection(list) || !User.Ask(LangText(3057), false))
        return;
    const int index = list->ItemIndex();
    targets.erase(targets.begin() + index);
    FillList(list, targets);
    // The row that moved up gets selected, or the new last one: of three, deleting index 2 selects
    // 1 and deleting 0 keeps 0. Deleting a lone row gives -1, no selection.
    list->SetItemIndex(index >= list->Count() ? index - 1 : index);
    list->Repaint();
}

void TSynchronizeForm::DirDelButtonClick() {
    const std::size_t before = DirTargets.size();
    DeleteSelected(DirListBox, DirTargets);
    UpdateDirButtons();
    if (DirTargets.size() != before)
        SaveDirList();
}

void TSynchronizeForm::FtpDelButtonClick() {
    const std::size_t before = FtpTargets.size();
    DeleteSelected(FtpListBox, FtpTargets);
    UpdateFtpButtons();
    if (FtpTargets.size() != before)
        SaveFtpList();
}

// The ways to close the form or to start a second run are turned off before the panel appears and
// the first messages run.
void TSynchronizeForm::BeginRun() {
    CloseButton->setEnabled(false);
    TitleBar->SetEnableClose(false);
    DisableButtons();
    FCancelRequested = false;
    ProgressPanel->move((width() - PanelWidth) / 2, (height() - PanelHeight) / 2);
    ProgressBar->SetMax(100);
    ProgressBar->SetPosition(0);
    ProgressLabel1->SetCaption("");
    ProgressLabel2->SetCaption("");
    ProgressPanel->show();
    ProgressPanel->raise();
    LetMessagesRun();
}

void TSynchronizeForm::EndRun() {
    // Hidden first: the two updates below ask Running and would leave the buttons off while the
    // panel shows.
    ProgressPanel->hide();
    FCancelRequested = false;
    UpdateDirButtons();
    UpdateFtpButtons();
    CloseButton->setEnabled(true);
    TitleBar->SetEnableClose(true);
}

void TSynchronizeForm::RunWith(const std::function<TSyncOutcome()>& run) {
    BeginRun();
    const TSyncOutcome outcome = run();
    // One run that wrote into Data is enough; a later one without changes does not take it back.
    // Execute returns the combined flag.
    FDataChanged = FDataChanged || outcome.DataChanged;
    EndRun();
    LetMessagesRun();
}

void TSynchronizeForm::DirSyncButtonClick() {
    if (!HasSelection(DirListBox))
        return UpdateDirButtons();
    // A copy, so the run does not hold on to an element of the vector while messages are handled.
    const TDirEntry entry = DirTargets[std::size_t(DirListBox->ItemIndex())];
    if (!entry.Path.empty())
        RunWith([&] { return RunFolderSync(entry, Archive, *this); });
}

void TSynchronizeForm::FtpSyncButtonClick() {
    if (!HasSelection(FtpListBox))
        return UpdateFtpButtons();
    const TFtpEntry entry = FtpTargets[std::size_t(FtpListBox->ItemIndex())];
    if (!entry.Server.empty())
        RunWith([&] { return RunFtpSync(entry, Archive, *this, LetMessagesRun); });
}

void TSynchronizeForm::SetLabel1(const std::string& text) {
    ProgressLabel1->SetCaption(text);
    LetMessagesRun();
}

void TSynchronizeForm::SetLabel2(const std::string& text) {
    ProgressLabel2->SetCaption(text);
    LetMessagesRun();
}

void TSynchronizeForm::SetProgress(int maximum, int position) {
    // The values go to the bar as 16 bits, so both are capped: 70000 becomes 65535, where the bare
    // cast would give 4464.
    ProgressBar->SetMax(std::uint16_t(std::min(maximum, 0xFFFF)));
    ProgressBar->SetPosition(std::uint16_t(std::min(position, 0xFFFF)));
    LetMessagesRun();
}

void TSynchronizeForm::Advance() {
    // At 65535 the position stays put rather than wrapping to 0.
    ProgressBar->SetPosition(std::uint16_t(std::min(ProgressBar->Position() + 1, 0xFFFF)));
    LetMessagesRun();
}

// Return, Enter and Escape all close the form. During a run the close button is off and they do
// nothing, yet they are still reported as handled. F1 does not depend on a run.
bool TSynchronizeForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (CloseButton->isEnabled())
            CloseButtonClick();
        return true;
    case Qt::Key_F1:
        User.ShowHelp(SyncHelpTopic);
        return true;
    default:
        return false;
    }
}

bool ExecuteSynchronisation(QWidget* owner) {
    // Stays false when RunDialogOnce does not run the form.
    bool dataChanged = false;
    RunDialogOnce<TSynchronizeForm>(
        "TSynchronizeForm", owner,
        [] {
            auto form = std::make_unique<TSynchronizeForm>();
            // Set before Execute, since the runs take their folders and signature check from here.
            form->Archive = ArchiveSyncFolders();
            return form;
        },
        [](TSynchronizeForm& form) { form.CloseButtonClick(); },
        [&](TSynchronizeForm& form) { dataChanged = form.Execute(owner); });
    return dataChanged;
}

} // namespace qelm
