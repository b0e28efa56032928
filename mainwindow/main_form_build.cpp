// BuildMainWindow: the run-time components of the main window, placed on the form's panels and
// wired to the window's handlers, in the order the rest of the window relies on.
#include "acquisition/pcsc.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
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
#include "controls/zeq_main_title_panel.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_entry_specs.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"
#include "platform/system/build_info.h"
#include "platform/system/special_folders.h"
#include "platform/ui/align.h"
#include "platform/ui/image_list.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace qelm {

namespace {

// Lets callers append a file name directly: "data" becomes "data/", while "data/" stays as it is.
// An empty folder becomes "/"; it is tested first because back() must not be called on an empty
// string.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The main loop shows the large photo once the cursor has stayed on it for a while.
template <class TRecord, class TBar> void WirePhotoHover(TBar* bar, TMainLoop& loop, bool driver) {
    // TRecord cannot be deduced from the arguments, so the caller names it to match the bar's
    // callback. The loop is captured by reference and must outlive the bar's use of these
    // handlers; the driver flag tells it which of the two bars is meant.
    bar->OnPhotoEnter = [&loop, driver](TRecord*) { loop.RequestPhotoHover(driver, true); };
    bar->OnPhotoLeave = [&loop, driver] { loop.RequestPhotoHover(driver, false); };
}

// Returns the pointer with its own type, so a control can be created, aligned and stored in one
// expression.
template <class T> T* Aligned(T* control) {
    SetAlign(control, alClient);
    return control;
}

// The captions are language text numbers, and their order fixes the column indexes that the
// callers use afterwards. The width of 100 and the numeric sort are only starting values, which
// callers override where a list needs something else.
TKuvoListView* AddListView(QWidget* parent, const char* field, std::uint8_t kind,
                           std::initializer_list<int> captions) {
    auto* list = Aligned(new TKuvoListView(parent, kind));
    list->setObjectName(field);
    for (int caption : captions)
        list->AddSection(LangText(caption), 100);
    list->SetNumericSort(true);
    return list;
}

// The order of the tabs fixes the index that OnPageChanged reports, so it has to agree with the
// page order expected by the handler.
TXeltPageControlTabsHeader* TabsHeader(QWidget* panel, const char* field, std::initializer_list<int> tabs) {
    auto* header = Aligned(new TXeltPageControlTabsHeader(panel));
    header->setObjectName(field);
    for (int tab : tabs)
        header->AddTab(LangText(tab));
    return header;
}

} // namespace

// The steps depend on each other: the builders create controls and fill the slots that later steps
// read, often copying the raw pointers. Before moving a step, check which slots it reads and which
// it fills.
void THobixMainForm_2934::TParts::BuildMainWindow() {
    // Both flags are cleared before any control exists, so handlers that run during building can
    // tell that the window is not ready. FStartUpDone turns true only at the very end, and on the
    // quit path it never does.
    FDataReady = false;
    FStartUpDone = false;
    Form.setWindowTitle("Qelm 3");
    QApplication::setApplicationDisplayName("Qelm 3");
    FTitleBar->SetCaption("Qelm 3");
    FTitleBar->SetWhiteBackGround(false);
    FProgramFolder = WithSlash(std::filesystem::path(RunningProgramFile()).parent_path().string());
    const std::string privateTemp = PrivateTempFolder();
    // Without a private temporary folder the first data folder serves instead.
    FTempFolder = WithSlash(privateTemp.empty() ? Settings->DataFolder1 : privateTemp);
    // The overload with an error code does not throw, so start-up goes on even if the folder
    // cannot be created. A folder that already exists is no error.
    std::error_code ignored;
    std::filesystem::create_directories(FTempFolder, ignored);
    // Must be there before BuildToolBarEntries, which hands this list to every entry as a raw
    // pointer.
    FActionImageList = std::make_unique<TImageList>(16, 16);
    FillActionImages(*FActionImageList);
    CreateCommands();
    BuildTitleBar();
    CreateServices();
    FMasterLists->Build();
    // Uses FDevices at once, to give it the status bar, so the device controller must exist by
    // now.
    BuildStatusBar();
    // Dereferences FLoop for the photo hover and creates the tab headers and caption bars that
    // WireBranchPage takes later.
    BuildDetailPages();
    BuildToolBarEntries();
    BuildActivityViews();
    BuildCompanyLists();
    BuildMessagePage();
    // Has to come before WireBranchPage, which copies the menu and item pointers created here.
    BuildPopupMenus();
    WireDetailEntries();
    WireBranchPage();
    BuildPanels();
    WireProviderEvents();
    WireNotebooks();
    WireDetailLoading();
    WireViewPrinting();
    WireDriverReportMenu();
    WireSignatureChecks();
    WireRecordCommands();
    WireRecordMenus();
    WireMessageList();
    WireReminders();
    WireLicenceTokens();
    WireImports();
    WirePhotoPanel();
    // The answer is fetched here but acted on only after the monitors are created and the loop is
    // reset, so FreeMainWindow meets a fully built window whose devices have not been started.
    const bool quit = StartUpQuitRequested();
    CreateMonitors();
    ResetLoop();
    Masters().DriverNotebook->SetPageIndex(0);
    Masters().VehicleNotebook->SetPageIndex(0);
    if (quit) {
        // The threads stop before the process ends; nothing else needs to be released.
        FreeMainWindow();
        // _Exit runs no destructors or exit handlers and need not flush the C streams, so pending
        // output is written out first.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    // Started last, when the handlers are wired and both notebooks stand on their first page, so
    // that device events find a finished window.
    FDevices->Start();
    FStartUpDone = true;
    TestTrace("built");
}

void THobixMainForm_2934::TParts::BuildTitleBar() {
    FillBackground(FTitlePanel, SkinBackColor);
    FMainTabsHeader = new TXeltMainTabsHeader(FTitlePanel);
    FMainTabsHeader->setObjectName("FMainTabsHeader");
    FMainTabsHeader->OnPageChanged = [this](int index) { MainTabsPageChanged(index); };
    FMainTabsHeader->OnCanChangePage = [](int, bool& can) { can = true; };
    // A left press in the top strip, y up to and including 25, drags the whole window: y = 25
    // starts a move, y = 26 does not. windowHandle() is null until the native window exists, hence
    // the test.
    FMainTabsHeader->OnMainTabMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int y) {
        if (button == Qt::LeftButton && y <= 25 && Form.windowHandle())
            Form.windowHandle()->startSystemMove();
    };
    FMainMenu = new TXeltMainMenu(FTitlePanel);
    FMainMenu->setObjectName("FMainMenu");
    // Right-aligns the menu using the form's width at this moment: a form 1200 wide and a menu 300
    // wide give x = 900.
    FMainMenu->move(Form.width() - FMainMenu->width(), 4);
    FMainMenu->OnImport = [this] { Form.ImportFilesByHand(); };
    FMainMenu->OnExport = [this] { Form.ExportCommand(); };
    FMainMenu->OnReports = [this] { Form.ReportCommand(); };
    FMainMenu->OnStatistics = [this] { Form.StartStatistics(); };
    FMainMenu->OnSynchronize = [this] { Form.OpenSynchronisation(); };
    FMainMenu->OnSettings = [this] { Form.ShowOptions(2); };
    FMainMenu->OnUpdateCheck = [this] { Form.UpdateCommand(); };
    FMainMenu->OnTimeCalculator = [this] { Form.ToggleCalculator(); };
    FMainMenu->OnHelp = [this] { Form.ShowHelpTopic(); };
    FMainMenu->OnInfo = [this] { Form.ShowAbout(); };
    FTitleBar->OnResized = [this] { TitleBarPanelResize(); };
    FTitleBar->OnCloseClicked = [this] { Form.close(); };
    FTitleBar->OnMinimizeClicked = [this] { Form.showMinimized(); };
    FTitleBar->OnMaximizeClicked = [this] { Form.TitleBarMaximizeClicked(); };
    FTitleBar->OnRestoreClicked = [this] { Form.TitleBarRestoreClicked(); };
    FTitleBar->OnHelpClicked = [this] { Form.ShowHelpTopic(); };
    FTitleBar->OnInfoClicked = [this] { Form.ShowAbout(); };
    FTitleBar->OnSettingsClicked = [this] { Form.ShowOptions(2); };
    // The form sees the events of both panels before the panels do and can hold them back in its
    // event filter.
    FTitleBar->installEventFilter(&Form);
    FTitlePanel->installEventFilter(&Form);
}

void THobixMainForm_2934::TParts::BuildStatusBar() {
    FStatusBar = Aligned(new TXeltStatusBar(FStatusBarPanel));
    FStatusBar->setObjectName("FStatusBar");
    FDevices->SetStatusBar(FStatusBar);
    FStatusBar->Font = TFont(UiFontName, UiFontSize, 0, clWhite);
    // Resizing the panel does not move its neighbours, so the form's children are realigned after
    // each change between the heights 54 and 28.
    FStatusBar->OnMaximizeClicked = [this] {
        FStatusBarPanel->resize(FStatusBarPanel->width(), 54), RealignChildren(&Form);
    };
    FStatusBar->OnMinimizeClicked = [this] {
        FStatusBarPanel->resize(FStatusBarPanel->width(), 28), RealignChildren(&Form);
    };
    FStatusBar->OnDataPathClicked = [this] { StatusBarDataPathClicked(); };
    FStatusBar->OnTimeZoneClicked = [this] { Form.ShowOptions(1); };
    FStatusBar->OnDriversClicked = [this] { Form.ShowCardDownloadReminderNow(); };
    // FReminders is looked up at the click, so these handlers can be set before WireReminders has
    // run.
    FStatusBar->OnVehiclesClicked = [this] { FReminders->ShowVehicleDownloadReminderNow(); };
    FStatusBar->OnDatesClicked = [this] { FReminders->ShowDueDateList(); };
    FStatusBar->OnAnniesClicked = [this] { FReminders->ShowAnniversaryList(); };
    FStatusBar->OnLicensesClicked = [this] { Form.ShowLicenseCheckReminderNow(); };
}

void THobixMainForm_2934::TParts::BuildDetailPages() {
    struct TDetailsSpec {
        // A pointer to member, so that one loop can fill three different fields of FDetailTabs.
        TXeltPageControlTabsHeader* TFormDetailTabs::*Slot;
        QWidget* Panel;
        const char* Field;
        std::initializer_list<int> Tabs;
        TZeqNotebook* Notebook;
    };
    const TDetailsSpec details[] = {
        {&TFormDetailTabs::Driver,
         FPanels.Driver.Tabs,
         "FDriverDetailsTabs",
         {2690, 1069, 3248, 3524, 2319},
         FNotebooks.DriverDetails},
        {&TFormDetailTabs::Vehicle,
         FPanels.Vehicle.Tabs,
         "FVehicleDetailsTabs",
         {2690, 1069, 1502},
         FNotebooks.VehicleDetails},
        {&TFormDetailTabs::Company,
         FPanels.Company.Tabs,
         "FCompanyDetailsTabs",
         {2652, 1208},
         FNotebooks.CompanyDetails},
    };
    for (const TDetailsSpec& spec : details) {
        TXeltPageControlTabsHeader* tabs = FDetailTabs.*spec.Slot =
                                               TabsHeader(spec.Panel, spec.Field, spec.Tabs);
        // Copied to a local because the handler outlives the details array; capturing spec by
        // reference would leave it dangling once this method returns.
        TZeqNotebook* notebook = spec.Notebook;
        tabs->OnPageChanged = [this, notebook](int index) { DetailsTabsChanged(notebook, index); };
        tabs->OnCanChangePage = [](int, bool& can) { can = true; };
    }
    FDriverCaptionBar = Aligned(new TDriverDetailsCaptionBar(FPanels.Driver.Caption));
    FDriverCaptionBar->setObjectName("FDriverCaptionBar");
    WirePhotoHover<TDriverData>(FDriverCaptionBar, *FLoop, true);
    FVehicleCaptionBar = Aligned(new TVehicleDetailsCaptionBar(FPanels.Vehicle.Caption));
    FVehicleCaptionBar->setObjectName("FVehicleCaptionBar");
    WirePhotoHover<TVehicleData>(FVehicleCaptionBar, *FLoop, false);
    FVehicleCaptionBar->OnDriverClick = [this](const std::string& key) { Form.GoToDriver(key); };
    FCompanyCaptionBar = Aligned(new TCompanyDetailsCaptionBar(FPanels.Company.Caption));
    FCompanyCaptionBar->setObjectName("FCompanyCaptionBar");
    FDriverMasterDataList = Aligned(new TXeltMasterDataList(FPanels.DriverOverview));
    FDriverMasterDataList->setObjectName("FDriverMasterDataList");
    FVehicleMasterDataList = Aligned(new TXeltMasterDataList(FPanels.VehicleOverview));
    FVehicleMasterDataList->setObjectName("FVehicleMasterDataList");
}

void THobixMainForm_2934::TParts::BuildCompanyLists() {
    TKuvoListView* drivers = FLists.BranchDrivers =
        AddListView(FPanels.BranchDrivers, "FCompanyDriversListView", 1,
                    {1081, 1080, 1650, 2664, 2663, 1963, 1083, 1116, 2926, 2927, 2925});
    drivers->GetSection(0)->MinWidth = 80;
    // Columns 0 and 1 get 150, columns 2 to 4 get 100, and columns 5 to 10 get 80.
    for (int column = 0; column < drivers->GetSectionCount(); ++column)
        drivers->GetSection(column)->SetWidth(column < 2 ? 150 : column >= 5 ? 80 : 100);
    // These are column positions in the caption list above, so inserting a caption means adjusting
    // them and the width limits too.
    for (int column : {5, 6, 8, 9})
        drivers->GetSection(column)->SortData = true;
    TKuvoListView* vehicles = FLists.BranchVehicles = AddListView(
        FPanels.BranchVehicles, "FCompanyVehiclesListView", 2, {1356, 2608, 2607, 2611, 2625, 2626, 1501});
    vehicles->GetSection(0)->MinWidth = 125;
    // One width for each of the seven captions. The loop runs over the sections, so a new caption
    // needs a width here or the loop would read past the array.
    const int widths[] = {190, 100, 150, 70, 80, 80, 80};
    for (int column = 0; column < vehicles->GetSectionCount(); ++column)
        vehicles->GetSection(column)->SetWidth(widths[column]);
    for (int column : {4, 5, 6})
        vehicles->GetSection(column)->SortData = true;
}

void THobixMainForm_2934::TParts::BuildMessagePage() {
    FMessageHeader = Aligned(new TXeltMessageHeader(FPanels.MessageHeader));
    FMessageHeader->setObjectName("FMessageHeader");
    TKuvoListView* messages = FLists.Messages =
        AddListView(FPanels.MessageList, "FMessageListView", 0, {2317, 2096, 3186});
    messages->SetAutoColumnSize(true);
    // Its dates sort by their keys, not as numbers read from the text.
    messages->SetNumericSort(false);
    // The two data columns keep a fixed width of 120 although automatic column sizing is on for
    // the list.
    for (int column : {1, 2}) {
        messages->GetSection(column)->SortData = true;
        messages->GetSection(column)->SetFixedWidth(120);
    }
    // The column goes above the low byte and the direction into it: 1 shifted by eight is 256,
    // which selects column 1, one of the two sorted by data.
    messages->SetSort((1u << 8) | soDown);
    MsgMemo = Aligned(new TKuvoTntMemo(FPanels.Memo));
    MsgMemo->setObjectName("MsgMemo");
    MsgMemo->SetReadOnly(true);
    // The memo starts hidden, so whoever fills it must also show it.
    MsgMemo->hide();
}

void THobixMainForm_2934::TParts::BuildToolBarEntries() {
    // The bars are created in a pass of their own because the entries below are added to them.
    for (const TMainToolBarSpec& spec : MainToolBars) {
        TMainToolBar& bar = FToolBars.*spec.Slot;
        bar.Bar = Aligned(new TToolBarS(bar.Panel));
        bar.Bar->setObjectName(spec.Field);
    }
    for (const TMainEntrySpec& spec : MainEntries) {
        std::unique_ptr<TEntryS> entry;
        // Kind 'M' must yield a TMenuEntryS, since WireBranchPage casts such entries to that type
        // without checking.
        if (spec.Kind == 'M')
            entry = std::make_unique<TMenuEntryS>(LangText(spec.Caption));
        else
            entry = std::make_unique<TEntryS>(LangText(spec.Caption));
        entry->Name = spec.Field;
        entry->ImageList = FActionImageList.get();
        entry->SetImageIndex(spec.Image);
        // Zero means that the entry has no separate hot image.
        if (spec.HotImage)
            entry->SetHotImageIndex(spec.HotImage);
        if (spec.Right)
            entry->Side = 4;
        entry->SetEnabled(spec.Enabled);
        (FToolBars.*spec.ToolBar).Bar->AddEntry(entry.get());
        // The bar was given the raw pointer just before. Moving the unique_ptr leaves the object
        // where it is, so that pointer stays valid, and FEntries is the owner from here on.
        FEntries.*spec.Slot = std::move(entry);
    }
}

void THobixMainForm_2934::TParts::BuildPopupMenus() {
    for (const TMainMenuSpec& spec : MainMenus) {
        TXPExActionMenu*& menu = FMenus.*spec.MenuSlot;
        // Several rows of the table can name the same menu: the first creates it and the later
        // ones append to it, so the row order is the item order. This relies on the slots being
        // null at the start.
        if (!menu) {
            menu = new TXPExActionMenu(&Form);
            menu->setObjectName(spec.Menu);
        }
        auto* item = FMenuItems.*spec.Slot = new TMenuItem(menu);
        item->setObjectName(spec.Item);
        item->SetCaption(MenuCaption(spec));
        menu->addAction(item);
    }
    // Both items start disabled and stay so until other code enables them.
    FMenuItems.DrvDisableSelected->setEnabled(false);
    FMenuItems.VehDisableSelected->setEnabled(false);
}

} // namespace qelm
