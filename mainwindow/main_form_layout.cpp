// The main window's design-time form, laid down in code: every published panel, notebook, tab
// sheet and splitter that the builder places its components on, kept as it is laid down.
#include "controls/skin_colors.h"
#include "controls/zeq_main_title_panel.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_page_layout.h"
#include "mainwindow/form_panels.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_entry_specs.h"
#include "mainwindow/main_form_parts.h"
#include "platform/ui/align.h"

namespace qelm {

namespace {

// Builds the frame of the main window: a title bar, a status bar and a notebook of four pages.
// LayDownForm runs the sequence; for the driver, vehicle and company pages LayDownListPage lays
// the left list, the splitter and the details panel, and returns that panel for the matching
// details method to fill with its own notebook. The panels, tool bars and notebooks are kept in
// shared members for the code that places controls on them later. FMasterLists and FPagesHost are
// dereferenced on the way, so both must exist before LayDownForm is called.
constexpr int TitleBarHeight = 60;
constexpr int TitlePanelHeight = 35;
constexpr int StatusBarHeight = 54;
constexpr int DetailsCaptionHeight = 66;
constexpr int TabsHeight = 24;
constexpr int ToolBarHeight = 22;
constexpr int MessageListHeight = 150;
constexpr int MessageHeaderHeight = 60;

// A page's index is its place in the list of names, and callers fetch pages by that number.
// Inserting a name in the middle shifts the pages after it and breaks those lookups.
TZeqNotebook* Notebook(QWidget* parent, const char* name, std::initializer_list<const char*> pages) {
    // The notebook is laid without pages, because AddPage below returns each new page and the
    // white background can then be set on it directly.
    auto* notebook = LayNotebook(parent, name, {});
    for (const char* page : pages)
        FillBackground(notebook->AddPage(page), clWhite);
    return notebook;
}

} // namespace

void THobixMainForm_2934::TParts::LayDownForm() {
    FillBackground(&Form, SkinBackColor);
    FTitleBar = new TZeqMainTitlePanel(&Form);
    FTitleBar->setObjectName("TitleBar");
    FTitleBar->setFixedHeight(TitleBarHeight);
    SetAlign(FTitleBar, alTop);
    // The title bar is 60 high and this panel takes the lowest 35, which leaves a strip of 25
    // above it.
    FTitlePanel = LayPanel(FTitleBar, "TitlePanel", alBottom, TitlePanelHeight);
    FillBackground(FTitlePanel, clWhite);
    FStatusBarPanel = LayPanel(&Form, "StatusBarPanel", alBottom, StatusBarHeight);
    FStatusBarPanel->setMinimumWidth(500);
    TZeqNotebook* main = FNotebooks.Main =
        Notebook(&Form, "_MainNotebook", {"DriverPage", "VehiclePage", "CompanyPage", "CalendarPage"});
    // The inner call runs first and returns the details panel that the outer call fills. The page
    // numbers follow the order of the names above; page 3, CalendarPage, gets no content in this
    // method.
    LayDownDriverDetails(LayDownListPage(main->widget(0), TMasterList::Drivers, FPanels.Driver));
    LayDownVehicleDetails(LayDownListPage(main->widget(1), TMasterList::Vehicles, FPanels.Vehicle));
    LayDownCompanyDetails(LayDownListPage(main->widget(2), TMasterList::Branches, FPanels.Company));
    // These panels belong to the master lists and are fetched only after LayDownListPage has laid
    // down the left side of each page. Drivers and vehicles have one panel for the active and one
    // for the inactive list, while the branches are asked for a single one.
    FToolBars.DriverActive.Panel = FMasterLists->ToolBarPanel(TMasterList::Drivers, true);
    FToolBars.DriverInactive.Panel = FMasterLists->ToolBarPanel(TMasterList::Drivers, false);
    FToolBars.VehicleActive.Panel = FMasterLists->ToolBarPanel(TMasterList::Vehicles, true);
    FToolBars.VehicleInactive.Panel = FMasterLists->ToolBarPanel(TMasterList::Vehicles, false);
    FToolBars.Company.Panel = FMasterLists->ToolBarPanel(TMasterList::Branches, true);
}

// The left list panel, the splitter beside it and the details panel.
QWidget* THobixMainForm_2934::TParts::LayDownListPage(QWidget* page, TMasterList list,
                                                      TFormDetailsPanels& panels) {
    // The prefix makes the object names of the page: for drivers, "Driver" and "DetailsPanel" give
    // "DriverDetailsPanel". The branch list uses "Company", not its own name.
    const std::string p = list == TMasterList::Drivers    ? "Driver"
                          : list == TMasterList::Vehicles ? "Vehicle"
                                                          : "Company";
    auto name = [&](const char* suffix) { return p + suffix; };
    FMasterLists->LayDownLeftPanel(page, list);
    TZeqSplitter* splitter = LaySplitter(page,
                                         list == TMasterList::Drivers    ? "XELTSplitter1"
                                         : list == TMasterList::Vehicles ? "XELTSplitter4"
                                                                         : "XELTSplitter7",
                                         alLeft);
    // Only the driver and vehicle splitters are limited; the one on the company page is left as
    // laid.
    if (list != TMasterList::Branches)
        FMasterLists->LimitSplitter(splitter);
    // The name is a temporary string, so its c_str pointer is valid only until this call ends.
    QWidget* details = LayPanel(page, name("DetailsPanel").c_str(), alClient);
    // The caption of 66 and the tabs of 24 take 90 from the top of the details panel, and the
    // notebook laid down later shares the rest.
    panels.Caption = LayPanel(details, name("DetailsCaptionPanel").c_str(), alTop, DetailsCaptionHeight);
    panels.Tabs = LayPanel(details, name("DetailsPageControlPanel").c_str(), alTop, TabsHeight);
    return details;
}

void THobixMainForm_2934::TParts::LayDownDriverDetails(QWidget* details) {
    TZeqNotebook* pages = FNotebooks.DriverDetails =
        Notebook(details, "_DriverDetailsNotebook",
                 {"DriverDetailsOverviewTab", "DriverDetailsActivitiesTab", "DriverDetailsShiftsTab",
                  "DriverDetailsRemTimesTab", "DriverDetailsMessagesTab"});
    FPanels.DriverOverview = pages->widget(0);
    FToolBars.DrvOverview.Panel =
        LayPanel(pages->widget(0), "DriverDetailsOverviewToolBarPanel", alTop, ToolBarHeight);
    // One activity page object serves three tabs: it is created on the activities tab and lays its
    // shifts and remaining parts on tabs 2 and 3. Its two tool bar panels are therefore fetched
    // only after LayDown.
    FDriverPage = new TDriverActivityPage(pages->widget(1), *FPagesHost);
    SetAlign(FDriverPage, alClient);
    FDriverPage->LayDown(pages->widget(2), pages->widget(3));
    FToolBars.Shifts.Panel = FDriverPage->ShiftsToolBarPanel();
    FToolBars.RemTimes.Panel = FDriverPage->RemTimesToolBarPanel();
    QWidget* messages = pages->widget(4);
    FToolBars.Message.Panel = LayPanel(messages, "MessageListToolBarPanel", alTop, ToolBarHeight);
    // Tool bar and list together take 22 + 150 = 172 from the top; the message panel below gets
    // what remains and gives 60 of it to the header.
    FPanels.MessageList = LayPanel(messages, "MessageListPanel", alTop, MessageListHeight);
    QWidget* message = LayPanel(messages, "MessagePanel", alClient);
    FPanels.MessageHeader = LayPanel(message, "MessageHeaderPanel", alTop, MessageHeaderHeight);
    FPanels.Memo = LayPanel(message, "MemoPanel", alClient);
}

void THobixMainForm_2934::TParts::LayDownVehicleDetails(QWidget* details) {
    TZeqNotebook* pages = FNotebooks.VehicleDetails =
        Notebook(details, "_VehicleDetailsNotebook",
                 {"VehicleDetailsOverviewTab", "VehicleDetailsActivitiesTab", "VehicleDetailsSpeedTab"});
    FPanels.VehicleOverview = pages->widget(0);
    FToolBars.VehOverview.Panel =
        LayPanel(pages->widget(0), "VehicleDetailsOverviewToolBarPanel", alTop, ToolBarHeight);
    // As with the driver page, one object covers several tabs, here the activities tab and,
    // through LayDown, the speed tab.
    FVehiclePage = new TVehicleActivityPage(pages->widget(1), *FPagesHost);
    SetAlign(FVehiclePage, alClient);
    FVehiclePage->LayDown(pages->widget(2));
}

void THobixMainForm_2934::TParts::LayDownCompanyDetails(QWidget* details) {
    TZeqNotebook* pages = FNotebooks.CompanyDetails = Notebook(
        details, "_CompanyDetailsNotebook", {"CompanyDetailsDriversTab", "CompanyDetailsVehiclesTab"});
    // The pages themselves serve as the panels. Drivers must stay at 0 and vehicles at 1, since
    // GoToBranch picks the tab by these numbers.
    FPanels.BranchDrivers = pages->widget(0);
    FPanels.BranchVehicles = pages->widget(1);
    FToolBars.CmpDrivers.Panel =
        LayPanel(pages->widget(0), "CompanyDetailsDriverToolBarPanel", alTop, ToolBarHeight);
    FToolBars.CmpVehicles.Panel =
        LayPanel(pages->widget(1), "CompanyDetailsVehicleToolBarPanel", alTop, ToolBarHeight);
}

} // namespace qelm
