// The main window's own look between runs: left panel widths, the status bar's size, column
// widths, sort orders and visible columns of the lists, and the pages of the tab headers. The
// activity pages' part is in main_form_view_settings.cpp.
#include "chrome/data_list_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/ui/align.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

namespace {

constexpr int DefaultLeftWidth = 185;
constexpr int MinLeftWidth = 150;

struct TColumnWidths {
    const char* List;
    const char* Prefix;
    std::vector<int> Defaults;
};

const std::vector<TColumnWidths>& MasterColumnWidths() {
    static const std::vector<TColumnWidths> widths = {
        {"FActiveDriverListView", "DriverColWidth", {75, 75, 50}},
        {"FInactiveDriverListView", "IDriverColWidth", {75, 75, 50}},
        {"FActiveVehicleListView", "VehiclesColWidth", {75, 75}},
        {"FInactiveVehicleListView", "IVehiclesColWidth", {75, 75}},
        {"FActiveCompanyListView", "CompaniesColWidth", {75, 75}},
    };
    return widths;
}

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
    {"DriversListSortParam", "FActiveDriverListView"},
    {"IDriversListSortParam", "FInactiveDriverListView"},
    {"VehiclesListSortParam", "FActiveVehicleListView"},
    {"IVehiclesListSortParam", "FInactiveVehicleListView"},
    {"CompaniesListSortParam", "FActiveCompanyListView"},
    {"CompanyDriversListSortParam", "FCompanyDriversListView"},
    {"CompanyVehiclesListSortParam", "FCompanyVehiclesListView"},
};

const std::pair<const char*, const char*> LeftPanels[] = {{"DriverWidth", "DriverLeftPanel"},
                                                          {"VehicleWidth", "VehicleLeftPanel"},
                                                          {"CompanyWidth", "CompanyLeftPanel"}};

struct TVisibleColumns {
    const char* Value;
    const char* List;
    const char* Default;
};

const TVisibleColumns VisibleColumns[] = {{"ADLVVC", "FActiveDriverListView", "1110"},
                                          {"AVLVVC", "FActiveVehicleListView", "110"},
                                          {"ACLVVC", "FActiveCompanyListView", "110"}};

// A stored value outside first..last reads as the fallback.
int ReadInRange(const char* name, int defaultValue, int first, int last, int fallback) {
    const int value = RegReadInteger(name, defaultValue);
    return value < first || value > last ? fallback : value;
}

void LoadColumnWidths(const std::vector<TColumnWidths>& widths, THobixMainForm_2934& form) {
    for (const TColumnWidths& list : widths) {
        TKuvoListView* view = form.ListView(list.List);
        for (std::size_t i = 0; i < list.Defaults.size(); ++i) {
            const std::string name = list.Prefix + std::to_string(i + 1);
            const int width = ReadInRange(name.c_str(), list.Defaults[i], 0, 500, list.Defaults[i]);
            view->GetSection(int(i))->SetWidth(width);
        }
    }
}

void SaveColumnWidths(const std::vector<TColumnWidths>& widths, const THobixMainForm_2934& form) {
    for (const TColumnWidths& list : widths) {
        TKuvoListView* view = form.ListView(list.List);
        for (std::size_t i = 0; i < list.Defaults.size(); ++i)
            RegWriteInteger(list.Prefix + std::to_string(i + 1), view->GetSection(int(i))->Width());
    }
}

} // namespace

void THobixMainForm_2934::LoadMainWindowSettings() {
    for (auto [value, panel] : LeftPanels) {
        int width = std::max(RegReadInteger(value, DefaultLeftWidth), MinLeftWidth);
        width = std::min(width, this->width() - 100);
        QWidget* left = Named(panel);
        left->resize(width, left->height());
        RealignChildren(left->parentWidget());
    }
    FStatusBar->SetExpanded(RegReadBool("MaximizedStatusBar", true));
    LoadColumnWidths(MasterColumnWidths(), *this);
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
    LoadListLayout();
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

void THobixMainForm_2934::LoadListLayout() {
    for (const TVisibleColumns& columns : VisibleColumns)
        ListView(columns.List)->SetVisibleColumns(RegReadString(columns.Value, columns.Default));
}

// Written with the window placement: the list states that the next start reads first.
void THobixMainForm_2934::SaveListLayout() {
    RegWriteString("DrvMasterState", FDriverMasterDataList->GroupStates());
    RegWriteString("VehMasterState", FVehicleMasterDataList->GroupStates());
    for (const TVisibleColumns& columns : VisibleColumns) {
        std::string shown;
        ListView(columns.List)->ListGetVisibleColumns(shown);
        RegWriteString(columns.Value, shown);
    }
}

void SaveMainWindowSettings() {
    if (Settings)
        Settings->Save();
    const int languageId = Languages && Languages->Current ? Languages->LangID() : UserDefaultLangID();
    RegWriteInteger("Language", languageId);
    THobixMainForm_2934* form = HobixMainForm;
    if (!form)
        return;
    for (auto [value, panel] : LeftPanels)
        RegWriteInteger(value, form->Named(panel)->width());
    RegWriteBool("MaximizedStatusBar", form->FStatusBar->Expanded());
    RegWriteString("DriverListSearchText", form->FDriverListCaptionBar->SearchText());
    RegWriteString("VehicleListSearchText", form->FVehicleListCaptionBar->SearchText());
    RegWriteString("CompanyListSearchText", form->FCompanyListCaptionBar->SearchText());
    form->SavePalette();
    SaveColumnWidths(MasterColumnWidths(), *form);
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
