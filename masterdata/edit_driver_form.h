#pragma once

// The driver editor: personnel, contact, licence, ADR and qualification data of one driver, and a
// new driver entered by hand for a person without a driver card. What the card carries is shown
// locked. A new driver comes back in NewDriver; adding it to the drivers table is the caller's.

#include "masterdata/master_data_editor.h"

#include <memory>

namespace qelm {

class TCompanyData;
class TDriverData;
class TZeqCheckBox;
class TZeqComboBoxBase;
class TCanvas;
struct TRect;
class TZeqTntMemo;

class TEditDriverForm : public TMasterDataEditor {
public:
    static constexpr const char* ClassName = "TEditDriverForm";
    static constexpr const char* HelpTopic = "61_usage_drivers.htm";

    TEditDriverForm();
    ~TEditDriverForm() override;

    // True after OK: the record is written, or a new manual driver is left in NewDriver. The branch
    // preselects and locks the branch list of a new driver.
    bool Execute(QWidget* owner, TDriverData* driver, const TCompanyData* branch);
    void OKKnopfClick() override;
    void LicenseManualCBClick();

    std::unique_ptr<TDriverData> NewDriver;

    TZeqComboBox *TitleCombo, *LanguageCombo;
    TJaqoEdit *FirstnamesEdit, *SurnameEdit;
    TZeqDateEdit* BirthdateEdit;
    // Personnel data.
    TZeqComboBox *CompanyCombo, *StatusCombo;
    TJaqoEdit *PositionEdit, *DivisionEdit, *PersNumberEdit, *HolidayEdit;
    TZeqDateEdit *EntryDateEdit, *ExitDateEdit;
    TZeqCheckBox* OPNVCheckBox;
    TZeqTntMemo* RemarkEdit;
    // Contact data.
    TJaqoEdit *StreetEdit, *PLZEdit, *CityEdit, *TelEdit, *CellEdit, *EMailEdit;
    TZeqComboBox* CountryCombo;
    // Driving licence.
    TJaqoEdit *LicenseNoEdit, *LicenseAuthEdit, *TokenCreatedEdit, *ADRNoEdit, *ADRKlassenEdit, *CPCNoEdit;
    TZeqCheckBox* LicenseManualCB;
    TZeqComboBox* LicenseCountryCombo;
    TZeqDateEdit *LicenseValidToEdit, *LicenseLastCheckedEdit, *ADRValidToEdit, *CPCValidToEdit;
    // Driver card.
    TJaqoEdit *CardNumberEdit, *CardAuthEdit, *CardIssuedEdit, *CardValidFromEdit, *CardValidToEdit;
    TZeqComboBox* CardCountryCombo;

protected:
    void FocusFirstField() override;

private:
    void BuildHeader();
    void BuildPersonnelPage();
    void BuildContactPage();
    void BuildLicencePage();
    void BuildCardPage();
    void ApplyLanguage();
    void ResetFields();
    void PresetBranch(const TCompanyData& branch);
    void LoadFromRecord(TDriverData& driver);
    void LoadLicence(const TDriverData& driver);
    void LockIdentity(bool locked);
    void StoreToRecord(TDriverData& driver);
    void StoreDates(TDriverData& driver);
    void StoreLicence(TDriverData& driver);
    std::string NewManualKey() const;
    void StatusComboDrawItem(TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect,
                             bool selected) const;
    void LanguageComboDrawItem(int index, TCanvas& canvas, const TRect& rect, bool selected) const;
    std::string LanguageItemName(int index) const;
    void FitLanguageCombo();

    TDriverData* FRecord = nullptr;
};

// The editor for one call: false at once while one is open; a confirmed new record is handed back
// in `created`. WM_ACTIVATE is posted to the owner once the editor is gone.
bool ExecuteEditDriver(QWidget* owner, TDriverData* driver, const TCompanyData* branch,
                       std::unique_ptr<TDriverData>& created);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteEditDriver)> ExecuteEditDriverRunner;

} // namespace qelm
