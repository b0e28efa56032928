/*
 * Builds the main window's widget tree in two phases and records each control in the shared
 * TMainWindowControls. LayDown comes first: it creates the panels, notebooks and pages and stores
 * their pointers. The Build steps then put bars, lists, toolbars and labels on those stored
 * panels, so running one before LayDown would find null parents. BuildActionImages must also
 * precede BuildToolBarEntries, which hands the image list to the entries. Widgets belong to their
 * Qt parents, while the image list and the toolbar entries belong to TMainWindowControls.
 */
#include "mainwindow/frame/main_window_layout.h"

#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "chrome/section.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_message_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/action_images.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/menu_item.h"
#include "controls/skin_colors.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_main_title_panel.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/activity_page_layout.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/common/form_panels.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "platform/ui/align.h"
#include "platform/ui/image_list.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

namespace {

constexpr int TitleBarHeight = 60;
constexpr int TitlePanelHeight = 35;
constexpr int StatusBarHeight = 54;
// Folding from 54 to 28 gives 26 pixels back to the rest of the form.
constexpr int FoldedStatusBarHeight = 28;
constexpr int DetailsCaptionHeight = 66;
constexpr int TabsHeight = 24;
constexpr int ToolBarHeight = 22;
constexpr int MessageListHeight = 150;
constexpr int MessageHeaderHeight = 60;
constexpr int FloatingPanelHeight = 97;

// Returns the control it was given, with its own type, so that creating, aligning, naming and
// storing fit in one expression.
template <class T> T* Aligned(T* control, const char* name) {
    SetAlign(control, alClient);
    control->setObjectName(name);
    return control;
}

// The captions become sections in the order given, and callers later address the columns by that
// index. The width of 100 is a starting value that callers may replace, and numeric sorting is on
// unless a caller turns it off.
TKuvoListView* AddListView(QWidget* parent, const char* field, std::uint8_t kind,
                           std::initializer_list<int> captions) {
    auto* list = Aligned(new TKuvoListView(parent, kind), field);
    for (int caption : captions)
        list->AddSection(LangText(caption), 100);
    list->SetNumericSort(true);
    return list;
}

// The texts are looked up once, at build time; a tab's position in the list is its index.
TXeltPageControlTabsHeader* TabsHeader(QWidget* panel, const char* field, std::initializer_list<int> tabs) {
    auto* header = Aligned(new TXeltPageControlTabsHeader(panel), field);
    for (int tab : tabs)
        header->AddTab(LangText(tab));
    // Every tab may be chosen; the window follows the change.
    header->OnCanChangePage = [](int, bool& can) { can = true; };
    return header;
}

// The label starts without text and sizes itself to whatever it is given later. Its left edge of
// 24 lines up with the progress bar in BuildPanels.
TZeqLabel* PanelLabel(QWidget* panel, const char* name, int top) {
    auto* label = new TZeqLabel(panel);
    label->setObjectName(name);
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->move(24, top);
    return label;
}

// The panel is a direct child of the form with no alignment and no position set here. Qt stacks
// later children above earlier siblings, so it must be created after the laid-out panels to float
// over them.
TZeqBluePanel* FloatingPanel(QWidget* form, const char* name, int width, int height) {
    auto* panel = new TZeqBluePanel(form);
    panel->setObjectName(name);
    panel->resize(width, height);
    return panel;
}

} // namespace

// Both references are kept, so the form and the controls must outlive this object.
TMainWindowLayout::TMainWindowLayout(QWidget& form, TMainWindowControls& controls)
    : FForm(form), F(controls) {}

TActivityPages TMainWindowLayout::LayDown(TMasterListsPage& masters, TDriverActivityPageHost& driverHost,
                                          TVehicleActivityPageHost& vehicleHost) {
    FillBackground(&FForm, SkinBackColor);
    F.FTitleBar = new TZeqMainTitlePanel(&FForm);
    F.FTitleBar->setObjectName("TitleBar");
    F.FTitleBar->setFixedHeight(TitleBarHeight);
    SetAlign(F.FTitleBar, alTop);
    F.FTitlePanel = LayPanel(F.FTitleBar, "TitlePanel", alBottom, TitlePanelHeight);
    // The white lasts only until BuildTitleBar fills the same panel with the skin colour.
    FillBackground(F.FTitlePanel, clWhite);
    F.FStatusBarPanel = LayPanel(&FForm, "StatusBarPanel", alBottom, StatusBarHeight);
    F.FStatusBarPanel->setMinimumWidth(500);
    // The order of the names fixes the page indexes: 0 to 2 are filled below in the order drivers,
    // vehicles, branches, matching the numbers TMainWindowInputHost::MainPage returns. The
    // calendar page, 3, gets no controls here.
    TZeqNotebook* main = F.FNotebooks.Main =
        LayNotebook(&FForm, "_MainNotebook", {"DriverPage", "VehiclePage", "CompanyPage", "CalendarPage"});
    TActivityPages pages;
    // The inner call runs first: it lays the left panel, splitter and details panel on the page,
    // fills the caption and tabs panels of F.FPanels.Driver, and returns the details panel on
    // which the outer call lays its notebook. The other two pages follow the same pattern.
    pages.Driver = LayDownDriverDetails(
        LayDownListPage(main->widget(0), masters, TMasterList::Drivers, F.FPanels.Driver), driverHost);
    pages.Vehicle = LayDownVehicleDetails(
        LayDownListPage(main->widget(1), masters, TMasterList::Vehicles, F.FPanels.Vehicle), vehicleHost);
    LayDownCompanyDetails(
        LayDownListPage(main->widget(2), masters, TMasterList::Branches, F.FPanels.Company));
    // These panels are asked for only after LayDownListPage has had the master lists lay down
    // their left side. BuildToolBarEntries later uses them as parents of the toolbars. Drivers and
    // vehicles have one for the active and one for the inactive list, while the branches use a
    // single one.
    F.FToolBars.DriverActive.Panel = masters.ToolBarPanel(TMasterList::Drivers, true);
    F.FToolBars.DriverInactive.Panel = masters.ToolBarPanel(TMasterList::Drivers, false);
    F.FToolBars.VehicleActive.Panel = masters.ToolBarPanel(TMasterList::Vehicles, true);
    F.FToolBars.VehicleInactive.Panel = masters.ToolBarPanel(TMasterList::Vehicles, false);
    F.FToolBars.Company.Panel = masters.ToolBarPanel(TMasterList::Branches, true);
    return pages;
}

// The left list panel, the splitter beside it and the details panel.
QWidget* TMainWindowLayout::LayDownListPage(QWidget* page, TMasterListsPage& masters, TMasterList list,
                                            TFormDetailsPanels& panels) {
    // The prefix names the page's panels: for the vehicles it gives "VehicleDetailsPanel",
    // "VehicleDetailsCaptionPanel" and "VehicleDetailsPageControlPanel". Any list other than
    // drivers or vehicles is named "Company".
    const std::string p = list == TMasterList::Drivers    ? "Driver"
                          : list == TMasterList::Vehicles ? "Vehicle"
                                                          : "Company";
    auto name = [&](const char* suffix) { return p + suffix; };
    masters.LayDownLeftPanel(page, list);
    // Laid after the left panel and aligned to the same side, so that it stands between that panel
    // and the details.
    TZeqSplitter* splitter = LaySplitter(page,
                                         list == TMasterList::Drivers    ? "XELTSplitter1"
                                         : list == TMasterList::Vehicles ? "XELTSplitter4"
                                                                         : "XELTSplitter7",
                                         alLeft);
    if (list != TMasterList::Branches)
        masters.LimitSplitter(splitter);
    QWidget* details = LayPanel(page, name("DetailsPanel"), alClient);
    // Caption and tabs take 66 + 24 = 90 pixels of height. The caller lays the details notebook on
    // the same panel afterwards.
    panels.Caption = LayPanel(details, name("DetailsCaptionPanel"), alTop, DetailsCaptionHeight);
    panels.Tabs = LayPanel(details, name("DetailsPageControlPanel"), alTop, TabsHeight);
    return details;
}

TDriverActivityPage* TMainWindowLayout::LayDownDriverDetails(QWidget* details,
                                                             TDriverActivityPageHost& host) {
    // Page order matters, since the code below picks the pages by index and BuildDetailPages adds
    // five tab captions for these five pages.
    TZeqNotebook* pages = F.FNotebooks.DriverDetails =
        LayNotebook(details, "_DriverDetailsNotebook",
                    {"DriverDetailsOverviewTab", "DriverDetailsActivitiesTab", "DriverDetailsShiftsTab",
                     "DriverDetailsRemTimesTab", "DriverDetailsMessagesTab"});
    F.FPanels.DriverOverview = pages->widget(0);
    F.FToolBars.DrvOverview.Panel =
        LayPanel(pages->widget(0), "DriverDetailsOverviewToolBarPanel", alTop, ToolBarHeight);
    auto* activities = new TDriverActivityPage(pages->widget(1), host);
    SetAlign(activities, alClient);
    // The activity page sits on page 1 but also fills pages 2 and 3 with its shifts and remaining
    // parts. Its two toolbar panels are read only after this call, which lays them down.
    activities->LayDown(pages->widget(2), pages->widget(3));
    F.FToolBars.Shifts.Panel = activities->ShiftsToolBarPanel();
    F.FToolBars.RemTimes.Panel = activities->RemTimesToolBarPanel();
    QWidget* messages = pages->widget(4);
    // The toolbar and the list take 22 + 150 = 172 pixels at the top, and the message panel gets
    // the remaining height. Inside it the header takes 60 and the memo the rest.
    F.FToolBars.Message.Panel = LayPanel(messages, "MessageListToolBarPanel", alTop, ToolBarHeight);
    F.FPanels.MessageList = LayPanel(messages, "MessageListPanel", alTop, MessageListHeight);
    QWidget* message = LayPanel(messages, "MessagePanel", alClient);
    F.FPanels.MessageHeader = LayPanel(message, "MessageHeaderPanel", alTop, MessageHeaderHeight);
    F.FPanels.Memo = LayPanel(message, "MemoPanel", alClient);
    return activities;
}

TVehicleActivityPage* TMainWindowLayout::LayDownVehicleDetails(QWidget* details,
                                                               TVehicleActivityPageHost& host) {
    TZeqNotebook* pages = F.FNotebooks.VehicleDetails =
        LayNotebook(details, "_VehicleDetailsNotebook",
                    {"VehicleDetailsOverviewTab", "VehicleDetailsActivitiesTab", "VehicleDetailsSpeedTab"});
    F.FPanels.VehicleOverview = pages->widget(0);
    F.FToolBars.VehOverview.Panel =
        LayPanel(pages->widget(0), "VehicleDetailsOverviewToolBarPanel", alTop, ToolBarHeight);
    auto* activities = new TVehicleActivityPage(pages->widget(1), host);
    SetAlign(activities, alClient);
    // The vehicle's activity page likewise fills a second tab, page 2, besides its own page 1.
    activities->LayDown(pages->widget(2));
    return activities;
}

void TMainWindowLayout::LayDownCompanyDetails(QWidget* details) {
    // Drivers come first and vehicles second, the same order in which TMainWindowInput chooses
    // between the two branch lists by page index.
    TZeqNotebook* pages = F.FNotebooks.CompanyDetails = LayNotebook(
        details, "_CompanyDetailsNotebook", {"CompanyDetailsDriversTab", "CompanyDetailsVehiclesTab"});
    F.FPanels.BranchDrivers = pages->widget(0);
    F.FPanels.BranchVehicles = pages->widget(1);
    F.FToolBars.CmpDrivers.Panel =
        LayPanel(pages->widget(0), "CompanyDetailsDriverToolBarPanel", alTop, ToolBarHeight);
    F.FToolBars.CmpVehicles.Panel =
        LayPanel(pages->widget(1), "CompanyDetailsVehicleToolBarPanel", alTop, ToolBarHeight);
}

// Must run before BuildToolBarEntries, whose entries take a plain pointer to this list. Running it
// again later would free the list those entries still point to.
void TMainWindowLayout::BuildActionImages() {
    F.FActionImageList = std::make_unique<TImageList>(16, 16);
    FillActionImages(*F.FActionImageList);
}

void TMainWindowLayout::BuildTitleBar() {
    FillBackground(F.FTitlePanel, SkinBackColor);
    F.FMainTabsHeader = new TXeltMainTabsHeader(F.FTitlePanel);
    F.FMainTabsHeader->setObjectName("FMainTabsHeader");
    F.FMainTabsHeader->OnCanChangePage = [](int, bool& can) { can = true; };
    F.FMainMenu = new TXeltMainMenu(F.FTitlePanel);
    F.FMainMenu->setObjectName("FMainMenu");
    // Places the menu against the right edge from the form's width at this moment: with a form of
    // 1000 and a menu of 120 it goes to x = 880. This is done once, so a later resize does not
    // move it from here.
    F.FMainMenu->move(FForm.width() - F.FMainMenu->width(), 4);
}

void TMainWindowLayout::BuildStatusBar() {
    F.FStatusBar = Aligned(new TXeltStatusBar(F.FStatusBarPanel), "FStatusBar");
    F.FStatusBar->Font = TFont(UiFontName, UiFontSize, 0, clWhite);
    // Changing the panel's height alone would leave its neighbours where they were, so the form's
    // children are aligned again. The callbacks hold this object's address, so the layout object
    // must live as long as the status bar can call them.
    auto fold = [this](int height) {
        F.FStatusBarPanel->resize(F.FStatusBarPanel->width(), height);
        RealignChildren(&FForm);
    };
    F.FStatusBar->OnMaximizeClicked = [fold] { fold(StatusBarHeight); };
    F.FStatusBar->OnMinimizeClicked = [fold] { fold(FoldedStatusBarHeight); };
}

void TMainWindowLayout::BuildDetailPages() {
    // The number of captions matches the pages of each details notebook: five for the driver,
    // three for the vehicle, two for the company. Adding or moving a page means changing the
    // caption list in the same place.
    F.FDetailTabs.Driver =
        TabsHeader(F.FPanels.Driver.Tabs, "FDriverDetailsTabs", {2690, 1069, 3248, 3524, 2319});
    F.FDetailTabs.Vehicle = TabsHeader(F.FPanels.Vehicle.Tabs, "FVehicleDetailsTabs", {2690, 1069, 1502});
    F.FDetailTabs.Company = TabsHeader(F.FPanels.Company.Tabs, "FCompanyDetailsTabs", {2652, 1208});
    F.FDriverCaptionBar =
        Aligned(new TDriverDetailsCaptionBar(F.FPanels.Driver.Caption), "FDriverCaptionBar");
    F.FVehicleCaptionBar =
        Aligned(new TVehicleDetailsCaptionBar(F.FPanels.Vehicle.Caption), "FVehicleCaptionBar");
    F.FCompanyCaptionBar =
        Aligned(new TCompanyDetailsCaptionBar(F.FPanels.Company.Caption), "FCompanyCaptionBar");
    // The list shares the overview page with the toolbar panel that LayDown put at its top, and
    // fills what that leaves.
    F.FDriverMasterDataList =
        Aligned(new TXeltMasterDataList(F.FPanels.DriverOverview), "FDriverMasterDataList");
    F.FVehicleMasterDataList =
        Aligned(new TXeltMasterDataList(F.FPanels.VehicleOverview), "FVehicleMasterDataList");
}

void TMainWindowLayout::BuildToolBarEntries() {
    // All bars are made before any entry, because the second loop adds each entry to the bar its
    // spec names. The specs hold pointers to members, so a table row selects the field that
    // receives the control.
    for (const TMainToolBarSpec& spec : MainToolBars) {
        TMainToolBar& bar = F.FToolBars.*spec.Slot;
        bar.Bar = Aligned(new TToolBarS(bar.Panel), spec.Field);
    }
    for (const TMainEntrySpec& spec : MainEntries) {
        std::unique_ptr<TEntryS> entry;
        // A spec of kind 'M' makes an entry that is a TMenuEntryS; every other kind makes a plain
        // TEntryS. Both are held through the base type from here on.
        if (spec.Kind == 'M')
            entry = std::make_unique<TMenuEntryS>(LangText(spec.Caption));
        else
            entry = std::make_unique<TEntryS>(LangText(spec.Caption));
        entry->Name = spec.Field;
        entry->ImageList = F.FActionImageList.get();
        entry->SetImageIndex(spec.Image);
        // Zero means no separate hot image, so image 0 cannot be chosen as one.
        if (spec.HotImage)
            entry->SetHotImageIndex(spec.HotImage);
        if (spec.Right)
            entry->Side = 4;
        entry->SetEnabled(spec.Enabled);
        (F.FToolBars.*spec.ToolBar).Bar->AddEntry(entry.get());
        // Ownership moves to the slot only after the bar has been given the plain pointer, since
        // entry is null after the move. The object itself stays at the same address, so that
        // pointer remains good for as long as the slot keeps the entry.
        F.FEntries.*spec.Slot = std::move(entry);
    }
}

void TMainWindowLayout::BuildCompanyLists() {
    TKuvoListView* drivers = F.FLists.BranchDrivers =
        AddListView(F.FPanels.BranchDrivers, "FCompanyDriversListView", 1,
                    {1081, 1080, 1650, 2664, 2663, 1963, 1083, 1116, 2926, 2927, 2925});
    drivers->GetSection(0)->MinWidth = 80;
    // Columns 0 and 1 get 150, columns 2 to 4 get 100 and columns 5 to 10 get 80, which makes 300
    // + 300 + 480 = 1080 pixels. These indexes follow the caption list above, so inserting a
    // caption shifts every column after it, here and in the loop below.
    for (int column = 0; column < drivers->GetSectionCount(); ++column)
        drivers->GetSection(column)->SetWidth(column < 2 ? 150 : column >= 5 ? 80 : 100);
    for (int column : {5, 6, 8, 9})
        drivers->GetSection(column)->SortData = true;
    TKuvoListView* vehicles = F.FLists.BranchVehicles = AddListView(
        F.FPanels.BranchVehicles, "FCompanyVehiclesListView", 2, {1356, 2608, 2607, 2611, 2625, 2626, 1501});
    vehicles->GetSection(0)->MinWidth = 125;
    // One width for each of the seven captions, 750 pixels together. The loop runs over the
    // sections, so a new caption needs a new width or the read goes past the end of the array.
    const int widths[] = {190, 100, 150, 70, 80, 80, 80};
    for (int column = 0; column < vehicles->GetSectionCount(); ++column)
        vehicles->GetSection(column)->SetWidth(widths[column]);
    for (int column : {4, 5, 6})
        vehicles->GetSection(column)->SortData = true;
}

void TMainWindowLayout::BuildMessagePage() {
    F.FMessageHeader = Aligned(new TXeltMessageHeader(F.FPanels.MessageHeader), "FMessageHeader");
    TKuvoListView* messages = F.FLists.Messages =
        AddListView(F.FPanels.MessageList, "FMessageListView", 0, {2317, 2096, 3186});
    // Columns 1 and 2 are fixed at 120 below, which leaves column 0 as the only one without a
    // fixed width.
    messages->SetAutoColumnSize(true);
    // Its dates sort by their keys, not as numbers read from the text.
    messages->SetNumericSort(false);
    for (int column : {1, 2}) {
        messages->GetSection(column)->SortData = true;
        messages->GetSection(column)->SetFixedWidth(120);
    }
    messages->SetSort((1u << 8) | soDown);
    F.MsgMemo = Aligned(new TKuvoTntMemo(F.FPanels.Memo), "MsgMemo");
    F.MsgMemo->SetReadOnly(true);
    // Only the memo starts hidden; the panel that holds it and the message header are left as they
    // are.
    F.MsgMemo->hide();
}

void TMainWindowLayout::BuildPopupMenus() {
    for (const TMainMenuSpec& spec : MainMenus) {
        // A reference to the slot, not a copy: the first row of a menu creates it and stores it
        // there, and later rows of the same menu find it and only add their item. With a copy,
        // each row would open a menu of its own. Items appear in the order of the table.
        TXPExActionMenu*& menu = F.FMenus.*spec.MenuSlot;
        if (!menu) {
            menu = new TXPExActionMenu(&FForm);
            menu->setObjectName(spec.Menu);
        }
        auto* item = F.FMenuItems.*spec.Slot = new TMenuItem(menu);
        item->setObjectName(spec.Item);
        item->SetCaption(MenuCaption(spec));
        menu->addAction(item);
    }
    // Done after the loop because the item slots are filled there. Both items therefore need a row
    // in MainMenus.
    F.FMenuItems.DrvDisableSelected->setEnabled(false);
    F.FMenuItems.VehDisableSelected->setEnabled(false);
}

void TMainWindowLayout::BuildPanels() {
    // In a panel 241 wide, the bar runs from 24 to 24 + 193 = 217 and leaves 24 pixels free on the
    // right as well. The labels at 16 and 36 stand above it, and it ends at 60 + 14 = 74 of 97
    // pixels.
    F.FInitPanel = FloatingPanel(&FForm, "InitPanel", 241, FloatingPanelHeight);
    F.FInitCaptionLabel = PanelLabel(F.FInitPanel, "InitCaptionLabel", 16);
    F.FInitProgressLabel = PanelLabel(F.FInitPanel, "InitProgressLabel", 36);
    F.FInitProgressBar = new TZeqProgressBar(F.FInitPanel);
    F.FInitProgressBar->setObjectName("InitProgressBar");
    F.FInitProgressBar->setGeometry(24, 60, 193, 14);
    // Hidden explicitly, because Qt shows a form's children together with the form unless they
    // were hidden beforehand.
    F.FInitPanel->hide();
    F.FNoDataPanel = FloatingPanel(&FForm, "NoDataPanel", 400, 60);
    F.FNoDataLabel = PanelLabel(F.FNoDataPanel, "NoDataLabel", 22);
    F.FNoDataPanel->hide();
}

} // namespace qelm
