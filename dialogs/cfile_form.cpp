#include "dialogs/cfile_form.h"
#include "archive/cfile_table.h"
#include "archive/driver_data.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/file_tool_images.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include <cmath>

namespace qelm {

namespace {

constexpr int ColumnCount = 4;
constexpr int StoredColumns = 3;
constexpr int ValueGap = 8;

// The day as the settings write it, with its day number as the sort key; "---" and 0 without one.
void AddDay(TListViewItem& item, double date) {
    const int day = int(std::floor(date));
    item.GetTexts().AddObject(day > 0 ? FormatDateTime(DateFormatText, date) : "---", day > 0 ? day : 0);
}

} // namespace

TCFileForm::TCFileForm() {
    DriverLabel = NewPlainLabel(TitlePanel, 16, 30);
    DriverName = NewPlainLabel(TitlePanel, 0, 30);
    FilesLabel = NewPlainLabel(TitlePanel, 16, 46);
    FilesCount = NewPlainLabel(TitlePanel, 0, 46);
    FtpEntry->OnClick = [this](TEntryS*) { FtpClick(); };
    VerifyEntry = AddEntry(ftiVerify, [this] { VerifyClick(); });
    for (int width : {320, 140, 140, 120})
        ListView->AddSection("", width);
    ListView->GetSection(1)->SortData = true;
    ListView->GetSection(2)->SortData = true;
    ListView->SetSort(1);
}

bool TCFileForm::Execute(QWidget* owner, const TDriverData& driver) {
    FResult = false;
    SetTexts(driver);
    ApplyLanguageCharset();
    LoadSizes();
    PlaceOver(owner);
    FFolder = Settings->CFilesPath();
    Fill(driver);
    EnableEntries();
    ShowModal();
    SaveSizes();
    return FResult;
}

void TCFileForm::SetTexts(const TDriverData& driver) {
    SetCommonTexts();
    VerifyEntry->SetCaption(LangText(1413));
    DriverLabel->SetCaption(LangText(1067) + ":");
    FilesLabel->SetCaption(LangText(2215) + ":");
    DriverName->SetCaption(driver.FirstNames + " " + driver.Surname);
    FilesCount->SetCaption(IntToStr(int(driver.CardFiles.size())));
    const int left = DriverLabel->x() + std::max(DriverLabel->width(), FilesLabel->width()) + ValueGap;
    DriverName->move(left, DriverLabel->y());
    FilesCount->move(left, FilesLabel->y());
    static constexpr int captions[ColumnCount] = {1433, 2217, 2218, 1070};
    for (int i = 0; i < ColumnCount; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
}

void TCFileForm::Fill(const TDriverData& driver) {
    ListView->BeginUpdate();
    ListView->Clear();
    for (const TArchivedFile& file : driver.CardFiles) {
        const TCFileData* entry = CFileTable ? CFileTable->Find(file.FileName) : nullptr;
        if (!entry)
            continue;
        TListViewItem* item = ListView->AddItem();
        item->SetCaption(entry->FileName);
        AddDay(*item, entry->FirstActivity);
        AddDay(*item, entry->LastActivity);
        item->GetTexts().Add(entry->CardNumber);
        item->Data = const_cast<TCFileData*>(entry);
    }
    ListView->EndUpdate();
}

void TCFileForm::LoadSizes() {
    LoadSize("CFDialogWidth", "CFDialogHeight", 620, 450, 1500, 1500);
    RealignChildren(this);
    ListView->GetSection(0)->SetWidth(std::max(75, ListView->width() - 300));
    for (int i = 0; i < StoredColumns; ++i) {
        TSection* section = ListView->GetSection(i);
        section->SetWidth(
            ReadColumnWidth("CFDriverColWidth" + std::to_string(i + 1), section->Width(), i == 0));
    }
}

void TCFileForm::SaveSizes() {
    for (int i = 0; i < StoredColumns; ++i)
        RegWriteInteger("CFDriverColWidth" + std::to_string(i + 1), ListView->GetSection(i)->Width());
    SaveSize("CFDialogWidth", "CFDialogHeight");
}

std::vector<std::string> TCFileForm::SelectedNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (const TListViewItem* item = ListView->GetItem(i); item->Selected())
            names.push_back(item->GetCaption());
    return names;
}

std::vector<std::string> TCFileForm::SelectedPaths() const {
    std::vector<std::string> paths;
    for (const std::string& name : SelectedNames())
        paths.push_back(FFolder + name);
    return paths;
}

void TCFileForm::FtpClick() {
    std::vector<TUploadEntry> entries;
    for (const std::string& path : SelectedPaths())
        entries.push_back({path, 1});
    UploadFiles(entries, FtpSettingsFromOptions(), UploadFilesByFtp);
}

void TCFileForm::VerifyClick() {
    const std::vector<std::string> names = SelectedNames();
    if (names.empty() || !OnCheckSignatures)
        return;
    WhileWaiting(1417, [&] { OnCheckSignatures(names); });
}

void ShowCardFileWindow(QWidget* owner, const TDriverData& driver,
                        const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                        const std::function<void(const std::vector<std::string>& names)>& checkSignatures) {
    RunDialogOnce<TCFileForm>(
        "TCFileForm", owner, [] { return std::make_unique<TCFileForm>(); },
        [](TCFileForm& form) { form.CloseButtonClick(); },
        [&](TCFileForm& form) {
            form.OnSendMail = sendMail;
            form.OnCheckSignatures = checkSignatures;
            form.Execute(owner, driver);
        });
}

} // namespace qelm
