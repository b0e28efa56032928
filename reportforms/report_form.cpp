/*
 * Runs the report wizard as a single modal form that collects the user's choices into a
 * TReportData owned by the caller. RunReportWizard starts at the choice of report kind;
 * RunAttestationWizard starts at the attestation period with drivers already in the job. The Next
 * handler checks the current page, stores its choices through FJob and asks NextReportPage where
 * to go, except on pages that steer themselves. Reaching the Print page, or a direct Confirm, sets
 * Confirmed and ends the modal run. For activity attestations the records are built only after
 * that.
 */
#include "reportforms/report_form.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/attest_records.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/report_kinds.h"
#include "reportforms/report_loading.h"
#include "reportforms/sample_pictures.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"
#include <QWheelEvent>

namespace qelm {

using namespace wizard_page;

// Set only while a wizard runs, so it also serves as the test for an open form.
TReportForm* ReportForm = nullptr;

namespace {

constexpr int PageCount = 16;
constexpr const char* ReportFormClass = "TReportForm";

// Refuses to start a second wizard while one is open and returns false, the same result as a
// cancelled run. The first callback cancels the open form, the second creates and runs a new one.
bool RunOnce(QWidget* owner, const std::function<bool(TReportForm&)>& execute) {
    if (ReportForm)
        return false;
    bool confirmed = false;
    RunDialogOnce(
        ReportFormClass, owner,
        [] {
            if (ReportForm)
                ReportForm->AbbruchKnopfClick();
        },
        [&] {
            std::unique_ptr<TReportForm> form = std::make_unique<TReportForm>();
            ReportForm = form.get();
            // Declared after the form and therefore destroyed before it, so the global pointer is
            // already null when the form goes away, also when execute throws.
            struct TClear {
                ~TClear() { ReportForm = nullptr; }
            } clear;
            confirmed = execute(*form);
        });
    return confirmed;
}

bool StartsWith(const std::string& key, const char* prefix) {
    // Searching backwards from position 0 can only match at the very start, so the rest of the key
    // is not scanned.
    return key.rfind(prefix, 0) == 0;
}

bool Contains(const std::string& key, const char* part) {
    return key.find(part) != std::string::npos;
}

} // namespace

bool RunReportWizard(QWidget* owner, TReportData& job, const std::string& driverKey,
                     const std::string& vehicleKey, bool& needsBranch) {
    // Cleared here as well, so the caller gets a defined value even when RunOnce refuses to start.
    needsBranch = false;
    return RunOnce(owner, [&](TReportForm& form) {
        return form.Execute(owner, job, driverKey, vehicleKey, needsBranch);
    });
}

bool RunAttestationWizard(QWidget* owner, TReportData& job) {
    return RunOnce(owner, [&](TReportForm& form) { return form.ExecuteAttestation(owner, job); });
}

TReportForm::TReportForm(QWidget* owner)
    : TWizardFrame(owner, PageCount), FCacheSource(std::make_unique<TCacheCountSource>()) {
    setObjectName(ReportFormClass);
    // CountSource only points at the object that FCacheSource owns; it is set before the pages are
    // created.
    CountSource = FCacheSource.get();
    CreateKindPage();
    CreateListPages();
    CreateTwoWeeksPage();
    CreateDaysPage();
    CreateLoadingPages();
    CreatePeriodPage();
    CreateInfKindsPage();
    CreateMonthsPage();
    CreateCardOverviewPage();
    CreateAttestPeriodPage();
    CreateAttestDriverPage();
    CreateAttestCompanyPage();
    CreateAttestLanguagesPage();
}

TReportForm::~TReportForm() = default;

// The callback, when set, replaces the system date, so everything based on Today follows it.
int TReportForm::Today() const {
    return OnGetToday ? OnGetToday() : static_cast<int>(Date());
}

bool TReportForm::AskConfirm(const std::string& question) {
    if (OnAskConfirm)
        return OnAskConfirm(question);
    return QuestionBox.Ask(question, 3, this, 0, qbYes | qbNo) == 0;
}

void TReportForm::ShowMessage(const std::string& text) {
    if (OnShowMessage)
        OnShowMessage(text);
    else
        MsgBox.ShowInfo(text, this);
}

// Resets the job and the wizard's state before showing the first page, so nothing from an earlier
// run is carried over. After the run, defineBranch can become true only if the wizard was not
// confirmed.
bool TReportForm::Execute(QWidget* owner, TReportData& job, const std::string& driverKey,
                          const std::string& vehicleKey, bool& defineBranch) {
    Confirmed = AttestationMode = defineBranch = DefineBranchNow = false;
    FJob = &job;
    job.Clear();
    CancelRequested = LoadingDrivers = LoadingVehicles = false;
    BranchFilter.clear();
    MonthRange = TMonthInterval(Today());
    AttestIncomplete.clear();
    AttestCompanies.clear();
    CompanyPageVisited = false;
    cbSkipAttest1->setEnabled(true);
    ClearCompanyPage();
    FillCompanyCombo();
    DriverPage->FillBranches();
    VehiclePage->FillBranches();
    ApplyLanguage();
    PreselectDriver = driverKey;
    PreselectVehicle = vehicleKey;
    FillBranchList();
    ResetPages();
    ResetAttestPeriod();
    FReportList->SetSelectedIndex(1);
    ReportListChange();
    SetPageIndex(Kind);
    RunModal(owner);
    // DefineBranchNow is set when the user agrees to define a company first, which closes the
    // wizard unconfirmed.
    if (!Confirmed)
        defineBranch = DefineBranchNow;
    else if (ReportKey == "AttAct")
        BuildAttestRecords(job, SkippedDrivers());
    return Confirmed;
}

// The drivers come from the caller, so an empty list ends the call at once, and the job is not
// cleared as it is in Execute.
bool TReportForm::ExecuteAttestation(QWidget* owner, TReportData& job) {
    if (job.Drivers.IsEmpty())
        return false;
    Confirmed = false;
    AttestationMode = true;
    CompanyPageVisited = false;
    CancelRequested = false;
    FJob = &job;
    // There is no kind page in this mode, so key and title are set here; the Next and Back
    // handlers depend on ReportKey.
    ReportKey = "AttAct";
    KindTitle = ReportTitle(ReportKey);
    PrepareAttestationMode();
    ApplyLanguage();
    SetPageIndex(AttestPeriod);
    RunModal(owner);
    if (Confirmed && job.ReportKey == "AttAct")
        BuildAttestRecords(job, SkippedDrivers());
    return Confirmed;
}

void TReportForm::RunModal(QWidget* owner) {
    PlaceOver(owner);
    ShowModal();
}

void TReportForm::ApplyLanguage() {
    ApplyFrameLanguage("Qelm 3");
    ApplyPageLanguage();
    ReportListChange();
}

// Updates hint and sample picture for the selected kind. The Next button is touched only on the
// kind page, because other pages use it for their own state.
void TReportForm::ReportListChange() {
    const std::string code = FReportList->GetSelectedCode();
    ReportHintLabel->SetCaption(ReportHint(code));
    auto picture = FPictures.find(code);
    // Empty pictures are stored too, so each code asks for its sample once; an empty one hides the
    // image.
    if (picture == FPictures.end())
        picture = FPictures.emplace(code, SamplePicture(code)).first;
    KindImage->setPixmap(QPixmap::fromImage(picture->second));
    KindImage->setVisible(!picture->second.isNull());
    if (PageIndex() != Kind)
        return;
    // With exactly one branch a company report needs no branch page: NextOnBranchKind confirms at
    // once, and the caption announces that.
    const bool printAtOnce = StartsWith(code, "Cmp") && BranchRowCount() == 1;
    WeiterKnopf->SetCaption(LangText(printAtOnce ? 3216 : 1663));
    WeiterKnopf->setEnabled(!code.empty());
}

int TReportForm::BranchRowCount() const {
    return BranchPage->ListView->GetItemCount();
}

// Print is not a page to show; reaching it finishes the wizard.
void TReportForm::Go(int page) {
    if (page == Print)
        Confirm();
    else
        SetPageIndex(page);
}

void TReportForm::Confirm() {
    Confirmed = true;
    SetModalResult(mrOk);
}

// While a list is loading, a cancel only raises the flag and the form stays open. Otherwise the
// form closes unconfirmed.
void TReportForm::AbbruchKnopfClick() {
    if (LoadingDrivers || LoadingVehicles) {
        CancelRequested = true;
        return;
    }
    Confirmed = false;
    Close();
}

// Cases that break continue to the page NextReportPage names for this report. Cases that return
// have either failed their check, confirmed, or chosen the next page themselves.
void TReportForm::WeiterKnopfClick() {
    // The handler can also be called directly, so a disabled button has to be respected here.
    if (!WeiterKnopf->isEnabled())
        return;
    const int page = PageIndex();
    switch (page) {
    case Kind:
        if (!NextOnKindPage())
            return;
        break;
    case Drivers:
        if (!TakeSelectedDrivers())
            return;
        break;
    case Vehicles:
        if (!TakeSelectedVehicles())
            return;
        break;
    case Branches:
        if (!TakeSelectedBranches())
            return;
        Confirm();
        return;
    case AttestPeriod:
        if (NextOnAttestPeriod())
            GoToDriversOrCompany();
        return;
    case AttestDriver:
        NextOnAttestDriver();
        return;
    case AttestCompany:
        NextOnAttestCompany();
        return;
    case AttestLanguages:
        NextOnAttestLanguages();
        return;
    default:
        // The remaining pages have no check that could hold the user back; their period is stored
        // before moving on.
        StorePeriod(page);
        break;
    }
    Go(NextReportPage(ReportKey, page));
}

void TReportForm::ZurueckKnopfClick() {
    if (!ZurueckKnopf->isEnabled())
        return;
    switch (PageIndex()) {
    case AttestDriver:
        BackOnAttestDriver();
        return;
    case AttestCompany:
        BackOnAttestCompany();
        return;
    case AttestLanguages:
        BackOnAttestLanguages();
        return;
    default:
        // Pages outside the attestation steps share one rule for going back, based on the report
        // key.
        Go(BackReportPage(ReportKey, PageIndex()));
    }
}

bool TReportForm::NextOnKindPage() {
    KindTitle = ReportTitle(FReportList->GetSelectedCode());
    ReportKey = FReportList->GetSelectedCode();
    // An activity attestation needs at least one company. The answer yes sets DefineBranchNow
    // before closing, so that Execute can pass it on; either answer returns false and stops the
    // move to the next page.
    if (ReportKey == "AttAct" && (!CompanyTable || CompanyTable->Count() == 0)) {
        if (AskConfirm(LangText(2875) + "||<b>" + LangText(2876))) {
            DefineBranchNow = true;
            AbbruchKnopfClick();
        }
        return false;
    }
    FJob->ReportKey = ReportKey;
    // The key's prefix decides which list is filled before its page appears: Drv and Att use
    // drivers, Veh uses vehicles, and Cmp continues with the branches.
    if (StartsWith(ReportKey, "Drv") || StartsWith(ReportKey, "Att"))
        FillDriverList(StartsWith(ReportKey, "Att"));
    else if (StartsWith(ReportKey, "Veh"))
        FillVehicleList(ReportKey == "VehMan");
    else if (StartsWith(ReportKey, "Cmp"))
        return NextOnBranchKind();
    return true;
}

// Returns true only when there are several branches to choose from. With none it shows a message;
// with one it takes that branch and confirms, and false keeps the caller from changing the page as
// well.
bool TReportForm::NextOnBranchKind() {
    const int count = BranchPage->ListView->GetItemCount();
    if (count == 0) {
        ShowMessage(LangText(2923));
        return false;
    }
    if (count > 1)
        return true;
    TListViewItem* only = BranchPage->ListView->GetItem(0);
    only->SetSelected(true);
    // The key begins with Cmp here, so Drv or Veh is searched for further inside it. A sole branch
    // without the needed drivers or vehicles is rejected before anything is added.
    const bool drivers = Contains(ReportKey, "Drv");
    if (drivers && (!DriversTable || DriversTable->CountInCompany(only->Key) == 0)) {
        ShowMessage(LangText(3098) + "|" + LangText(3100) + "|" + LangText(3102));
        return false;
    }
    if (Contains(ReportKey, "Veh") && (!VehiclesTable || VehiclesTable->CountInCompany(only->Key) == 0)) {
        ShowMessage(LangText(3099) + "|" + LangText(3101) + "|" + LangText(3102));
        return false;
    }
    FJob->Branches.Add(only->Key);
    Confirm();
    return false;
}

// Stays on the page when no visible row is selected. The list is cleared first, so going back and
// choosing again replaces the earlier selection.
bool TReportForm::TakeSelectedDrivers() {
    if (!DriverPage->AnyVisibleSelected())
        return false;
    FJob->Drivers.Clear();
    FJob->Orientation = ReportOrientation(ReportKey);
    // The cast relies on the Data of these rows being driver records; the vehicle page has the
    // same rule for its own type.
    for (TListViewItem* row : DriverPage->SelectedRows())
        FJob->Drivers.AddObject(row->Key, static_cast<TDriverData*>(row->Data));
    // Runs after the job's driver list has been refilled for the current selection.
    if (StartsWith(ReportKey, "Att"))
        CollectIncompleteDrivers();
    return true;
}

bool TReportForm::TakeSelectedVehicles() {
    if (!VehiclePage->AnyVisibleSelected())
        return false;
    FJob->Vehicles.Clear();
    FJob->Orientation = ReportOrientation(ReportKey);
    for (TListViewItem* row : VehiclePage->SelectedRows())
        FJob->Vehicles.AddObject(row->Key, static_cast<TVehicleData*>(row->Data));
    return true;
}

// Drops selected branches that have nothing to report, without a message as long as one remains.
// If the key names both drivers and vehicles, having either is enough; if it names neither, each
// selected branch is taken.
bool TReportForm::TakeSelectedBranches() {
    FJob->Branches.Clear();
    const bool drivers = Contains(ReportKey, "Drv"), vehicles = Contains(ReportKey, "Veh");
    const auto rows = BranchPage->SelectedRows();
    for (TListViewItem* row : rows) {
        const bool hasDrivers = DriversTable && DriversTable->CountInCompany(row->Key) > 0;
        const bool hasVehicles = VehiclesTable && VehiclesTable->CountInCompany(row->Key) > 0;
        if ((drivers && hasDrivers) || (vehicles && hasVehicles) || (!drivers && !vehicles))
            FJob->Branches.Add(row->Key);
    }
    if (!FJob->Branches.IsEmpty())
        return true;
    // Picks the singular or plural message; returning false keeps the user on the branch page.
    const bool one = rows.size() == 1;
    ShowMessage(LangText(drivers ? (one ? 3051 : 3052) : (one ? 3053 : 3054)) + "|" + LangText(3055));
    return false;
}

// Finds the list by comparing its parent with the current page, and returns false when that page
// holds none of the three lists.
bool TReportForm::SelectAllRows(bool invert) {
    TSelectionListPage* pages[] = {DriverPage, VehiclePage, BranchPage};
    for (TSelectionListPage* page : pages)
        if (page->parentWidget() == Page(PageIndex())) {
            page->SelectAll(invert);
            return true;
        }
    return false;
}

// Passes the wheel to the driver or vehicle list even when the event arrives at the form itself;
// other pages keep the frame's behaviour.
void TReportForm::wheelEvent(QWheelEvent* event) {
    TSelectionListPage* page = PageIndex() == Drivers    ? DriverPage
                               : PageIndex() == Vehicles ? VehiclePage
                                                         : nullptr;
    if (!page) {
        TWizardFrame::wheelEvent(event);
        return;
    }
    // The position is relative to the form and must be mapped to the list before it is compared
    // with the list's rectangle.
    const QPoint inList = page->ListView->mapFrom(this, event->position().toPoint());
    if (page->ListView->rect().contains(inList))
        page->ListView->WheelScroll(event->modifiers(), event->angleDelta().y(), inList);
    // Accepted even outside the list, so on these two pages the event does not travel on to a
    // parent widget.
    event->accept();
}

// Sets the starting focus for the two possible first pages. In Qt isVisible is true only once the
// parent windows are shown, so this test would fail before the form appears.
void TReportForm::showEvent(QShowEvent* event) {
    TWizardFrame::showEvent(event);
    if (PageIndex() == Kind && WeiterKnopf->isEnabled())
        WeiterKnopf->setFocus();
    else if (PageIndex() == AttestPeriod && AttestationMode && ActAttTimeGroupBox->isVisible())
        AttVonEdit->setFocus();
}

} // namespace qelm
