// Page 13 of the report wizard: the licence number, entry date and branch an attestation needs,
// asked once for each driver who lacks them and saved to the driver at once.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "reportforms/attest_records.h"
#include "reportforms/page_controls.h"
#include "reportforms/page_labels.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"

namespace qelm {

using namespace wizard_page;

namespace {

// Days are counted from 1899-12-30, so 1900-01-01 is day 2. The 50 years up to 1950 add 50 * 365 +
// 12 leap days = 18262, which gives 18264.
constexpr int FirstEntryDay = 18264; // 1950-01-01

} // namespace

void TReportForm::CreateAttestDriverPage() {
    AttPersonGroupBox = NewGroup(Page(AttestDriver), 16, 16, 662, 330);
    QWidget* group = AttPersonGroupBox;
    IncompleteLabel = NewPageLabel(group, 16, 24);
    LicNumDriverLabel = NewPageLabel(group, 16, 44);
    IncompleteNoteLabel = NewPageLabel(group, 16, 72);
    IncompleteNoteLabel->SetWordWrap(true);
    IncompleteNoteLabel->resize(630, 32);
    LicNumLabel = NewPageLabel(group, 16, 116);
    DrivingLicenseNumberEdit = new TJaqoEdit(group);
    DrivingLicenseNumberEdit->setGeometry(16, 136, 250, 21);
    DrivingLicenseNumberEdit->SetMaxLength(20);
    EntryDateLabel = NewPageLabel(group, 16, 172);
    EntryDateEdit = new TZeqDateEdit(group);
    EntryDateEdit->setGeometry(16, 192, 120, 21);
    EntryDateEdit->SetMinDate(FirstEntryDay);
    NameDays(EntryDateEdit);
    CompanyLabel = NewPageLabel(group, 16, 228);
    CompanyCombo = new TZeqComboBox(group);
    CompanyCombo->setGeometry(16, 248, 400, 21);
    CompanyCombo->OnDrawItem = DrawBranchComboItem;
    cbSkipAttest1 = NewCheck(group, 16, 292, 630);

    DrivingLicenseNumberEdit->OnChange = [this] { UpdateDriverNext(); };
    EntryDateEdit->OnDateChanged = [this](double) { UpdateDriverNext(); };
    EntryDateEdit->SetOnExit([this] { UpdateDriverNext(); });
    QObject::connect(CompanyCombo, &QComboBox::currentIndexChanged, this,
                     [this](int) { UpdateDriverNext(); });
    // UpdateDriverNext enables Next for any ticked box, so the case of the last selected driver
    // has to be handled after it. The tick reaches the driver list only in StoreDriverInput, so
    // the count still includes the driver shown. With three drivers, two of them already skipped,
    // it is 1 and Next is disabled.
    cbSkipAttest1->OnClick = [this] {
        if (PageIndex() != AttestDriver)
            return;
        UpdateDriverNext();
        // The only driver cannot be skipped.
        if (cbSkipAttest1->GetChecked() && SelectedDriverRowCount() == 1)
            WeiterKnopf->setEnabled(false);
    };
}

void TReportForm::ApplyAttestDriverLanguage() {
    AttPersonGroupBox->SetCaption(Framed(2874));
    SetLabelText(IncompleteLabel, LangText(2872) + ":");
    IncompleteNoteLabel->SetCaption(LangText(2873));
    SetLabelText(LicNumLabel, LangText(2238));
    SetLabelText(EntryDateLabel, LangText(2486));
    SetLabelText(CompanyLabel, LangText(3262) + ":");
    cbSkipAttest1->SetCaption(LangText(2871));
    EntryDateEdit->SetTodayCaption(LangText(1809));
}

// Each entry carries its branch as object, and SelectCompanyInCombo and StoreDriverInput read the
// Id from it without a null check. The latest entry date is set here too, so that it follows the
// current day.
void TReportForm::FillCompanyCombo() {
    CompanyCombo->clear();
    TStringList<TCompanyData> names;
    if (CompanyTable)
        CompanyTable->FillNames(names);
    names.SetSorted(true);
    for (const auto& entry : names)
        CompanyCombo->AddItem(entry.String, entry.Object);
    CompanyCombo->SetItemIndex(-1);
    EntryDateEdit->SetMaxDate(Today());
}

// Searches by Id because the entries are sorted by name. An unknown or missing branch leaves
// nothing selected, so Next waits for a choice or a skip.
void TReportForm::SelectCompanyInCombo(const std::string& branchId) {
    for (int i = 0; i < CompanyCombo->count(); ++i)
        if (static_cast<const TCompanyData*>(CompanyCombo->ItemObject(i))->Id == branchId) {
            CompanyCombo->SetItemIndex(i);
            return;
        }
    CompanyCombo->SetItemIndex(-1);
}

// Takes a snapshot of the selected drivers who lack data. A driver stays in it after his data are
// filled in, so Back can show him again. The row numbers hold only as long as the driver list is
// neither refilled nor reordered.
void TReportForm::CollectIncompleteDrivers() {
    AttestIncomplete.clear();
    TKuvoListView& list = *DriverPage->ListView;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        TListViewItem* item = list.GetItem(row);
        auto* driver = static_cast<TDriverData*>(item->Data);
        if (item->Selected() && driver && !AttestDataComplete(*driver))
            AttestIncomplete.push_back({row, driver});
    }
}

// Attestation mode has no driver list behind it, so the result is null there and callers must
// allow for that.
TListViewItem* TReportForm::IncompleteRow(int index) const {
    if (AttestationMode)
        return nullptr;
    return DriverPage->ListView->GetItem(AttestIncomplete[std::size_t(index)].Row);
}

int TReportForm::SelectedDriverRowCount() const {
    return AttestationMode ? 1 : int(DriverPage->SelectedRows().size());
}

void TReportForm::ShowIncompleteDriver(int index) {
    IncompleteIndex = index;
    const TDriverData& driver = *AttestIncomplete[std::size_t(index)].Driver;
    SetLabelText(LicNumDriverLabel, "<u8>" + LabelLiteral(driver.FirstNames + " " + driver.Surname));
    DrivingLicenseNumberEdit->SetTextUTF8(AttestLicenceNumber(driver));
    // A licence number from the card can be edited only when the driver is set to use the manual
    // one. StoreDriverInput tests the same condition, so a card number merely displayed here is
    // not copied into ManualLicenceNumber; keep the two in step.
    DrivingLicenseNumberEdit->setEnabled(driver.CardLicenceNumber.empty() || driver.UseManualLicence);
    EntryDateEdit->SetADate(driver.EntryDate());
    SelectCompanyInCombo(driver.CompanyId());
    const TListViewItem* row = IncompleteRow(index);
    // The skip decision lives in the row's selection, so returning to a skipped driver shows the
    // box ticked again.
    cbSkipAttest1->SetChecked(row && !row->Selected());
    UpdateDriverNext();
}

void TReportForm::UpdateDriverNext() {
    if (PageIndex() != AttestDriver)
        return;
    // A date of 0 counts as not entered. All three values are needed, unless the driver is
    // skipped.
    const bool filled = !Trim(DrivingLicenseNumberEdit->TextUTF8()).empty() && EntryDateEdit->ADate() > 0 &&
                        CompanyCombo->ItemIndex() >= 0;
    WeiterKnopf->setEnabled(filled || cbSkipAttest1->GetChecked());
}

// Runs on Next and on Back, so input may be partial: a missing date or branch leaves the driver's
// old value, while an emptied licence number is stored as empty. The driver is saved even when he
// is skipped.
void TReportForm::StoreDriverInput() {
    TDriverData& driver = *AttestIncomplete[std::size_t(IncompleteIndex)].Driver;
    if (driver.CardLicenceNumber.empty() || driver.UseManualLicence)
        driver.ManualLicenceNumber = Trim(DrivingLicenseNumberEdit->TextUTF8());
    if (EntryDateEdit->ADate() > 0)
        driver.SetEntryDate(EntryDateEdit->ADate());
    if (CompanyCombo->ItemIndex() >= 0)
        driver.SetCompany(
            static_cast<const TCompanyData*>(CompanyCombo->ItemObject(CompanyCombo->ItemIndex()))->Id);
    // Ticking the box deselects the driver's row and clearing it selects the row again.
    // CollectCompanies and SkippedDrivers later read the decision from there.
    if (TListViewItem* row = IncompleteRow(IncompleteIndex))
        row->SetSelected(!cbSkipAttest1->GetChecked());
    driver.Save();
}

// The input must be stored first, because the steps below read the driver's branch and the row
// selection that it sets.
void TReportForm::NextOnAttestDriver() {
    StoreDriverInput();
    if (AttestationMode) {
        // Once the company page has been visited, its branch list is kept instead of being
        // collected again.
        if (!CompanyPageVisited)
            CollectCompanies();
        SetPageIndex(AttestCompany);
        return;
    }
    // Every selected driver has been skipped, so nobody is left to attest and the wizard stays on
    // this page.
    if (DriverPage->SelectedRows().empty()) {
        WeiterKnopf->setEnabled(false);
        return;
    }
    // With three incomplete drivers, Next at index 0 and 1 shows the following one; at index 2 it
    // goes on to the branches.
    if (IncompleteIndex + 1 < int(AttestIncomplete.size())) {
        ShowIncompleteDriver(IncompleteIndex + 1);
        return;
    }
    // Collected anew each time, since drivers may have been given another branch or skipped; this
    // also starts again at the first branch.
    CollectCompanies();
    SetPageIndex(AttestCompany);
}

// Steps back driver by driver, and from the first one to the period page.
void TReportForm::BackOnAttestDriver() {
    StoreDriverInput();
    if (AttestationMode || IncompleteIndex == 0)
        SetPageIndex(AttestPeriod);
    else
        ShowIncompleteDriver(IncompleteIndex - 1);
}

std::set<std::string> TReportForm::SkippedDrivers() const {
    std::set<std::string> skipped;
    // The mode is tested in the loop condition because IncompleteRow returns null in attestation
    // mode and the body uses its result directly. Drivers who were never selected are not in
    // AttestIncomplete and so are not reported as skipped.
    for (std::size_t i = 0; i < AttestIncomplete.size() && !AttestationMode; ++i)
        if (!IncompleteRow(int(i))->Selected())
            skipped.insert(AttestIncomplete[i].Driver->Key);
    return skipped;
}

} // namespace qelm
