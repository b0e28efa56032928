/*
 * Runs the statistics wizard as a small state machine over its pages. Execute binds the caller's
 * request to FStat, resets and fills the pages, and shows the window modally. The Next handler
 * stores the current page's choice in the request and picks the following page from KindCode; the
 * Back handler retraces that route. Entering the kind page clears the request, and entering the
 * loading page starts the collection at once. Execute has to run first, because the page handlers
 * use FStat unchecked.
 */
#include "export/statistics_form.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "export/stat_list.h"
#include "platform/rtl/date_time.h"
#include "platform/system/tick_count.h"
#include "reportforms/loading_page.h"
#include "reportforms/round_page_count.h"
#include "reportforms/selection_list_page.h"
#include "reportforms/wizard_dates.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include "ui/xelt_message.h"
#include <QWheelEvent>

namespace qelm {

using namespace stat_page;

TStatisticsForm* StatisticsForm = nullptr;

namespace {

bool IsKey(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k)
            return true;
    return false;
}

bool BranchKind(const std::string& key) {
    return IsKey(key, {"Inf561Zwg", "InfAllZwg", "AvgWrkZwg"});
}

// An empty id, a missing table, an unknown branch and a branch without a name all give a single
// space, not an empty string.
std::string BranchName(const std::string& id) {
    const TCompanyData* branch = id.empty() || !CompanyTable ? nullptr : CompanyTable->Find(id);
    return branch && !branch->Name.empty() ? branch->Name : " ";
}

// Ends an enumeration of the drivers table, also when it raised.
struct TEnumerationGuard {
    // The handlers capture the form, while the table is shared and global. A handler left behind
    // would be run by the next enumeration that sets none of its own.
    ~TEnumerationGuard() {
        if (DriversTable)
            DriversTable->OnEnumerate = nullptr;
    }
};

} // namespace

TStatisticsForm::TStatisticsForm(QWidget* owner)
    : TWizardFrame(owner, Count), FCacheModels(std::make_unique<TCacheDayModels>()) {
    setObjectName("TStatisticsForm");
    // A plain pointer that owns nothing, so another model source can be put in its place;
    // FCacheModels still frees the default one.
    DayModels = FCacheModels.get();
    CreateKindPage();
    CreateListPages();
    CreatePeriodPage();
    CreateLastDayPage();
}

TStatisticsForm::~TStatisticsForm() = default;

int TStatisticsForm::Today() const {
    return OnGetToday ? OnGetToday() : static_cast<int>(Date());
}

void TStatisticsForm::ShowError(const std::string& text) {
    if (OnShowError)
        OnShowError(text);
    else
        MsgBox.ShowError(text, this);
}

int TStatisticsForm::BranchRowCount() const {
    return BranchPage->ListView->GetItemCount();
}

bool TStatisticsForm::Execute(QWidget* owner, TStatData& statData, const std::string& driverId,
                              const std::string&) {
    PrintResult = CancelRequested = Loading = false;
    // Only the address is kept, so the request must live until the modal run is over.
    FStat = &statData;
    statData.Clear();
    BranchFilter.clear();
    DriverPage->FillBranches();
    ApplyLanguage();
    // Must be set before FillDriverList, because AddDriverRow compares each key with it while the
    // rows are made.
    PreselectDriverId = driverId;
    FillDriverList();
    FillCompanyList();
    ResetPages();
    FStatList->SetSelectedIndex(1);
    UpdateKindHint();
    SetPageIndex(Kind);
    PlaceOver(owner);
    ShowModal();
    return PrintResult;
}

void TStatisticsForm::Go(int page) {
    SetPageIndex(page);
}

void TStatisticsForm::AbbruchKnopfClick() {
    // During loading the window must not close under the running collection. The flag is polled by
    // the observer from CollectData, and RunLoading calls this method again once Loading is false,
    // which then closes.
    if (Loading) {
        CancelRequested = true;
        return;
    }
    PrintResult = false;
    Close();
}

void TStatisticsForm::WeiterKnopfClick() {
    // Stops a direct call from passing a page whose Next button is disabled.
    if (!WeiterKnopf->isEnabled())
        return;
    switch (PageIndex()) {
    case Kind:
        NextOnKindPage();
        break;
    case Drivers:
        if (TakeSelectedDrivers())
            Go(Period);
        break;
    case Period:
        StorePeriod();
        Go(LoadDrivers);
        break;
    case Branches:
        if (TakeSelectedBranches())
            Go(KindCode == "AvgWrkZwg" ? LastDay : Period);
        break;
    case LastDay:
        // The picked day is moved to the end of its week; FromDay is not touched on this route.
        FStat->ToDay = EndOfWeek(AvgZwgBisEdit->ADate());
        Go(LoadDrivers);
        break;
    case LoadDrivers:
        // The one place that sets the result to true, so leaving from an earlier page makes
        // Execute return false.
        PrintResult = true;
        SetModalResult(mrOk);
        break;
    default:
        break;
    }
}

void TStatisticsForm::ZurueckKnopfClick() {
    if (!ZurueckKnopf->isEnabled())
        return;
    switch (PageIndex()) {
    case LoadDrivers:
        Go(KindCode == "AvgWrkZwg" ? LastDay : Period);
        break;
    case Period:
        Go(IsKey(KindCode, {"Inf561Drv", "InfAllDrv", "AvgWrkDrv"}) ? Drivers
           : BranchKind(KindCode)                                   ? Branches
                                                                    : Kind);
        break;
    case Drivers:
    case Branches:
        Go(Kind);
        break;
    case LastDay:
        // With a single branch NextOnSingleBranch skipped the branch list, so Back skips it too.
        Go(BranchRowCount() == 1 ? Kind : Branches);
        break;
    default:
        break;
    }
}

bool TStatisticsForm::NextOnKindPage() {
    const std::string code = FStatList->GetSelectedCode();
    if (code.empty())
        return false;
    KindCaption = StatKindCaption(code);
    // The form keeps its own copy of the code, since the routing in both button handlers reads
    // KindCode and not the request.
    KindCode = FStat->StatisticKey = code;
    FStat->Orientation = code == "AvgWrkDrv" ? 0 : 1;
    if (IsKey(code, {"Inf561Drv", "InfAllDrv", "AvgWrkDrv"})) {
        Go(Drivers);
    } else if (BranchKind(code)) {
        // No branch is an error, one branch is taken without asking, and two or more lead to the
        // selection list.
        if (BranchRowCount() == 0) {
            ShowError(LangText(2923));
            return false;
        }
        if (BranchRowCount() > 1) {
            Go(Branches);
            return true;
        }
        return NextOnSingleBranch();
    } else {
        // The remaining kinds have no selection page, so the active drivers are gathered here
        // before the period is asked for.
        CollectActive();
        Go(Period);
    }
    return true;
}

bool TStatisticsForm::NextOnSingleBranch() {
    // Item 0 exists because the caller has checked that the list holds exactly one row.
    TListViewItem* only = BranchPage->ListView->GetItem(0);
    only->SetSelected(true);
    FStat->Branches.Clear();
    FStat->Branches.Add(only->Key);
    if (!DriversTable || DriversTable->CountInCompany(only->Key) == 0) {
        ShowError(LangText(3098) + "|" + LangText(3100) + "|" + LangText(3102));
        return false;
    }
    CollectActive();
    Go(KindCode == "AvgWrkZwg" ? LastDay : Period);
    return true;
}

void TStatisticsForm::CollectActive() {
    FStat->Drivers.Clear();
    if (!DriversTable)
        return;
    TEnumerationGuard guard;
    DriversTable->OnEnumerate = [this](TDriverData& driver) { AddStatDriver(driver); };
    DriversTable->ForEachActive();
}

// Filter for the drivers collected by enumeration: inactive or manual drivers and those without
// card files are left out. It also resets the export range in the archive's own driver object, not
// in a copy.
void TStatisticsForm::AddStatDriver(TDriverData& driver) {
    if (!driver.Active() || driver.Manual || driver.CardFiles.empty())
        return;
    FStat->Drivers.AddObject(driver.Key, &driver);
    driver.ExportFrom = driver.ExportTo = 0;
}

bool TStatisticsForm::TakeSelectedDrivers() {
    FStat->Drivers.Clear();
    if (!DriverPage->AnyVisibleSelected())
        return false;
    // The cast relies on AddDriverRow storing a TDriverData pointer as row data. These rows don't
    // pass through AddStatDriver, so a driver without card files can get into the request.
    for (TListViewItem* row : DriverPage->SelectedRows())
        FStat->Drivers.AddObject(row->Key, static_cast<TDriverData*>(row->Data));
    return true;
}

bool TStatisticsForm::TakeSelectedBranches() {
    // Both lists are emptied first because the user can come back and choose again; otherwise the
    // new choice would be added to the old one.
    FStat->Branches.Clear();
    FStat->Drivers.Clear();
    const auto rows = BranchPage->SelectedRows();
    for (TListViewItem* row : rows) {
        FStat->Branches.Add(row->Key);
        if (!DriversTable)
            continue;
        TEnumerationGuard guard;
        DriversTable->OnEnumerate = [this](TDriverData& driver) { AddStatDriver(driver); };
        DriversTable->ForEachInCompany(row->Key);
    }
    // The test covers all chosen branches together: one branch without usable drivers passes as
    // long as another supplies some.
    if (!FStat->Drivers.IsEmpty())
        return true;
    ShowError(LangText(rows.size() == 1 ? 3051 : 3052) + "|" + LangText(3055));
    return false;
}

void TStatisticsForm::StorePeriod() {
    const int today = Today();
    // The radio buttons are tested in order, and the interval is the fallback when neither month
    // is checked. Both date edits are passed in every case, along with the choice.
    const TDayPeriod period = MonthChoicePeriod(rbInfThisMonth->Checked()   ? TMonthChoice::Current
                                                : rbInfLastMonth->Checked() ? TMonthChoice::Last
                                                                            : TMonthChoice::Interval,
                                                today, int(InfVonEdit->ADate()), int(InfBisEdit->ADate()));
    FStat->FromDay = period.FromDay;
    FStat->ToDay = period.ToDay;
}

void TStatisticsForm::FillDriverList() {
    DriverPage->BeginFill();
    struct TEnd {
        TSelectionListPage* Page;
        ~TEnd() { Page->EndFill(); }
    } end{DriverPage};
    if (!DriversTable)
        return;
    // Declared after end, so it is destroyed first: the handler is gone before EndFill runs.
    // EndFill also runs on the early return above.
    TEnumerationGuard guard;
    DriversTable->OnEnumerate = [this](TDriverData& driver) { AddDriverRow(driver); };
    DriversTable->ForEachActive();
}

void TStatisticsForm::AddDriverRow(TDriverData& driver) {
    // An empty BranchFilter lets every branch through.
    if (driver.Manual || (!BranchFilter.empty() && driver.CompanyId() != BranchFilter))
        return;
    TListViewItem* row = DriverPage->AddRow(
        driver.Key, &driver, {driver.Surname, driver.FirstNames, BranchName(driver.CompanyId())});
    driver.ExportFrom = driver.ExportTo = 0;
    if (driver.Key == PreselectDriverId && row->Visible()) {
        row->SetSelected(true);
        // Takes the last index as that of the new row, which counts on AddRow appending.
        DriverPage->ListView->SetItemIndex(DriverPage->ListView->GetItemCount() - 1);
    }
}

void TStatisticsForm::FillCompanyList() {
    BranchPage->BeginFill();
    struct TEnd {
        TSelectionListPage* Page;
        ~TEnd() {
            if (CompanyTable)
                CompanyTable->OnEnumerate = nullptr;
            Page->EndFill();
        }
    } end{BranchPage};
    if (!CompanyTable)
        return;
    CompanyTable->OnEnumerate = [this](TCompanyData& branch, void*) {
        BranchPage->AddRow(branch.Id, &branch, {branch.Name, branch.City});
    };
    CompanyTable->ForEach();
}

void TStatisticsForm::UpdateListNext(const TSelectionListPage* page) {
    // Selection changes also reach a list that isn't on the current page, for instance while it is
    // being filled. They must not switch the Next button of the page being shown.
    if (page->parentWidget() == Page(PageIndex()))
        WeiterKnopf->setEnabled(page->AnyVisibleSelected());
}

void TStatisticsForm::PageChanged(int index) {
    struct TEntry {
        int Page, SubCaption;
        bool Back;
    };
    static constexpr TEntry entries[] = {{Kind, 3452, false},   {Drivers, 1669, true},
                                         {Period, 1672, true},  {Branches, 2920, true},
                                         {LastDay, 1672, true}, {LoadDrivers, 1813, true}};
    // Captions and buttons come before the switch below, because its cases then adjust the Next
    // button and RunLoading sets both buttons anew.
    for (const TEntry& e : entries)
        if (e.Page == index) {
            SetCaptions(index == Kind ? LangText(3277) : KindCaption, LangText(e.SubCaption));
            SetButtons(e.Back, true, LangText(1663));
        }
    switch (index) {
    case Kind:
        FStat->Clear();
        WeiterKnopf->setEnabled(!FStatList->GetSelectedCode().empty());
        break;
    case Drivers:
        DriverPage->FocusSearch();
        UpdateListNext(DriverPage);
        break;
    case Branches:
        UpdateListNext(BranchPage);
        break;
    case LoadDrivers:
        RunLoading();
        break;
    default:
        break;
    }
}

int TStatisticsForm::ApproxPageCount(int pages) {
    return RoundPageCount(pages);
}

int TStatisticsForm::CollectData() {
    // Cancelling is polled through this callback, so a click on Cancel takes effect when the
    // collection next asks.
    TLoadObserver observer = LoadingPage->Observer([this] { return CancelRequested; });
    return CollectStatData(
        *FStat, {IgnoreNoDataCheckBox->GetChecked(), BranchRowCount(), [] { return GetTickCount64(); }},
        *DayModels, observer);
}

void TStatisticsForm::RunLoading() {
    SetButtons(false, false, LangText(3216));
    Loading = true;
    CancelRequested = false;
    LoadingPage->BeginLoading(FStat->Drivers.Count());
    // Also after an error: the loading widgets go, Back comes back, a requested cancel closes.
    struct TEnd {
        TStatisticsForm& Form;
        ~TEnd() {
            // Must be reset before the call to AbbruchKnopfClick below; with Loading still true
            // that call would only set the flag again and the window would stay open.
            Form.Loading = false;
            Form.LoadingPage->EndLoading();
            Form.ZurueckKnopf->setEnabled(true);
            if (Form.CancelRequested)
                Form.AbbruchKnopfClick();
        }
    } end{*this};
    const int estimate = CollectData();
    // Ends the loading display before the outcome is shown. The guard calls it again on leaving,
    // so EndLoading has to tolerate a second call.
    LoadingPage->EndLoading();
    using TOutcome = TLoadingPage::TOutcome;
    LoadingPage->ShowOutcome(estimate > 0 ? TOutcome::Loaded : TOutcome::PartlyLoaded, LangText(3544));
    // Without any estimated page Next stays disabled, leaving Back and Cancel as the ways on.
    WeiterKnopf->setEnabled(estimate > 0);
    if (estimate > 0)
        LoadingPage->ShowWarning(PageCountWarning(ApproxPageCount(estimate)));
}

bool TStatisticsForm::SelectAllRows(bool invert) {
    // Acts on whichever list lies on the current page; false tells the caller that the page has no
    // list.
    for (TSelectionListPage* page : {DriverPage, BranchPage})
        if (page->parentWidget() == Page(PageIndex())) {
            page->SelectAll(invert);
            return true;
        }
    return false;
}

void TStatisticsForm::wheelEvent(QWheelEvent* event) {
    if (PageIndex() != Drivers) {
        TWizardFrame::wheelEvent(event);
        return;
    }
    // On the driver page the wheel scrolls the list even without focus, but only with the pointer
    // over it. Elsewhere on that page the event is accepted and dropped.
    const QPoint inList = DriverPage->ListView->mapFrom(this, event->position().toPoint());
    if (DriverPage->ListView->rect().contains(inList))
        DriverPage->ListView->WheelScroll(event->modifiers(), event->angleDelta().y(), inList);
    event->accept();
}

void TStatisticsForm::showEvent(QShowEvent* event) {
    TWizardFrame::showEvent(event);
    if (PageIndex() == Kind && WeiterKnopf->isEnabled())
        WeiterKnopf->setFocus();
}

} // namespace qelm
