/*
 * Builds the common part of a window that lists archived files in four columns and passes the
 * selected ones to an FTP upload or a signature check. A derived window calls Prepare, adds its
 * rows with AddFileRow plus a fourth cell, and then calls Run, which blocks until the window
 * closes. Prepare has to come first: it clears the result, loads the sizes that Run stores again,
 * and keeps the folder that SelectedPaths joins to the row captions.
 */
#include "dialogs/archive_file_form.h"
#include "archive/archive_names.h"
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
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include <cmath>

namespace qelm {

namespace {

constexpr int ColumnCount = 4;
// The fourth column's width is not stored; it starts from the kind's LastColumnWidth.
constexpr int StoredColumns = 3;
constexpr int ValueGap = 8;

} // namespace

TArchiveFileForm::TArchiveFileForm(const TKind& kind) : FKind(kind) {
    OwnerLabel = NewPlainLabel(TitlePanel, 16, 30);
    OwnerName = NewPlainLabel(TitlePanel, 0, 30);
    FilesLabel = NewPlainLabel(TitlePanel, 16, 46);
    FilesCount = NewPlainLabel(TitlePanel, 0, 46);
    FtpEntry->OnClick = [this](TEntryS*) { FtpClick(); };
    VerifyEntry = AddEntry("VerifyEntry", ftiVerify, [this] { VerifyClick(); });
    for (int width : {320, 140, 140, kind.LastColumnWidth})
        ListView->AddSection("", width);
    // The two day columns sort by the number AddDayCell attaches, since the formatted dates would
    // not sort in time order as text.
    ListView->GetSection(1)->SortData = true;
    ListView->GetSection(2)->SortData = true;
}

void TArchiveFileForm::Prepare(QWidget* owner, int ownerText, const std::string& ownerName, int fileCount,
                               const std::string& folder) {
    FResult = false;
    SetCommonTexts();
    VerifyEntry->SetCaption(LangText(1413));
    OwnerLabel->SetCaption(LangText(ownerText) + ":");
    FilesLabel->SetCaption(LangText(2215) + ":");
    OwnerName->SetCaption(LabelLiteral(ownerName));
    FilesCount->SetCaption(IntToStr(fileCount));
    // Both values start at one x behind the wider label. With the labels at 16 and widths of 60
    // and 85, that is 16 + 85 + 8 = 109.
    const int left = OwnerLabel->x() + std::max(OwnerLabel->width(), FilesLabel->width()) + ValueGap;
    OwnerName->move(left, OwnerLabel->y());
    FilesCount->move(left, FilesLabel->y());
    const int captions[ColumnCount] = {1433, 2217, 2218, FKind.LastColumnText};
    for (int i = 0; i < ColumnCount; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    ApplyLanguageCharset();
    // The stored size is applied before PlaceOver, so the window is placed with the size it will
    // show.
    LoadSizes();
    PlaceOver(owner);
    FFolder = folder;
}

bool TArchiveFileForm::Run() {
    EnableEntries();
    ShowModal();
    SaveSizes();
    return FResult;
}

// Data must not be null for a row that can be uploaded or checked, because SelectedNames passes
// over rows without it.
TListViewItem* TArchiveFileForm::AddFileRow(const std::string& name, double firstDay, double lastDay,
                                            void* data) {
    TListViewItem* item = ListView->AddItem();
    item->SetCaption(name);
    AddDayCell(*item, firstDay, DateFormatText);
    AddDayCell(*item, lastDay, DateFormatText);
    item->Data = data;
    return item;
}

// The text comes from the full value and the sort key from its whole day: 45000.75 can show its
// time but sorts as 45000, equal to other times of that day. Anything below 1, such as 0.5, counts
// as no day.
void TArchiveFileForm::AddDayCell(TListViewItem& item, double date, const std::string& format) {
    const int day = int(std::floor(date));
    item.GetTexts().AddObject(day > 0 ? FormatDateTime(format, date) : "---", day > 0 ? day : 0);
}

// The prefix keeps the stored values of the window kinds apart: "CF" and "DialogWidth" give
// "CFDialogWidth".
std::string TArchiveFileForm::SizeName(const char* suffix) const {
    return std::string(FKind.SettingsPrefix) + suffix;
}

void TArchiveFileForm::LoadSizes() {
    LoadSize(SizeName("DialogWidth"), SizeName("DialogHeight"), 620, 450, 1500, 1500);
    // The list has to take up the loaded window size first, because the next line derives the
    // first column from its width.
    RealignChildren(this);
    // The first column gets what the list leaves beyond 300, but at least 75: a list 620 wide
    // gives 320, one 350 wide gives 75. The loop then passes this width on to ReadColumnWidth.
    ListView->GetSection(0)->SetWidth(std::max(75, ListView->width() - 300));
    for (int i = 0; i < StoredColumns; ++i) {
        TSection* section = ListView->GetSection(i);
        section->SetWidth(
            ReadColumnWidth(SizeName("DriverColWidth") + std::to_string(i + 1), section->Width(), i == 0));
    }
}

// The names must match those in LoadSizes, where the columns also count from 1. Run calls this
// however the window was closed.
void TArchiveFileForm::SaveSizes() {
    for (int i = 0; i < StoredColumns; ++i)
        RegWriteInteger(SizeName("DriverColWidth") + std::to_string(i + 1), ListView->GetSection(i)->Width());
    SaveSize(SizeName("DialogWidth"), SizeName("DialogHeight"));
}

std::vector<std::string> TArchiveFileForm::SelectedNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (const TListViewItem* item = ListView->GetItem(i); item->Selected() && item->Data)
            names.push_back(item->GetCaption());
    return names;
}

std::vector<std::string> TArchiveFileForm::SelectedPaths() const {
    std::vector<std::string> paths;
    for (const std::string& name : SelectedNames())
        paths.push_back(ArchiveTarget(FFolder, name));
    return paths;
}

void TArchiveFileForm::FtpClick() {
    std::vector<TUploadEntry> entries;
    for (const std::string& path : SelectedPaths())
        entries.push_back({path, FKind.UploadKind});
    UploadFiles(entries, FtpSettingsFromOptions(), UploadFilesByFtp);
}

// Without a selected row or a handler nothing happens, not even the waiting state.
void TArchiveFileForm::VerifyClick() {
    const std::vector<std::string> names = SelectedNames();
    if (names.empty() || !OnCheckSignatures)
        return;
    WhileWaiting(1417, [&] { OnCheckSignatures(names); });
}

} // namespace qelm
