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
#include "mainwindow/main_form_parts.h"
#include "mainwindow/view_menu_specs.h"
#include "platform/ui/font_control.h"
#include "reportforms/driver_report_menu.h"
#include "startup/languages.h"
#include "startup/text_tools.h"

namespace qelm {

namespace {

// A control with the text numbers of its tabs or columns.
template <class TControl> struct TCaptions {
    // Points to a control owned elsewhere. The tables built from this type live only as long as
    // the method that uses them.
    TControl* Control;
    // The position in the list is the tab or column index, so the order has to match the order in
    // which the control holds them.
    std::vector<int> Texts;
};

} // namespace

// Can run again at each language change, since it overwrites texts and adds no controls. Several
// steps build on earlier ones, so new texts belong before the step that shows or measures them.
void THobixMainForm_2934::ApplyMainWindowLanguage() {
    // Falls back to 1 while no languages are loaded.
    const int charset = Languages ? Languages->CharSet() : 1;
    ApplyCharset(this, charset);
    MenuCharset = charset;
    UpdateStatusBarTexts();
    setWindowTitle("Qelm 3");
    FParts->FTitleBar->SetCaption("Qelm 3");
    FParts->ApplyTabCaptions();
    FParts->FMainMenu->ApplyLanguage();
    FParts->TitleBarPanelResize();
    for (TDataListCaptionBar* bar : FParts->FMasterLists->CaptionBars())
        bar->ApplyLanguage();
    FParts->FDriverCaptionBar->ApplyLanguage();
    FParts->FVehicleCaptionBar->ApplyLanguage();
    FParts->FCompanyCaptionBar->ApplyLanguage();
    FParts->ApplyColumnCaptions();
    FParts->ApplyEntryCaptions();
    // Must come before the activity pages, whose option lists take over the captions of the menu
    // items.
    FParts->ApplyMenuCaptions();
    FParts->ApplyActivityPageCaptions();
    // Needs the new captions in place, because the layout of these views is measured from texts.
    FParts->RefreshActivityViews();
    FParts->FDriverMasterDataList->UpdateLabelWidth();
    FParts->FVehicleMasterDataList->UpdateLabelWidth();
    // A visible panel is shown again with its present kind to get its text in the new language. A
    // hidden one must stay hidden, so it is skipped.
    if (FParts->FNoDataPanel->isVisible())
        ShowNoDataPanel(NoDataKind());
    FParts->FDriverPage->ShowIntervalTexts();
    FParts->FVehiclePage->ShowIntervalTexts();
    // These rows hold the finished text and not its number, so they would otherwise keep the old
    // language.
    FParts->RewriteNeverArchivedRows();
    FParts->FStatusBar->update();
}

void THobixMainForm_2934::TParts::ApplyTabCaptions() {
    // One text number for each main tab, in tab order. The loop bound of 3 has to change with this
    // list.
    const int mainTabs[] = {1067, 1208, 2530};
    for (int i = 0; i < 3; ++i)
        FMainTabsHeader->Tab(i).Caption = LangText(mainTabs[i]);
    // The captions are written straight into the tabs, so the header is painted once after the
    // last of them.
    FMainTabsHeader->PaintTabs();
    const TCaptions<TXeltPageControlTabsHeader> tabStrips[] = {
        {Masters().DriverTabs, {2535, 2536}},
        {Masters().VehicleTabs, {2535, 2536}},
        {Masters().BranchTabs, {2535}},
        {FDetailTabs.Driver, {2690, 1069, 3248, 3524, 2319}},
        {FDetailTabs.Vehicle, {2690, 1069, 1502}},
        {FDetailTabs.Company, {2652, 1208}},
    };
    for (const auto& tabs : tabStrips) {
        TXeltPageControlTabsHeader* header = tabs.Control;
        for (std::size_t i = 0; i < tabs.Texts.size(); ++i)
            header->Tab(int(i)).Caption = LangText(tabs.Texts[i]);
        header->PaintTabs();
    }
}

void THobixMainForm_2934::TParts::ApplyColumnCaptions() {
    // Text 1311 stands at index 2 for drivers and at index 1 for vehicles.
    // RewriteNeverArchivedRows uses the same indexes, so moving that column means changing both
    // places.
    const TCaptions<TKuvoListView> lists[] = {
        {Masters().ActiveDrivers, {1309, 1310, 1311, 2748}},
        {Masters().InactiveDrivers, {1309, 1310, 1311}},
        {Masters().ActiveVehicles, {1356, 1311, 2748}},
        {Masters().InactiveVehicles, {1356, 1311}},
        {Masters().Branches, {3275, 1644, 1642}},
        {FLists.Messages, {2317, 2096, 3186}},
        {FLists.BranchVehicles, {1356, 2608, 2607, 2611, 2625, 2626, 1501}},
        {FLists.BranchDrivers, {1081, 1080, 1650, 2664, 2663, 1963, 1083, 1116, 2926, 2927, 2925}},
    };
    for (const auto& columns : lists) {
        TKuvoListView* list = columns.Control;
        for (std::size_t i = 0; i < columns.Texts.size(); ++i)
            list->GetSection(int(i))->SetCaption(LangText(columns.Texts[i]));
        // One repaint after the last column, rather than one for each caption.
        list->Repaint();
    }
}

// Driven by the MainEntries table, so a new entry gets its text from a row there and needs no code
// here.
void THobixMainForm_2934::TParts::ApplyEntryCaptions() {
    for (const TMainEntrySpec& spec : MainEntries) {
        // Slot is a pointer to a member of FEntries. The plain pointer taken here does not own the
        // entry.
        TEntryS* entry = (FEntries.*spec.Slot).get();
        const std::string caption = LangText(spec.Caption);
        // Some texts carry an ampersand as accelerator mark, which these entries must not show:
        // "&Print" becomes "Print".
        entry->SetCaption(spec.StripAccelerators ? RemoveAmpersands(caption) : caption);
        // A short text number of 0 means the entry has none, and its short caption is left
        // untouched.
        if (spec.Short)
            entry->SetShortCaption(LangText(spec.Short));
    }
    // Runs after the whole entry loop, so the bars refresh with the final captions.
    for (const TMainToolBarSpec& spec : MainToolBars)
        (FToolBars.*spec.Slot).Bar->Refresh();
}

// The caption is built by MenuCaption from the whole spec, not from a text number alone.
void THobixMainForm_2934::TParts::ApplyMenuCaptions() {
    for (const TMainMenuSpec& spec : MainMenus)
        (FMenuItems.*spec.Slot)->SetCaption(MenuCaption(spec));
}

// The toolbars, labels and pop-up menus of the activity and speed pages, whose option lists
// show the menu items' captions.
void THobixMainForm_2934::TParts::ApplyActivityPageCaptions() {
    FVehiclePage->ApplyLanguage();
    FDriverPage->ApplyLanguage();
    ApplyDriverReportMenuLanguage(*FDriverReportMenu);
}

// The views whose layout is measured from texts, and the option lists.
void THobixMainForm_2934::TParts::RefreshActivityViews() {
    FVehiclePage->RefreshTexts();
    FDriverPage->RefreshTexts();
}

void THobixMainForm_2934::TParts::RewriteNeverArchivedRows() {
    // Fetched once, as it is the same for the four lists.
    const std::string notArchived = LangText(1357);
    // The lists whose days column shows text 1357 for a record never archived, with that column.
    const std::pair<TKuvoListView*, int> daysColumns[] = {{Masters().ActiveDrivers, 2},
                                                          {Masters().InactiveDrivers, 2},
                                                          {Masters().ActiveVehicles, 1},
                                                          {Masters().InactiveVehicles, 1}};
    for (auto [list, column] : daysColumns) {
        // Lives for the pass over one list, so its scope ends before the next list is begun.
        TListUpdate update(list);
        for (int i = 0; i < list->GetItemCount(); ++i) {
            TListViewItem* item = list->GetItem(i);
            // Only flagged rows are rewritten, the others keep their days. The count check guards
            // the index: column 2 needs at least three texts in the row, and a shorter row is
            // skipped.
            if (item->UserFlag1 && item->Texts().Count() > column)
                item->GetTexts().Put(column, notArchived);
        }
    }
}

} // namespace qelm
