/*
 * Runs the export wizard as one modal window, from resetting its state to writing the files. Next
 * and Back ask the flow rules for a page, and PageChanged then prepares it; collecting, writing
 * and the workbooks run inside that page entry while messages are pumped. A click can therefore
 * arrive in the middle of the work, so during a copy or a driver or vehicle workbook Cancel only
 * raises a flag, and the running method closes the form once the writer has returned. The chosen
 * kind, the list selections and the collection carry the user's choices from page to page.
 */
#include "export/export_form.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "controls/zeq_radio_button.h"
#include "export/export_kinds.h"
#include "export/export_target.h"
#include "export/export_writers.h"
#include "export/workbook_run.h"
#include "platform/rtl/date_time.h"
#include "platform/shell/shell_open.h"
#include "platform/system/special_folders.h"
#include "platform/system/tick_count.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/selection_list_page.h"
#include "reports/print_form.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "ui/xelt_message.h"
#include <QCoreApplication>
#include <cmath>

namespace qelm {

TExportForm* ExportForm = nullptr;

namespace {

// A panel that was never created is passed over.
void Show(const TTextPanel& panel, bool visible) {
    if (panel.Panel)
        panel.Panel->setVisible(visible);
}

// Drops the time of day, so 45000.75 gives 45000. A plain cast would round negative values up
// instead of down.
int WholeDay(double date) {
    return static_cast<int>(std::floor(date));
}

} // namespace

std::function<decltype(ExecuteExportWizard)> ExecuteExportWizardRunner;

void ExecuteExportWizard(QWidget* owner, const std::string& driverKey, const std::string& vehicleKey) {
    if (ExecuteExportWizardRunner) {
        ExecuteExportWizardRunner(owner, driverKey, vehicleKey);
        return;
    }
    RunDialogOnce(
        "TExportForm", owner,
        [] {
            // Acts as the Cancel button of the running wizard, so a copy or workbook in progress
            // is asked to stop and not cut off.
            if (ExportForm)
                ExportForm->AbbruchKnopfClick();
        },
        [&] {
            auto form = std::make_unique<TExportForm>();
            ExportForm = form.get();
            // Declared after the form, so it is destroyed first: the global pointer is empty
            // before the form is deleted, also when Execute throws.
            struct TClear {
                ~TClear() { ExportForm = nullptr; }
            } clear;
            form->Execute(owner, driverKey, vehicleKey);
        });
}

// The writer is built from the collection's file lists, so Collection must stay declared before
// FWriter in the class; members are constructed in that order.
TExportForm::TExportForm(QWidget* owner)
    : TWizardFrame(owner, ExportPageCount), Collection(TExportSources::FromArchive()),
      FWriter(std::make_unique<TExportWriter>(Collection.CFiles, Collection.MFiles)) {
    setObjectName("TExportForm"); // the name the test trace gives the window
    CreateKindPage();
    CreateListPages();
    CreateIntervalPages();
    CreateDataPage();
    CreateTargetPage();
    CreateWritePages();
    CreateWorkbookPages();
    // Stands until the first write page, where EnterWritePage puts in a handler that also moves
    // that page's bar.
    FWriter->OnProgress = [this](int position) { Pace(position); };
    setObjectName("TExportForm");
}

TExportForm::~TExportForm() = default;

int TExportForm::Today() const {
    return OnGetToday ? OnGetToday() : WholeDay(Date());
}

void TExportForm::ShowMessage(const std::string& text) {
    if (OnShowMessage)
        OnShowMessage(text);
    else
        MsgBox.ShowError(text, this);
}

// Prepares a run completely before the window shows. The branch choices are filled before
// FillLists, which reads the branch filters.
void TExportForm::Execute(QWidget* owner, const std::string& driverId, const std::string& vehicleId) {
    DocumentsFolder = qelm::DocumentsFolder();
    LoadingDrivers = LoadingVehicles = CancelRequested = Finished = false;
    DriverPage->FillBranches();
    VehiclePage->FillBranches();
    ApplyLanguage();
    Collection.Clear();
    // Set before FillLists, which compares them with the key of each row it adds. They stay set,
    // so a refill after a change of branch selects the same records again.
    PreselectDriver = driverId;
    PreselectVehicle = vehicleId;
    FillLists();
    ExcelFileEdit->SetTextUTF8("");
    ExcelFileEdit2->SetTextUTF8("");
    (RegReadInteger("FileExportType", 0) == 1 ? rbZip : rbFolder)->SetChecked(true);
    TrimMFilesActivitiesCB->SetChecked(false);
    RemoveMFilesSpeedCB->SetChecked(false);
    const int today = Today();
    int year = 0, month = 0, day = 0;
    DecodeDate(today, year, month, day);
    // The day before the first of this month. On 15 March 2024 that is 29 February; decoding it
    // gives February, so the default period runs from 1 to 29 February. In January the year steps
    // back as well.
    const int lastMonthEnd = WholeDay(EncodeDate(year, month, 1)) - 1;
    DecodeDate(lastMonthEnd, year, month, day);
    for (TZeqDateEdit* edit : {IntervalVonEdit, DrvVonEdit, VehVonEdit})
        edit->SetADate(EncodeDate(year, month, 1));
    for (TZeqDateEdit* edit : {IntervalBisEdit, DrvBisEdit, VehBisEdit})
        edit->SetADate(lastMonthEnd);
    // The chosen records' periods may reach to the year's end, the common period to today.
    DecodeDate(today, year, month, day);
    for (TZeqDateEdit* edit : {DrvVonEdit, DrvBisEdit, VehVonEdit, VehBisEdit})
        edit->SetMaxDate(EncodeDate(year, 12, 31));
    for (TZeqDateEdit* edit : {IntervalVonEdit, IntervalBisEdit})
        edit->SetMaxDate(today);
    SetPageIndex(StartPage);
    // Called directly, so that the start page gets its captions and buttons even if the index was
    // already there.
    PageChanged(StartPage);
    PlaceOver(owner);
    ShowModal();
    // The periods were stored in the records the rows point to, not in the form, so they are set
    // back before the wizard ends.
    ClearRecordPeriods();
    Collection.Clear();
}

// Zero means that no period was set; FillSelectedList then takes the dates of its page. The driver
// and vehicle lists hold different record types, so the page decides the cast.
void TExportForm::ClearRecordPeriods() {
    for (TSelectionListPage* page : {DriverPage, VehiclePage})
        for (int i = 0; i < page->ListView->GetItemCount(); ++i) {
            void* data = page->ListView->GetItem(i)->Data;
            if (page == DriverPage)
                static_cast<TDriverData*>(data)->ExportFrom = static_cast<TDriverData*>(data)->ExportTo = 0;
            else
                static_cast<TVehicleData*>(data)->ExportFrom = static_cast<TVehicleData*>(data)->ExportTo = 0;
        }
}

void TExportForm::ApplyLanguage() {
    ApplyFrameLanguage("Qelm 3");
    for (TSelectionListPage* page : {DriverPage, SelDriverPage, VehiclePage, SelVehiclePage, BranchPage})
        page->ApplyLanguage();
    // The periods' From and To sort by their day numbers.
    for (TSelectionListPage* page : {SelDriverPage, SelVehiclePage})
        for (int column : {1, 2})
            page->ListView->GetSection(column)->SortData = true;
    DriversLoadingPage->ApplyLanguage();
    VehiclesLoadingPage->ApplyLanguage();
    ExportListChange();
}

void TExportForm::ExportListChange() {
    ExportHintLabel->SetCaption(ExportKindHint(FExportList->GetSelectedCode()));
}

// Read from the controls at each Next and Back, because the user may have changed a selection in
// between. The kind is the exception: it is fixed when the start page is left.
TFlowState TExportForm::FlowState() const {
    TFlowState state;
    state.Kind = ExportKind;
    state.DriversChosen = !DriverPage->SelectedRows().empty();
    state.VehiclesChosen = !VehiclePage->SelectedRows().empty();
    state.ZipTarget = rbZip->Checked();
    return state;
}

std::vector<std::string> TExportForm::SelectedKeys(const TSelectionListPage* page) const {
    std::vector<std::string> keys;
    for (const TListViewItem* row : page->SelectedRows())
        keys.push_back(row->Key);
    return keys;
}

// The two edits of the common period have no change handler that moves the other one, so either
// may hold the later date when they are handed to OrderedPeriod.
TPeriod TExportForm::CommonPeriod() const {
    return OrderedPeriod(WholeDay(IntervalVonEdit->ADate()), WholeDay(IntervalBisEdit->ADate()));
}

// Does what leaving the current page requires, then asks the flow rules. The finished pages are
// handled before that, since the rules have no page after them and would answer -1.
void TExportForm::WeiterKnopfClick() {
    const int page = PageIndex();
    if (page == StartPage) {
        const std::string code = FExportList->GetSelectedCode();
        if (code.empty())
            return;
        // Stored before FlowState is built below, which passes it to the rules as the kind. An
        // empty code returns first and leaves the earlier kind.
        ExportKind = code;
        const bool report = code == "AutDrv" || code == "AutVeh" || IsBranchWorkbookKind(code);
        ReportButton->setVisible(report);
        CopyOKPanel.Lines[3]->setVisible(report);
    }
    if (page == TargetPage) {
        // Stops a second click before the write page is up; PageChanged enables both buttons
        // again.
        ZurueckKnopf->setEnabled(false);
        WeiterKnopf->setEnabled(false);
        RegWriteInteger("FileExportType", rbZip->Checked() ? 1 : 0);
    }
    if (page == ZipPage || page == CopyPage) {
        // For an archive the folder that holds it is opened, for a copy the target folder itself.
        if ((page == ZipPage ? ShowZipCheckBox : ShowCopyCheckBox)->GetChecked())
            OpenTarget(page == ZipPage ? FolderOf(ZipEdit->Text().toStdString())
                                       : FolderEdit->Text().toStdString());
        Finish();
        return;
    }
    if (page == DriverWorkbookPage || page == VehicleWorkbookPage || page == BranchWorkbookPage) {
        Finish();
        return;
    }
    const int next = NextExportPage(page, FlowState());
    if (next >= 0)
        SetPageIndex(next);
}

void TExportForm::ZurueckKnopfClick() {
    const int back = BackExportPage(PageIndex(), FlowState());
    if (back >= 0)
        SetPageIndex(back);
}

void TExportForm::Finish() {
    Finished = true;
    SetModalResult(mrOk);
}

void TExportForm::AbbruchKnopfClick() {
    // The panel is visible only while files are being copied. Once the result shows, Cancel falls
    // through and closes the form.
    if (PageIndex() == CopyPage && CopyingPanel.Panel->isVisible()) {
        CopyCancelRequested = true;
        return;
    }
    // The loading flags tell a running workbook from a finished or failed one on the same page.
    // WriteSubjectWorkbook sees the request through its observer and closes the form afterwards.
    if ((PageIndex() == DriverWorkbookPage && LoadingDrivers) ||
        (PageIndex() == VehicleWorkbookPage && LoadingVehicles)) {
        CancelRequested = true;
        return;
    }
    Close();
}

void TExportForm::OpenTarget(const std::string& folder) {
    if (OnOpenFolder)
        OnOpenFolder(folder);
    else
        OpenFolder(folder);
}

// Pages without a list keep a null entry in the table and report false.
bool TExportForm::SelectAllRows(bool invert) {
    TSelectionListPage* pages[ExportPageCount] = {};
    pages[DriverSelectionPage] = DriverPage;
    pages[DriverIntervalPage] = SelDriverPage;
    pages[VehicleSelectionPage] = VehiclePage;
    pages[VehicleIntervalPage] = SelVehiclePage;
    pages[BranchSelectionPage] = BranchPage;
    TSelectionListPage* page = pages[PageIndex()];
    if (!page)
        return false;
    page->SelectAll(invert);
    return true;
}

// Undoes what the page before hid, disabled or renamed. EnterPage has to come last: it may run a
// whole export or even switch the page again, and a reset after it would wipe out those button
// states.
void TExportForm::PageChanged(int index) {
    for (TZeqButton* button : {ZurueckKnopf, WeiterKnopf, AbbruchKnopf}) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    ZurueckKnopf->SetCaption(LangText(1662));
    WeiterKnopf->SetCaption(LangText(1663));
    EnterPage(index);
}

// Holds the work to at least 5 ms for each step of progress, so position 40 is not passed before
// 200 ms after the start. Messages are pumped at least once even when the work is late, which lets
// a Cancel click through.
void TExportForm::Pace(int position) {
    const std::int64_t until = FOperationStart + 5LL * position;
    do
        QCoreApplication::processEvents();
    while (GetTickCount64() < until);
}

// Page 5: the collection of the kind and its count.
void TExportForm::EnterCollectPage() {
    // Off while messages are pumped, so that neither button can leave the page before the result
    // is known.
    ZurueckKnopf->setEnabled(false);
    WeiterKnopf->setEnabled(false);
    CollectProgressBar->SetPosition(0);
    ReportButton2->setVisible(false);
    Show(IncompleteDataPanel, false);
    Show(FileSearchPanel, true);
    for (const TTextPanel* panel : {&FileFoundPanel, &NoDataPanel, &FilesDetailsPanel})
        Show(*panel, false);
    // Gives the search panel a chance to paint before the collection starts.
    QCoreApplication::processEvents();
    bool found = false;
    // The period and the related-data choice go only to the last call. The simple export and the
    // raw kinds hand over keys alone.
    if (ExportKind == "AutSmp")
        found = Collection.CollectSimpleExportFiles(SelectedKeys(DriverPage), SelectedKeys(VehiclePage));
    else if (ExportKind == "FilDrv")
        found = Collection.CollectDriverRawFiles(SelectedKeys(DriverPage));
    else if (ExportKind == "FilVeh")
        found = Collection.CollectVehicleRawFiles(SelectedKeys(VehiclePage));
    else
        found = Collection.CollectPeriodFiles(ExportKind == "AutDrv",
                                              SelectedKeys(ExportKind == "AutDrv" ? DriverPage : VehiclePage),
                                              CommonPeriod(), ExportRelatedDataCB->GetChecked());
    ShowFoundFiles();
    Show(FileSearchPanel, false);
    ZurueckKnopf->setEnabled(true);
    WeiterKnopf->setEnabled(found);
    Show(found ? FileFoundPanel : NoDataPanel, true);
    if (found && (ExportKind == "AutDrv" || ExportKind == "AutVeh")) {
        Show(IncompleteDataPanel, HasIncompleteData(Collection.Info, ExportRelatedDataCB->GetChecked()));
        ReportButton2->setVisible(true);
    }
}

// The collection is already complete here; the bar and labels merely count up to its result over
// one second.
void TExportForm::ShowFoundFiles() {
    Show(FilesDetailsPanel, Collection.FileCount() > 0);
    CollectProgressBar->SetMax(1000);
    // Unsigned subtraction keeps the elapsed time right when the 32-bit tick count wraps to zero.
    const std::uint32_t start = GetTickCount();
    for (std::uint32_t elapsed = 0; elapsed < 1000; elapsed = GetTickCount() - start) {
        CollectProgressBar->SetPosition(static_cast<std::uint16_t>(elapsed));
        UpdateFoundFilesLabels(static_cast<int>(elapsed));
        QCoreApplication::processEvents();
    }
    // The loop ends without showing 1000, and 3 files at 999 still count as 2, so the full figures
    // need this last step.
    CollectProgressBar->SetPosition(1000);
    UpdateFoundFilesLabels(1000);
}

// The position runs from 0 to 1000 and the division rounds down: 7 files at 500 show 3, with the
// size of the first 3.
void TExportForm::UpdateFoundFilesLabels(int position) {
    const int count = Collection.FileCount() * position / 1000;
    FileCountLabel->SetCaption(std::to_string(count));
    FileSizeLabel->SetCaption(FileSizeText(Collection.SizeOfFirst(count)));
}

// Pages 7 and 8: the archive or the folder.
void TExportForm::EnterWritePage(bool zip) {
    ZurueckKnopf->setVisible(false);
    WeiterKnopf->setVisible(false);
    TZeqProgressBar* bar = zip ? ZipProgressBar : CopyProgressBar;
    const TTextPanel& working = zip ? CreatingZipPanel : CopyingPanel;
    const TTextPanel& done = zip ? ZipCreatedPanel : CopyOKPanel;
    const TTextPanel& failed = zip ? ZipErrorPanel : CopyFailedPanel;
    bar->SetPosition(0);
    FWriter->OnProgress = [this, bar](int position) {
        bar->SetPosition(static_cast<std::uint16_t>(std::clamp(position, 0, 100)));
        Pace(position);
    };
    Show(working, true);
    Show(done, false);
    Show(failed, false);
    // Execute does not reset this flag, so it is cleared before the writer can ask for it.
    CopyCancelRequested = false;
    FWriter->CancelRequested = zip ? std::function<bool()>() : [this] { return CopyCancelRequested; };
    const bool authority = IsAuthorityKind(ExportKind);
    TTrimOptions trim;
    // The boxes count only if the target page offered them; otherwise the options keep their
    // defaults, whatever is ticked.
    if (FTrimShown)
        trim = {TrimMFilesActivitiesCB->GetChecked(), RemoveMFilesSpeedCB->GetChecked(), CommonPeriod()};
    // Pace measures from this moment, so it must be set before the writer reports progress.
    FOperationStart = GetTickCount64();
    const std::string target = (zip ? ZipEdit : FolderEdit)->Text().toStdString();
    (zip ? ZipCreatedPanel : CopyOKPanel).Lines[2]->SetCaption(LangText(1766) + ": " + LabelLiteral(target));
    const bool ok =
        zip ? FWriter->WriteZip(target, authority, trim) : FWriter->CopyFiles(target, authority, trim);
    Show(working, false);
    // Tested before the result, so a stopped copy closes the wizard without showing the failure
    // panel.
    if (!zip && CopyCancelRequested) {
        Close();
        return;
    }
    Show(ok ? done : failed, true);
    // Success leaves Next alone, renamed, and its click finishes the wizard. Failure brings Back,
    // which leads to the target page for another try.
    if (ok) {
        WeiterKnopf->SetCaption(LangText(1772));
        WeiterKnopf->setVisible(true);
        AbbruchKnopf->setVisible(false);
    } else {
        ZurueckKnopf->setVisible(true);
    }
}

void TExportForm::EnterWorkbookPage(int index) {
    ZurueckKnopf->setVisible(false);
    WeiterKnopf->setVisible(false);
    CancelRequested = false;
    if (index == BranchWorkbookPage)
        WriteBranchWorkbook();
    else
        WriteSubjectWorkbook(index == DriverWorkbookPage);
}

// Sets no loading flag, so Cancel is not held back here as it is for drivers and vehicles. On
// success only Next remains; on failure Back and Cancel do.
void TExportForm::WriteBranchWorkbook() {
    TWorkbookRun run;
    run.Kind = ExportKind;
    run.Keys = SelectedKeys(BranchPage);
    const bool written = ExportBranchWorkbook(run, ExcelFileEdit2->Text().toStdString());
    Show(WorkbookPanel[2], written);
    WeiterKnopf->setVisible(written);
    AbbruchKnopf->setVisible(!written);
    ZurueckKnopf->setVisible(!written);
    if (!written)
        ShowMessage(LangText(2692));
}

// Pages 11 and 15: the loading panel with its bars while the sheets are written, pumping messages
// between subjects so that Cancel can stop the run.
void TExportForm::WriteSubjectWorkbook(bool drivers) {
    TLoadingPage& loading = drivers ? *DriversLoadingPage : *VehiclesLoadingPage;
    TWorkbookRun run;
    run.Kind = ExportKind;
    const TPeriod period = CommonPeriod();
    run.FromDay = period.DateFrom;
    run.ToDay = period.DateTo;
    run.Keys = SelectedKeys(drivers ? DriverPage : VehiclePage);
    run.LoadDriver = LoadDriver;
    run.LoadVehicle = LoadVehicle;
    run.ExportOdometers = XlsOptOdometerCB->GetChecked();
    run.ExportFerryTrain = XlsOptFerryTrainCB->GetChecked();
    run.ExportCardEvents = XlsOptCardEventsCB->GetChecked();
    run.ExportFaults = XlsOptFaultsCB->GetChecked();
    run.ShowError = [this](const std::string& text) { ShowMessage(text); };
    const TLoadObserver observer = loading.Observer([this] { return CancelRequested; });
    run.OnSubject = observer.OnRecordStart;
    run.OnLoadProgress = observer.OnRecordProgress;
    run.StopRequested = observer.Cancelled;
    // A reference to the member itself, because AbbruchKnopfClick reads it while the export below
    // pumps messages.
    bool& flag = drivers ? LoadingDrivers : LoadingVehicles;
    flag = true;
    loading.BeginLoading(int(run.Keys.size()));
    const std::string file = ExcelFileEdit->Text().toStdString();
    const int result = drivers ? ExportDriverWorkbook(run, file) : ExportVehicleWorkbook(run, file);
    loading.EndLoading();
    flag = false;
    if (result >= 0 && result <= 3) {
        WeiterKnopf->SetCaption(LangText(1772));
        WeiterKnopf->setVisible(true);
        AbbruchKnopf->setVisible(false);
        Show(WorkbookPanel[drivers ? 0 : 1], true);
    } else if (result == ResultNotSaved) {
        // Goes back to the page from which Next started this run. The return matters: the new page
        // has set its own buttons, and the code below would change them.
        SetPageIndex(ExportKind == "XlsDrvAct" || ExportKind == "XlsVehAct" ? ExportOptionsPage
                                                                            : IntervalPage);
        return;
    } else {
        // A failed save has shown its error already; the no-data panel would contradict it.
        if (result == ResultNoData)
            loading.ShowOutcome(TLoadingPage::TOutcome::NoData);
        ZurueckKnopf->setVisible(true);
    }
    if (!CancelRequested)
        return;
    // The file keeps the sheets finished before the stop.
    if (result == ResultStopped)
        ShowMessage("<b>" + LangText(3092) + "|" + LangText(1766) + ": " + LabelLiteral(file));
    Close();
}

void TExportForm::ShowReport() {
    if (!Collection.Info.DateFrom || !Collection.Info.DateTo)
        return;
    TPrintForm print(this);
    const std::vector<const TExportFileInfo*> vuFiles = Collection.MFileInfos();
    // The file list is captured by reference, so the preview may build pages only while this
    // method is running.
    print.OnBuildPages = [this, &vuFiles](TPrintPreview& preview) {
        BuildExportReportPages(preview, Collection.Info, vuFiles);
    };
    print.OnGetPrintDate = [] { return 0.0; };
    print.Execute(this, 0);
}

} // namespace qelm
