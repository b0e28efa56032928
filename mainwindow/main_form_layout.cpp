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

constexpr int TitleBarHeight = 60;
constexpr int TitlePanelHeight = 35;
constexpr int StatusBarHeight = 54;
constexpr int DetailsCaptionHeight = 66;
constexpr int TabsHeight = 24;
constexpr int ToolBarHeight = 22;
constexpr int MessageListHeight = 150;
constexpr int MessageHeaderHeight = 60;

TZeqNotebook* Notebook(QWidget* parent, const char* name, std::initializer_list<const char*> pages) {
    auto* notebook = LayNotebook(parent, name, {});
    for (const char* page : pages)
        FillBackground(notebook->AddPage(page), clWhite);
    return notebook;
}

} // namespace

void THobixMainForm_2934::LayDownForm() {
    FillBackground(this, SkinBackColor);
    FParts->FTitleBar = new TZeqMainTitlePanel(this);
    FParts->FTitleBar->setObjectName("TitleBar");
    FParts->FTitleBar->setFixedHeight(TitleBarHeight);
    SetAlign(FParts->FTitleBar, alTop);
    FParts->FTitlePanel = LayPanel(FParts->FTitleBar, "TitlePanel", alBottom, TitlePanelHeight);
    FillBackground(FParts->FTitlePanel, clWhite);
    FParts->FStatusBarPanel = LayPanel(this, "StatusBarPanel", alBottom, StatusBarHeight);
    FParts->FStatusBarPanel->setMinimumWidth(500);
    TZeqNotebook* main = FParts->FNotebooks.Main =
        Notebook(this, "_MainNotebook", {"DriverPage", "VehiclePage", "CompanyPage", "CalendarPage"});
    LayDownDriverDetails(LayDownListPage(main->widget(0), TMasterList::Drivers, FParts->FPanels.Driver));
    LayDownVehicleDetails(LayDownListPage(main->widget(1), TMasterList::Vehicles, FParts->FPanels.Vehicle));
    LayDownCompanyDetails(LayDownListPage(main->widget(2), TMasterList::Branches, FParts->FPanels.Company));
    FParts->FToolBars.DriverActive.Panel = FParts->FMasterLists->ToolBarPanel(TMasterList::Drivers, true);
    FParts->FToolBars.DriverInactive.Panel = FParts->FMasterLists->ToolBarPanel(TMasterList::Drivers, false);
    FParts->FToolBars.VehicleActive.Panel = FParts->FMasterLists->ToolBarPanel(TMasterList::Vehicles, true);
    FParts->FToolBars.VehicleInactive.Panel =
        FParts->FMasterLists->ToolBarPanel(TMasterList::Vehicles, false);
    FParts->FToolBars.Company.Panel = FParts->FMasterLists->ToolBarPanel(TMasterList::Branches, true);
}

// The left list panel, the splitter beside it and the details panel.
QWidget* THobixMainForm_2934::LayDownListPage(QWidget* page, TMasterList list, TFormDetailsPanels& panels) {
    const std::string p = list == TMasterList::Drivers    ? "Driver"
                          : list == TMasterList::Vehicles ? "Vehicle"
                                                          : "Company";
    auto name = [&](const char* suffix) { return p + suffix; };
    FParts->FMasterLists->LayDownLeftPanel(page, list);
    TZeqSplitter* splitter = LaySplitter(page,
                                         list == TMasterList::Drivers    ? "XELTSplitter1"
                                         : list == TMasterList::Vehicles ? "XELTSplitter4"
                                                                         : "XELTSplitter7",
                                         alLeft);
    if (list != TMasterList::Branches)
        FParts->FMasterLists->LimitSplitter(splitter);
    QWidget* details = LayPanel(page, name("DetailsPanel").c_str(), alClient);
    panels.Caption = LayPanel(details, name("DetailsCaptionPanel").c_str(), alTop, DetailsCaptionHeight);
    panels.Tabs = LayPanel(details, name("DetailsPageControlPanel").c_str(), alTop, TabsHeight);
    return details;
}

void THobixMainForm_2934::LayDownDriverDetails(QWidget* details) {
    TZeqNotebook* pages = FParts->FNotebooks.DriverDetails =
        Notebook(details, "_DriverDetailsNotebook",
                 {"DriverDetailsOverviewTab", "DriverDetailsActivitiesTab", "DriverDetailsShiftsTab",
                  "DriverDetailsRemTimesTab", "DriverDetailsMessagesTab"});
    FParts->FPanels.DriverOverview = pages->widget(0);
    FParts->FToolBars.DrvOverview.Panel =
        LayPanel(pages->widget(0), "DriverDetailsOverviewToolBarPanel", alTop, ToolBarHeight);
    FParts->FDriverPage = new TDriverActivityPage(pages->widget(1), *this);
    SetAlign(FParts->FDriverPage, alClient);
    FParts->FDriverPage->LayDown(pages->widget(2), pages->widget(3));
    FParts->FToolBars.Shifts.Panel = FParts->FDriverPage->ShiftsToolBarPanel();
    FParts->FToolBars.RemTimes.Panel = FParts->FDriverPage->RemTimesToolBarPanel();
    QWidget* messages = pages->widget(4);
    FParts->FToolBars.Message.Panel = LayPanel(messages, "MessageListToolBarPanel", alTop, ToolBarHeight);
    FParts->FPanels.MessageList = LayPanel(messages, "MessageListPanel", alTop, MessageListHeight);
    QWidget* message = LayPanel(messages, "MessagePanel", alClient);
    FParts->FPanels.MessageHeader = LayPanel(message, "MessageHeaderPanel", alTop, MessageHeaderHeight);
    FParts->FPanels.Memo = LayPanel(message, "MemoPanel", alClient);
}

void THobixMainForm_2934::LayDownVehicleDetails(QWidget* details) {
    TZeqNotebook* pages = FParts->FNotebooks.VehicleDetails =
        Notebook(details, "_VehicleDetailsNotebook",
                 {"VehicleDetailsOverviewTab", "VehicleDetailsActivitiesTab", "VehicleDetailsSpeedTab"});
    FParts->FPanels.VehicleOverview = pages->widget(0);
    FParts->FToolBars.VehOverview.Panel =
        LayPanel(pages->widget(0), "VehicleDetailsOverviewToolBarPanel", alTop, ToolBarHeight);
    FParts->FVehiclePage = new TVehicleActivityPage(pages->widget(1), *this);
    SetAlign(FParts->FVehiclePage, alClient);
    FParts->FVehiclePage->LayDown(pages->widget(2));
}

void THobixMainForm_2934::LayDownCompanyDetails(QWidget* details) {
    TZeqNotebook* pages = FParts->FNotebooks.CompanyDetails = Notebook(
        details, "_CompanyDetailsNotebook", {"CompanyDetailsDriversTab", "CompanyDetailsVehiclesTab"});
    FParts->FPanels.BranchDrivers = pages->widget(0);
    FParts->FPanels.BranchVehicles = pages->widget(1);
    FParts->FToolBars.CmpDrivers.Panel =
        LayPanel(pages->widget(0), "CompanyDetailsDriverToolBarPanel", alTop, ToolBarHeight);
    FParts->FToolBars.CmpVehicles.Panel =
        LayPanel(pages->widget(1), "CompanyDetailsVehicleToolBarPanel", alTop, ToolBarHeight);
}

} // namespace qelm
