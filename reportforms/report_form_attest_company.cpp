// Page 5 of the report wizard: the employing branch's data that an attestation prints, shown once
// for each branch concerned and saved to the branch table at once.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/nation_combo_item.h"
#include "controls/zeq_button.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "masterdata/phone_data.h"
#include "platform/rtl/strings.h"
#include "reportforms/page_controls.h"
#include "reportforms/page_labels.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include <QEvent>
#include <algorithm>
#include <cstdint>

namespace qelm {

using namespace wizard_page;

namespace {

// Codes 0 to 51 go into the country list, with code 0 as the blank entry that CompanyPageComplete
// does not accept.
constexpr int NationCount = 52;
constexpr int EditLeft = 110;

TJaqoEdit* NewEdit(QWidget* group, int left, int top, int width, int maxLength) {
    auto* edit = new TJaqoEdit(group);
    edit->setGeometry(left, top, width, 21);
    edit->SetMaxLength(maxLength);
    return edit;
}

// The item's object pointer holds the nation code itself, not an address, so it must be cast back
// and never dereferenced. Code 0 is stored as a null pointer.
int NationOf(const TZeqComboBox& combo, int index) {
    return int(reinterpret_cast<std::intptr_t>(combo.ItemObject(index)));
}

} // namespace

void TReportForm::CreateAttestCompanyPage() {
    QWidget* page = Page(AttestCompany);
    CAddressGroupBox = NewGroup(page, 16, 8, 662, 128);
    QWidget* g = CAddressGroupBox;
    CCompanyLabel = NewPageLabel(g, 16, 21);
    CCompanyEdit = NewEdit(g, EditLeft, 18, 536, 50);
    CStreetLabel = NewPageLabel(g, 16, 47);
    CStreetEdit = NewEdit(g, EditLeft, 44, 536, 50);
    CPLZLabel = NewPageLabel(g, 16, 73);
    CPLZEdit = NewEdit(g, EditLeft, 70, 100, 10);
    CCityLabel = NewPageLabel(g, 232, 73);
    CCityEdit = NewEdit(g, 300, 70, 346, 40);
    CCountryLabel = NewPageLabel(g, 16, 99);
    CCountryCombo = new TZeqComboBox(g);
    CCountryCombo->setGeometry(EditLeft, 96, 220, 21);
    SetUpNationList(CCountryCombo);
    for (std::intptr_t code = 0; code < NationCount; ++code)
        CCountryCombo->AddItem(NationAbbreviation(int(code)), reinterpret_cast<void*>(code));
    // Qt makes the first entry added to an empty combo box current, so the choice is taken back
    // here to start with no country.
    CCountryCombo->SetItemIndex(-1);

    CContactGroupBox = NewGroup(page, 16, 144, 662, 76);
    g = CContactGroupBox;
    CTelLabel = NewPageLabel(g, 16, 21);
    CTelEdit = NewEdit(g, EditLeft, 18, 220, 25);
    CFaxLabel = NewPageLabel(g, 346, 21);
    CFaxEdit = NewEdit(g, 426, 18, 220, 25);
    CEmailLabel = NewPageLabel(g, 16, 47);
    CEmailEdit = NewEdit(g, EditLeft, 44, 536, 50);

    CPersonGroupBox = NewGroup(page, 16, 228, 662, 50);
    g = CPersonGroupBox;
    CNameLabel = NewPageLabel(g, 16, 21);
    CNameEdit = NewEdit(g, EditLeft, 18, 220, 50);
    CJobLabel = NewPageLabel(g, 346, 21);
    CJobEdit = NewEdit(g, 426, 18, 220, 40);

    HinweisLabel = NewPageLabel(page, 16, 290);
    HinweisLabel->SetWordWrap(true);
    HinweisLabel->resize(662, 40);

    for (TJaqoEdit* edit : {CCompanyEdit, CStreetEdit, CPLZEdit, CCityEdit, CTelEdit, CFaxEdit, CEmailEdit,
                            CNameEdit, CJobEdit}) {
        edit->SetTabOnEnter(false);
        edit->OnChange = [this] { UpdateCompanyNext(); };
    }
    // Only the phone and fax edits are watched for losing the focus; eventFilter then rewrites
    // their text through NormalizePhone.
    CTelEdit->installEventFilter(this);
    CFaxEdit->installEventFilter(this);
    // Connected after the list is filled, so filling it does not run the handler.
    QObject::connect(CCountryCombo, &QComboBox::currentIndexChanged, this,
                     [this](int) { UpdateCompanyNext(); });
}

void TReportForm::ApplyAttestCompanyLanguage() {
    CAddressGroupBox->SetCaption(Framed(1527));
    CContactGroupBox->SetCaption(Framed(1645));
    CPersonGroupBox->SetCaption(Framed(1649));
    const std::pair<TZeqLabel*, int> labels[] = {
        {CCompanyLabel, 1526}, {CStreetLabel, 1642}, {CPLZLabel, 1643}, {CCityLabel, 1644},
        {CCountryLabel, 1108}, {CTelLabel, 1647},    {CFaxLabel, 1648}, {CEmailLabel, 1646},
        {CNameLabel, 1309},    {CJobLabel, 1650}};
    for (const auto& [label, number] : labels)
        SetLabelText(label, LangText(number) + ":");
    HinweisLabel->SetCaption(LangText(1664) + " " + LangText(2656));
}

// Gathers the distinct branches of the drivers concerned, in the order they first turn up, and
// shows the first. Drivers of branches A, B, A give A, B. A driver whose branch is not in the
// table adds nothing, so the list can stay empty. The entries point at the table's own records,
// which StoreCompanyInput changes in place.
void TReportForm::CollectCompanies() {
    AttestCompanies.clear();
    std::vector<const TDriverData*> drivers;
    if (AttestationMode) {
        // Attestation mode deals with one driver: the incomplete one if there is one, since page
        // 13 may just have given him a branch, otherwise the job's first.
        if (!AttestIncomplete.empty())
            drivers.push_back(AttestIncomplete.front().Driver);
        else if (FJob->Drivers.Objects(0))
            drivers.push_back(FJob->Drivers.Objects(0));
    } else {
        // Page 13 deselects the rows of skipped drivers, so their branches are not asked for here.
        for (TListViewItem* row : DriverPage->SelectedRows())
            drivers.push_back(static_cast<const TDriverData*>(row->Data));
    }
    for (const TDriverData* driver : drivers) {
        TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver->CompanyId()) : nullptr;
        if (branch &&
            std::find(AttestCompanies.begin(), AttestCompanies.end(), branch) == AttestCompanies.end())
            AttestCompanies.push_back(branch);
    }
    ShowCompanyAt(0);
}

// An index past the end is allowed and shows an empty page; that is how CollectCompanies ends when
// it found no branch. CompanyIndex is set first because StoreCompanyInput uses it to find the
// record behind the fields.
void TReportForm::ShowCompanyAt(int index) {
    CompanyIndex = index;
    if (index < int(AttestCompanies.size()))
        ShowCompany(*AttestCompanies[std::size_t(index)]);
    else
        ClearCompanyPage();
}

void TReportForm::ShowCompany(const TCompanyData& branch) {
    const std::pair<TJaqoEdit*, const std::string*> fields[] = {
        {CCompanyEdit, &branch.Name},       {CStreetEdit, &branch.Street},
        {CPLZEdit, &branch.PostCode},       {CCityEdit, &branch.City},
        {CTelEdit, &branch.Phone},          {CFaxEdit, &branch.Fax},
        {CEmailEdit, &branch.Email},        {CNameEdit, &branch.ContactPerson},
        {CJobEdit, &branch.ContactPosition}};
    for (const auto& [edit, text] : fields)
        edit->SetTextUTF8(*text);
    // Only the branch's text is put in upper case; the list's text is just trimmed. A stored " d "
    // therefore finds an entry "D". The first match wins, and a country that is not in the list
    // leaves nothing selected, which keeps Next disabled.
    const std::string country = UpperCase(Trim(branch.Country));
    int chosen = -1;
    for (int i = 0; i < CCountryCombo->count() && chosen < 0; ++i)
        if (Trim(CCountryCombo->ItemText(i)) == country)
            chosen = i;
    CCountryCombo->SetItemIndex(chosen);
    UpdateCompanyNext();
}

void TReportForm::ClearCompanyPage() {
    for (TJaqoEdit* edit : {CCompanyEdit, CStreetEdit, CPLZEdit, CCityEdit, CTelEdit, CFaxEdit, CEmailEdit,
                            CNameEdit, CJobEdit})
        edit->SetTextUTF8("");
    CCountryCombo->SetItemIndex(-1);
}

// Each of the nine texts must hold more than blanks, fax and e-mail included. The country test
// turns down both -1, nothing selected, and 0.
bool TReportForm::CompanyPageComplete() const {
    for (const TJaqoEdit* edit : {CCompanyEdit, CStreetEdit, CPLZEdit, CCityEdit, CTelEdit, CFaxEdit,
                                  CEmailEdit, CNameEdit, CJobEdit})
        if (Trim(edit->TextUTF8()).empty())
            return false;
    // Entry 0 is the blank one.
    return CCountryCombo->ItemIndex() > 0;
}

void TReportForm::UpdateCompanyNext() {
    // The fields can change while another page is open: NextOnAttestDriver calls CollectCompanies
    // before it switches pages. Without this test the Next button and captions of that other page
    // would be altered.
    if (PageIndex() != AttestCompany)
        return;
    const bool complete = CompanyPageComplete();
    WeiterKnopf->setEnabled(complete);
    SetCaptions(LangText(1684), LangText(complete ? 3513 : 2877));
}

// Rewrites the number using the dial prefix of the country selected at this moment, or an empty
// prefix when none is. Choosing another country later does not convert a number already there;
// that happens when its edit next loses the focus.
void TReportForm::NormalizePhone(TJaqoEdit* edit) {
    TPhoneData data;
    data.Number = edit->TextUTF8();
    const int index = CCountryCombo->ItemIndex();
    data.DefaultCountry = index < 0 ? std::string() : NationDialPrefix(NationOf(*CCountryCombo, index));
    data.DefaultArea = "0";
    edit->SetTextUTF8(NormalizePhoneNumber(data));
    UpdateCompanyNext();
}

bool TReportForm::eventFilter(QObject* watched, QEvent* event) {
    // The comparison with the two edits already settles the type, so a static_cast is enough. The
    // event is not swallowed here but goes on to the base class, whereas a mouse press that
    // toggled a language flag ends here.
    if (event->type() == QEvent::FocusOut && (watched == CTelEdit || watched == CFaxEdit))
        NormalizePhone(static_cast<TJaqoEdit*>(watched));
    if (event->type() == QEvent::MouseButtonPress && ToggleLanguageOfFlag(watched))
        return true;
    return TWizardFrame::eventFilter(watched, event);
}

// Lets Enter move the focus on like Tab, but only from a text edit of this page. The dynamic_cast
// gives null for the country list, for a button and for no focus at all, and the key is then
// reported as not handled.
bool TReportForm::PageEnter() {
    if (PageIndex() != AttestCompany || !dynamic_cast<TJaqoEdit*>(focusWidget()))
        return false;
    focusNextChild();
    return true;
}

// Writes the fields into the branch at CompanyIndex and saves the table at once. It does not check
// that the page is complete, so going Back stores partly filled fields as well. With no branch at
// that index it does nothing.
void TReportForm::StoreCompanyInput() {
    if (CompanyIndex >= int(AttestCompanies.size()))
        return;
    TCompanyData& branch = *AttestCompanies[std::size_t(CompanyIndex)];
    // Name and country too: the records take them from the branch.
    const std::pair<TJaqoEdit*, std::string*> fields[] = {
        {CCompanyEdit, &branch.Name},       {CStreetEdit, &branch.Street},
        {CPLZEdit, &branch.PostCode},       {CCityEdit, &branch.City},
        {CTelEdit, &branch.Phone},          {CFaxEdit, &branch.Fax},
        {CEmailEdit, &branch.Email},        {CNameEdit, &branch.ContactPerson},
        {CJobEdit, &branch.ContactPosition}};
    for (const auto& [edit, text] : fields)
        *text = Trim(edit->TextUTF8());
    const int index = CCountryCombo->ItemIndex();
    // The entry's text is stored, not its code, because ShowCompany finds the country again by
    // text. With nothing selected the country becomes empty.
    branch.Country = index < 0 ? std::string() : Trim(CCountryCombo->ItemText(index));
    if (CompanyTable)
        CompanyTable->Save();
}

// Stores first, since ShowCompanyAt overwrites the fields and moves CompanyIndex. With two
// branches, Next at index 0 shows index 1, and Next there opens the languages page.
void TReportForm::NextOnAttestCompany() {
    StoreCompanyInput();
    if (!AttestationMode && CompanyIndex + 1 < int(AttestCompanies.size())) {
        ShowCompanyAt(CompanyIndex + 1);
        return;
    }
    SetPageIndex(AttestLanguages);
}

// Leaves the page from whichever branch is shown, without stepping back through the earlier ones;
// what was typed for the current one is stored before that.
void TReportForm::BackOnAttestCompany() {
    if (AttestationMode)
        CompanyIndex = 0;
    StoreCompanyInput();
    BackToPeriodOrDriver();
}

} // namespace qelm
