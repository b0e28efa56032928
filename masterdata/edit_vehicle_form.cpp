/*
 * Shows one vehicle's data in a dialog of four pages and writes it back once the user confirms.
 * The constructor builds the fields; Execute then sets EditMode, clears and labels the fields,
 * loads the record if there is one, runs the dialog and stores the fields after OK. EditMode
 * steers which values are locked and stored: 0 is a new vehicle, 1 a manual one, 2 one with
 * vehicle unit files or a chassis number, 3 the rest. OKKnopfClick checks registration and country
 * while the dialog is open, so the store methods can rely on them.
 */
#include "masterdata/edit_vehicle_form.h"

#include "archive/company_table.h"
#include "archive/save_failures.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/calendar_form_base.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/label_fit.h"
#include "controls/skin_colors.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "masterdata/company_fields.h"
#include "masterdata/nation_list.h"
#include "masterdata/plain_combo_item.h"
#include "masterdata/registration.h"
#include "masterdata/select_picture_form.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <algorithm>
#include <cstdint>

namespace qelm {

namespace {

constexpr int ClientWidth = 623;
constexpr int ClientHeight = 535;
constexpr int PhotoWidth = 152;
constexpr int Row = 26;
constexpr int Left1 = 10, Edit1 = 160, Left2 = 310, Edit2 = 460, EditWidth = 130;
// Position of the digital entry in TachoCombo. It must match the order of the texts ApplyLanguage
// fills in, and it is the last one, so removing it leaves indices 0 and 1 valid.
constexpr int DigitalEntry = 2;
// PolicyLabelRoom and PolicyEditWidth fix the right edge of a policy column; PolicyEditLeast is
// the width its fields keep however long the labels get.
constexpr int PolicyLabelRoom = 90, PolicyEditWidth = 190, PolicyEditLeast = 100;

// Sets read-only state and colour together, so that they cannot drift apart. A locked field takes
// the same colour as a mandatory one.
void SetLocked(TJaqoEdit* edit, bool locked) {
    edit->SetReadOnly(locked);
    SetFieldColor(edit, locked ? MandatoryFieldColor : clWhite);
}

// Zero stands for "not entered" in these values, so it is shown as an empty field rather than as
// "0".
std::string NumberText(int value) {
    return value != 0 ? IntToStr(value) : std::string();
}

// Clearing the list would lose the selection, so the index is kept across the refill. If nothing
// was selected, `emptyIndex` applies: -1 leaves the list without a choice, 0 picks the first
// entry.
void FillTexts(TZeqComboBox* list, std::initializer_list<int> texts, int emptyIndex) {
    const int index = list->ItemIndex();
    list->clear();
    for (int text : texts)
        list->AddItem(LangText(text));
    list->SetItemIndex(index < 0 ? emptyIndex : index);
}

} // namespace

// The field pointers hold nothing usable until the Build methods have run, so no other method may
// touch them earlier.
TEditVehicleForm::TEditVehicleForm()
    : TMasterDataEditor(ClientWidth, ClientHeight, PhotoWidth, ClassName, HelpTopic) {
    BuildHeader();
    BuildGeneralPage();
    BuildTechnicalPage();
    BuildMaintenancePage();
    BuildPoliciesPage();
    ShowPage(0);
    OnSelectPicture = ExecuteSelectVehPicture;
}

// Defined here and not in the header because NewVehicle owns a TVehicleData, which the header only
// declares; deleting it needs the full type.
TEditVehicleForm::~TEditVehicleForm() = default;

// Five rows closer together than on the pages, left of the photo.
void TEditVehicleForm::BuildHeader() {
    QWidget* g = HeaderGroup;
    constexpr int Top = 22, Pitch = 22, Edit = 130;
    AddLabel(g, Left1, Top, 1356, "");
    KennzeichenEdit = NewEdit(g, Edit, Top, 150, 14);
    AddLabel(g, Left1, Top + Pitch, 1108);
    CountryCombo = NewList(g, Edit, Top + Pitch, 150);
    SetUpNationList(CountryCombo);
    AddLabel(g, Left1, Top + 2 * Pitch, 2607);
    MarkeEdit = NewEdit(g, Edit, Top + 2 * Pitch, 260, 80);
    AddLabel(g, Left1, Top + 3 * Pitch, 2608);
    TypCombo = NewList(g, Edit, Top + 3 * Pitch, 150);
    TypCombo->OnDrawItem = [](TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect,
                              TOwnerDrawState state) {
        DrawPlainComboItem(*list, index, canvas, rect, (state & odSelected) != 0, DT_VCENTER);
    };
    AddLabel(g, Left1, Top + 4 * Pitch, 2609);
    ZulassungsEdit = NewDateEdit(g, Edit, Top + 4 * Pitch, false);
}

void TEditVehicleForm::BuildGeneralPage() {
    QWidget* p = Page(0);
    AddLabel(p, Left1, 10, 1526);
    CompanyCombo = NewList(p, Edit1, 10, 430);
    CompanyCombo->OnDrawItem = [](TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect,
                                  TOwnerDrawState state) {
        DrawBranchItem(list, index, canvas, rect, (state & odSelected) != 0, 5);
    };
    AddLabel(p, Left1, 10 + Row, 2612);
    NumberEdit = NewEdit(p, Edit1, 10 + Row, EditWidth, 15);
    AddLabel(p, Left2, 10 + Row, 2613);
    CostCenterEdit = NewEdit(p, Edit2, 10 + Row, EditWidth, 20);
    AddLabel(p, Left1, 10 + 2 * Row, 2128);
    BuyDateEdit = NewDateEdit(p, Edit1, 10 + 2 * Row, false);
    AddLabel(p, Left2, 10 + 2 * Row, 2614);
    OdometerEdit = NewNumberEdit(p, Edit2, 10 + 2 * Row, EditWidth, 8);
    AddLabel(p, Left1, 10 + 3 * Row, 2480);
    RemarkEdit = new TKuvoTntMemo(p);
    RemarkEdit->setGeometry(Edit1, 10 + 3 * Row, 430, 120);
}

void TEditVehicleForm::BuildTechnicalPage() {
    QWidget* p = Page(1);
    AddLabel(p, Left1, 10, 1503);
    ChassisEdit = NewEdit(p, Edit1, 10, EditWidth, 25);
    AddLabel(p, Left2, 10, 2610);
    MotorEdit = NewEdit(p, Edit2, 10, EditWidth, 25);
    AddLabel(p, Left1, 10 + Row, 2611);
    TachoCombo = NewList(p, Edit1, 10 + Row, EditWidth);
    TachoCombo->OnDrawItem = [this](TZeqComboBoxBase*, int index, TCanvas& canvas, const TRect& rect,
                                    TOwnerDrawState state) {
        DrawTachographItem(index, canvas, rect, (state & odSelected) != 0);
    };
    // One row of the table gives one number field. `Edit` points to the member that receives the
    // new control.
    const struct {
        TJaqoEdit** Edit;
        int Text;
        const char* Suffix;
        int MaxLength;
        bool Right;
    } numbers[] = {{&AHeightEdit, 2615, " (cm):", 5, false},      {&IHeightEdit, 2616, " (cm):", 5, true},
                   {&LengthEdit, 2617, " (cm):", 5, false},       {&WidthEdit, 2618, " (cm):", 5, true},
                   {&PalettenEdit, 2619, " (80x120):", 4, false}, {&WeightEdit, 2620, " (kg):", 6, true},
                   {&CargoEdit, 2621, " (kg):", 6, false}};
    // The row advances only after a right-hand field. The first six fields fill rows 2 to 4 in
    // pairs and CargoEdit stands alone in row 5, at 10 + 5 * 26 = 140. The tyre fields sit at row
    // 6, so there is room for just one more field here.
    int row = 2;
    for (const auto& n : numbers) {
        AddLabel(p, n.Right ? Left2 : Left1, 10 + row * Row, n.Text, n.Suffix);
        *n.Edit = NewNumberEdit(p, n.Right ? Edit2 : Edit1, 10 + row * Row, 60, n.MaxLength);
        // The order of this list is a contract: LoadTechnical and StoreTechnical pair it by index
        // with their arrays of record values. A field added or moved in the table needs the same
        // change in both.
        FDimensionEdits.push_back(*n.Edit);
        if (n.Right)
            ++row;
    }
    AddLabel(p, Left1, 10 + 6 * Row, 2622);
    TyresFrontEdit = NewEdit(p, Edit1, 10 + 6 * Row, EditWidth, 80);
    AddLabel(p, Left2, 10 + 6 * Row, 2623);
    TyresBackEdit = NewEdit(p, Edit2, 10 + 6 * Row, EditWidth, 80);
    AddLabel(p, Left1, 10 + 7 * Row, 2624);
    MaxSpeedEdit = NewNumberEdit(p, Edit1, 10 + 7 * Row, 60, 3);
}

void TEditVehicleForm::BuildMaintenancePage() {
    QWidget* p = Page(2);
    AddLabel(p, Left1, 10, 2625);
    NextHUEdit = NewDateEdit(p, 200, 10, true);
    AddLabel(p, Left1, 10 + Row, 2626);
    NextSPEdit = NewDateEdit(p, 200, 10 + Row, true);
    AddLabel(p, Left1, 10 + 2 * Row, 2627);
    NextCalEdit = NewDateEdit(p, 200, 10 + 2 * Row, true);
}

// Builds two equal columns, one per insurance. The field positions are provisional, since
// LayOutPolicyFields moves the fields when the label widths are known. The column heading is left
// out of FPolicyLabels, so its length does not push the fields aside.
void TEditVehicleForm::BuildPoliciesPage() {
    QWidget* p = Page(3);
    for (int i = 0; i < 2; ++i) {
        const int left = i == 0 ? Left1 : Left2;
        const int edit = left + PolicyLabelRoom;
        AddLabel(p, left, 10, 2628 + i);
        FPolicyLabels[i].push_back(AddLabel(p, left, 10 + Row, 2630));
        InsuranceEdit[i] = NewEdit(p, edit, 10 + Row, PolicyEditWidth, 50);
        FPolicyLabels[i].push_back(AddLabel(p, left, 10 + 2 * Row, 2631));
        PolicyEdit[i] = NewEdit(p, edit, 10 + 2 * Row, PolicyEditWidth, 30);
        FPolicyLabels[i].push_back(AddLabel(p, left, 10 + 3 * Row, 2632));
        InsCostsEdit[i] = NewEdit(p, edit, 10 + 3 * Row, PolicyEditWidth, 20);
        FPolicyLabels[i].push_back(AddLabel(p, left, 10 + 4 * Row, 2480));
        InsRemarkEdit[i] = NewEdit(p, edit, 10 + 4 * Row, PolicyEditWidth, 160);
    }
}

// The fields of a policy column start after its widest label, keeping their right edge.
void TEditVehicleForm::LayOutPolicyFields() {
    for (int i = 0; i < 2; ++i) {
        const int left = i == 0 ? Left1 : Left2;
        int widest = 0;
        for (TZeqLabel* label : FPolicyLabels[i]) {
            // Without wrapping and with automatic size, the label's width is that of its whole
            // text, which is what the comparison needs.
            label->SetWordWrap(false);
            label->SetAutoSize(true);
            widest = std::max(widest, label->width());
        }
        const int right = left + PolicyLabelRoom + PolicyEditWidth;
        // In the left column the right edge is 10 + 90 + 190 = 290. A widest label of 120 starts
        // the fields at 136 and leaves them 154 wide. One of 200 would ask for 216, but the start
        // is capped at 190, so the fields keep 100.
        const int edit = std::min(left + std::max(PolicyLabelRoom, widest + 6), right - PolicyEditLeast);
        for (TJaqoEdit* field : {InsuranceEdit[i], PolicyEdit[i], InsCostsEdit[i], InsRemarkEdit[i]})
            field->setGeometry(edit, field->y(), right - edit, field->height());
        // Runs after the fields are placed, since a label may now be longer than the room left of
        // its field. The first label belongs to row 1, because the heading takes row 0.
        for (std::size_t row = 0; row < FPolicyLabels[i].size(); ++row)
            FitLabelToRow(*FPolicyLabels[i][row], 10 + int(row + 1) * Row + 3);
    }
}

// The order matters: EditMode comes first because the hint text and the loading depend on it, and
// the lists are filled before an entry is selected in them.
bool TEditVehicleForm::Execute(QWidget* owner, TVehicleData* vehicle, const TCompanyData* branch) {
    Accepted = false;
    NewVehicle.reset();
    FRecord = vehicle;
    // Manual is tested first, so a manual vehicle stays in mode 1 even if it has vehicle unit
    // files.
    EditMode = !vehicle                                                                  ? 0
               : vehicle->Manual                                                         ? 1
               : (!vehicle->VehicleUnitFiles.empty() || !vehicle->ChassisNumber.empty()) ? 2
                                                                                         : 3;
    ResetFields();
    ApplyLanguage();
    if (vehicle && VehiclesTable && VehiclesTable->IsUnloadedFile(vehicle->FileName()))
        ReportUnreadRecord(Settings->VehiclesPath(), vehicle->FileName());
    if (vehicle)
        LoadFromRecord(*vehicle);
    else if (branch) {
        // The branch's country is only a suggestion: CountryCombo stays enabled, while the branch
        // list is locked.
        LockBranchList(CompanyCombo, branch->Id);
        SelectNationEntry(CountryCombo, UpperCase(branch->Country));
    }
    // A vehicle entered by hand offers no digital tachograph as a choice. The entry goes only
    // after loading, which selects by the full list's indices, and the index is set again because
    // removing an item may disturb the selection.
    if (EditMode <= 1) {
        const int index = TachoCombo->ItemIndex();
        TachoCombo->removeItem(DigitalEntry);
        TachoCombo->SetItemIndex(index);
    }
    // Up to here only the controls have changed. Cancelling therefore leaves the record as it was
    // and NewVehicle empty.
    if (!RunModal(owner))
        return false;
    if (!vehicle) {
        // The key is built from the same two inputs as in OKKnopfClick's duplicate check, so the
        // record gets the key that was found to be free.
        NewVehicle = std::make_unique<TVehicleData>(
            RegistrationKey(KennzeichenEdit->TextUTF8(), SelectedNationCode(CountryCombo)));
        NewVehicle->Manual = 1;
        vehicle = NewVehicle.get();
    }
    StoreToRecord(*vehicle);
    // The photo is filed under the vehicle's key, so a new vehicle's photo can be saved only now
    // that its record exists.
    SavePhoto(vehicle->Key);
    return true;
}

// LayOutPolicyFields measures the labels, so it follows the call that applies the frame's
// language. The lists are refilled here too, because their entries are texts of the current
// language.
void TEditVehicleForm::ApplyLanguage() {
    const int hint = EditMode == 0 ? 2604 : (EditMode == 1 ? 2689 : 2603);
    ApplyFrameLanguage({2600, 2599, 2601, 2602}, hint, 1109);
    LayOutPolicyFields();
    FillNationList(CountryCombo);
    // The country names differ in length by language; the box grows up to the make's edit.
    FitNationList(CountryCombo, 150, MarkeEdit->width());
    FillTexts(TypCombo, {2633, 2634, 2635, 2636, 2637, 3188, 2638}, -1);
    FillTexts(TachoCombo, {2639, 2640, 2641}, 0);
}

// Also takes back the locks and colours that LoadFromRecord and LockVehicleUnitValues set, so a
// new vehicle starts with an editable registration and country whatever was shown before.
void TEditVehicleForm::ResetFields() {
    FillBranchList(CompanyCombo);
    for (TJaqoEdit* edit : {KennzeichenEdit, MarkeEdit, NumberEdit, CostCenterEdit, OdometerEdit, ChassisEdit,
                            MotorEdit, TyresFrontEdit, TyresBackEdit, MaxSpeedEdit})
        edit->SetTextUTF8("");
    for (TJaqoEdit* edit : FDimensionEdits)
        edit->SetTextUTF8("");
    for (int i = 0; i < 2; ++i)
        for (TJaqoEdit* edit : {InsuranceEdit[i], PolicyEdit[i], InsCostsEdit[i], InsRemarkEdit[i]})
            edit->SetTextUTF8("");
    RemarkEdit->SetTextUTF8("");
    const double today = Date();
    // First registration and purchase lie in the past, so today is their upper bound; the
    // maintenance dates below may lie ahead, up to the end of 2099.
    ResetDate(ZulassungsEdit, EncodeDate(1900, 1, 1), today);
    ResetDate(BuyDateEdit, EncodeDate(1900, 1, 1), today);
    for (TZeqDateEdit* field : {NextHUEdit, NextSPEdit, NextCalEdit})
        ResetDate(field, EncodeDate(2000, 1, 1), EncodeDate(2099, 12, 31));
    TypCombo->SetItemIndex(-1);
    TachoCombo->setEnabled(true);
    SetListColor(TachoCombo, clWhite);
    SetFieldColor(KennzeichenEdit, MandatoryFieldColor);
    KennzeichenEdit->SetReadOnly(false);
    CountryCombo->setEnabled(true);
    SetListColor(CountryCombo, MandatoryFieldColor);
    for (TJaqoEdit* edit : {ChassisEdit, TyresFrontEdit, TyresBackEdit, MaxSpeedEdit})
        SetLocked(edit, false);
    NextCalEdit->SetReadOnly(false);
    NextCalEdit->SetColor(clWhite);
}

// Registration and country identify the vehicle and are fixed once a record exists. The tachograph
// type can be changed for a manual vehicle only.
void TEditVehicleForm::LoadFromRecord(TVehicleData& vehicle) {
    KennzeichenEdit->SetReadOnly(true);
    CountryCombo->setEnabled(false);
    TachoCombo->setEnabled(EditMode == 1);
    TachoCombo->SetDisabledColor(MandatoryFieldColor);
    KennzeichenEdit->SetTextUTF8(vehicle.Registration);
    // The nation number doubles as the list index. A number outside the list shows entry 0, which
    // OKKnopfClick treats as no country.
    CountryCombo->SetItemIndex(vehicle.Nation >= 0 && vehicle.Nation < NationCount ? vehicle.Nation : 0);
    LoadDate(NextHUEdit, vehicle.NextInspection());
    LoadDate(NextSPEdit, vehicle.NextSafetyCheck());
    // The first date wins when there is one; 0 means none, and then the date entered by hand is
    // shown.
    LoadDate(NextCalEdit,
             vehicle.NextCalibration() != 0 ? vehicle.NextCalibration() : vehicle.ManualNextCalibration());
    MarkeEdit->SetTextUTF8(vehicle.Brand);
    LoadDate(ZulassungsEdit, vehicle.FirstRegistration);
    LoadDate(BuyDateEdit, vehicle.PurchaseDate);
    MotorEdit->SetTextUTF8(vehicle.EngineNumber);
    NumberEdit->SetTextUTF8(vehicle.InternalNumber);
    CostCenterEdit->SetTextUTF8(vehicle.CostCentre);
    // An odometer of 0 is a real reading, so -1 marks a missing one and is shown as an empty
    // field.
    OdometerEdit->SetTextUTF8(vehicle.PurchaseOdometer != -1 ? IntToStr(vehicle.PurchaseOdometer) : "");
    RemarkEdit->SetTextUTF8(vehicle.Remark);
    LoadTechnical(vehicle);
    // Types count from 1 and list entries from 0: type 3 selects entry 2, and type 0, none chosen,
    // gives -1 and leaves the list without a selection.
    TypCombo->SetItemIndex(vehicle.VehicleType - 1);
    // AnalogueTachograph decides only for a manual vehicle without vehicle unit files, the same
    // condition under which StoreToRecord writes it.
    const int tachograph = !vehicle.Manual                     ? DigitalEntry
                           : !vehicle.VehicleUnitFiles.empty() ? DigitalEntry
                           : vehicle.AnalogueTachograph        ? 1
                                                               : 0;
    TachoCombo->SetItemIndex(tachograph);
    for (int i = 0; i < 2; ++i) {
        InsuranceEdit[i]->SetTextUTF8(vehicle.Insurer[i]);
        PolicyEdit[i]->SetTextUTF8(vehicle.Policy[i]);
        InsCostsEdit[i]->SetTextUTF8(vehicle.InsuranceCost[i]);
        InsRemarkEdit[i]->SetTextUTF8(vehicle.InsuranceRemark[i]);
    }
    LoadPhoto(vehicle.Key);
    SelectBranchEntry(CompanyCombo, vehicle.CompanyId());
    if (EditMode == 2)
        LockVehicleUnitValues();
}

// Chassis number, tyre sizes and speed exist twice in the record. The value entered by hand is
// shown only where the other one is empty or 0.
void TEditVehicleForm::LoadTechnical(const TVehicleData& vehicle) {
    ChassisEdit->SetTextUTF8(!vehicle.ChassisNumber.empty() ? vehicle.ChassisNumber
                                                            : vehicle.ManualChassisNumber);
    const int* values[] = {&vehicle.OuterHeight,  &vehicle.InnerHeight, &vehicle.Length, &vehicle.Width,
                           &vehicle.PalletPlaces, &vehicle.EmptyWeight, &vehicle.Payload};
    for (std::size_t i = 0; i < FDimensionEdits.size(); ++i)
        FDimensionEdits[i]->SetTextUTF8(NumberText(*values[i]));
    TyresFrontEdit->SetTextUTF8(!vehicle.TyreSizeFront.empty() ? vehicle.TyreSizeFront
                                                               : vehicle.ManualTyreSizeFront);
    TyresBackEdit->SetTextUTF8(!vehicle.TyreSizeRear.empty() ? vehicle.TyreSizeRear
                                                             : vehicle.ManualTyreSizeRear);
    MaxSpeedEdit->SetTextUTF8(
        NumberText(vehicle.AuthorisedSpeed != 0 ? vehicle.AuthorisedSpeed : vehicle.ManualMaxSpeed));
}

// Judges by what the controls show, so it must run after the texts and the calibration date have
// been loaded.
void TEditVehicleForm::LockVehicleUnitValues() {
    for (TJaqoEdit* edit : {ChassisEdit, TyresFrontEdit, TyresBackEdit, MaxSpeedEdit})
        if (!edit->TextUTF8().empty())
            SetLocked(edit, true);
    if (NextCalEdit->ADate() != 0) {
        NextCalEdit->SetReadOnly(true);
        NextCalEdit->SetColor(MandatoryFieldColor);
    }
}

// The registration is read-only for an existing vehicle, so typing starts at the make instead.
void TEditVehicleForm::FocusFirstField() {
    if (KennzeichenEdit->ReadOnly())
        MarkeEdit->setFocus();
    else
        KennzeichenEdit->setFocus();
}

// Each refusal returns before Accepted is set, so the dialog stays open at the field in question.
// Spaces around the registration do not count, and three characters are the least accepted.
void TEditVehicleForm::OKKnopfClick() {
    if (KennzeichenEdit->Text().trimmed().size() <= 2)
        return Refuse(2605, KennzeichenEdit);
    // The country of an existing record is disabled and could not be corrected here, so it is not
    // checked.
    if (CountryCombo->isEnabled() && CountryCombo->ItemIndex() <= 0)
        return Refuse(2606, CountryCombo);
    // Only a new vehicle can clash with a stored one; an existing record would find itself.
    if (!FRecord && VehiclesTable &&
        VehiclesTable->Find(RegistrationKey(KennzeichenEdit->TextUTF8(), SelectedNationCode(CountryCombo))))
        return Refuse(2642, KennzeichenEdit);
    Accepted = true;
    SetModalResult(mrOk);
}

void TEditVehicleForm::StoreToRecord(TVehicleData& vehicle) {
    // In modes 2 and 3 the registration and nation in the record are left untouched.
    if (EditMode <= 1) {
        vehicle.Nation = std::max(0, CountryCombo->ItemIndex());
        vehicle.Registration = NormalizeRegistration(KennzeichenEdit->TextUTF8(), vehicle.Nation);
    }
    vehicle.SetNextInspection(StoredDate(NextHUEdit));
    vehicle.SetNextSafetyCheck(StoredDate(NextSPEdit));
    // The field may be showing NextCalibration() instead of the manual date. Storing only after a
    // change keeps that date from being copied into the manual value.
    if (EditMode != 2 && DateTouched(NextCalEdit))
        vehicle.SetManualNextCalibration(NextCalEdit->ADate());
    vehicle.Brand = TrimmedText(MarkeEdit);
    vehicle.FirstRegistration = StoredDate(ZulassungsEdit);
    vehicle.PurchaseDate = StoredDate(BuyDateEdit);
    vehicle.EngineNumber = MotorEdit->TextUTF8();
    vehicle.InternalNumber = TrimmedText(NumberEdit);
    vehicle.CostCentre = TrimmedText(CostCenterEdit);
    vehicle.PurchaseOdometer = NumberOf(OdometerEdit, -1);
    vehicle.Remark = Trim(RemarkEdit->GetTextUTF8());
    StoreTechnical(vehicle);
    // Reverses the shift made on loading: entry 2 becomes type 3 again, and no selection, -1,
    // becomes 0.
    vehicle.VehicleType = static_cast<std::uint8_t>(std::max(0, TypCombo->ItemIndex() + 1));
    if (vehicle.Manual && vehicle.VehicleUnitFiles.empty())
        vehicle.AnalogueTachograph = TachoCombo->ItemIndex() == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        vehicle.Insurer[i] = TrimmedText(InsuranceEdit[i]);
        vehicle.Policy[i] = TrimmedText(PolicyEdit[i]);
        vehicle.InsuranceCost[i] = TrimmedText(InsCostsEdit[i]);
        vehicle.InsuranceRemark[i] = TrimmedText(InsRemarkEdit[i]);
    }
    vehicle.MoveToCompany(SelectedBranchId(CompanyCombo));
}

void TEditVehicleForm::StoreTechnical(TVehicleData& vehicle) {
    int* values[] = {&vehicle.OuterHeight,  &vehicle.InnerHeight, &vehicle.Length, &vehicle.Width,
                     &vehicle.PalletPlaces, &vehicle.EmptyWeight, &vehicle.Payload};
    for (std::size_t i = 0; i < FDimensionEdits.size(); ++i)
        *values[i] = NumberOf(FDimensionEdits[i], 0);
    // The values below are the ones entered by hand. In mode 2 the fields can hold vehicle unit
    // data, which must not overwrite them.
    if (EditMode == 2)
        return;
    vehicle.ManualChassisNumber = ChassisEdit->TextUTF8();
    vehicle.ManualTyreSizeFront = TyresFrontEdit->TextUTF8();
    vehicle.ManualTyreSizeRear = TyresBackEdit->TextUTF8();
    vehicle.ManualMaxSpeed = NumberOf(MaxSpeedEdit, 0);
}

void TEditVehicleForm::DrawTachographItem(int index, TCanvas& canvas, const TRect& rect,
                                          bool selected) const {
    const bool enabled = TachoCombo->isEnabled();
    canvas.Brush.Color =
        selected ? SkinHoverColor : (enabled ? TachoCombo->Color() : TachoCombo->DisabledColor());
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    // The background is already painted, so an index without an entry, such as -1 for no
    // selection, still leaves a clean empty box.
    if (index < 0 || index >= TachoCombo->count())
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont("Tahoma", 8, 0, enabled ? clBlack : SkinDisabledTextColor);
    TRect text{rect.Left + 3, rect.Top, rect.Right, rect.Bottom};
    canvas.DrawText(ToQString(TachoCombo->ItemText(index)), text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

std::function<decltype(ExecuteEditVehicle)> ExecuteEditVehicleRunner;

bool ExecuteEditVehicle(QWidget* owner, TVehicleData* vehicle, const TCompanyData* branch,
                        std::unique_ptr<TVehicleData>& created) {
    // The replacement gets the same arguments, and its result is returned without a window being
    // created.
    if (ExecuteEditVehicleRunner)
        return ExecuteEditVehicleRunner(owner, vehicle, branch, created);
    return RunEditorOnce(owner, vehicle, branch, created, &TEditVehicleForm::NewVehicle);
}

} // namespace qelm
