// The column chooser of the three lists of active records, and the lists' look between runs
// under the value names the settings have always had.
#include "chrome/data_list_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/common/list_column_widths.h"
#include "mainwindow/lists/master_lists_page.h"
#include "platform/ui/align.h"
#include "startup/registry_store.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace qelm {

namespace {

constexpr int DefaultLeftWidth = 185;
constexpr int MinLeftWidth = 150;

// One list's stored column widths. The number of defaults is also the number of columns
// SaveSettings writes, so a further column to be remembered needs a further default here.
struct TColumnWidths {
    TKuvoListView* List;
    const char* Prefix;
    std::vector<int> Defaults;
};

// Loading and saving both walk this table, so a prefix changed here loses the widths users have
// stored under the old one.
std::vector<TColumnWidths> ColumnWidthsOf(const TMasterListControls& f) {
    return {
        {f.ActiveDrivers, "DriverColWidth", {75, 75, 50}},
        {f.InactiveDrivers, "IDriverColWidth", {75, 75, 50}},
        {f.ActiveVehicles, "VehiclesColWidth", {75, 75}},
        {f.InactiveVehicles, "IVehiclesColWidth", {75, 75}},
        {f.Branches, "CompaniesColWidth", {75, 75}},
    };
}

// Sort states by value name, shared by LoadSettings and SaveSettings so both sides use the same
// names.
std::vector<std::pair<const char*, TKuvoListView*>> SortValuesOf(const TMasterListControls& f) {
    return {{"DriversListSortParam", f.ActiveDrivers},
            {"IDriversListSortParam", f.InactiveDrivers},
            {"VehiclesListSortParam", f.ActiveVehicles},
            {"IVehiclesListSortParam", f.InactiveVehicles},
            {"CompaniesListSortParam", f.Branches}};
}

std::vector<std::pair<const char*, QWidget*>> PanelsOf(const TMasterListControls& f) {
    return {
        {"DriverWidth", f.DriverPanel}, {"VehicleWidth", f.VehiclePanel}, {"CompanyWidth", f.BranchPanel}};
}

// A list whose visible columns are remembered; Default applies when nothing is stored under Value.
// The inactive lists have no entry, just as they have no column chooser.
struct TVisibleColumns {
    const char* Value;
    TKuvoListView* List;
    const char* Default;
};

std::vector<TVisibleColumns> ColumnSetsOf(const TMasterListControls& f) {
    return {{"ADLVVC", f.ActiveDrivers, "1110"},
            {"AVLVVC", f.ActiveVehicles, "110"},
            {"ACLVVC", f.Branches, "110"}};
}

} // namespace

// Creates the one menu all three choosers share, with the window as its parent. It must run before
// any of the Show...ColumnsMenu methods, which use the menu without checking for it.
void TMasterListsPage::WireChoosers() {
    FColumnsMenu = new TXPExActionMenu(FWindow);
    FColumnsMenu->setObjectName("ListColumnsPopupActionBar");
    F.ActiveDrivers->OnColumnHeaderRightClick = [this](QObject*) { ShowDriverColumnsMenu(); };
    F.ActiveVehicles->OnColumnHeaderRightClick = [this](QObject*) { ShowVehicleColumnsMenu(); };
    F.Branches->OnColumnHeaderRightClick = [this](QObject*) { ShowCompanyColumnsMenu(); };
}

void TMasterListsPage::ShowDriverColumnsMenu() {
    ShowColumnsMenu(F.ActiveDrivers, &TMasterListsPage::DriverColumnItemClick);
}

void TMasterListsPage::ShowVehicleColumnsMenu() {
    ShowColumnsMenu(F.ActiveVehicles, &TMasterListsPage::VehicleColumnItemClick);
}

void TMasterListsPage::ShowCompanyColumnsMenu() {
    ShowColumnsMenu(F.Branches, &TMasterListsPage::CompanyColumnItemClick);
}

void TMasterListsPage::DriverColumnItemClick(int column) {
    ToggleColumn(F.ActiveDrivers, column);
}

void TMasterListsPage::VehicleColumnItemClick(int column) {
    ToggleColumn(F.ActiveVehicles, column);
}

void TMasterListsPage::CompanyColumnItemClick(int column) {
    ToggleColumn(F.Branches, column);
}

// Flips the column's present visibility and does not consult the mark in the menu, which is set
// anew at the next opening.
void TMasterListsPage::ToggleColumn(TKuvoListView* list, int column) {
    list->SetSectionVisible(column, !list->GetSectionVisible(column));
}

// Refilled at each opening, so the marks follow the columns as they are now. The cursor is read
// before the refill, which may take a moment.
void TMasterListsPage::ShowColumnsMenu(TKuvoListView* list, void (TMasterListsPage::*click)(int)) {
    const QPoint at = QCursor::pos();
    // A copy of the action list is walked, because a deleted action takes itself out of the menu's
    // own list.
    const QList<QAction*> old = FColumnsMenu->actions();
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        delete *it;
    FColumnsMenu->clear();
    for (int i = 0; i < list->GetSectionCount(); ++i) {
        auto* item = new TMenuItem(FColumnsMenu);
        item->setObjectName(QString("ColumnItem%1").arg(i));
        item->SetCaption(list->GetSection(i)->Caption());
        item->SetChecked(list->GetSectionVisible(i));
        // The first column names the record and stays.
        item->setEnabled(i > 0);
        // The section index travels in Tag and comes back as the column when the item is clicked.
        // The click method passed in decides which list is toggled, so one loop serves all three
        // lists.
        item->Tag = i;
        item->OnClick = [this, click, item] { (this->*click)(item->Tag); };
        FColumnsMenu->addAction(item);
    }
    // A list without sections opens nothing. popup returns at once, so the choice arrives later
    // through OnClick.
    if (!FColumnsMenu->actions().isEmpty())
        FColumnsMenu->popup(at);
}

void TMasterListsPage::LoadSettings(int windowWidth) {
    for (auto [value, panel] : PanelsOf(F)) {
        // The lower limit is applied first and the window's limit last, so the window wins. With a
        // window of 1000, a stored 120 becomes 150 and a stored 1200 becomes 900; with a window of
        // 240 the result is 140, below the usual minimum.
        const int width =
            std::min(std::max(RegReadInteger(value, DefaultLeftWidth), MinLeftWidth), windowWidth - 100);
        panel->resize(width, panel->height());
        // The parent lays its children out again, so the panel's neighbours take up the changed
        // width.
        RealignChildren(panel->parentWidget());
    }
    for (const TColumnWidths& list : ColumnWidthsOf(F))
        LoadColumnWidths(*list.List, list.Prefix, list.Defaults);
    // A list with no stored sort state starts with 1. The state is unsigned in the list and a
    // plain integer in the settings, hence the casts here and in SaveSettings.
    for (auto [value, list] : SortValuesOf(F))
        list->SetSort(std::uint32_t(RegReadInteger(value, 1)));
}

// Writes the panels' widths as they are on screen, so the limits are applied again at the next
// load, against the window width of that run.
void TMasterListsPage::SaveSettings() const {
    for (auto [value, panel] : PanelsOf(F))
        RegWriteInteger(value, panel->width());
    RegWriteString("DriverListSearchText", F.DriverBar->SearchText());
    RegWriteString("VehicleListSearchText", F.VehicleBar->SearchText());
    RegWriteString("CompanyListSearchText", F.BranchBar->SearchText());
    for (const TColumnWidths& list : ColumnWidthsOf(F))
        SaveColumnWidths(*list.List, list.Prefix, list.Defaults.size());
    for (auto [value, list] : SortValuesOf(F))
        RegWriteInteger(value, int(list->SortState()));
}

// Kept apart from LoadSettings because the visible columns are stored together with the window
// placement.
void TMasterListsPage::LoadColumnSets() {
    for (const TVisibleColumns& columns : ColumnSetsOf(F))
        columns.List->SetVisibleColumns(RegReadString(columns.Value, columns.Default));
}

void TMasterListsPage::SaveColumnSets() const {
    for (const TVisibleColumns& columns : ColumnSetsOf(F)) {
        std::string shown;
        columns.List->ListGetVisibleColumns(shown);
        RegWriteString(columns.Value, shown);
    }
}

} // namespace qelm
