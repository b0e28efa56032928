/*
 * Edits the data of the user's own company, which lives in the branch record Form.MainCompany.
 * Fill shows that branch, or the company values of the settings while there is none, and WriteBack
 * stores into the branch only, creating it if needed. The country box is filled in nation code
 * order, so an entry's index is also its nation code; drawing, SelectedNation and WriteBack all
 * rely on this. ApplyLanguage fills that box and so has to run before Fill can select a country.
 */
#include "dialogs/options_company_page.h"
#include "archive/company_table.h"
#include "controls/jaqo_edit.h"
#include "controls/owner_draw_state.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "dialogs/optionen_form.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

constexpr TColor ListSelectionColor = 0x69BAFF;

// Paints one entry as a bold abbreviation followed by the country name in brackets. The name comes
// from the index, not from the entry text, which is right only while the entries stand in nation
// code order.
void DrawCountry(TZeqComboBoxBase* combo, int index, TCanvas& canvas, const TRect& rect,
                 TOwnerDrawState state) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = (state & odSelected) ? ListSelectionColor : clWhite;
    canvas.FillRect(rect);
    // With no entry to show, index is negative: the background is painted and there is no text to
    // look up.
    if (index < 0)
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = combo->Font();
    canvas.Font.Color = clBlack;
    canvas.Font.Style |= fsBold;
    const QString abbreviation = ToQString(combo->ItemText(index));
    // Centres the text vertically: a row 20 high with text 14 high starts 3 below the top. Both
    // texts share this value, so they stay on one line.
    const int top = rect.Top + (rect.Height() - canvas.TextHeight(abbreviation)) / 2;
    canvas.TextOut(rect.Left + 5, top, abbreviation);
    // Bold has to go off again before the name is drawn. The name starts at a fixed 40 pixels, so
    // the names line up whatever the width of the abbreviation.
    canvas.Font.Style &= ~fsBold;
    canvas.TextOut(rect.Left + 40, top, ToQString("(" + CountryName(index) + ")"));
}

} // namespace

std::string CountryEntryText(int nation) {
    std::string text = NationAbbreviation(nation);
    // Pads but never cuts: "D" becomes "D" and two spaces, while a text of three or more
    // characters stays as it is. Code that compares or stores an entry text therefore trims it
    // first.
    text.resize(std::max<std::size_t>(text.size(), 3), ' ');
    return text;
}

TCompanyPage::TCompanyPage(TOptionenForm& form) : TOptionsPage(form) {
    AddressGroup = NewGroup(12, 12, 670, 156);
    CCompanyEdit = NewField(AddressGroup, 26, 400, 50, 1652, CompanyLabel);
    CStreetEdit = NewField(AddressGroup, 52, 400, 50, 1653, StreetLabel);
    CPLZEdit = NewField(AddressGroup, 78, 100, 10, 1654, PLZLabel);
    CCityEdit = NewField(AddressGroup, 104, 400, 40, 1655, CityLabel);
    CountryLabel = NewCaption(AddressGroup, 12, 133);
    CCountryCombo = NewCombo(AddressGroup, 130, 130, 250, 1656);
    CCountryCombo->OnDrawItem = DrawCountry;
    // Qt sends activated only when the user picks an entry, so selecting one from code, as Fill
    // does, does not set CountryTouched.
    QObject::connect(CCountryCombo, &QComboBox::activated, this, [this] { CCountryComboChange(); });
    ContactGroup = NewGroup(12, 180, 670, 104);
    CEmailEdit = NewField(ContactGroup, 26, 400, 50, 1659, EmailLabel);
    CTelEdit = NewField(ContactGroup, 52, 250, 25, 1657, TelLabel);
    CFaxEdit = NewField(ContactGroup, 78, 250, 25, 1658, FaxLabel);
    PersonGroup = NewGroup(12, 296, 670, 78);
    CNameEdit = NewField(PersonGroup, 26, 400, 50, 1660, NameLabel);
    CJobEdit = NewField(PersonGroup, 52, 400, 40, 1661, JobLabel);
    // The hint box starts 12 below the last group: 296 + 78 + 12 = 386. A change of a group's
    // height has to be carried on to everything beneath it.
    NewHintBox(386);
}

// Hands the new caption back through label and returns the edit. The caption sits 3 lower than the
// edit so that their texts align.
TJaqoEdit* TCompanyPage::NewField(TZeqGroupBox* group, int top, int width, int maxLength, int hint,
                                  TZeqLabel*& label) {
    label = NewCaption(group, 12, top + 3);
    return NewEdit(group, 130, top, width, maxLength, hint);
}

// Rebuilds the entries and keeps the selected index, which stays valid because order and number of
// the entries are fixed. Without a selection, -1 becomes 0, so the first entry is selected
// afterwards.
void TCompanyPage::FillCountries() {
    const int index = std::max(CCountryCombo->ItemIndex(), 0);
    // Keeps clearing and refilling from being signalled as changes of the selection.
    CCountryCombo->blockSignals(true);
    CCountryCombo->clear();
    for (int nation = 0; nation < NationCount; ++nation)
        CCountryCombo->AddItem(CountryEntryText(nation), reinterpret_cast<void*>(std::intptr_t(nation)));
    CCountryCombo->SetItemIndex(index);
    CCountryCombo->blockSignals(false);
}

void TCompanyPage::ApplyLanguage() {
    AddressGroup->SetCaption(GroupCaption(1527));
    CompanyLabel->SetCaption(FieldCaption(1526));
    StreetLabel->SetCaption(FieldCaption(1642));
    PLZLabel->SetCaption(FieldCaption(1643));
    CityLabel->SetCaption(FieldCaption(1644));
    CountryLabel->SetCaption(FieldCaption(1108));
    ContactGroup->SetCaption(GroupCaption(1645));
    EmailLabel->SetCaption(FieldCaption(1646));
    TelLabel->SetCaption(FieldCaption(1647));
    FaxLabel->SetCaption(FieldCaption(1648));
    PersonGroup->SetCaption(GroupCaption(1649));
    NameLabel->SetCaption(FieldCaption(1309));
    JobLabel->SetCaption(FieldCaption(1650));
    HintGroup->SetCaption(GroupCaption(1296));
    FillCountries();
}

void TCompanyPage::Fill() {
    const TCompanyData* branch = Form.MainCompany;
    const TZeqAppSettings& s = *Settings;
    CCompanyEdit->SetTextUTF8(branch ? branch->Name : s.CompanyName);
    CStreetEdit->SetTextUTF8(branch ? branch->Street : s.CompanyStreet);
    CPLZEdit->SetTextUTF8(branch ? branch->PostCode : s.CompanyPLZ);
    CCityEdit->SetTextUTF8(branch ? branch->City : s.CompanyCity);
    CEmailEdit->SetTextUTF8(branch ? branch->Email : s.CompanyEmail);
    CTelEdit->SetTextUTF8(branch ? branch->Phone : s.CompanyTel);
    CFaxEdit->SetTextUTF8(branch ? branch->Fax : s.CompanyFax);
    CNameEdit->SetTextUTF8(branch ? branch->ContactPerson : s.CompanyPerson);
    CJobEdit->SetTextUTF8(branch ? branch->ContactPosition : s.CompanyJob);
    std::string country = branch ? branch->Country : UpperCase(NationAbbreviation(s.CompanyCountry));
    // Reached for a branch without a country too; the settings are not asked then, and the program
    // language decides.
    if (country.empty())
        country = LangIdToNationAbbrev(Languages ? Languages->LangID() : 0);
    // Entries are compared without their padding. When none matches, the selection stays as it
    // was.
    for (int i = 0; i < CCountryCombo->count(); ++i)
        if (Trim(CCountryCombo->ItemText(i)) == country) {
            CCountryCombo->SetItemIndex(i);
            break;
        }
}

int TCompanyPage::SelectedNation() const {
    return CCountryCombo->ItemIndex();
}

void TCompanyPage::CCountryComboChange() {
    Form.CountryTouched = true;
}

void TCompanyPage::WriteBack(TOptionsChanges&) {
    // Without a company table nothing on this page is stored.
    if (!CompanyTable)
        return;
    TCompanyData* branch = Form.MainCompany;
    if (!branch) {
        auto created = std::make_unique<TCompanyData>(CompanyTable->NewCompanyId());
        // The pointer is taken before the move, as created is empty afterwards. Form.MainCompany
        // then refers to the new branch, so a later call updates it instead of adding another.
        branch = created.get();
        CompanyTable->Add(std::move(created));
        Form.MainCompany = branch;
    }
    branch->Name = CCompanyEdit->TextUTF8();
    branch->Street = CStreetEdit->TextUTF8();
    branch->PostCode = CPLZEdit->TextUTF8();
    branch->City = CCityEdit->TextUTF8();
    branch->Email = CEmailEdit->TextUTF8();
    branch->Phone = CTelEdit->TextUTF8();
    branch->Fax = CFaxEdit->TextUTF8();
    branch->ContactPerson = CNameEdit->TextUTF8();
    branch->ContactPosition = CJobEdit->TextUTF8();
    const int nation = SelectedNation();
    // Stores the abbreviation, not the number. The index serves as nation code here, and no
    // selection gives an empty country.
    branch->Country = nation >= 0 ? UpperCase(Trim(CCountryCombo->ItemText(nation))) : std::string();
    CompanyTable->Save();
}

} // namespace qelm
