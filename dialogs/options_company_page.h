#pragma once
// The options dialog's company page: the address and contact data of the user's own company,
// kept in the main branch; a first branch is created when none exists.
#include "dialogs/options_page.h"

namespace qelm {

// The country box's entry text of a nation code: its abbreviation padded to three characters.
std::string CountryEntryText(int nation);

class TCompanyPage : public TOptionsPage {
public:
    static constexpr int NationCount = 52;

    explicit TCompanyPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    // The nation code of the selected country entry; -1 when none is selected.
    int SelectedNation() const;
    void CCountryComboChange();

    TZeqGroupBox* AddressGroup;
    TZeqLabel* CompanyLabel;
    TJaqoEdit* CCompanyEdit;
    TZeqLabel* StreetLabel;
    TJaqoEdit* CStreetEdit;
    TZeqLabel* PLZLabel;
    TJaqoEdit* CPLZEdit;
    TZeqLabel* CityLabel;
    TJaqoEdit* CCityEdit;
    TZeqLabel* CountryLabel;
    TZeqComboBox* CCountryCombo;
    TZeqGroupBox* ContactGroup;
    TZeqLabel* EmailLabel;
    TJaqoEdit* CEmailEdit;
    TZeqLabel* TelLabel;
    TJaqoEdit* CTelEdit;
    TZeqLabel* FaxLabel;
    TJaqoEdit* CFaxEdit;
    TZeqGroupBox* PersonGroup;
    TZeqLabel* NameLabel;
    TJaqoEdit* CNameEdit;
    TZeqLabel* JobLabel;
    TJaqoEdit* CJobEdit;

private:
    TJaqoEdit* NewField(TZeqGroupBox* group, int top, int width, int maxLength, int hint, TZeqLabel*& label);
    void FillCountries();
};

} // namespace qelm
