// The pages of the export wizard: their controls, what each does on entry, the lists and the
// target choice.
#include "archive/company_table.h"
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
#include "export/export_form.h"
#include "export/export_kinds.h"
#include "export/export_target.h"
#include "platform/rtl/date_time.h"
#include "platform/shell/folder_dialog.h"
#include "platform/shell/save_file_dialog.h"
#include "platform/shell/shell_open.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/page_labels.h"
#include "reportforms/selection_list_page.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "startup/text_tools.h"
#include "ui/save_requests.h"
#include <cmath>

namespace qelm {

namespace {

// The earliest day the wizard's date edits accept, as the usual day count from 30 December 1899.
constexpr double FirstExportDay = 38353; // 1 January 2005

// Comparing and sorting go by day, so 38353.9 counts as 38353.
int WholeDay(double date) {
    return static_cast<int>(std::floor(date));
}

// Stacks one label per text, 20 pixels apart, and starts hidden. Without a height the panel fits
// its labels: three texts give 68. A text of 0 makes an empty label, which keeps its place in
// Lines to be filled later or leaves room for another control.
TTextPanel NewTextPanel(QWidget* page, int top, std::initializer_list<int> texts, int height = 0) {
    TTextPanel panel;
    panel.Panel = new QWidget(page);
    panel.Panel->setGeometry(8, top, 660, height ? height : 20 * static_cast<int>(texts.size()) + 8);
    int y = 0;
    for (int text : texts) {
        TZeqLabel* label = NewPageLabel(panel.Panel, 8, y);
        SetLabelText(label, text ? LangText(text) : std::string());
        panel.Lines.push_back(label);
        y += 20;
    }
    panel.Panel->hide();
    return panel;
}

// The names are looked up whenever the edit asks for them, so they follow a change of language.
TZeqDateEdit* NewDateEdit(QWidget* parent, int left, int top) {
    auto* edit = new TZeqDateEdit(parent);
    edit->setGeometry(left, top, 120, 21);
    edit->SetMinDate(FirstExportDay);
    edit->OnGetDayName = [](int day, std::string& name) { name = LangText(1180 + day); };
    edit->OnGetMonthName = [](int month, std::string& name) { name = LangText(1217 + month); };
    return edit;
}

TZeqCheckBox* NewCheck(QWidget* parent, int left, int top, int text) {
    auto* box = new TZeqCheckBox(parent);
    box->setGeometry(left, top, 560, 17);
    box->SetCaption(LangText(text));
    return box;
}

TZeqButton* NewButton(QWidget* parent, int left, int top, int text, std::function<void()> click) {
    auto* button = new TZeqButton(parent);
    button->setGeometry(left, top, 150, 25);
    button->SetCaption(LangText(text));
    button->OnClick = std::move(click);
    return button;
}

// Read-only, so a path gets in through the browse dialogs or the remembered folders and not by
// typing.
TJaqoEdit* NewReadOnlyEdit(QWidget* parent, int left, int top, int width) {
    auto* edit = new TJaqoEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->SetReadOnly(true);
    return edit;
}

TZeqProgressBar* NewBar(QWidget* parent, int top) {
    auto* bar = new TZeqProgressBar(parent);
    bar->setGeometry(16, top, 640, 17);
    return bar;
}

// A record without a branch shows a single space, while an id that the table does not know, or a
// missing table, gives an empty text.
std::string BranchColumn(const std::string& id) {
    if (id.empty())
        return " ";
    const TCompanyData* branch = CompanyTable ? CompanyTable->Find(id) : nullptr;
    return branch ? branch->Name : std::string();
}

// Zero stands for a period end that is not set and shows as an empty cell.
std::string DayText(double date) {
    return date > 0 ? FormatDateTime("dd.mm.yyyy", date) : std::string();
}

// The texts with their day numbers, by which the From and To columns sort.
template <class TRecord> void SetPeriodColumns(TListViewItem* row, const TRecord& record) {
    TListViewTexts& texts = row->GetTexts();
    texts.Put(1, DayText(record.ExportFrom));
    // Columns 1 and 2 are the ones ApplyLanguage sets to sort by this number. As text, 02.01.2024
    // would come before 31.12.2023.
    texts.PutObject(1, WholeDay(record.ExportFrom));
    texts.Put(2, DayText(record.ExportTo));
    texts.PutObject(2, WholeDay(record.ExportTo));
}

} // namespace

void TExportForm::CreateKindPage() {
    QWidget* page = Page(StartPage);
    FExportList = new TKindList(page, ExportKindItems());
    FExportList->setObjectName("FExportList");
    FExportList->setGeometry(8, 8, 323, 379);
    // The list holds only codes; their captions are fetched when the list asks for them.
    FExportList->Model().OnGetCaption = [](const std::string& code, std::string& caption) {
        caption = ExportListCaption(code);
    };
    FExportList->Model().OnChange = [this] { ExportListChange(); };
    ExportHintLabel = NewPageLabel(page, 345, 16);
    ExportHintLabel->SetWordWrap(true);
    ExportHintLabel->setFixedSize(330, 200);
}

void TExportForm::CreateListPages() {
    const std::vector<int> driverHints = {1739, 1742, 1743, 1744};
    const std::vector<int> vehicleHints = {1746, 1749, 1743, 1750};
    DriverPage = new TSelectionListPage(Page(DriverSelectionPage),
                                        {1, {1081, 1080, 2748}, 215, true, 2682, driverHints});
    DriverPage->ListView->setObjectName("DriverList");
    VehiclePage =
        new TSelectionListPage(Page(VehicleSelectionPage), {2, {1356, 2748}, 215, true, 2683, vehicleHints});
    BranchPage = new TSelectionListPage(Page(BranchSelectionPage),
                                        {0, {1309, 1644}, 250, false, 0, {2917, 2918, 2919}});
    SelDriverPage =
        new TSelectionListPage(Page(DriverIntervalPage), {0, {1082, 1693, 1694}, 215, false, 0, {1751}});
    SelVehiclePage =
        new TSelectionListPage(Page(VehicleIntervalPage), {0, {1356, 1693, 1694}, 215, false, 0, {1752}});
    // Next follows the selection only while the list's own page is showing, because FillLists also
    // refills the lists while another page is up. The simple export is left out, as it may go on
    // from an empty selection.
    auto listChanged = [this](TSelectionListPage* page, int index) {
        if (PageIndex() == index && ExportKind != "AutSmp")
            WeiterKnopf->setEnabled(page->AnyVisibleSelected());
    };
    // Captures by value, so that the handler keeps its own copy of the local listChanged after
    // this method returns.
    DriverPage->OnSelectionChanged = [=, this] { listChanged(DriverPage, DriverSelectionPage); };
    VehiclePage->OnSelectionChanged = [=, this] { listChanged(VehiclePage, VehicleSelectionPage); };
    BranchPage->OnSelectionChanged = [=, this] { listChanged(BranchPage, BranchSelectionPage); };
    // Either branch filter refills both lists, and FillLists sets the periods of the records it
    // lists back to zero. Periods entered earlier are therefore lost for them.
    DriverPage->OnBranchChanged = VehiclePage->OnBranchChanged = [this] { FillLists(); };
}

void TExportForm::CreateIntervalPages() {
    for (int index : {DriverIntervalPage, VehicleIntervalPage}) {
        SetLabelText(NewPageLabel(Page(index), 16, 343), LangText(1693) + ":");
        SetLabelText(NewPageLabel(Page(index), 246, 343), LangText(1694) + ":");
    }
    DrvVonEdit = NewDateEdit(Page(DriverIntervalPage), 100, 340);
    DrvBisEdit = NewDateEdit(Page(DriverIntervalPage), 330, 340);
    VehVonEdit = NewDateEdit(Page(VehicleIntervalPage), 100, 340);
    VehBisEdit = NewDateEdit(Page(VehicleIntervalPage), 330, 340);
    // The first argument picks the driver or vehicle page, the second says whether the From date
    // was the one changed.
    DrvVonEdit->OnDateChanged = [this](double) { StoreSelectedPeriod(true, true); };
    DrvBisEdit->OnDateChanged = [this](double) { StoreSelectedPeriod(true, false); };
    VehVonEdit->OnDateChanged = [this](double) { StoreSelectedPeriod(false, true); };
    VehBisEdit->OnDateChanged = [this](double) { StoreSelectedPeriod(false, false); };

    QWidget* page = Page(IntervalPage);
    IntervalLabel = NewPageLabel(page, 16, 16);
    SetLabelText(NewPageLabel(page, 16, 51), LangText(1693) + ":");
    SetLabelText(NewPageLabel(page, 246, 51), LangText(1694) + ":");
    IntervalVonEdit = NewDateEdit(page, 100, 48);
    IntervalBisEdit = NewDateEdit(page, 330, 48);
    ExportRelatedDataCB = NewCheck(page, 16, 96, 2309);
    // Ticked once when the form is built; Execute does not touch it, so the user's choice holds as
    // long as the form does.
    ExportRelatedDataCB->SetChecked(true);
    // Wrapped in a fixed box: the explanation is a long sentence in every language.
    ExportOptionsLabel = NewPageLabel(page, 36, 120);
    ExportOptionsLabel->SetAutoSize(false);
    ExportOptionsLabel->SetWordWrap(true);
    ExportOptionsLabel->setGeometry(36, 120, 640, 56);
    ExcelFilePanel = NewTextPanel(page, 192, {3144}, 80);
    ExcelFileEdit = NewReadOnlyEdit(ExcelFilePanel.Panel, 8, 28, 480);
    BrowseExcelButton = NewButton(ExcelFilePanel.Panel, 496, 26, 1270, [this] { BrowseExcel(false); });
    BrowseExcelButton->setObjectName("BrowseExcelButton");

    QWidget* options = Page(ExportOptionsPage);
    XlsOptActivitiesCB = NewCheck(options, 16, 16, 3173);
    XlsOptOdometerCB = NewCheck(options, 16, 40, 3174);
    XlsOptFerryTrainCB = NewCheck(options, 16, 64, 3175);
    XlsOptCardEventsCB = NewCheck(options, 16, 88, 3176);
    XlsOptFaultsCB = NewCheck(options, 16, 112, 3178);
}

// The search, found and no-data panels lie on the same spot, and EnterCollectPage shows one of
// them at a time. A new panel at that height has to be switched there too.
void TExportForm::CreateDataPage() {
    QWidget* page = Page(CollectDataPage);
    CollectProgressBar = NewBar(page, 8);
    FileSearchPanel = NewTextPanel(page, 32, {1756, 1757, 1758});
    FileFoundPanel = NewTextPanel(page, 32, {1759, 1760});
    FileFoundPanel.Panel->setObjectName("FileFoundPanel");
    NoDataPanel = NewTextPanel(page, 32, {1761, 1762});
    FilesDetailsPanel = NewTextPanel(page, 160, {1754, 1755});
    FilesDetailsPanel.Lines[0]->SetCaption(LangText(1754) + ":");
    FilesDetailsPanel.Lines[1]->SetCaption(LangText(1755) + ":");
    FileCountLabel = NewPageLabel(FilesDetailsPanel.Panel, 250, 0);
    FileSizeLabel = NewPageLabel(FilesDetailsPanel.Panel, 250, 20);
    IncompleteDataPanel = NewTextPanel(page, 230, {3135, 3136});
    ReportButton2 = NewButton(page, 16, 290, 2779, [this] { ShowReport(); });
    ReportButton2->setFixedWidth(200);
}

void TExportForm::CreateTargetPage() {
    QWidget* page = Page(TargetPage);
    TargetCapLabel = NewPageLabel(page, 16, 16);
    SetLabelText(TargetCapLabel, LangText(1763));
    rbFolder = new TZeqRadioButton(page);
    rbFolder->setGeometry(16, 48, 300, 17);
    rbFolder->SetCaption(LangText(1764));
    FolderEdit = NewReadOnlyEdit(page, 36, 70, 460);
    BrowseFolderButton = NewButton(page, 504, 68, 1270, [this] { BrowseFolder(); });
    rbZip = new TZeqRadioButton(page);
    rbZip->setObjectName("rbZip");
    rbZip->setGeometry(16, 110, 300, 17);
    rbZip->SetCaption(LangText(1765));
    ZipEdit = NewReadOnlyEdit(page, 36, 132, 460);
    BrowseZipButton = NewButton(page, 504, 130, 1270, [this] { BrowseZip(); });
    rbFolder->SetChecked(true);
    // Both buttons share one handler, which reads the choice from rbZip and so needs no argument
    // to tell them apart.
    rbFolder->OnClicked = rbZip->OnClicked = [this] { UpdateTargetNext(); };
    // The two zeros leave the rows at 20 and 40 empty for the check boxes placed at 22 and 42, so
    // the last text moves down to 60.
    TrimMFilesPanel = NewTextPanel(page, 180, {2780, 0, 0, 2783}, 110);
    TrimMFilesActivitiesCB = NewCheck(TrimMFilesPanel.Panel, 16, 22, 2781);
    RemoveMFilesSpeedCB = NewCheck(TrimMFilesPanel.Panel, 16, 42, 2782);
}

void TExportForm::CreateWritePages() {
    QWidget* zip = Page(ZipPage);
    ZipProgressBar = NewBar(zip, 8);
    CreatingZipPanel = NewTextPanel(zip, 32, {1787, 1757, 1758});
    // The third label starts empty; EnterWritePage fills it as Lines[2] with the target path. The
    // copy panel below must keep the same order.
    ZipCreatedPanel = NewTextPanel(zip, 32, {1788, 1789, 0}, 110);
    ShowZipCheckBox = NewCheck(ZipCreatedPanel.Panel, 8, 72, 1790);
    ZipErrorPanel = NewTextPanel(zip, 32, {1791, 1792, 1793});
    QWidget* copy = Page(CopyPage);
    CopyProgressBar = NewBar(copy, 8);
    CopyingPanel = NewTextPanel(copy, 32, {1794, 1757, 1758});
    CopyOKPanel = NewTextPanel(copy, 32, {1795, 1789, 0, 3301}, 160);
    // Lines[3] is the text shown together with the report button, and WeiterKnopfClick switches
    // both by kind. Another text put before it would make that code hide the wrong line.
    CopyOKPanel.Lines[3]->setFixedWidth(640);
    CopyOKPanel.Lines[3]->SetWordWrap(true);
    ShowCopyCheckBox = NewCheck(CopyOKPanel.Panel, 8, 100, 1790);
    ReportButton = NewButton(CopyOKPanel.Panel, 8, 126, 2779, [this] { ShowReport(); });
    ReportButton->setFixedWidth(200);
    CopyFailedPanel = NewTextPanel(copy, 32, {1796, 1792, 1793});
}

void TExportForm::CreateWorkbookPages() {
    // Before the finished panels, which must stay clickable above them.
    DriversLoadingPage =
        new TLoadingPage(Page(DriverWorkbookPage), {{1814, 1757, 1758}, 1819, {}, {}, {1815, 1762}, false});
    VehiclesLoadingPage =
        new TLoadingPage(Page(VehicleWorkbookPage), {{1925, 1757, 1758}, 1819, {}, {}, {1926, 1762}, false});
    // The order fixes the meaning of WorkbookPanel: 0 for drivers, 1 for vehicles, 2 for branches.
    // The methods that write the workbooks show the panels by these numbers.
    const int pages[] = {DriverWorkbookPage, VehicleWorkbookPage, BranchWorkbookPage};
    for (int i = 0; i < 3; ++i) {
        WorkbookPanel[i] = NewTextPanel(Page(pages[i]), 32, {1759, 1789}, 80);
        // The index is captured by value, since the loop variable is gone when the button is
        // clicked. The path is read at the click and so names the file chosen last.
        TZeqButton* open = NewButton(WorkbookPanel[i].Panel, 8, 48, 3148, [this, i] {
            const std::string file = (i == 2 ? ExcelFileEdit2 : ExcelFileEdit)->Text().toStdString();
            if (!OpenDocument(file))
                ShowMessage(LangText(3145));
        });
        open->setFixedWidth(200);
        if (i < 2)
            open->SetCaption(LangText(3148) + "...");
    }
    QWidget* page = Page(ExcelFilePage);
    SetLabelText(NewPageLabel(page, 16, 16), LangText(3144));
    ExcelFileEdit2 = NewReadOnlyEdit(page, 16, 44, 480);
    BrowseExcelButton2 = NewButton(page, 504, 42, 1270, [this] { BrowseExcel(true); });
    // This page has no other content, so its two lines are made here along with the workbook
    // pages.
    SetLabelText(NewPageLabel(Page(NoSelectionPage), 16, 16), LangText(1753));
    SetLabelText(NewPageLabel(Page(NoSelectionPage), 16, 36), LangText(1762));
}

// Fills the three lists from the archive tables; a table that does not exist leaves its list
// empty. It runs at the start and again on each change of a branch filter, so it must not rely on
// what an earlier fill left behind.
void TExportForm::FillLists() {
    const std::string driverBranch = DriverPage->BranchFilter();
    const std::string vehicleBranch = VehiclePage->BranchFilter();
    DriverPage->BeginFill();
    if (DriversTable) {
        DriversTable->OnEnumerate = [&](TDriverData& driver) {
            // Lists only drivers that have something to export: active, not entered by hand and
            // with at least one card file. An empty filter lets all branches through.
            if (!driver.Active() || driver.Manual || driver.CardFiles.empty() ||
                (!driverBranch.empty() && driver.CompanyId() != driverBranch))
                return;
            driver.ExportFrom = driver.ExportTo = 0;
            // The row keeps a pointer to the record, which later pages cast back and write periods
            // into. The records must therefore stay where they are while the wizard is open.
            TListViewItem* row = DriverPage->AddRow(
                driver.Key, &driver, {driver.Surname, driver.FirstNames, BranchColumn(driver.CompanyId())});
            row->SetSelected(driver.Key == PreselectDriver);
        };
        DriversTable->ForEachActive();
        // The handler refers to local variables of this method, so it must not stay in the table
        // after the walk.
        DriversTable->OnEnumerate = nullptr;
    }
    DriverPage->EndFill();
    VehiclePage->BeginFill();
    if (VehiclesTable) {
        VehiclesTable->OnEnumerate = [&](TVehicleData& vehicle) {
            // The same test as for drivers, with the vehicle unit files in place of the card
            // files.
            if (!vehicle.Active() || vehicle.Manual || vehicle.VehicleUnitFiles.empty() ||
                (!vehicleBranch.empty() && vehicle.CompanyId() != vehicleBranch))
                return;
            vehicle.ExportFrom = vehicle.ExportTo = 0;
            TListViewItem* row = VehiclePage->AddRow(
                vehicle.Key, &vehicle, {vehicle.DisplayName(), BranchColumn(vehicle.CompanyId())});
            row->SetSelected(vehicle.Key == PreselectVehicle);
        };
        VehiclesTable->ForEach();
        VehiclesTable->OnEnumerate = nullptr;
    }
    VehiclePage->EndFill();
    BranchPage->BeginFill();
    if (CompanyTable) {
        // Branches are listed without a filter, and none is preselected.
        CompanyTable->OnEnumerate = [this](TCompanyData& branch, void*) {
            BranchPage->AddRow(branch.Id, &branch, {branch.Name, branch.City});
        };
        CompanyTable->ForEach();
        CompanyTable->OnEnumerate = nullptr;
    }
    BranchPage->EndFill();
}

// Pages 1 and 3: the chosen records with their own periods, all rows selected.
void TExportForm::FillSelectedList(TSelectionListPage* from, TSelectionListPage* into) {
    // Told by the page pointer, so callers have to pass DriverPage itself for drivers; anything
    // else is treated as vehicles.
    const bool drivers = from == DriverPage;
    const double start = (drivers ? DrvVonEdit : VehVonEdit)->ADate();
    const double end = (drivers ? DrvBisEdit : VehBisEdit)->ADate();
    into->BeginFill();
    for (TListViewItem* row : from->SelectedRows()) {
        auto fill = [&](auto& record, const std::string& caption) {
            // Only an unset end takes the date of the page. On a second visit a driver given 5 to
            // 20 February keeps those days, while one newly chosen gets the dates now in the
            // edits.
            if (record.ExportFrom == 0)
                record.ExportFrom = start;
            if (record.ExportTo == 0)
                record.ExportTo = end;
            // The new row shares the record of the row it came from, so a period changed on this
            // page reaches the record at once.
            TListViewItem* added = into->AddRow(row->Key, row->Data, {caption, {}, {}});
            SetPeriodColumns(added, record);
            added->SetSelected(true);
        };
        if (drivers) {
            auto& driver = *static_cast<TDriverData*>(row->Data);
            fill(driver, driver.Surname + ", " + driver.FirstNames);
        } else {
            auto& vehicle = *static_cast<TVehicleData*>(row->Data);
            fill(vehicle, vehicle.DisplayName());
        }
    }
    into->EndFill();
}

// The chosen rows take the changed end; the other end follows only when it would lie beyond it.
void TExportForm::StoreSelectedPeriod(bool drivers, bool fromChanged) {
    TZeqDateEdit* von = drivers ? DrvVonEdit : VehVonEdit;
    TZeqDateEdit* bis = drivers ? DrvBisEdit : VehBisEdit;
    TZeqDateEdit* changed = fromChanged ? von : bis;
    // The changed end is stored first and for itself. The other one is touched only if the dates
    // now cross.
    SetSelectedPeriodEnd(drivers, fromChanged, changed->ADate());
    if (WholeDay(bis->ADate()) < WholeDay(von->ADate())) {
        TZeqDateEdit* other = fromChanged ? bis : von;
        // With 1 to 31 March, moving From to 10 April moves To to 10 April as well, giving a
        // period of one day. Should the edit report this change in turn, the dates are equal by
        // then and the chain ends.
        other->SetADate(changed->ADate());
        SetSelectedPeriodEnd(drivers, !fromChanged, other->ADate());
    }
}

void TExportForm::SetSelectedPeriodEnd(bool drivers, bool from, double date) {
    TSelectionListPage* chosen = drivers ? SelDriverPage : SelVehiclePage;
    for (TListViewItem* row : chosen->SelectedRows()) {
        // The two record types are handled by one generic body, which needs nothing of them but
        // the ExportFrom and ExportTo fields.
        auto store = [&](auto& record) {
            (from ? record.ExportFrom : record.ExportTo) = date;
            SetPeriodColumns(row, record);
        };
        if (drivers)
            store(*static_cast<TDriverData*>(row->Data));
        else
            store(*static_cast<TVehicleData*>(row->Data));
    }
    // The changed dates may alter the sort order. Sorting waits until all chosen rows are done, so
    // no row moves during the walk.
    chosen->ListView->Resort();
}

// Called by PageChanged after the buttons were reset, so a page states here only where it differs
// from both buttons being visible and enabled.
void TExportForm::EnterPage(int index) {
    struct TCaptions {
        int Caption, SubCaption;
    };
    // Indexed by page number, so the entries must keep the order of TExportPage. A page added
    // there without an entry here would still compile and ask for text 0.
    static const TCaptions captions[ExportPageCount] = {
        {1773, 1774}, {1775, 1776}, {1777, 1778}, {1775, 1779}, {1780, 1781}, {1782, 1756},
        {1783, 1784}, {1785, 1786}, {1785, 1786}, {3157, 3158}, {1775, 2751}, {3146, 3147},
        {2307, 2308}, {1783, 1784}, {3146, 3147}, {3146, 3147}, {3171, 3172}};
    SetCaptions(LangText(captions[index].Caption), LangText(captions[index].SubCaption));
    switch (index) {
    case DriverSelectionPage:
    case VehicleSelectionPage: {
        TSelectionListPage* page = index == DriverSelectionPage ? DriverPage : VehiclePage;
        // The simple export may pass without a choice, because drivers and vehicles are each
        // optional in it.
        WeiterKnopf->setEnabled(ExportKind == "AutSmp" || page->AnyVisibleSelected());
        break;
    }
    case DriverIntervalPage:
        // Filled on each entry, since Back may have led to a different choice of drivers.
        FillSelectedList(DriverPage, SelDriverPage);
        break;
    case VehicleIntervalPage:
        FillSelectedList(VehiclePage, SelVehiclePage);
        break;
    case NoSelectionPage:
        // A dead end by design of the flow: the only way on is Back to the vehicle list.
        WeiterKnopf->setEnabled(false);
        break;
    case CollectDataPage:
        EnterCollectPage();
        break;
    case TargetPage:
        EnterTargetPage();
        break;
    case ZipPage:
    case CopyPage:
        EnterWritePage(index == ZipPage);
        break;
    case BranchSelectionPage:
        WeiterKnopf->setEnabled(BranchPage->AnyVisibleSelected());
        break;
    case IntervalPage:
        EnterIntervalPage();
        break;
    case StartPage:
        ZurueckKnopf->setEnabled(false);
        break;
    case ExcelFilePage:
        WeiterKnopf->setEnabled(!ExcelFileEdit2->Text().isEmpty());
        break;
    case DriverWorkbookPage:
    case VehicleWorkbookPage:
    case BranchWorkbookPage:
        // Clears the finished panel of an earlier run before the new one starts, so success shows
        // only after a workbook was written.
        for (const TTextPanel& panel : WorkbookPanel)
            panel.Panel->hide();
        EnterWorkbookPage(index);
        break;
    case ExportOptionsPage:
        EnterOptionsPage();
        break;
    default:
        break;
    }
}

// Activities are always written; the vehicle activities add the records the user ticks.
void TExportForm::EnterOptionsPage() {
    XlsOptActivitiesCB->SetChecked(true);
    // Ticked and locked, it only informs the user; the run is given the other four options and not
    // this one.
    XlsOptActivitiesCB->setEnabled(false);
    const bool vehicles = ExportKind == "XlsVehAct";
    for (TZeqCheckBox* box : {XlsOptOdometerCB, XlsOptFerryTrainCB, XlsOptCardEventsCB, XlsOptFaultsCB})
        box->setVisible(vehicles);
}

// Serves two kinds of export with one page: workbooks need a file, the authority kinds the
// related-data option. The two sets of controls are shown in turn, never together.
void TExportForm::EnterIntervalPage() {
    const bool driverKind = ExportKind == "AutDrv" || IsDriverWorkbookKind(ExportKind);
    SetLabelText(IntervalLabel, LangText(driverKind ? 1776 : 1779));
    const bool workbook = IsDriverWorkbookKind(ExportKind) || IsVehicleWorkbookKind(ExportKind);
    ExportRelatedDataCB->setVisible(!workbook);
    ExportOptionsLabel->setVisible(!workbook);
    ExcelFilePanel.Panel->setVisible(workbook);
    if (workbook) {
        // A file chosen earlier in this run still counts. Without one, Next waits until
        // BrowseExcel has set a path.
        WeiterKnopf->setEnabled(!ExcelFileEdit->Text().isEmpty());
        return;
    }
    ExportRelatedDataCB->SetCaption(LangText(driverKind ? 2309 : 2311));
    ExportOptionsLabel->SetCaption(LangText(driverKind ? 2310 : 2312));
}

void TExportForm::EnterTargetPage() {
    // Stays off until UpdateTargetNext at the end has found that the target folder exists.
    WeiterKnopf->setEnabled(false);
    // Trimming is offered only when vehicle files were collected and the kind is not a raw one.
    // The result is kept because EnterWritePage reads the check boxes only if this was true.
    FTrimShown = Collection.MFiles.size() >= 1 && !IsRawKind(ExportKind);
    TrimMFilesPanel.Panel->setVisible(FTrimShown);
    const std::string zipFolder = ResolveRememberedFolder(RegReadString("ZipExportDir", ""), DocumentsFolder);
    const std::string folder = ResolveRememberedFolder(RegReadString("FileExportDir", ""), DocumentsFolder);
    // The name is appended directly, so the folder has to end with a separator. Each entry puts
    // the default name back: a name picked with BrowseZip does not survive leaving the page, only
    // its folder does. A folder of one character or none leaves the edit unchanged.
    if (zipFolder.size() > 1)
        ZipEdit->SetTextUTF8(zipFolder + DefaultZipName(Today()));
    if (folder.size() > 1)
        FolderEdit->SetTextUTF8(folder);
    UpdateTargetNext();
}

void TExportForm::UpdateTargetNext() {
    const bool zip = rbZip->Checked();
    FolderEdit->setEnabled(!zip);
    BrowseFolderButton->setEnabled(!zip);
    ZipEdit->setEnabled(zip);
    BrowseZipButton->setEnabled(zip);
    // For an archive its folder is tested, as the file itself need not exist yet.
    const std::string folder =
        zip ? FolderOf(ZipEdit->Text().toStdString()) : FolderEdit->Text().toStdString();
    // Keeps a call made while another page is showing from changing that page's Next button.
    if (PageIndex() == TargetPage)
        WeiterKnopf->setEnabled(DirectoryExists(folder));
}

void TExportForm::BrowseFolder() {
    const std::string remembered =
        ResolveRememberedFolder(RegReadString("FileExportDir", ""), DocumentsFolder);
    if (remembered.size() > 1) {
        const TFolderDialogCaptions captions{LangText(1000), LangText(1003), LangText(1376),
                                             LangText(1377) + ":", LangText(1378)};
        std::string chosen;
        // Starts in the documents folder when the remembered one no longer exists, for instance on
        // a drive that is not connected.
        if (ExecuteFolderDialog(this, DirectoryExists(remembered) ? remembered : DocumentsFolder, captions,
                                chosen)) {
            // The separator is added here because the stored folder is later joined with file
            // names. It is saved at once, so EnterTargetPage finds the new folder on the next
            // visit.
            FolderEdit->SetTextUTF8(chosen + "/");
            RegWriteString("FileExportDir", chosen + "/");
        }
    }
    UpdateTargetNext();
}

// Tells whether the file may be written: true without a question when nothing of that name is
// there, otherwise the user's answer. Both save dialogs use it as their last check.
bool TExportForm::ConfirmOverwrite(const std::string& fileName) {
    std::error_code error;
    // The form with an error code does not throw. A path that cannot be looked up counts as not
    // there, so no question is asked.
    if (!std::filesystem::exists(fileName, error))
        return true;
    std::string question = LangText(1130);
    // The name goes in as a label literal, so that characters in it are not taken for markup. A
    // text without the placeholder is shown as it is.
    if (auto at = question.find("%s"); at != std::string::npos)
        question.replace(at, 2, LabelLiteral(fileName));
    if (OnAskConfirm)
        return OnAskConfirm(question);
    std::vector<std::string> captions = {LangText(1001), LangText(1002)};
    constexpr std::uint8_t warningIcon = 0, focusNo = 1;
    // Only answer 0, the first button, counts as consent. The focus starts on the second, so
    // pressing Enter by habit keeps the existing file.
    return QuestionBox.Ask(question, warningIcon, this, focusNo, qbYes | qbNo, &captions) == 0;
}

void TExportForm::BrowseZip() {
    const std::string folder = ResolveRememberedFolder(RegReadString("ZipExportDir", ""), DocumentsFolder);
    const TSaveFileRequest request =
        ProgramSaveRequest(LangText(1738), LangText(1734), folder, folder + DefaultZipName(Today()), "zip");
    std::string chosen;
    if (ExecuteSaveFileDialog(
            this, request,
            [this](std::string& name) {
                // The extension is added before the question, so it asks about the file that will
                // really be written: for a typed backup that is backup.zip.
                name = WithExtension(name, ".zip");
                return ConfirmOverwrite(name);
            },
            chosen)) {
        ZipEdit->SetTextUTF8(chosen);
        RegWriteString("ZipExportDir", FolderOf(chosen));
    }
    // Runs after a cancelled dialog too and then simply confirms the state the page already had.
    UpdateTargetNext();
}

// Serves both Excel pages. The flag picks the branch list and its own path edit; otherwise the
// kind decides between drivers and vehicles.
void TExportForm::BrowseExcel(bool branches) {
    TSelectionListPage* list = branches                           ? BranchPage
                               : IsDriverWorkbookKind(ExportKind) ? DriverPage
                                                                  : VehiclePage;
    std::string oneName;
    const auto rows = list->SelectedRows();
    // With exactly one record chosen its name goes into the suggested file name. For none or
    // several the part stays empty.
    if (rows.size() == 1) {
        // The list decides the cast, because a row's Data is an untyped pointer to the record of
        // its own list.
        if (list == DriverPage) {
            const auto* driver = static_cast<const TDriverData*>(rows[0]->Data);
            oneName = DriverFileNamePart(driver->Surname, driver->FirstNames);
        } else if (list == VehiclePage) {
            oneName = static_cast<const TVehicleData*>(rows[0]->Data)->Registration;
        } else {
            oneName = static_cast<const TCompanyData*>(rows[0]->Data)->Name;
        }
    }
    const std::string name = DefaultWorkbookName(ExportKind, Today(), oneName);
    // A kind without a default name opens no dialog, and the path chosen before stays.
    if (name.empty())
        return;
    const std::string folder =
        ResolveRememberedFolder(RegReadString("ExcelExportFolder", DocumentsFolder), DocumentsFolder);
    TJaqoEdit* edit = branches ? ExcelFileEdit2 : ExcelFileEdit;
    std::string chosen;
    if (ExecuteSaveFileDialog(
            this,
            ProgramSaveRequest(LangText(3146), WorkbookFilter(), folder, folder + name + ".xlsx", "xlsx"),
            [this](std::string& file) {
                file = WithExtension(file, ".xlsx");
                return ConfirmOverwrite(file);
            },
            chosen)) {
        edit->SetTextUTF8(chosen);
        // The path was the one thing Next waited for on these pages. A cancelled dialog skips this
        // block, so an earlier path and the button keep their state.
        WeiterKnopf->setEnabled(true);
        RegWriteString("ExcelExportFolder", FolderOf(chosen));
    }
}

} // namespace qelm
