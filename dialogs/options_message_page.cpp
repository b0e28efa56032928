/*
 * Lets the user switch single messages and hints on or off. Each check box stands for one flag in
 * Settings, which Fill reads and WriteBack stores, so a new option needs a line in all four
 * methods.
 */
#include "dialogs/options_message_page.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TMessagePage::TMessagePage(TOptionenForm& form) : TOptionsPage(form) {
    MessageGroup = NewGroup(12, 12, 670, 124);
    ShowAskAssignCheckBox = NewCheckBox(MessageGroup, 12, 28, 646, 2763);
    ShowSelectActivityHintCheckBox = NewCheckBox(MessageGroup, 12, 52, 646, 2800);
    ShowLicenseTokenCheckBox = NewCheckBox(MessageGroup, 12, 76, 646, 3170);
    // The option's own description; the hint table had none for it.
    ShowOstrandCheckBox = NewCheckBox(MessageGroup, 12, 100, 646, 3482);
    // Follows the group by 12: 12 + 124 + 12 = 148. A further row of 24 has to enlarge the group
    // and move this box.
    NewHintBox(148);
}

void TMessagePage::ApplyLanguage() {
    MessageGroup->SetCaption(GroupCaption(2168));
    ShowAskAssignCheckBox->SetCaption(LangText(2762));
    ShowSelectActivityHintCheckBox->SetCaption(LangText(2799));
    ShowLicenseTokenCheckBox->SetCaption(LangText(3169));
    // Caption 3483 and hint 3482 are in reverse order here; in the other rows the caption has the
    // lower number.
    ShowOstrandCheckBox->SetCaption(LangText(3483));
    HintGroup->SetCaption(GroupCaption(1296));
}

void TMessagePage::Fill() {
    const TZeqAppSettings& s = *Settings;
    ShowAskAssignCheckBox->SetChecked(s.ShowAskAssign);
    // Control and setting have different names but belong together, here and in WriteBack.
    ShowSelectActivityHintCheckBox->SetChecked(s.ShowVehicleSelectionHint);
    ShowLicenseTokenCheckBox->SetChecked(s.ShowLicenseTokenMessages);
    ShowOstrandCheckBox->SetChecked(s.ShowOstrandHint);
}

void TMessagePage::WriteBack(TOptionsChanges&) {
    TZeqAppSettings& s = *Settings;
    s.ShowAskAssign = ShowAskAssignCheckBox->GetChecked();
    s.ShowVehicleSelectionHint = ShowSelectActivityHintCheckBox->GetChecked();
    s.ShowLicenseTokenMessages = ShowLicenseTokenCheckBox->GetChecked();
    s.ShowOstrandHint = ShowOstrandCheckBox->GetChecked();
}

} // namespace qelm
