// The master lists of drivers, vehicles and branches: filled only through the data provider's
// events, coloured by the download reminders, and the load's progress shown meanwhile.
#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/master_list_rows.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <QApplication>
#include <cmath>

namespace qelm {

namespace {

int Today() {
    return int(std::floor(Now()));
}

TListViewItem* FindRow(TKuvoListView* list, const std::string& key) {
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->Key == key)
            return list->GetItem(i);
    return nullptr;
}

bool NeedsBranch(const TDriverData& driver) {
    return driver.Active() && driver.CompanyId().empty() && driver.HasCardData();
}

bool NeedsBranch(const TVehicleData& vehicle) {
    return vehicle.Active() && vehicle.CompanyId().empty() && !vehicle.VehicleUnitFiles.empty();
}

int StageText(int stage) {
    static const int texts[] = {2581, 2582, 2583, 2584, 2585, 2586, 2870};
    return stage >= 1 && stage <= 7 ? texts[stage - 1] : 0;
}

} // namespace

void THobixMainForm_2934::WireMasterLists() {
    // Days count as whole numbers only in the driver and vehicle lists; cities are text.
    FLists.Branches->SetNumericSort(false);
    for (const char* name : {"FActiveDriverListView", "FInactiveDriverListView"}) {
        TKuvoListView* list = ListView(name);
        const bool active = list == FLists.ActiveDrivers;
        list->OnSelectItem = [this, list](QObject*, TListViewItem*, int index) {
            DriverRowSelected(list, index);
        };
        list->OnGetItemFontColor = [this, active](QObject*, TListViewItem* item, TColor& color, int) {
            DriverRowColor(item, color, active);
        };
    }
    for (const char* name : {"FActiveVehicleListView", "FInactiveVehicleListView"}) {
        TKuvoListView* list = ListView(name);
        const bool active = list == FLists.ActiveVehicles;
        list->OnSelectItem = [this, list](QObject*, TListViewItem*, int index) {
            VehicleRowSelected(list, index);
        };
        list->OnGetItemFontColor = [this, active](QObject*, TListViewItem* item, TColor& color, int) {
            VehicleRowColor(item, color, active);
        };
    }
    TKuvoListView* branches = FLists.Branches;
    branches->OnSelectItem = [this](QObject*, TListViewItem* item, int) {
        ShowBranchDetails(item ? item->Key : "x");
        if (MainPage() == 2 && FNotebooks.Main->isEnabled())
            FLists.Branches->setFocus();
    };
    FLists.ActiveDrivers->OnDblClickItem = [this](QObject*, TListViewItem*, int) {
        if (FNotebooks.DriverList->GetPageIndex() == 0)
            EditSelectedDriver();
    };
    FLists.ActiveVehicles->OnDblClickItem = [this](QObject*, TListViewItem*, int) {
        if (FNotebooks.VehicleList->GetPageIndex() == 0)
            EditSelectedVehicle();
    };
    branches->OnDblClickItem = [this](QObject*, TListViewItem* item, int) {
        if (item)
            EditSelectedBranch();
    };
    for (TDataListCaptionBar* bar : {FDriverListCaptionBar, FVehicleListCaptionBar, FCompanyListCaptionBar})
        bar->OnSearchChanged = [this, bar](const std::string& text) { OnSearchChanged(bar, text); };
    WireProviderEvents();
}

void THobixMainForm_2934::WireProviderEvents() {
    FDataProvider->OnDriverAdded = [this](TDriverData& driver) { DriverAdded(driver); };
    FDataProvider->OnDriverChanged = [this](TDriverData& driver) { DriverChanged(driver); };
    FDataProvider->OnDriverFilesChanged = [](TDriverData&) {};
    FDataProvider->OnVehicleAdded = [this](TVehicleData& vehicle) { VehicleAdded(vehicle); };
    FDataProvider->OnVehicleChanged = [this](TVehicleData& vehicle) { VehicleChanged(vehicle); };
    FDataProvider->OnCompanyAdded = [this](TCompanyData& branch) { BranchAdded(branch); };
    FDataProvider->OnLoadStart = [this](TXeltDataProvider&) { LoadStarted(); };
    FDataProvider->OnProgress = [this](int value, int stage) { LoadProgress(value, stage); };
    FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { LoadFinished(); };
}

TKuvoListView* THobixMainForm_2934::DriverListOf(const TDriverData& driver) const {
    return (driver.Active() ? FLists.ActiveDrivers : FLists.InactiveDrivers);
}

TKuvoListView* THobixMainForm_2934::VehicleListOf(const TVehicleData& vehicle) const {
    return (vehicle.Active() ? FLists.ActiveVehicles : FLists.InactiveVehicles);
}

std::string THobixMainForm_2934::BranchName(const std::string& id) const {
    return CompanyTable ? BranchDisplayName(CompanyTable->Find(id)) : std::string();
}

// Every record the provider adds counts as new; the end of the start-up load forgets them again.
void THobixMainForm_2934::DriverAdded(TDriverData& driver) {
    if (AddDriverRow(driver) && NeedsBranch(driver))
        FLoop->QueueNewDriver(driver.Key, false);
}

bool THobixMainForm_2934::AddDriverRow(TDriverData& driver) {
    if (driver.Manual)
        return false;
    TListViewItem* row = DriverListOf(driver)->AddItem();
    row->Key = driver.Key;
    row->UserFlag3 = false;
    FillDriverRow(*row, driver, BranchName(driver.CompanyId()), Today());
    return true;
}

void THobixMainForm_2934::DriverChanged(TDriverData& driver) {
    TListViewItem* row = FindRow(DriverListOf(driver), driver.Key);
    if (NeedsBranch(driver))
        FLoop->QueueNewDriver(driver.Key, row != nullptr);
    if (!row)
        return;
    FillDriverRow(*row, driver, BranchName(driver.CompanyId()), Today());
    if (FDriverCaptionBar->GetDriverKey() == driver.Key)
        FLoop->RequestDriverReload();
    else if (DriverDetailsList)
        DriverDetailsList->Remove(driver.Key);
}

void THobixMainForm_2934::VehicleAdded(TVehicleData& vehicle) {
    if (AddVehicleRow(vehicle) && NeedsBranch(vehicle))
        FLoop->QueueNewVehicle(vehicle.Key, false);
}

bool THobixMainForm_2934::AddVehicleRow(TVehicleData& vehicle) {
    if (vehicle.Manual)
        return false;
    TListViewItem* row = VehicleListOf(vehicle)->AddItem();
    row->Key = vehicle.Key;
    row->UserFlag3 = false;
    const TCompanyData* branch = CompanyTable ? CompanyTable->Find(vehicle.CompanyId()) : nullptr;
    FillVehicleRow(*row, vehicle, CompanyAndCity(branch), Today());
    return true;
}

void THobixMainForm_2934::VehicleChanged(TVehicleData& vehicle) {
    TListViewItem* row = FindRow(VehicleListOf(vehicle), vehicle.Key);
    if (NeedsBranch(vehicle))
        FLoop->QueueNewVehicle(vehicle.Key, row != nullptr);
    if (!row)
        return;
    FillVehicleRow(*row, vehicle, BranchName(vehicle.CompanyId()), Today());
    if (FVehicleCaptionBar->GetVehicleKey() == vehicle.Key)
        FLoop->RequestVehicleReload();
    else if (VehicleDetailsList)
        VehicleDetailsList->Remove(vehicle.Key);
}

// The table replaces a branch stored again under its id, so its row is renewed, never doubled.
void THobixMainForm_2934::BranchAdded(TCompanyData& branch) {
    TKuvoListView* list = FLists.Branches;
    TListViewItem* row = FindRow(list, branch.Id);
    if (!row) {
        row = list->AddItem();
        row->Key = branch.Id;
    }
    FillBranchRow(*row, branch);
    if (!list->Updating())
        list->Resort();
}

void THobixMainForm_2934::DriverRowColor(const TListViewItem* item, TColor& color, bool active) const {
    const TDriverData* driver = DriversTable ? DriversTable->Find(item->Key) : nullptr;
    if (driver)
        DownloadRowColor(driver->Manual, driver->LastDownload, Today(), active && Settings->CRemind,
                         active ? Settings->CRemindAfter : 0, color);
}

void THobixMainForm_2934::VehicleRowColor(const TListViewItem* item, TColor& color, bool active) const {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(item->Key) : nullptr;
    if (vehicle)
        DownloadRowColor(vehicle->Manual, vehicle->LastDownload, Today(), active && Settings->MRemind,
                         active ? Settings->MRemindAfter : 0, color);
}

void THobixMainForm_2934::UpdateDriverDaysColumn(TDriverData& driver) {
    if (TListViewItem* row = FindRow(DriverListOf(driver), driver.Key))
        FillDriverRow(*row, driver, row->Texts().Count() > 3 ? row->Texts()[3] : std::string(), Today());
    FLists.ActiveDrivers->Resort();
}

void THobixMainForm_2934::UpdateDriverBranchColumn(TDriverData& driver) {
    if (TListViewItem* row = FindRow(DriverListOf(driver), driver.Key))
        FillDriverRow(*row, driver, BranchName(driver.CompanyId()), Today());
    FLists.ActiveDrivers->Resort();
}

void THobixMainForm_2934::UpdateVehicleBranchColumn(TVehicleData& vehicle) {
    if (TListViewItem* row = FindRow(VehicleListOf(vehicle), vehicle.Key))
        FillVehicleRow(*row, vehicle, BranchName(vehicle.CompanyId()), Today());
    FLists.ActiveVehicles->Resort();
}

void THobixMainForm_2934::RefreshDriverBranchColumns() {
    TKuvoListView* list = FLists.ActiveDrivers;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (TDriverData* driver = DriversTable ? DriversTable->Find(list->GetItem(i)->Key) : nullptr)
            FillDriverRow(*list->GetItem(i), *driver, BranchName(driver->CompanyId()), Today());
    list->Resort();
}

void THobixMainForm_2934::RefreshVehicleBranchColumns() {
    TKuvoListView* list = FLists.ActiveVehicles;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(list->GetItem(i)->Key) : nullptr)
            FillVehicleRow(*list->GetItem(i), *vehicle, BranchName(vehicle->CompanyId()), Today());
    list->Resort();
}

void THobixMainForm_2934::RenameBranchInRows(const std::string& oldText, const std::string& newText) {
    const std::pair<const char*, int> lists[] = {{"FActiveDriverListView", 3},
                                                 {"FInactiveDriverListView", 3},
                                                 {"FActiveVehicleListView", 2},
                                                 {"FInactiveVehicleListView", 2}};
    for (auto [name, column] : lists) {
        TKuvoListView* list = ListView(name);
        for (int i = 0; i < list->GetItemCount(); ++i) {
            TListViewItem* row = list->GetItem(i);
            if (row->Texts().Count() > column && row->Texts()[column] == oldText) {
                row->GetTexts().Put(column, newText);
                row->UpdateSearchText();
            }
        }
    }
}

void THobixMainForm_2934::RefreshListPages() {
    DriverListNotebookPageChanged();
    VehicleListNotebookPageChanged();
    UpdateStatusBarCounts();
}

void THobixMainForm_2934::UpdateStatusBarCounts() {
    if (DriversTable) {
        FStatusBar->SetDriversCount(DriversTable->CountDownloadsDue(Settings->CRemindAfter));
        FStatusBar->SetLicensesCount(
            DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval));
    }
    if (VehiclesTable)
        FStatusBar->SetVehiclesCount(VehiclesTable->CountDownloadsDue(Settings->MRemindAfter));
}

void THobixMainForm_2934::LoadStarted() {
    if (!IsAnyDialogOpen())
        setEnabled(false);
    CenterPanel(FInitPanel);
    FInitPanel->show();
    FInitPanel->raise();
    FInitProgressBar->SetMax(100);
    FInitProgressBar->SetPosition(0);
    FInitProgressLabel->SetCaption("");
    FInitCaptionLabel->SetCaption(LangText(2587) + "...");
    QApplication::processEvents();
}

void THobixMainForm_2934::LoadProgress(int value, int stage) {
    FInitProgressBar->SetPosition(ProgressValue(value));
    if (stage > 0)
        FInitProgressLabel->SetCaption(StageText(stage) ? LangText(StageText(stage)) : std::string());
    QApplication::processEvents();
}

void THobixMainForm_2934::LoadFinished() {
    FLoop->LoadFinished();
    DriverListNotebookPageChanged();
    VehicleListNotebookPageChanged();
    TKuvoListView* branches = FLists.Branches;
    FCompanyListCaptionBar->SetTotalCount(branches->GetItemCount());
    FCompanyListCaptionBar->SetShownCount(branches->GetVisibleCount());
    UpdateStatusBarCounts();
    Delay(200);
    if (!IsAnyDialogOpen())
        setEnabled(true);
    HideProgressPanel();
    FDataReady = true;
    WriteDriverCheckFiles("");
    QApplication::processEvents();
}

} // namespace qelm
