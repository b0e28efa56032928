#pragma once

// The address, contact and representative fields of a branch, shared by the branch editor and the
// own-firm page of the first-run wizard: the three groups with their labels and edits, the
// owner-drawn nation list and the normalising of telephone and fax numbers.

#include "platform/ui/color.h"

#include <functional>
#include <string>

class QWidget;

namespace qelm {

class TCompanyData;
class TJaqoEdit;
class TZeqComboBox;
class TZeqGroupBox;
class TZeqLabel;

// Red 255, green 255, blue 200: fields that must be filled.
inline constexpr TColor MandatoryFieldColor = 0xC8FFFF;
inline constexpr int NationCount = 52;

class TCompanyFields {
public:
    // Builds the groups on the parent from `top` down, `width` wide; with a short-name edit when
    // asked.
    TCompanyFields(QWidget* parent, int top, int width, bool withShortName);

    void ApplyLanguage();
    // The 52 nations again, keeping the selected index, or item 0 when none was selected.
    void RefillNations();
    // The first item whose abbreviation, blanks trimmed, equals the upper-cased one; without a
    // match the selection stays.
    void SelectNation(const std::string& abbreviation);
    int SelectedNationCode() const;
    // The selected item's abbreviation, trimmed and upper-cased; empty when none is selected.
    std::string SelectedNationAbbreviation() const;
    // Telephone and fax through the normaliser, with the prefix of the selected nation.
    void NormalizePhone(TJaqoEdit* edit) const;
    void LoadFromCompany(const TCompanyData& company);
    void LoadFromSettings();
    void Clear();
    void StoreToCompany(TCompanyData& company) const;
    int Bottom() const { return FBottom; }

    TZeqGroupBox* CAddressGroupBox;
    TZeqGroupBox* CContactGroupBox;
    TZeqGroupBox* CPersonGroupBox;
    TZeqLabel *CCompanyLabel, *CKuerzelLabel = nullptr, *CStreetLabel, *CPLZLabel, *CCityLabel,
                              *CCountryLabel, *CRegionLabel, *CTelLabel, *CFaxLabel, *CEmailLabel,
                              *CNameLabel, *CJobLabel;
    TJaqoEdit *CCompanyEdit, *CKuerzelEdit = nullptr, *CStreetEdit, *CPLZEdit, *CCityEdit, *CRegionEdit,
                             *CTelEdit, *CFaxEdit, *CEmailEdit, *CNameEdit, *CJobEdit;
    TZeqComboBox* CCountryCombo;

    // Any field or the nation list changed.
    std::function<void()> OnChange;

private:
    void FirstnamesEditChange();
    void Changed() const;

    int FBottom = 0;
};

// The contact name with its first non-blank letter a-z, ä, ö or ü in upper case; other texts as
// they are.
std::string CapitalizeFirstLetter(const std::string& text);

} // namespace qelm
