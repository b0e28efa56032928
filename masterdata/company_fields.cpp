/*
 * Builds three groups of company entry fields on a parent widget and moves their texts in from a
 * company record or the settings, and out to a record. Changes in the fields reach the owner
 * through the one OnChange callback; the contact name is capitalised before that. The short-name
 * label and edit exist only if the constructor was asked for them, so code touching them tests for
 * null. The nation list supplies both the dial prefix for phone numbers and the country stored in
 * the record. Loading fills the edits but leaves the nation alone, so the owner selects it
 * separately with SelectNation.
 */
#include "masterdata/company_fields.h"

#include "archive/company_table.h"
#include "controls/jaqo_edit.h"
#include "controls/nation_combo_item.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "masterdata/phone_data.h"
#include "platform/rtl/strings.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

constexpr int LabelWidth = 100;
constexpr int RowHeight = 26;

TZeqGroupBox* NewGroup(QWidget* parent, int left, int top, int width, int height) {
    auto* group = new TZeqGroupBox(parent);
    group->setGeometry(left, top, width, height);
    return group;
}

TZeqLabel* NewLabel(QWidget* group, int left, int top) {
    auto* label = new TZeqLabel(group);
    label->SetTransparent(true);
    // Label and edit of a row are given the same top; the 3 pixels lower the label towards the
    // middle of the 21 pixel high edit.
    label->move(left, top + 3);
    return label;
}

TJaqoEdit* NewEdit(QWidget* group, int left, int top, int width, int maxLength, TColor color = clWhite) {
    auto* edit = new TJaqoEdit(group);
    edit->setGeometry(left, top, width, 21);
    edit->SetMaxLength(maxLength);
    // Both states get the same colour, so a mandatory field keeps its tint while it has the focus.
    edit->SetColorByIndex(TJaqoEdit::ciNormal, color);
    edit->SetColorByIndex(TJaqoEdit::ciFocused, color);
    return edit;
}

std::string WithColon(int number) {
    return LangText(number) + ":";
}
std::string GroupCaption(int number) {
    return " " + LangText(number) + " ";
}

} // namespace

std::string CapitalizeFirstLetter(const std::string& text) {
    // The work is done on UTF-16 because an umlaut is two bytes in UTF-8 but a single QChar here.
    QString wide = ToQString(text);
    for (QChar& c : wide) {
        // Blanks and control characters are skipped; the first character after them ends the
        // search whether it was changed or not. So "  öz" becomes "  Öz", while "1a" stays,
        // because the digit stops the loop.
        if (c.unicode() <= ' ')
            continue;
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || u == u'ä' || u == u'ö' || u == u'ü')
            c = c.toUpper();
        break;
    }
    return FromQString(wide);
}

TCompanyFields::TCompanyFields(QWidget* parent, int top, int width, bool withShortName) {
    // Two columns share the width. For 620, half is 300, the right column starts at 320 and its
    // edits run from 420 to 620. The left edits start at 110 and are 200 wide; an edit across both
    // columns is 2 * 300 - 100 + 10 = 510 wide and so ends at 620 as well.
    const int half = (width - 20) / 2;
    const int left2 = 10 + half + 10;
    CAddressGroupBox = NewGroup(parent, 0, top, width, 5 * RowHeight - 2);
    QWidget* g = CAddressGroupBox;
    const int editLeft = 10 + LabelWidth;
    const int editWidth = half - LabelWidth;
    CCompanyLabel = NewLabel(g, 10, 18);
    // Without a short name the company edit takes over the right column too.
    CCompanyEdit = NewEdit(g, editLeft, 18, withShortName ? editWidth : 2 * half - LabelWidth + 10, 50,
                           MandatoryFieldColor);
    if (withShortName) {
        CKuerzelLabel = NewLabel(g, left2, 18);
        CKuerzelEdit = NewEdit(g, left2 + LabelWidth, 18, editWidth, 10);
    }
    CStreetLabel = NewLabel(g, 10, 18 + RowHeight);
    CStreetEdit = NewEdit(g, editLeft, 18 + RowHeight, 2 * half - LabelWidth + 10, 50);
    CPLZLabel = NewLabel(g, 10, 18 + 2 * RowHeight);
    CPLZEdit = NewEdit(g, editLeft, 18 + 2 * RowHeight, editWidth, 10);
    CCityLabel = NewLabel(g, left2, 18 + 2 * RowHeight);
    CCityEdit = NewEdit(g, left2 + LabelWidth, 18 + 2 * RowHeight, editWidth, 40, MandatoryFieldColor);
    CCountryLabel = NewLabel(g, 10, 18 + 3 * RowHeight);
    CCountryCombo = new TZeqComboBox(g);
    CCountryCombo->setGeometry(editLeft, 18 + 3 * RowHeight, editWidth, 21);
    CCountryCombo->SetStyle(csOwnerDrawFixed);
    CCountryCombo->SetItemHeight(15);
    CCountryCombo->setMaxVisibleItems(15);
    CCountryCombo->SetColor(MandatoryFieldColor);
    CCountryCombo->OnDrawItem = DrawNationComboItem;
    CRegionLabel = NewLabel(g, left2, 18 + 3 * RowHeight);
    CRegionEdit = NewEdit(g, left2 + LabelWidth, 18 + 3 * RowHeight, editWidth, 30);

    const int contactTop = top + CAddressGroupBox->height() + 8;
    CContactGroupBox = NewGroup(parent, 0, contactTop, width, 3 * RowHeight - 2);
    // From here on g is the next group, and the tops count from that group's own upper edge again.
    g = CContactGroupBox;
    CTelLabel = NewLabel(g, 10, 18);
    CTelEdit = NewEdit(g, editLeft, 18, editWidth, 25);
    CFaxLabel = NewLabel(g, left2, 18);
    CFaxEdit = NewEdit(g, left2 + LabelWidth, 18, editWidth, 25);
    CEmailLabel = NewLabel(g, 10, 18 + RowHeight);
    CEmailEdit = NewEdit(g, editLeft, 18 + RowHeight, 2 * half - LabelWidth + 10, 50);

    const int personTop = contactTop + CContactGroupBox->height() + 8;
    CPersonGroupBox = NewGroup(parent, 0, personTop, width, 2 * RowHeight - 2);
    g = CPersonGroupBox;
    CNameLabel = NewLabel(g, 10, 18);
    CNameEdit = NewEdit(g, editLeft, 18, editWidth, 50);
    CJobLabel = NewLabel(g, left2, 18);
    CJobEdit = NewEdit(g, left2 + LabelWidth, 18, editWidth, 40);
    // With top 0 the address group is 128 high, the contact group starts at 136 and is 76 high,
    // and the person group starts at 220 and is 50 high, which puts the bottom at 270.
    FBottom = personTop + CPersonGroupBox->height();

    // The short-name edit may be null, hence the test in the loop. The name edit is missing from
    // the list because it gets its own handler below. The handlers capture this while the edits
    // belong to the parent widget, so this object must stay at its address for as long as they can
    // fire.
    for (TJaqoEdit* edit : {CCompanyEdit, CKuerzelEdit, CStreetEdit, CPLZEdit, CCityEdit, CRegionEdit,
                            CTelEdit, CFaxEdit, CEmailEdit, CJobEdit})
        if (edit)
            edit->OnChange = [this] { Changed(); };
    CNameEdit->OnChange = [this] {
        FirstnamesEditChange();
        Changed();
    };
    // Only the user's choice counts as a change, as with the class library's lists.
    QObject::connect(CCountryCombo, &QComboBox::activated, CCountryCombo, [this] { Changed(); });
}

void TCompanyFields::Changed() const {
    if (OnChange)
        OnChange();
}

void TCompanyFields::FirstnamesEditChange() {
    const std::string text = CNameEdit->TextUTF8();
    const std::string capitalised = CapitalizeFirstLetter(text);
    if (capitalised == text)
        return;
    // Read before the text is replaced, as that may move the caret. The position still fits
    // afterwards, because capitalising one of these letters does not change the length.
    const int caret = CNameEdit->CaretIndex();
    // The handler is taken out while the text is replaced, so the replacement cannot enter this
    // method again. The running handler calls Changed afterwards, which reports the edit once.
    auto onChange = std::move(CNameEdit->OnChange);
    CNameEdit->OnChange = nullptr;
    CNameEdit->SetTextUTF8(capitalised);
    CNameEdit->SetCaretIndex(caret);
    CNameEdit->OnChange = std::move(onChange);
}

void TCompanyFields::ApplyLanguage() {
    CAddressGroupBox->SetCaption(GroupCaption(1527));
    CContactGroupBox->SetCaption(GroupCaption(1645));
    CPersonGroupBox->SetCaption(GroupCaption(1649));
    const std::pair<TZeqLabel*, int> labels[] = {
        {CCompanyLabel, 1526}, {CStreetLabel, 1642}, {CPLZLabel, 1643},     {CKuerzelLabel, 3698},
        {CRegionLabel, 3235},  {CCityLabel, 1644},   {CCountryLabel, 1108}, {CEmailLabel, 1646},
        {CTelLabel, 1647},     {CFaxLabel, 1648},    {CNameLabel, 1309},    {CJobLabel, 1650}};
    for (const auto& [label, number] : labels)
        if (label)
            label->SetCaption(WithColon(number));
    RefillNations();
}

void TCompanyFields::RefillNations() {
    // Taken before the clearing, which drops the selection.
    const int index = CCountryCombo->ItemIndex();
    const QSignalBlocker quiet(CCountryCombo);
    CCountryCombo->clear();
    // The code itself is stored in the object pointer, as a number and not as an address.
    // SelectedNationCode casts it back; it must not be dereferenced.
    for (std::intptr_t code = 0; code < NationCount; ++code)
        CCountryCombo->AddItem(NationAbbreviation(static_cast<int>(code)), reinterpret_cast<void*>(code));
    CCountryCombo->SetItemIndex(index < 0 ? 0 : index);
}

void TCompanyFields::SelectNation(const std::string& abbreviation) {
    const std::string sought = UpperCase(abbreviation);
    for (int i = 0; i < CCountryCombo->count(); ++i)
        if (Trim(CCountryCombo->ItemText(i)) == sought) {
            CCountryCombo->SetItemIndex(i);
            return;
        }
}

int TCompanyFields::SelectedNationCode() const {
    const int index = CCountryCombo->ItemIndex();
    // Code 0 is a valid nation, so callers have to test for a negative result, not for zero.
    return index < 0 ? -1
                     : static_cast<int>(reinterpret_cast<std::intptr_t>(CCountryCombo->ItemObject(index)));
}

std::string TCompanyFields::SelectedNationAbbreviation() const {
    const int index = CCountryCombo->ItemIndex();
    return index < 0 ? std::string() : UpperCase(Trim(CCountryCombo->ItemText(index)));
}

void TCompanyFields::NormalizePhone(TJaqoEdit* edit) const {
    TPhoneData data;
    data.Number = edit->TextUTF8();
    const int code = SelectedNationCode();
    // With no nation selected the normaliser gets an empty default country, since -1 is no code to
    // look a prefix up with.
    data.DefaultCountry = code < 0 ? std::string() : NationDialPrefix(code);
    data.DefaultArea = "0";
    edit->SetTextUTF8(NormalizePhoneNumber(data));
}

void TCompanyFields::LoadFromCompany(const TCompanyData& company) {
    CCompanyEdit->SetTextUTF8(company.Name);
    if (CKuerzelEdit)
        CKuerzelEdit->SetTextUTF8(company.ShortName);
    CStreetEdit->SetTextUTF8(company.Street);
    CPLZEdit->SetTextUTF8(company.PostCode);
    CRegionEdit->SetTextUTF8(company.Region);
    CCityEdit->SetTextUTF8(company.City);
    CTelEdit->SetTextUTF8(company.Phone);
    CFaxEdit->SetTextUTF8(company.Fax);
    CEmailEdit->SetTextUTF8(company.Email);
    CNameEdit->SetTextUTF8(company.ContactPerson);
    CJobEdit->SetTextUTF8(company.ContactPosition);
}

void TCompanyFields::LoadFromSettings() {
    CCompanyEdit->SetTextUTF8(Settings->CompanyName);
    if (CKuerzelEdit)
        CKuerzelEdit->SetTextUTF8("");
    CStreetEdit->SetTextUTF8(Settings->CompanyStreet);
    CPLZEdit->SetTextUTF8(Settings->CompanyPLZ);
    CRegionEdit->SetTextUTF8(Settings->CompanyRegion);
    CCityEdit->SetTextUTF8(Settings->CompanyCity);
    CTelEdit->SetTextUTF8(Settings->CompanyTel);
    CFaxEdit->SetTextUTF8(Settings->CompanyFax);
    CEmailEdit->SetTextUTF8(Settings->CompanyEmail);
    CNameEdit->SetTextUTF8(Settings->CompanyPerson);
    CJobEdit->SetTextUTF8(Settings->CompanyJob);
}

void TCompanyFields::Clear() {
    LoadFromCompany(TCompanyData(""));
    // Loading does not touch the nation list, so it is set back to its first item here.
    CCountryCombo->SetItemIndex(0);
}

void TCompanyFields::StoreToCompany(TCompanyData& company) const {
    company.Name = CCompanyEdit->TextUTF8();
    // Without the edit the record keeps the short name it already had.
    if (CKuerzelEdit)
        company.ShortName = CKuerzelEdit->TextUTF8();
    company.Street = CStreetEdit->TextUTF8();
    company.PostCode = CPLZEdit->TextUTF8();
    company.Region = CRegionEdit->TextUTF8();
    company.City = CCityEdit->TextUTF8();
    company.Phone = CTelEdit->TextUTF8();
    company.Fax = CFaxEdit->TextUTF8();
    company.Email = CEmailEdit->TextUTF8();
    company.ContactPerson = CNameEdit->TextUTF8();
    company.ContactPosition = CJobEdit->TextUTF8();
    // With no nation selected this overwrites the record's country with an empty text.
    company.Country = SelectedNationAbbreviation();
}

} // namespace qelm
