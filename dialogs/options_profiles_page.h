#pragma once
// The options dialog's infringement-profiles page: the rule switches and working-time limits of
// each evaluation profile, saved to the profile file as they change, and new and deleted profiles.
#include "dialogs/options_page.h"
#include <array>

namespace qelm {

class TProfilesData;

enum TProfileBox { pbWeeks, pbNationalWorkTime, pbNightFrom, pbNightTo, pbNightMinimum };

// The value of a box's item, and the item a value selects (-1 for none).
int ProfileBoxValue(TProfileBox box, int index);
int ProfileBoxIndex(TProfileBox box, int value);

class TProfilesPage : public TOptionsPage {
public:
    explicit TProfilesPage(TOptionenForm& form);

    void ApplyLanguage() override;
    // The profile box refilled, the first profile selected.
    void Fill() override;
    // Profiles are written as they change; OK adds nothing.
    void WriteBack(TOptionsChanges&) override {}
    void LoadProfiles(const std::string& name);
    void SetVerstossOptions();
    void SaveVerstossOptions(bool& changed);
    void InitVerstossOptions();
    void NewProfileButtonClick();
    void ProfileDeleteButtonClick();
    void ProfileNamesComboBoxChange();
    TProfilesData* SelectedProfile() const;

    TZeqGroupBox* ProfileGroup;
    TZeqLabel* ProfileNameLabel;
    TZeqComboBox* ProfileNamesComboBox;
    TZeqButton* NewProfileButton;
    TZeqButton* ProfileDeleteButton;
    TZeqGroupBox* RegulationGroup;
    TZeqCheckBox* CheckEG5612006CB;
    TZeqCheckBox* Check200215EGCB;
    TZeqCheckBox* WorkingTimeActCB;
    TZeqGroupBox* OptionsGroup;
    TZeqCheckBox* AvailTypeCB;
    TZeqCheckBox* ShortBreaksCB;
    TZeqLabel* WTWeeksLabel;
    TZeqComboBox* WTWeeksComboBox;
    TZeqLabel* NationalWTLabel;
    TZeqComboBox* NationalWTComboBox;
    TZeqLabel* NightworkLabel;
    TZeqLabel* NWFromLabel;
    TZeqComboBox* NWFromComboBox;
    TZeqLabel* NWToLabel;
    TZeqComboBox* NWToComboBox;
    TZeqLabel* NWMinTimeLabel;
    TZeqComboBox* NWMinTimeComboBox;
    TZeqCheckBox* IgnoreStupidCB;
    TZeqCheckBox* NightWorkCB;

private:
    void CreateProfileGroup();
    void CreateRegulationGroup();
    void CreateOptionsGroup();
    TZeqCheckBox* NewOption(QWidget* parent, int left, int top, int width, int hint);
    TZeqComboBox* NewLimitBox(QWidget* parent, int left, int top, int width, int hint);
    void FillLimitBoxes();
    void PlaceNightBoxes();
    std::array<TZeqComboBox*, 5> Boxes() const;
    bool RefusedDeletion(int id);
};

} // namespace qelm
