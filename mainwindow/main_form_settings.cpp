// The main window's own look between runs: the status bar's size, column widths and sort orders
// of the branch's lists, and the pages of the tab headers. The master lists and the activity
// pages keep their own (master_lists_page_settings.cpp, main_form_view_settings.cpp).
#include "chrome/data_list_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/list_column_widths.h"
#include "mainwindow/main_form_parts.h"
#include "platform/ui/align.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

#include <array>
#include <utility>
#include <vector>

namespace qelm {

namespace {

// Where a branch list keeps its sort order and column widths.
struct TBranchListLook {
    // Registry name of the sort state, kept as an integer; the load takes 1 when nothing is
    // stored.
    const char* SortValue;
    // Load and save take the prefix from here, so that saved widths are found again at the next
    // start.
    const char* WidthPrefix;
    // One width per column, 11 for the drivers and 7 for the vehicles. The save takes its column
    // count from this size, so a new column needs an entry here too.
    std::vector<int> Defaults;
};

const TBranchListLook BranchDriversLook = {"CompanyDriversListSortParam",
                                           "CompanyDriversColWidth",
                                           {150, 150, 100, 100, 100, 80, 80, 80, 80, 80, 80}};
const TBranchListLook BranchVehiclesLook = {
    "CompanyVehiclesListSortParam", "CompanyVehiclesColWidth", {190, 100, 150, 70, 80, 80, 80}};

using TBranchListLooks = std::array<std::pair<TKuvoListView*, const TBranchListLook*>, 2>;

// Pairs each list with its description, so that load and save walk the same two lists. The
// pointers own nothing; the descriptions are constants that live for the whole run.
TBranchListLooks BranchListLooks(TKuvoListView* drivers, TKuvoListView* vehicles) {
    return {{{drivers, &BranchDriversLook}, {vehicles, &BranchVehiclesLook}}};
}

// A stored value outside first..last reads as the fallback.
int ReadInRange(const char* name, int defaultValue, int first, int last, int fallback) {
    // For "DriversPage", with the range 0 to 4 and the fallback 3, a stored 4 is kept and a stored
    // 5 reads as 3.
    const int value = RegReadInteger(name, defaultValue);
    return value < first || value > last ? fallback : value;
}

} // namespace

// Reads back what SaveMainWindowSettings and SaveListLayout wrote; the group states and column
// sets come from the latter, so a full restore needs both to have run. The master lists get the
// form's width as it is now, so a later resize plays no part in that load.
void THobixMainForm_2934::LoadMainWindowSettings() {
    FParts->FMasterLists->LoadSettings(width());
    FParts->FStatusBar->SetExpanded(RegReadBool("MaximizedStatusBar", true));
    FParts->LoadActivityColors();
    const TBranchListLooks looks =
        BranchListLooks(FParts->FLists.BranchDrivers, FParts->FLists.BranchVehicles);
    for (auto [list, look] : looks)
        list->SetSort(std::uint32_t(RegReadInteger(look->SortValue, 1)));
    for (auto [list, look] : looks)
        LoadColumnWidths(*list, look->WidthPrefix, look->Defaults);
    FParts->LoadPages();
    FParts->FDriverMasterDataList->SetGroupStates(RegReadString("DrvMasterState", ""));
    FParts->FVehicleMasterDataList->SetGroupStates(RegReadString("VehMasterState", ""));
    FParts->FVehiclePage->LoadSettings();
    FParts->FDriverPage->LoadSettings();
    FParts->LoadPalette();
    FParts->FMasterLists->LoadColumnSets();
}

void THobixMainForm_2934::TParts::LoadPages() {
    // Page 3, the calendar, has no tab of the header: the notebook shows it.
    const int mainPage = ReadInRange("MainPage", 0, 0, 3, 0);
    FMainTabsHeader->SetActivePage(mainPage);
    FNotebooks.Main->SetPageIndex(mainPage);
    // The ranges are the page numbers of each header. A header that gains a page needs its upper
    // bound raised here, or the new page is saved but never restored.
    FDetailTabs.Company->SetActivePage(ReadInRange("CompanyPage", 0, 0, 1, 0));
    FDetailTabs.Vehicle->SetActivePage(ReadInRange("VehiclesPage", 0, 0, 2, 0));
    FDetailTabs.Driver->SetActivePage(ReadInRange("DriversPage", 3, 0, 4, 3));
}

// Written with the window placement: the list states that the next start reads first.
void THobixMainForm_2934::TParts::SaveListLayout() {
    // The names must stay the same as in the two SetGroupStates calls of LoadMainWindowSettings.
    RegWriteString("DrvMasterState", FDriverMasterDataList->GroupStates());
    RegWriteString("VehMasterState", FVehicleMasterDataList->GroupStates());
    FMasterLists->SaveColumnSets();
}

// Can be called without a window: the settings object is saved if there is one, the language is
// written in any case, and the rest is written only while the form exists.
void SaveMainWindowSettings() {
    if (Settings)
        Settings->Save();
    // Without a language list, or with no current language in it, the user's default language id
    // is stored instead.
    const int languageId = Languages && Languages->Current ? Languages->LangID() : UserDefaultLangID();
    RegWriteInteger("Language", languageId);
    THobixMainForm_2934* form = HobixMainForm;
    if (!form)
        return;
    form->FParts->FMasterLists->SaveSettings();
    RegWriteBool("MaximizedStatusBar", form->FParts->FStatusBar->Expanded());
    form->FParts->SavePalette();
    // Taken from the notebook and not from the tabs header, because the calendar, page 3, has no
    // tab there.
    RegWriteInteger("MainPage", form->FParts->FNotebooks.Main->GetPageIndex());
    RegWriteInteger("CompanyPage", form->FParts->FNotebooks.CompanyDetails->GetPageIndex());
    form->FParts->SaveActivityColors();
    const TBranchListLooks looks =
        BranchListLooks(form->FParts->FLists.BranchDrivers, form->FParts->FLists.BranchVehicles);
    for (auto [list, look] : looks)
        RegWriteInteger(look->SortValue, int(list->SortState()));
    for (auto [list, look] : looks)
        SaveColumnWidths(*list, look->WidthPrefix, look->Defaults.size());
    RegWriteInteger("DriversPage", form->FParts->FDetailTabs.Driver->GetActivePage());
    RegWriteInteger("VehiclesPage", form->FParts->FDetailTabs.Vehicle->GetActivePage());
    form->FParts->FDriverPage->SaveSettings();
    form->FParts->FVehiclePage->SaveSettings();
}

} // namespace qelm
