/*
 * Puts the texts of the current language on the main window's title bar, tabs, list columns,
 * entries and menus. Tables pair controls with text numbers, and LangText turns each number into
 * its string. The form calls the title bar step first, then the bars and lists, and last the label
 * widths and the rows that hold a translated text themselves. The controls are reached through one
 * shared reference, while the master lists page is passed to the calls that need it.
 */
#include "mainwindow/frame/main_window_captions.h"

#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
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
#include "chrome/xelt_tab.h"
#include "controls/menu_item.h"
#include "controls/zeq_main_title_panel.h"
#include "mainwindow/common/list_update.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "startup/languages.h"
#include "startup/text_tools.h"

#include <vector>

namespace qelm {

namespace {

// A control with the text numbers of its tabs or columns.
template <class TControl> struct TCaptions {
    TControl* Control;
    // The position is the index of the tab or column: with {1356, 1311, 2748}, column 1 gets text
    // 1311.
    std::vector<int> Texts;
};

// The text a list's days column shows for a record never archived.
constexpr int NotArchivedText = 1357;

} // namespace

// The parts pass themselves in while they are still being built, so nothing may be read from the
// controls here.
TMainWindowCaptions::TMainWindowCaptions(const TMainWindowControls& controls) : F(controls) {}

void TMainWindowCaptions::ApplyTitleBar(const TMasterListsPage& masters) {
    F.FTitleBar->SetCaption("Qelm 3");
    ApplyTabCaptions(masters);
    F.FMainMenu->ApplyLanguage();
}

void TMainWindowCaptions::ApplyBarsAndLists(const TMasterListsPage& masters) {
    for (TDataListCaptionBar* bar : masters.CaptionBars())
        bar->ApplyLanguage();
    F.FDriverCaptionBar->ApplyLanguage();
    F.FVehicleCaptionBar->ApplyLanguage();
    F.FCompanyCaptionBar->ApplyLanguage();
    ApplyColumnCaptions(masters);
    ApplyEntryCaptions();
    ApplyMenuCaptions();
}

void TMainWindowCaptions::FitMasterDataLabels() {
    F.FDriverMasterDataList->UpdateLabelWidth();
    F.FVehicleMasterDataList->UpdateLabelWidth();
}

void TMainWindowCaptions::ApplyTabCaptions(const TMasterListsPage& masters) {
    const int mainTabs[] = {1067, 1208, 2530};
    // The bound repeats the length of mainTabs; a further tab needs both changed.
    for (int i = 0; i < 3; ++i)
        F.FMainTabsHeader->Tab(i).Caption = LangText(mainTabs[i]);
    // The captions are plain fields, so the strip is painted once after all of them are set.
    F.FMainTabsHeader->PaintTabs();
    const TMasterListControls& m = masters.Controls();
    // Each row's length sets how many tabs are written, so it must not name more tabs than its
    // header has.
    const TCaptions<TXeltPageControlTabsHeader> tabStrips[] = {
        {m.DriverTabs, {2535, 2536}},
        {m.VehicleTabs, {2535, 2536}},
        {m.BranchTabs, {2535}},
        {F.FDetailTabs.Driver, {2690, 1069, 3248, 3524, 2319}},
        {F.FDetailTabs.Vehicle, {2690, 1069, 1502}},
        {F.FDetailTabs.Company, {2652, 1208}},
    };
    for (const auto& tabs : tabStrips) {
        TXeltPageControlTabsHeader* header = tabs.Control;
        for (std::size_t i = 0; i < tabs.Texts.size(); ++i)
            header->Tab(int(i)).Caption = LangText(tabs.Texts[i]);
        header->PaintTabs();
    }
}

void TMainWindowCaptions::ApplyColumnCaptions(const TMasterListsPage& masters) {
    const TMasterListControls& m = masters.Controls();
    // The numbers must follow the order of each list's sections. A section past the end of its row
    // keeps the caption it has.
    const TCaptions<TKuvoListView> lists[] = {
        {m.ActiveDrivers, {1309, 1310, 1311, 2748}},
        {m.InactiveDrivers, {1309, 1310, 1311}},
        {m.ActiveVehicles, {1356, 1311, 2748}},
        {m.InactiveVehicles, {1356, 1311}},
        {m.Branches, {3275, 1644, 1642}},
        {F.FLists.Messages, {2317, 2096, 3186}},
        {F.FLists.BranchVehicles, {1356, 2608, 2607, 2611, 2625, 2626, 1501}},
        {F.FLists.BranchDrivers, {1081, 1080, 1650, 2664, 2663, 1963, 1083, 1116, 2926, 2927, 2925}},
    };
    for (const auto& columns : lists) {
        TKuvoListView* list = columns.Control;
        for (std::size_t i = 0; i < columns.Texts.size(); ++i)
            list->GetSection(int(i))->SetCaption(LangText(columns.Texts[i]));
        list->Repaint();
    }
}

void TMainWindowCaptions::ApplyEntryCaptions() {
    for (const TMainEntrySpec& spec : MainEntries) {
        // Slot is a pointer to a member of FEntries, so one loop serves all the entries of the
        // table.
        TEntryS* entry = (F.FEntries.*spec.Slot).get();
        const std::string caption = LangText(spec.Caption);
        // Where the spec asks for it, the ampersands that mark shortcut letters are taken out. The
        // short caption below is used as it comes.
        entry->SetCaption(spec.StripAccelerators ? RemoveAmpersands(caption) : caption);
        // Zero means that the entry has no short text, and its short caption is left alone.
        if (spec.Short)
            entry->SetShortCaption(LangText(spec.Short));
    }
    // Comes after the loop over the entries, so the bars refresh with the new captions in place.
    for (const TMainToolBarSpec& spec : MainToolBars)
        (F.FToolBars.*spec.Slot).Bar->Refresh();
}

void TMainWindowCaptions::ApplyMenuCaptions() {
    for (const TMainMenuSpec& spec : MainMenus)
        (F.FMenuItems.*spec.Slot)->SetCaption(MenuCaption(spec));
}

// These rows store the translated text itself, so new column captions do not reach them and the
// cells must be rewritten.
void TMainWindowCaptions::RewriteNeverArchivedRows(const TMasterListsPage& masters) {
    const std::string notArchived = LangText(NotArchivedText);
    const TMasterListControls& m = masters.Controls();
    // The lists whose days column shows the text for a record never archived, with that column.
    const std::pair<TKuvoListView*, int> daysColumns[] = {
        {m.ActiveDrivers, 2}, {m.InactiveDrivers, 2}, {m.ActiveVehicles, 1}, {m.InactiveVehicles, 1}};
    // Column indexes count from zero and match the place of text 1311 in ApplyColumnCaptions:
    // third for drivers, so 2, and second for vehicles, so 1. Moving that column means changing
    // both tables.
    for (auto [list, column] : daysColumns) {
        // Made inside the loop, so each list has its own update, which ends once that list's rows
        // are done.
        TListUpdate update(list);
        for (int i = 0; i < list->GetItemCount(); ++i) {
            TListViewItem* item = list->GetItem(i);
            // Only rows with UserFlag1 set are rewritten; the others keep their days text. The
            // count guards against short rows: a driver row with two texts has indexes 0 and 1, so
            // column 2 is skipped, while with three texts it is written.
            if (item->UserFlag1 && item->Texts().Count() > column)
                item->GetTexts().Put(column, notArchived);
        }
    }
}

} // namespace qelm
