// The report wizard's lists of drivers, vehicles and branches, the captions and buttons of each
// page, and the loading pages.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/report_loading.h"
#include "reportforms/round_page_count.h"
#include "reportforms/selection_list_page.h"
#include "reports/card_overview_drivers.h"
#include "reports/report_data.h"
#include "startup/languages.h"

namespace qelm {

using namespace wizard_page;

namespace {

// Fills the wizard's selection lists from the archive tables, sets captions and buttons when the
// page changes, and runs the loading steps. A fill puts a callback into the table's OnEnumerate,
// lets the table enumerate its records into rows, and removes the callback through a guard on
// every way out. PageChanged sets the general captions and buttons first, then EnterPage refines
// them for the page, and entering a loading page starts its load at once. ListAll, BranchFilter
// and CancelRequested are members because the callbacks read them while work is under way.
std::string BranchName(const std::string& id) {
    const TCompanyData* branch = id.empty() || !CompanyTable ? nullptr : CompanyTable->Find(id);
    return branch && !branch->Name.empty() ? branch->Name : " ";
}

// Ends a fill, also when an enumeration raised.
struct TFillGuard {
    TSelectionListPage* Page;
    std::function<void()> Reset;
    ~TFillGuard() {
        // The callback goes first, as it captures the form and must not stay in the global table
        // after the fill. The guard also covers the early return when there is no table, so
        // BeginFill is matched by EndFill there too.
        Reset();
        Page->EndFill();
    }
};

struct TPageCaptions {
    int Page;
    int Caption; // 0: the kind's title
    int SubCaption;
    int NextCaption;
};

// Searched by page number, so the order of the rows is free. A page without a row would keep the
// captions and buttons of the page before it.
constexpr TPageCaptions Captions[] = {
    {Kind, 1665, 1666, 1663},
    {Drivers, 0, 1669, 1663},
    {Vehicles, 0, 1671, 1663},
    {TwoWeeks, 0, 1672, 1663},
    {Period, 0, 1672, 1663},
    {Months, 0, 1672, 1663},
    {AttestPeriod, 1684, 1673, 1663},
    {Days, 0, 1808, 1663},
    {LoadDrivers, 0, 1813, 3216},
    {LoadVehicles, 0, 1813, 3216},
    {AttestLanguages, 1684, 1936, 3216},
    {InfKinds, 0, 2887, 1663},
    {AttestDriver, 1684, 2905, 1663},
    {Branches, 0, 2920, 3216},
    {CardOverview, 0, 3226, 3216},
    {AttestCompany, 1684, 2877, 1663},
};

} // namespace

void TReportForm::FillDriverList(bool listAll) {
    // Must be stored before the enumeration starts, because AddDriverRow reads the member and has
    // no such parameter.
    ListAll = listAll;
    DriverPage->BeginFill();
    TFillGuard guard{DriverPage, [] {
                         if (DriversTable)
                             DriversTable->OnEnumerate = nullptr;
                     }};
    if (!DriversTable)
        return;
    DriversTable->OnEnumerate = [this](TDriverData& driver) { AddDriverRow(driver); };
    DriversTable->ForEachActive();
}

void TReportForm::AddDriverRow(TDriverData& driver) {
    // Inactive drivers are left out even with listAll. Without it, drivers entered by hand and
    // those without card files are left out as well.
    if (!driver.Active() || (!ListAll && (driver.Manual || driver.CardFiles.empty())))
        return;
    if (!BranchFilter.empty() && driver.CompanyId() != BranchFilter)
        return;
    TListViewItem* row = DriverPage->AddRow(
        driver.Key, &driver, {driver.Surname, driver.FirstNames, BranchName(driver.CompanyId())});
    // Changes the driver record itself, not the row: each refill clears the export range of the
    // drivers it lists, while those filtered out above keep theirs.
    driver.ExportFrom = driver.ExportTo = 0;
    if (driver.Key == PreselectDriver && row->Visible()) {
        row->SetSelected(true);
        // The row just added is taken to be the last one, so its index is the count less one.
        DriverPage->ListView->SetItemIndex(DriverPage->ListView->GetItemCount() - 1);
    }
    // Restores the earlier choice for the card overview; unlike the preselection above, it does
    // not ask whether the row is visible.
    if (ReportKey == "DrvOvv" && CardOverviewDrivers.contains(driver.Key))
        row->SetSelected(true);
}

void TReportForm::FillVehicleList(bool listAll) {
    ListAll = listAll;
    VehiclePage->BeginFill();
    TFillGuard guard{VehiclePage, [] {
                         if (VehiclesTable)
                             VehiclesTable->OnEnumerate = nullptr;
                     }};
    if (!VehiclesTable)
        return;
    VehiclesTable->OnEnumerate = [this](TVehicleData& vehicle) { AddVehicleRow(vehicle); };
    VehiclesTable->ForEach();
}

void TReportForm::AddVehicleRow(TVehicleData& vehicle) {
    // Same rule as for drivers, with vehicle unit files in place of card files.
    if (!vehicle.Active() || (!ListAll && (vehicle.Manual || vehicle.VehicleUnitFiles.empty())))
        return;
    if (!BranchFilter.empty() && vehicle.CompanyId() != BranchFilter)
        return;
    TListViewItem* row =
        VehiclePage->AddRow(vehicle.Key, &vehicle, {vehicle.DisplayName(), BranchName(vehicle.CompanyId())});
    vehicle.ExportFrom = vehicle.ExportTo = 0;
    if (vehicle.Key == PreselectVehicle && row->Visible()) {
        row->SetSelected(true);
        VehiclePage->ListView->SetItemIndex(VehiclePage->ListView->GetItemCount() - 1);
    }
}

void TReportForm::FillBranchList() {
    BranchPage->BeginFill();
    TFillGuard guard{BranchPage, [] {
                         if (CompanyTable)
                             CompanyTable->OnEnumerate = nullptr;
                     }};
    if (!CompanyTable)
        return;
    // Neither ListAll nor BranchFilter applies here, so each branch the table enumerates gets a
    // row.
    CompanyTable->OnEnumerate = [this](TCompanyData& branch, void*) {
        BranchPage->AddRow(branch.Id, &branch, {branch.Name, branch.City});
    };
    CompanyTable->ForEach();
}

void TReportForm::UpdateListNext(const TSelectionListPage* page) {
    // Lists can change while their page is hidden, for example during a refill, and must not
    // switch the Next button of the page that shows.
    if (page->parentWidget() == Page(PageIndex()))
        WeiterKnopf->setEnabled(page->AnyVisibleSelected());
}

void TReportForm::PageChanged(int index) {
    for (const TPageCaptions& captions : Captions) {
        if (captions.Page != index)
            continue;
        SetCaptions(captions.Caption ? LangText(captions.Caption) : KindTitle, LangText(captions.SubCaption));
        // Back is off on the two pages where a run begins: the kind page, and the period page in
        // AttestationMode. Next is switched on here, and EnterPage may then switch it off, so this
        // has to come first.
        SetButtons(index != Kind && !(index == AttestPeriod && AttestationMode), true,
                   LangText(index == Vehicles && ReportKey == "VehMan" ? 3216 : captions.NextCaption));
    }
    EnterPage(index);
}

void TReportForm::EnterPage(int page) {
    switch (page) {
    case Kind:
        // Returning to the first page clears the job, so what later pages had stored is lost and
        // must be entered again.
        FJob->Clear();
        ReportListChange();
        break;
    case Drivers:
        UpdateListNext(DriverPage);
        DriverPage->FocusSearch();
        break;
    case Vehicles:
        UpdateListNext(VehiclePage);
        VehiclePage->FocusSearch();
        break;
    case Branches:
        UpdateListNext(BranchPage);
        break;
    case InfKinds:
        WeiterKnopf->setEnabled(VerstossEG5612006CB->GetChecked() || Verstoss200215EGCB->GetChecked() ||
                                VerstossWorkingTimeActCB->GetChecked() || VerstossCardEvents->GetChecked());
        break;
    case Months:
        ShowMonthLabels();
        break;
    case AttestDriver:
        UpdateDriverNext();
        break;
    case AttestCompany:
        // BackOnAttestLanguages and GoToDriversOrCompany read this mark in AttestationMode to
        // decide whether the company page has been shown.
        CompanyPageVisited = true;
        UpdateCompanyNext();
        break;
    case AttestLanguages:
        WeiterKnopf->setEnabled(AnyLanguageChecked());
        break;
    case LoadDrivers:
        RunDriverLoading();
        break;
    case LoadVehicles:
        RunVehicleLoading();
        break;
    default:
        break;
    }
}

bool TReportForm::RunLoading(TLoadingPage& page, bool& loading, int count, int partly, int partlyNote,
                             const std::function<int(const TLoadObserver&)>& load) {
    // Both buttons stay off during the load, which leaves cancelling as the way out; the observer
    // passes CancelRequested on to the loading function.
    SetButtons(false, false, LangText(3216));
    loading = true;
    CancelRequested = false;
    page.BeginLoading(count);
    // Also after an error: the loading widgets go, Back comes back, a requested cancel closes.
    struct TEnd {
        TReportForm& Form;
        TLoadingPage& Page;
        bool& Loading;
        ~TEnd() {
            // The flag is cleared before the cancel click is repeated, so AbbruchKnopfClick then
            // finds no load in progress.
            Loading = false;
            Page.EndLoading();
            Form.ZurueckKnopf->setEnabled(true);
            if (Form.CancelRequested)
                Form.AbbruchKnopfClick();
        }
    } end{*this, page, loading};
    const int result = load(page.Observer([this] { return CancelRequested; }));
    page.EndLoading();
    using TOutcome = TLoadingPage::TOutcome;
    // Result 0 is a full load, and the code for a partial one depends on the caller: 1 means
    // partly loaded for vehicles but no data for drivers, whose partial code is 3.
    page.ShowOutcome(result == 0        ? TOutcome::Loaded
                     : result == partly ? TOutcome::PartlyLoaded
                                        : TOutcome::NoData,
                     LangText(partlyNote));
    WeiterKnopf->setEnabled(result == 0 || result == partly);
    // The value is worked out before the guard's destructor runs, so a cancel handled there does
    // not alter it.
    return WeiterKnopf->isEnabled();
}

void TReportForm::RunDriverLoading() {
    SkipUnknownActivityDaysCB->hide();
    int pages = 0;
    // The loader counts into pages through the reference, so the number is ready for the warning
    // below. Without usable data the check box stays hidden and no page warning appears.
    if (!RunLoading(*DriversLoadingPage, LoadingDrivers, FJob->Drivers.Count(), 3, 1939,
                    [&](const TLoadObserver& observer) {
                        return LoadDriversData(*FJob, *CountSource, observer, pages);
                    }))
        return;
    SkipUnknownActivityDaysCB->show();
    DriversLoadingPage->ShowWarning(PageCountWarning(RoundPageCount(pages)));
}

void TReportForm::RunVehicleLoading() {
    RunLoading(
        *VehiclesLoadingPage, LoadingVehicles, FJob->Vehicles.Count(), 1, 1927,
        [&](const TLoadObserver& observer) { return LoadVehiclesData(*FJob, *CountSource, observer); });
}

} // namespace qelm
