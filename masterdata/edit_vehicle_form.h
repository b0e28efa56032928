#pragma once

// The vehicle editor: owner, technical, maintenance and insurance data of one vehicle, and a new
// vehicle entered by hand for one without a digital tachograph. What the vehicle unit reports is
// shown locked. A new vehicle comes back in NewVehicle; adding it to the vehicles table is the
// caller's.

#include "masterdata/master_data_editor.h"

#include <memory>

namespace qelm {

class TCompanyData;
class TKuvoTntMemo;
class TVehicleData;
class TCanvas;
struct TRect;

class TEditVehicleForm : public TMasterDataEditor {
public:
    static constexpr const char* ClassName = "TEditVehicleForm";
    static constexpr const char* HelpTopic = "62_usage_vehicles.htm";

    TEditVehicleForm();
    ~TEditVehicleForm() override;

    // True after OK: the record is written, or a new manual vehicle is left in NewVehicle. The
    // branch preselects and locks the branch list of a new vehicle.
    bool Execute(QWidget* owner, TVehicleData* vehicle, const TCompanyData* branch);
    void OKKnopfClick() override;

    std::unique_ptr<TVehicleData> NewVehicle;

    TJaqoEdit *KennzeichenEdit, *MarkeEdit;
    TZeqComboBox *CountryCombo, *TypCombo;
    TZeqDateEdit* ZulassungsEdit;
    // General data.
    TZeqComboBox* CompanyCombo;
    TJaqoEdit *NumberEdit, *CostCenterEdit, *OdometerEdit;
    TZeqDateEdit* BuyDateEdit;
    TKuvoTntMemo* RemarkEdit;
    // Technical data.
    TJaqoEdit *ChassisEdit, *MotorEdit, *AHeightEdit, *IHeightEdit, *LengthEdit, *WidthEdit, *PalettenEdit,
        *WeightEdit, *CargoEdit, *TyresFrontEdit, *TyresBackEdit, *MaxSpeedEdit;
    TZeqComboBox* TachoCombo;
    // Maintenance.
    TZeqDateEdit *NextHUEdit, *NextSPEdit, *NextCalEdit;
    // Policies, one of each per insurance.
    TJaqoEdit *InsuranceEdit[2], *PolicyEdit[2], *InsCostsEdit[2], *InsRemarkEdit[2];

protected:
    void FocusFirstField() override;

private:
    void BuildHeader();
    void BuildGeneralPage();
    void BuildTechnicalPage();
    void BuildMaintenancePage();
    void BuildPoliciesPage();
    void LayOutPolicyFields();
    void ApplyLanguage();
    void ResetFields();
    void LoadFromRecord(TVehicleData& vehicle);
    void LoadTechnical(const TVehicleData& vehicle);
    void LockVehicleUnitValues();
    void StoreToRecord(TVehicleData& vehicle);
    void StoreTechnical(TVehicleData& vehicle);
    void DrawTachographItem(int index, TCanvas& canvas, const TRect& rect, bool selected) const;

    TVehicleData* FRecord = nullptr;
    std::vector<TJaqoEdit*> FDimensionEdits;
    // Each policy column's field labels, top to bottom beside its four fields.
    std::vector<TZeqLabel*> FPolicyLabels[2];
};

// The editor for one call: false at once while one is open; a confirmed new record is handed back
// in `created`. WM_ACTIVATE is posted to the owner once the editor is gone.
bool ExecuteEditVehicle(QWidget* owner, TVehicleData* vehicle, const TCompanyData* branch,
                        std::unique_ptr<TVehicleData>& created);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteEditVehicle)> ExecuteEditVehicleRunner;

} // namespace qelm
