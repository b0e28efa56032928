// Every text of the main window from the current language: captions, tabs, column titles,
// toolbar entries, menu items and the rows that show "not yet archived".
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_label.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "chrome/xelt_tab.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_style_rich_content.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_main_title_panel.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/list_update.h"
#include "mainwindow/main_entry_specs.h"
#include "mainwindow/view_menu_specs.h"
#include "reportforms/driver_report_menu.h"
#include "platform/ui/font_control.h"
#include "startup/languages.h"
#include "startup/text_tools.h"

namespace qelm {

namespace {

struct TCaptions {
    const char* Field;
    std::vector<int> Texts;
};

const std::vector<TCaptions>& TabCaptions() {
    static const std::vector<TCaptions> tabs = {
        {"FDriverListTabs", {2535, 2536}},
        {"FVehicleListTabs", {2535, 2536}},
        {"FCompanyListTabs", {2535}},
        {"FDriverDetailsTabs", {2690, 1069, 3248, 3524, 2319}},
        {"FVehicleDetailsTabs", {2690, 1069, 1502}},
        {"FCompanyDetailsTabs", {2652, 1208}},
    };
    return tabs;
}

const std::vector<TCaptions>& ColumnCaptions() {
    static const std::vector<TCaptions> columns = {
        {"FActiveDriverListView", {1309, 1310, 1311, 2748}},
        {"FInactiveDriverListView", {1309, 1310, 1311}},
        {"FActiveVehicleListView", {1356, 1311, 2748}},
        {"FInactiveVehicleListView", {1356, 1311}},
        {"FActiveCompanyListView", {3275, 1644, 1642}},
        {"FMessageListView", {2317, 2096, 3186}},
        {"FCompanyVehiclesListView", {1356, 2608, 2607, 2611, 2625, 2626, 1501}},
        {"FCompanyDriversListView", {1081, 1080, 1650, 2664, 2663, 1963, 1083, 1116, 2926, 2927, 2925}},
    };
    return columns;
}

// The lists whose days column shows text 1357 for a record never archived, with that column.
const std::pair<const char*, int> DaysColumns[] = {{"FActiveDriverListView", 2},
                                                   {"FInactiveDriverListView", 2},
                                                   {"FActiveVehicleListView", 1},
                                                   {"FInactiveVehicleListView", 1}};

} // namespace

void THobixMainForm_2934::ApplyMainWindowLanguage() {
    const int charset = Languages ? Languages->CharSet() : 1;
    ApplyCharset(this, charset);
    MenuCharset = charset;
    UpdateStatusBarTexts();
    setWindowTitle("Qelm 3");
    FTitleBar->SetCaption("Qelm 3");
    ApplyTabCaptions();
    FMainMenu->ApplyLanguage();
    TitleBarPanelResize();
    for (TDataListCaptionBar* bar : FMasterLists->CaptionBars())
        bar->ApplyLanguage();
    FDriverCaptionBar->ApplyLanguage();
    FVehicleCaptionBar->ApplyLanguage();
    FCompanyCaptionBar->ApplyLanguage();
    ApplyColumnCaptions();
    ApplyEntryCaptions();
    ApplyMenuCaptions();
    ApplyActivityPageCaptions();
    RefreshActivityViews();
    FDriverMasterDataList->UpdateLabelWidth();
    FVehicleMasterDataList->UpdateLabelWidth();
    if (FNoDataPanel->isVisible())
        ShowNoDataPanel(FNoDataKind);
    FDriverPage->ShowIntervalTexts();
    FVehiclePage->ShowIntervalTexts();
    RewriteNeverArchivedRows();
    FStatusBar->update();
}

void THobixMainForm_2934::ApplyTabCaptions() {
    const int mainTabs[] = {1067, 1208, 2530};
    for (int i = 0; i < 3; ++i)
        FMainTabsHeader->Tab(i).Caption = LangText(mainTabs[i]);
    FMainTabsHeader->PaintTabs();
    for (const TCaptions& tabs : TabCaptions()) {
        TXeltPageControlTabsHeader* header = FTabsHeaders.at(tabs.Field);
        for (std::size_t i = 0; i < tabs.Texts.size(); ++i)
            header->Tab(int(i)).Caption = LangText(tabs.Texts[i]);
        header->PaintTabs();
    }
}

void THobixMainForm_2934::ApplyColumnCaptions() {
    for (const TCaptions& columns : ColumnCaptions()) {
        TKuvoListView* list = ListView(columns.Field);
        for (std::size_t i = 0; i < columns.Texts.size(); ++i)
            list->GetSection(int(i))->SetCaption(LangText(columns.Texts[i]));
        list->Repaint();
    }
}

void THobixMainForm_2934::ApplyEntryCaptions() {
    for (const TMainEntrySpec& spec : MainEntries) {
        TEntryS* entry = Entry(spec.Field);
        const std::string caption = LangText(spec.Caption);
        entry->SetCaption(spec.StripAccelerators ? RemoveAmpersands(caption) : caption);
        if (spec.Short)
            entry->SetShortCaption(LangText(spec.Short));
    }
    for (auto& [name, bar] : FToolBars)
        bar->Refresh();
}

void THobixMainForm_2934::ApplyMenuCaptions() {
    for (const TMainMenuSpec& spec : MainMenus)
        MenuItem(spec.Item)->SetCaption(MenuCaption(spec));
}

// The toolbars, labels and pop-up menus of the activity and speed pages, whose option lists
// show the menu items' captions.
void THobixMainForm_2934::ApplyActivityPageCaptions() {
    FVehiclePage->ApplyLanguage();
    FDriverPage->ApplyLanguage();
    ApplyDriverReportMenuLanguage(*FDriverReportMenu);
}

// The views whose layout is measured from texts, and the option lists.
void THobixMainForm_2934::RefreshActivityViews() {
    FVehiclePage->RefreshTexts();
    FDriverPage->RefreshTexts();
}

void THobixMainForm_2934::RewriteNeverArchivedRows() {
    const std::string notArchived = LangText(1357);
    for (auto [name, column] : DaysColumns) {
        TKuvoListView* list = ListView(name);
        TListUpdate update(list);
        for (int i = 0; i < list->GetItemCount(); ++i) {
            TListViewItem* item = list->GetItem(i);
            if (item->UserFlag1 && item->Texts().Count() > column)
                item->GetTexts().Put(column, notArchived);
        }
    }
}

} // namespace qelm
