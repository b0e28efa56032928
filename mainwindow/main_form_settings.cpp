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
#include "platform/ui/align.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

namespace {

struct TColumnWidths {
    const char* List;
    const char* Prefix;
    std::vector<int> Defaults;
};

const std::vector<TColumnWidths>& BranchColumnWidths() {
    static const std::vector<TColumnWidths> widths = {
        {"FCompanyDriversListView",
         "CompanyDriversColWidth",
         {150, 150, 100, 100, 100, 80, 80, 80, 80, 80, 80}},
        {"FCompanyVehiclesListView", "CompanyVehiclesColWidth", {190, 100, 150, 70, 80, 80, 80}},
    };
    return widths;
}

const std::pair<const char*, const char*> SortValues[] = {
    {"CompanyDriversListSortParam", "FCompanyDriversListView"},
    {"CompanyVehiclesListSortParam", "FCompanyVehiclesListView"},
};

// A stored value outside first..last reads as the fallback.
int ReadInRange(const char* name, int defaultValue, int first, int last, int fallback) {
    const int value = RegReadInteger(name, defaultValue);
    return value < first || value > last ? fallback : value;
}

void LoadColumnWidths(const std::vector<TColumnWidths>& widths, THobixMainForm_2934& form) {
    for (const TColumnWidths& list : widths)
        qelm::LoadColumnWidths(*form.ListView(list.List), list.Prefix, list.Defaults);
}

void SaveColumnWidths(const std::vector<TColumnWidths>& widths, const THobixMainForm_2934& form) {
    for (const TColumnWidths& list : widths)
        qelm::SaveColumnWidths(*form.ListView(list.List), list.Prefix, list.Defaults.size());
}

} // namespace

void THobixMainForm_2934::LoadMainWindowSettings() {
    FMasterLists->LoadSettings(width());
    FStatusBar->SetExpanded(RegReadBool("MaximizedStatusBar", true));
    LoadActivityColors();
    for (auto [value, list] : SortValues)
        ListView(list)->SetSort(std::uint32_t(RegReadInteger(value, 1)));
    LoadColumnWidths(BranchColumnWidths(), *this);
    LoadPages();
    FDriverMasterDataList->SetGroupStates(RegReadString("DrvMasterState", ""));
    FVehicleMasterDataList->SetGroupStates(RegReadString("VehMasterState", ""));
    FVehiclePage->LoadSettings();
    FDriverPage->LoadSettings();
    LoadPalette();
    FMasterLists->LoadColumnSets();
}

void THobixMainForm_2934::LoadPages() {
    // Page 3, the calendar, has no tab of the header: the notebook shows it.
    const int mainPage = ReadInRange("MainPage", 0, 0, 3, 0);
    FMainTabsHeader->SetActivePage(mainPage);
    FNotebooks.Main->SetPageIndex(mainPage);
    FTabsHeaders.at("FCompanyDetailsTabs")->SetActivePage(ReadInRange("CompanyPage", 0, 0, 1, 0));
    FTabsHeaders.at("FVehicleDetailsTabs")->SetActivePage(ReadInRange("VehiclesPage", 0, 0, 2, 0));
    FTabsHeaders.at("FDriverDetailsTabs")->SetActivePage(ReadInRange("DriversPage", 3, 0, 4, 3));
}

// Written with the window placement: the list states that the next start reads first.
void THobixMainForm_2934::SaveListLayout() {
    RegWriteString("DrvMasterState", FDriverMasterDataList->GroupStates());
    RegWriteString("VehMasterState", FVehicleMasterDataList->GroupStates());
    FMasterLists->SaveColumnSets();
}

void SaveMainWindowSettings() {
    if (Settings)
        Settings->Save();
    const int languageId = Languages && Languages->Current ? Languages->LangID() : UserDefaultLangID();
    RegWriteInteger("Language", languageId);
    THobixMainForm_2934* form = HobixMainForm;
    if (!form)
        return;
    form->FMasterLists->SaveSettings();
    RegWriteBool("MaximizedStatusBar", form->FStatusBar->Expanded());
    form->SavePalette();
    RegWriteInteger("MainPage", form->FNotebooks.Main->GetPageIndex());
    RegWriteInteger("CompanyPage", form->FNotebooks.CompanyDetails->GetPageIndex());
    form->SaveActivityColors();
    for (auto [value, list] : SortValues)
        RegWriteInteger(value, int(form->ListView(list)->SortState()));
    SaveColumnWidths(BranchColumnWidths(), *form);
    RegWriteInteger("DriversPage", form->FTabsHeaders.at("FDriverDetailsTabs")->GetActivePage());
    RegWriteInteger("VehiclesPage", form->FTabsHeaders.at("FVehicleDetailsTabs")->GetActivePage());
    form->FDriverPage->SaveSettings();
    form->FVehiclePage->SaveSettings();
}

} // namespace qelm
