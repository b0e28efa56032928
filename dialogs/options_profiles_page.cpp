/*
 * Edits the check profiles: which rules and options apply, and the limits for average weeks, daily
 * work and night work. The items of the profile combo carry pointers to the profiles of
 * ProfilesList, and SelectedProfile reads the current one back. SetVerstossOptions copies that
 * profile into the controls; a click or a changed limit runs SaveVerstossOptions, which copies the
 * controls back and saves the list at once. While Form.ProfileGuard is true, changes made by code
 * do not reach the profile. The limit boxes must be filled before a profile is loaded, because
 * limits are selected by item index.
 */
#include "dialogs/options_profiles_page.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/vehicles_table.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "dialogs/optionen_form.h"
#include "dialogs/profile_name_form.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// A box offers First + Step * index for index 0 to Count - 1. Fallback is the index shown for a
// value that is not among these, with -1 for no selection.
struct TBoxRule {
    int First, Step, Count, Fallback;
};

// Indexed by TProfileBox. Boxes() and the value arrays in SetVerstossOptions and
// SaveVerstossOptions follow the same order, so a new box needs the same place in all of them.
// FillLimitBoxes repeats the counts 11 and 9 in its loops.
constexpr TBoxRule BoxRules[] = {
    {16, 1, 11, 0},    // awt
    {420, 30, 11, 6},  // mwt
    {1200, 30, 9, -1}, // wfm
    {240, 30, 9, 8},   // wto
    {0, 30, 9, 8},     // wti, item 0 is one minute
};

// FormatDateTime takes a fraction of a day, so 1230 minutes become 1230 / 1440.0 and show as
// 20:30. Without Settings the 24-hour form is used.
std::string TimeOfDay(int minutes) {
    const bool twelveHours = Settings && Settings->TimeFormat == 1;
    return FormatDateTime(twelveHours ? "hh:nn A/P" : "hh:nn", minutes / 1440.0);
}

// Hours are not padded but minutes are: 90 gives 1:30 and 1 gives 0:01.
std::string Duration(int minutes) {
    return IntToStr(minutes / 60) + ":" + Format("%.2d", minutes % 60);
}

} // namespace

// The value behind an item, in weeks for the first box and in minutes for the others. Index 2 of
// pbNightFrom gives 1200 + 30 * 2 = 1260, which is 21:00. The index is not checked, so callers
// must leave out -1.
int ProfileBoxValue(TProfileBox box, int index) {
    if (box == pbNightMinimum && index == 0)
        return 1;
    const TBoxRule& rule = BoxRules[box];
    return rule.First + rule.Step * index;
}

// The reverse of ProfileBoxValue. In the row starting at 420, a value of 450 has offset 30 and
// gives index 1, while 610 has offset 190, no multiple of 30, and gets the fallback 6, the item
// for 600.
int ProfileBoxIndex(TProfileBox box, int value) {
    const TBoxRule& rule = BoxRules[box];
    if (box == pbNightMinimum && value == 1)
        return 0;
    const int offset = value - rule.First;
    // Item 0 of the night minimum means one minute, so a stored 0 must not match it and gets the
    // fallback 8, which is 240 minutes.
    const int lowest = box == pbNightMinimum ? 1 : 0;
    // The lower bound also turns away values before First: 1170 in the row starting at 1200
    // divides to -1.
    if (offset % rule.Step == 0 && offset / rule.Step >= lowest && offset / rule.Step < rule.Count)
        return offset / rule.Step;
    return rule.Fallback;
}

TProfilesPage::TProfilesPage(TOptionenForm& form) : TOptionsPage(form) {
    CreateProfileGroup();
    CreateRegulationGroup();
    CreateOptionsGroup();
    NewHintBox(384);
}

void TProfilesPage::CreateProfileGroup() {
    ProfileGroup = NewGroup(12, 12, 670, 58);
    ProfileNameLabel = NewCaption(ProfileGroup, 12, 29);
    ProfileNamesComboBox = NewCombo(ProfileGroup, 60, 26, 330, 3474);
    // Qt emits activated only for a choice by the user, so selecting a profile from code must call
    // SetVerstossOptions itself, as LoadProfiles does.
    QObject::connect(ProfileNamesComboBox, &QComboBox::activated, this,
                     [this] { ProfileNamesComboBoxChange(); });
    NewProfileButton = NewButton(ProfileGroup, 398, 25, 130, 3474);
    NewProfileButton->OnClick = [this] { NewProfileButtonClick(); };
    ProfileDeleteButton = NewButton(ProfileGroup, 536, 25, 122, 3474);
    ProfileDeleteButton->OnClick = [this] { ProfileDeleteButtonClick(); };
}

TZeqCheckBox* TProfilesPage::NewOption(QWidget* parent, int left, int top, int width, int hint) {
    TZeqCheckBox* box = NewCheckBox(parent, left, top, width, hint);
    box->OnClick = [this] { SaveVerstossOptions(Form.EvaluationChanged); };
    return box;
}

// currentIndexChanged also fires when code fills the box or selects an item, so such code has to
// hold Form.ProfileGuard or it would write into the profile.
TZeqComboBox* TProfilesPage::NewLimitBox(QWidget* parent, int left, int top, int width, int hint) {
    TZeqComboBox* box = NewCombo(parent, left, top, width, hint);
    QObject::connect(box, &QComboBox::currentIndexChanged, this,
                     [this] { SaveVerstossOptions(Form.EvaluationChanged); });
    return box;
}

void TProfilesPage::CreateRegulationGroup() {
    RegulationGroup = NewGroup(12, 82, 670, 88);
    CheckEG5612006CB = NewOption(RegulationGroup, 12, 26, 646, 2113);
    Check200215EGCB = NewOption(RegulationGroup, 12, 46, 646, 2114);
    WorkingTimeActCB = NewOption(RegulationGroup, 12, 66, 646, 3477);
    // Replaces the handler set by NewOption and so has to save by itself. NationalWTComboBox is
    // created only later, in CreateOptionsGroup; that is fine because the member is read at the
    // click.
    WorkingTimeActCB->OnClick = [this] {
        NationalWTComboBox->setEnabled(WorkingTimeActCB->GetChecked());
        SaveVerstossOptions(Form.EvaluationChanged);
    };
}

void TProfilesPage::CreateOptionsGroup() {
    OptionsGroup = NewGroup(12, 182, 670, 190);
    AvailTypeCB = NewOption(OptionsGroup, 12, 26, 646, 2026);
    ShortBreaksCB = NewOption(OptionsGroup, 12, 46, 646, 2470);
    WTWeeksLabel = NewCaption(OptionsGroup, 12, 71);
    WTWeeksComboBox = NewLimitBox(OptionsGroup, 400, 68, 60, 3479);
    NationalWTLabel = NewCaption(OptionsGroup, 12, 96);
    NationalWTComboBox = NewLimitBox(OptionsGroup, 400, 93, 70, 3481);
    NightworkLabel = NewCaption(OptionsGroup, 12, 121);
    // The positions of the night labels and boxes are provisional. PlaceNightBoxes sets them once
    // the captions, and with them the label widths, are known.
    NWFromLabel = NewCaption(OptionsGroup, 12, 0);
    NWFromComboBox = NewLimitBox(OptionsGroup, 0, 0, 80, 2867);
    NWToLabel = NewCaption(OptionsGroup, 0, 0);
    NWToComboBox = NewLimitBox(OptionsGroup, 0, 0, 80, 2868);
    NWMinTimeLabel = NewCaption(OptionsGroup, 0, 0);
    NWMinTimeComboBox = NewLimitBox(OptionsGroup, 0, 0, 60, 2869);
    IgnoreStupidCB = NewOption(OptionsGroup, 12, 146, 646, 3550);
    NightWorkCB = NewOption(OptionsGroup, 12, 166, 646, 1299);
}

std::array<TZeqComboBox*, 5> TProfilesPage::Boxes() const {
    return {WTWeeksComboBox, NationalWTComboBox, NWFromComboBox, NWToComboBox, NWMinTimeComboBox};
}

// Rebuilds the item texts, which depend on the chosen time format, and keeps each box's selection.
// It can run again at any time, as ApplyLanguage and Fill both do.
void TProfilesPage::FillLimitBoxes() {
    const bool guard = Form.ProfileGuard;
    // Needed before clear(): Qt selects the first item added to an empty combo, and without the
    // guard that would be saved as the user's choice. The former state is put back at the end, so
    // a caller's own guard survives.
    Form.ProfileGuard = true;
    for (TZeqComboBox* box : Boxes()) {
        const int index = box->ItemIndex();
        box->clear();
        // clear() loses the selection, so the index waits in a property of the box until the items
        // are back. An index of -1 is restored as no selection.
        box->setProperty("qelmIndex", index);
    }
    for (int k = 0; k < 11; ++k) {
        WTWeeksComboBox->AddItem(IntToStr(16 + k));
        NationalWTComboBox->AddItem(Format("%.2d:%.2d", (420 + 30 * k) / 60, (420 + 30 * k) % 60));
    }
    for (int k = 0; k < 9; ++k) {
        NWFromComboBox->AddItem(TimeOfDay(ProfileBoxValue(pbNightFrom, k)));
        NWToComboBox->AddItem(TimeOfDay(ProfileBoxValue(pbNightTo, k)));
        NWMinTimeComboBox->AddItem(Duration(ProfileBoxValue(pbNightMinimum, k)));
    }
    for (TZeqComboBox* box : Boxes())
        box->SetItemIndex(box->property("qelmIndex").toInt());
    Form.ProfileGuard = guard;
}

// Lays the three pairs out from left to right, each starting 32 px after the box before it. If the
// first label starts at 84 and is 30 px wide, its box stands at 84 + 30 + 8 = 122 and, being 80 px
// wide, puts the next label at 234.
void TProfilesPage::PlaceNightBoxes() {
    const int top = 118;
    int left = NightworkLabel->x() + NightworkLabel->width() + 12;
    for (auto [label, box] : {std::pair{NWFromLabel, NWFromComboBox}, std::pair{NWToLabel, NWToComboBox},
                              std::pair{NWMinTimeLabel, NWMinTimeComboBox}}) {
        label->move(left, top + 3);
        box->move(label->x() + label->width() + 8, top);
        left = box->x() + box->width() + 32;
    }
}

void TProfilesPage::ApplyLanguage() {
    ProfileGroup->SetCaption(GroupCaption(3468));
    ProfileNameLabel->SetCaption(FieldCaption(1309));
    NewProfileButton->SetCaption(LangText(3491) + "...");
    ProfileDeleteButton->SetCaption(LangText(2220));
    RegulationGroup->SetCaption(GroupCaption(3469));
    CheckEG5612006CB->SetCaption(LangText(2115));
    Check200215EGCB->SetCaption(LangText(2116));
    WorkingTimeActCB->SetCaption(LangText(3465));
    OptionsGroup->SetCaption(GroupCaption(3470));
    AvailTypeCB->SetCaption(LangText(2025));
    ShortBreaksCB->SetCaption(LangText(2469));
    WTWeeksLabel->SetCaption(FieldCaption(3466));
    NationalWTLabel->SetCaption(FieldCaption(3467));
    // Both boxes follow the width of their label, so these moves come after the captions are set.
    WTWeeksComboBox->move(WTWeeksLabel->x() + WTWeeksLabel->width() + 8, WTWeeksComboBox->y());
    NationalWTComboBox->move(NationalWTLabel->x() + NationalWTLabel->width() + 8, NationalWTComboBox->y());
    NightworkLabel->SetCaption(FieldCaption(3464));
    NWFromLabel->SetCaption(FieldCaption(1693));
    NWToLabel->SetCaption(FieldCaption(1694));
    NWMinTimeLabel->SetCaption(FieldCaption(2866));
    IgnoreStupidCB->SetCaption(LangText(3549));
    NightWorkCB->SetCaption(LangText(3094));
    HintGroup->SetCaption(GroupCaption(1296));
    FillLimitBoxes();
    // Has to stay behind the night captions above, whose widths it measures.
    PlaceNightBoxes();
}

void TProfilesPage::Fill() {
    FillLimitBoxes();
    LoadProfiles("");
}

// Null when nothing is selected. The pointer refers to an entry of ProfilesList, so the combo must
// be reloaded whenever that list gains or loses entries.
TProfilesData* TProfilesPage::SelectedProfile() const {
    const int index = ProfileNamesComboBox->ItemIndex();
    return index >= 0 ? static_cast<TProfilesData*>(ProfileNamesComboBox->ItemObject(index)) : nullptr;
}

// Rebuilds the combo and shows the profile called `name`, ignoring case. An empty or unknown name
// selects the first profile, and an empty list selects none.
void TProfilesPage::LoadProfiles(const std::string& name) {
    ProfileNamesComboBox->blockSignals(true);
    ProfileNamesComboBox->clear();
    if (ProfilesList) {
        TStringList<TProfilesData> names;
        ProfilesList->FillNames(names);
        for (int i = 0; i < names.Count(); ++i)
            ProfileNamesComboBox->AddItem(names[i], names.Objects(i));
    }
    int selected = ProfileNamesComboBox->count() > 0 ? 0 : -1;
    for (int i = 0; !name.empty() && i < ProfileNamesComboBox->count(); ++i)
        if (CompareText(ProfileNamesComboBox->ItemText(i), name) == 0) {
            selected = i;
            break;
        }
    ProfileNamesComboBox->SetItemIndex(selected);
    ProfileNamesComboBox->blockSignals(false);
    // Called directly, since the combo's signals were blocked during the rebuild.
    SetVerstossOptions();
}

// Without a selected profile the controls keep what they show.
void TProfilesPage::SetVerstossOptions() {
    const TProfilesData* profile = SelectedProfile();
    if (!profile)
        return;
    Form.ProfileGuard = true;
    CheckEG5612006CB->SetChecked(profile->CheckEc561 != 0);
    Check200215EGCB->SetChecked(profile->CheckDirective15 != 0);
    WorkingTimeActCB->SetChecked(profile->CheckNationalWorkingTime != 0);
    AvailTypeCB->SetChecked(profile->AvailabilityIsWork != 0);
    ShortBreaksCB->SetChecked(profile->ShortBreaksOption != 0);
    IgnoreStupidCB->SetChecked(profile->IgnoreSuspectWork != 0);
    NightWorkCB->SetChecked(profile->CheckNightWork != 0);
    const int values[] = {profile->AverageWeeks, profile->MaxDailyWork, profile->NightFrom, profile->NightTo,
                          profile->NightMinimum};
    // A stored value with no matching item shows its fallback. The profile keeps the stored value
    // for now, but the next save takes over what the box shows; a box left at -1 is skipped there.
    for (int box = 0; box < 5; ++box)
        Boxes()[std::size_t(box)]->SetItemIndex(ProfileBoxIndex(TProfileBox(box), values[box]));
    NationalWTComboBox->setEnabled(WorkingTimeActCB->GetChecked());
    Form.ProfileGuard = false;
}

// Does nothing while the guard is set or no profile is selected. `changed` is only ever set to
// true here, so a caller's flag, such as Form.EvaluationChanged, keeps earlier changes.
void TProfilesPage::SaveVerstossOptions(bool& changed) {
    TProfilesData* profile = SelectedProfile();
    if (Form.ProfileGuard || !profile || !ProfilesList)
        return;
    const std::pair<TZeqCheckBox*, std::uint8_t*> flags[] = {
        {CheckEG5612006CB, &profile->CheckEc561},
        {Check200215EGCB, &profile->CheckDirective15},
        {WorkingTimeActCB, &profile->CheckNationalWorkingTime},
        {AvailTypeCB, &profile->AvailabilityIsWork},
        {ShortBreaksCB, &profile->ShortBreaksOption},
        {IgnoreStupidCB, &profile->IgnoreSuspectWork},
        {NightWorkCB, &profile->CheckNightWork}};
    // Compares yes with yes, so a flag stored as another nonzero number is not a change while its
    // box is checked.
    for (const auto& [box, flag] : flags)
        if (box->GetChecked() != (*flag != 0)) {
            *flag = box->GetChecked() ? 1 : 0;
            changed = true;
        }
    int* values[] = {&profile->AverageWeeks, &profile->MaxDailyWork, &profile->NightFrom, &profile->NightTo,
                     &profile->NightMinimum};
    for (int box = 0; box < 5; ++box) {
        const int index = Boxes()[std::size_t(box)]->ItemIndex();
        // No selection means the stored value had no item, and it is kept.
        if (index < 0)
            continue;
        const int value = ProfileBoxValue(TProfileBox(box), index);
        if (*values[box] != value) {
            *values[box] = value;
            changed = true;
        }
    }
    // Matters when the weeks box has no selection, since its own items give 16 to 26 only.
    if (profile->AverageWeeks < 16 || profile->AverageWeeks > 26)
        profile->AverageWeeks = 16;
    if (changed) {
        ProfilesList->Modified = true;
        ProfilesList->Save();
    }
}

// Resetting the list can replace the profiles that the combo's items point to, so the combo is
// rebuilt right after it.
void TProfilesPage::InitVerstossOptions() {
    if (ProfilesList)
        ProfilesList->ResetToDefault();
    LoadProfiles("");
}

void TProfilesPage::ProfileNamesComboBoxChange() {
    const TProfilesData* profile = SelectedProfile();
    // The profile with Id 1 has to remain; ProfileDeleteButtonClick checks this again.
    ProfileDeleteButton->setEnabled(profile && profile->Id != 1);
    SetVerstossOptions();
}

void TProfilesPage::NewProfileButtonClick() {
    // Keeps a second name prompt from opening while one exists.
    if (TProfileNameForm::Instance || !ProfilesList)
        return;
    std::string name;
    bool confirmed = false;
    {
        // The inner block destroys the prompt before the list is changed and reloaded; only the
        // name and the answer outlive it.
        TProfileNameForm prompt;
        confirmed = prompt.Execute(&Form, name);
    }
    if (!confirmed)
        return;
    ProfilesList->AddProfile(name);
    ProfilesList->Save();
    // Selects the new profile, so further clicks on the page edit that one.
    LoadProfiles(name);
}

// True when the profile is still in use, after telling the user. Companies are looked at first,
// then drivers, then vehicles, and only the first kind found is reported. A missing table counts
// as no use.
bool TProfilesPage::RefusedDeletion(int id) {
    struct TUse {
        int Count;
        int One, More;
    };
    const TUse uses[] = {{CompanyTable ? CompanyTable->CountWithProfile(id) : 0, 3506, 3507},
                         {DriversTable ? DriversTable->CountWithProfile(id) : 0, 3502, 3503},
                         {VehiclesTable ? VehiclesTable->CountWithProfile(id) : 0, 3504, 3505}};
    for (const TUse& use : uses)
        if (use.Count > 0) {
            // One use has a text of its own; more uses put the number into the plural text.
            Form.User.ShowError(use.Count == 1 ? LangText(use.One)
                                               : Format(LangText(use.More), IntToStr(use.Count)));
            return true;
        }
    return false;
}

void TProfilesPage::ProfileDeleteButtonClick() {
    const TProfilesData* profile = SelectedProfile();
    if (!profile || !ProfilesList)
        return;
    // Copied out because the profile pointer must not be used once DeleteProfile has run.
    const int id = profile->Id;
    if (id == 1) {
        Form.User.ShowError(LangText(3487));
        return;
    }
    if (RefusedDeletion(id))
        return;
    if (!ProfilesList->DeleteProfile(id)) {
        Form.User.ShowError(LangText(3487));
        return;
    }
    // Drops the item of the deleted profile and selects the first one before the message appears.
    LoadProfiles("");
    Form.User.ShowInfo(LangText(3486));
}

} // namespace qelm
