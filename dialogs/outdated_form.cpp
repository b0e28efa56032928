/*
 * Lists the outdated entries in a modal window and deletes them, moves them to a backup folder or
 * leaves them, as the user chooses. Execute restores the sizes, fills texts and rows, then blocks
 * in ShowModal. The button handlers do the file work while the window is still open, note it in
 * FAction and close. Execute then turns FAction and the check box into the stored mode. Rows refer
 * to FEntries by index, so FEntries must not change while the window is shown.
 */
#include "dialogs/outdated_form.h"
#include "archive/drivers_table.h"
#include "archive/outdated_table.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/dialog_icons.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/xelt_question.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/folder_checks.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/align.h"
#include "platform/ui/image.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cmath>

namespace qelm {

namespace {

// Milliseconds Walk waits after a row; a hundred entries thus take at least five seconds.
constexpr int PauseAfterRow = 50;

// A missing table or an unknown key gives an empty cell, not an error.
std::string OwnerName(const TOutdatedEntry& entry) {
    if (entry.IsCardFile) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(entry.OwnerKey) : nullptr;
        return driver ? driver->Surname + ", " + driver->FirstNames : std::string();
    }
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(entry.OwnerKey) : nullptr;
    return vehicle ? vehicle->DisplayName() : std::string();
}

// Lets the list repaint while its rows disappear.
void Pause(int milliseconds) {
    // processEvents returns as soon as nothing is pending, so it is called again until the time is
    // up. Input events are dispatched too, so handlers can run in the middle of Walk.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

} // namespace

TOutdatedForm::TOutdatedForm() : TSizableDialog(560, 398) {
    SetKeyPreview(true);
    SetClientSize(760, 480);
    TitlePanel->resize(width(), 56);
    TitlePanel->OnCloseClicked = [this] { CloseButtonClick(); };
    WarningLabel = NewPlainLabel(TitlePanel, 16, 33);
    WarningLabel->SetFont(TFont("Tahoma", 8, fsBold));
    WarningText = NewPlainLabel(TitlePanel, 0, 33);
    ListView = new TKuvoListView(this, 0);
    SetAlign(ListView, alClient);
    ListView->SetNoHighlight(true);
    // File name, last activity, driver and vehicle, in the order Fill adds the texts. The captions
    // follow in SetTexts.
    for (int width : {340, 120, 180, 100})
        ListView->AddSection("", width);
    InfoImage = new TImage(BottomPanel);
    InfoImage->setGeometry(12, 12, 32, 32);
    InfoImage->SetPicture(DialogIcon(diInformation));
    InfoLabel = new TJaqoLabel(BottomPanel);
    InfoLabel->SetAutoSizeWidth(false);
    InfoLabel->SetColor(SkinPaleColor);
    InfoLabel->move(60, 12);
    AutoBox = new TZeqCheckBox(BottomPanel);
    AutoBox->resize(400, 17);
    AutoBox->SetColor(SkinPaleColor);
    CloseButton = new TZeqButton(BottomPanel);
    DeleteButton = new TZeqButton(BottomPanel);
    MoveButton = new TZeqButton(BottomPanel);
    for (TZeqButton* button : {CloseButton, DeleteButton, MoveButton})
        button->resize(113, 25);
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    DeleteButton->OnClick = [this] { DeleteButtonClick(); };
    MoveButton->OnClick = [this] { MoveButtonClick(); };
}

bool TOutdatedForm::Execute(QWidget* owner, const std::vector<TOutdatedEntry>& entries) {
    FAction = oaNone;
    LoadSizes();
    SetTexts();
    ApplyLanguageCharset();
    // The backup folder is worked on as a copy; Settings takes it over only after an action.
    FFolders = ArchiveFoldersFromSettings();
    FBackupFolder = Settings->DataBackupFolder;
    FEntries = entries;
    Fill();
    AutoBox->SetChecked(false);
    PlaceOver(owner);
    EnableActions(true);
    ShowModal();
    const bool standing = AutoBox->GetChecked();
    static constexpr int modes[][2] = {{0, 1}, {0, 2}, {0, 3}};
    // The row is FAction, so it relies on the order of TOutdatedAction; the column is the box.
    // Without the tick 0 is stored and the next check asks again. With it, closing stores 1,
    // deleting 2 and moving modes[2][1] = 3.
    Settings->HandleOutdatedFiles = modes[FAction][standing ? 1 : 0];
    if (FAction != oaNone)
        Settings->DataBackupFolder = FBackupFolder;
    RegWriteInteger("HandleOutdatedFiles", Settings->HandleOutdatedFiles);
    RegWriteString("DataBackupFolder", Settings->DataBackupFolder);
    SaveSizes();
    return FAction != oaNone;
}

void TOutdatedForm::Fill() {
    ListView->BeginUpdate();
    ListView->Clear();
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        const TOutdatedEntry& entry = FEntries[i];
        TListViewItem* item = ListView->AddItem();
        item->SetCaption(OutdatedShownName(entry));
        // The whole part is the day, the fraction the time: 45000.75 gives the object 45000 beside
        // the formatted text. Zero or less shows dashes with the object 0.
        const int day = int(std::floor(entry.LastActivity));
        item->GetTexts().AddObject(day > 0 ? FormatDateTime(DateFormatText, entry.LastActivity) : "---",
                                   day > 0 ? day : 0);
        // One of the two owner columns gets an empty text, so that the driver and vehicle columns
        // stay in step with their sections.
        item->GetTexts().Add(entry.IsCardFile ? OwnerName(entry) : "");
        item->GetTexts().Add(entry.IsCardFile ? "" : OwnerName(entry));
        item->Key = entry.OwnerKey;
        // Lets Walk find the entry after rows above it have gone.
        item->Tag = int(i);
    }
    ListView->EndUpdate();
}

void TOutdatedForm::SetTexts() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    WarningLabel->SetCaption(LangText(2158) + ":");
    WarningText->SetCaption(LangText(2696));
    // Placed after WarningLabel has its caption, so the gap of 6 pixels follows the label's width
    // in the current language.
    WarningText->move(WarningLabel->x() + WarningLabel->width() + 6, WarningLabel->y());
    static constexpr int captions[] = {1433, 2218, 1067, 1356};
    for (int i = 0; i < 4; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    InfoLabel->SetCaptionUTF8(LangText(2239) + "<br>" + LangText(3514));
    AutoBox->SetCaption(LangText(2255));
    CloseButton->SetCaption(LangText(1003));
    DeleteButton->SetCaption(LangText(2240));
    MoveButton->SetCaption(LangText(2241));
    LayOutBottom();
}

// The label's width comes first, because its height decides the panel's height, and that decides
// where the controls go. A text 30 high gives a panel of 108, with the buttons at 52 and the box
// at 82.
void TOutdatedForm::LayOutBottom() {
    InfoLabel->SetWidth(BottomPanel->width() - 72);
    BottomPanel->resize(width(), InfoLabel->height() + 78);
    RealignChildren(this);
    const int bottom = BottomPanel->height();
    AutoBox->move(60, bottom - 26);
    int right = BottomPanel->width() - 12;
    // Laid out from the right edge inwards: in a panel 760 wide Close starts at 635, Delete at 510
    // and Move at 385.
    for (TZeqButton* button : {CloseButton, DeleteButton, MoveButton}) {
        button->move(right - button->width(), bottom - 56);
        right = button->x() - 12;
    }
}

void TOutdatedForm::resizeEvent(QResizeEvent* event) {
    TSizableDialog::resizeEvent(event);
    LayOutBottom();
}

// Deleting and moving also need at least one row. Walk switches everything off and leaves it so,
// as both its callers close the window afterwards; the next Execute switches it on again.
void TOutdatedForm::EnableActions(bool enabled) {
    const bool rows = ListView->GetItemCount() > 0;
    MoveButton->setEnabled(enabled && rows);
    DeleteButton->setEnabled(enabled && rows);
    CloseButton->setEnabled(enabled);
    AutoBox->setEnabled(enabled);
}

void TOutdatedForm::CloseButtonClick() {
    FAction = oaNone;
    SetModalResult(mrCancel);
}

void TOutdatedForm::Walk(const std::function<bool(const TOutdatedEntry&)>& step) {
    EnableActions(false);
    // The index advances only past a row that stays, since deleting row i brings the next one to
    // i. If three rows succeed, fail and succeed, i is 0, 0 and 1, and the failed row remains.
    for (int i = 0; i < ListView->GetItemCount();) {
        if (step(FEntries[std::size_t(ListView->GetItem(i)->Tag)]))
            ListView->DeleteItem(i);
        else
            ++i;
        ListView->Repaint();
        Pause(PauseAfterRow);
    }
}

void TOutdatedForm::DeleteButtonClick() {
    if (!AskYesNo(this, LangText(2242)))
        return;
    // With true, a failure in the first folder leaves the second copy untouched.
    Walk([this](const TOutdatedEntry& entry) { return DeleteOutdatedEntry(entry, FFolders, true); });
    // Set even when some rows failed: it tells that the action was run, not that every file is
    // gone.
    FAction = oaDelete;
    SetModalResult(mrOk);
}

void TOutdatedForm::MoveButtonClick() {
    std::string folder = FBackupFolder;
    if (!BrowseFolder(this, folder, false))
        return;
    // The choice is compared with all four archive folders, whichever kinds are listed. A match
    // shows an error and keeps the window open with FBackupFolder unchanged.
    for (const std::string& archive : {FFolders.CFiles, FFolders.CFiles2, FFolders.MFiles, FFolders.MFiles2})
        if (SameFolder(archive, folder)) {
            MsgBox.ShowError(LangText(2256), this);
            return;
        }
    FBackupFolder = folder;
    ForceDirectories(FBackupFolder);
    Walk([this](const TOutdatedEntry& entry) {
        return MoveOutdatedEntry(entry, FFolders, FBackupFolder, true);
    });
    if (OutdatedTable)
        OutdatedTable->SaveIfModified();
    FAction = oaMove;
    SetModalResult(mrOk);
}

void TOutdatedForm::LoadSizes() {
    const QRect screen = MaximizedBounds(*this);
    LoadSize("COFListWWidth", "COFListWHeight", width(), height(), screen.width(), screen.height());
    // The list needs its restored width before the default of the first column is derived from it:
    // 760 gives 340, and a narrow list still gives 100.
    RealignChildren(this);
    const int defaults[] = {std::max(100, ListView->width() - 420), 120, 180, 100};
    for (int i = 0; i < 4; ++i)
        ListView->GetSection(i)->SetWidth(
            ReadColumnWidth("COFListColWidth" + std::to_string(i + 1), defaults[i], i == 0));
    ListView->SetSort(std::uint32_t(RegReadInteger("COFListSortParam", 1)));
}

// Value names and their numbering from 1 must match those in LoadSizes.
void TOutdatedForm::SaveSizes() {
    for (int i = 0; i < 4; ++i)
        RegWriteInteger("COFListColWidth" + std::to_string(i + 1), ListView->GetSection(i)->Width());
    SaveSize("COFListWWidth", "COFListWHeight");
    RegWriteInteger("COFListSortParam", int(ListView->SortState()));
}

// Escape counts as handled even while Walk has disabled Close; it then does nothing.
bool TOutdatedForm::FormShortCut(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        return false;
    if (CloseButton->isEnabled())
        CloseButtonClick();
    return true;
}

} // namespace qelm
