/*
 * Lets the user edit the reminder settings through a copy held in the controls: Fill loads them
 * from Settings, and nothing is stored until WriteBack reads the controls back. Captions come from
 * two places. ApplyLanguage sets the fixed ones, while UpdateDayCaptions sets those of the
 * reminder check boxes, two of which carry the number of days typed beside them. UpdateEnablings
 * derives from the radio buttons and check boxes which fields can be edited, so it has to run
 * after they are set.
 */
#include "dialogs/options_reminders_page.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/optionen_form.h"
#include "dialogs/options_archive_page.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

// For example, 30 gives index 2. A stored 100 matches nothing and gives 4, so the next WriteBack
// replaces it with 180 even if the box was never touched.
int LicenceIntervalIndex(int days) {
    for (int i = 0; i < int(std::size(LicenceIntervals)); ++i)
        if (LicenceIntervals[i] == days)
            return i;
    return 4;
}

TRemindersPage::TRemindersPage(TOptionenForm& form) : TOptionsPage(form) {
    SubjectGroup = NewGroup(12, 12, 670, 100);
    EMailSubjectLabel = NewCaption(SubjectGroup, 12, 26);
    EMailDefaultSubjectRB = NewRadio(SubjectGroup, 130, 24, 520, 3314);
    EMailUserSubjectRB = NewRadio(SubjectGroup, 130, 46, 520, 3315);
    for (TZeqRadioButton* radio : {EMailDefaultSubjectRB, EMailUserSubjectRB})
        radio->OnClicked = [this] { UpdateEnablings(); };
    EMailSubjectEdit = NewEdit(SubjectGroup, 148, 68, 502, 200, 3316);

    CardGroup = NewGroup(12, 124, 329, 80);
    CRemindCB = NewCheckBox(CardGroup, 12, 26, 250, 1303);
    CRemindCB->OnClick = [this] { Form.Archive->UpdateEnablings(); };
    CRemindEdit = NewDayEdit(CardGroup, 272, 24, 1303);
    CShowReminderCB = NewCheckBox(CardGroup, 12, 50, 305, 1304);

    KeyGroup = NewGroup(353, 124, 329, 80);
    MRemindCB = NewCheckBox(KeyGroup, 12, 26, 250, 1307);
    MRemindCB->OnClick = [this] { UpdateEnablings(); };
    MRemindEdit = NewDayEdit(KeyGroup, 272, 24, 1307);
    MShowReminderCB = NewCheckBox(KeyGroup, 12, 50, 305, 1305);

    LicenceGroup = NewGroup(12, 216, 670, 56);
    DrvLicIntervalLabel = NewCaption(LicenceGroup, 12, 27);
    DrvLicIntervalComboBox = NewCombo(LicenceGroup, 130, 24, 120, 3096);
    ShowDrvLicWarningCB = NewCheckBox(LicenceGroup, 274, 26, 388, 1299);
    NewHintBox(284);
}

// The interval texts contain a translated word, so the box is emptied and refilled for each
// language. The selection is carried over by index, which works because the order of
// LicenceIntervals does not depend on the language.
void TRemindersPage::ApplyLanguage() {
    SubjectGroup->SetCaption(GroupCaption(3317));
    EMailSubjectLabel->SetCaption(FieldCaption(3320));
    EMailDefaultSubjectRB->SetCaption(LangText(3318));
    EMailUserSubjectRB->SetCaption(LangText(3319));
    CardGroup->SetCaption(GroupCaption(1289));
    KeyGroup->SetCaption(GroupCaption(1290));
    LicenceGroup->SetCaption(GroupCaption(3049));
    DrvLicIntervalLabel->SetCaption(FieldCaption(3050));
    DrvLicIntervalComboBox->move(DrvLicIntervalLabel->x() + DrvLicIntervalLabel->width() + 8,
                                 DrvLicIntervalComboBox->y());
    // An empty box, as on the first call, has no selection; the first interval then stands in
    // until Fill selects the stored one.
    const int index = std::max(DrvLicIntervalComboBox->ItemIndex(), 0);
    // Emptying and refilling would otherwise signal selection changes the user never made.
    DrvLicIntervalComboBox->blockSignals(true);
    DrvLicIntervalComboBox->clear();
    for (int days : LicenceIntervals)
        DrvLicIntervalComboBox->AddItem(IntToStr(days) + " " + LangText(1318));
    DrvLicIntervalComboBox->SetItemIndex(index);
    DrvLicIntervalComboBox->blockSignals(false);
    const int boxRight = DrvLicIntervalComboBox->x() + DrvLicIntervalComboBox->width();
    // The check box takes the width left beside the moved interval box. With that box at 130 and
    // 120 wide, boxRight is 250, so in a group 670 wide it starts at 274 and gets 670 - 8 - 250 -
    // 24 = 388.
    ShowDrvLicWarningCB->setGeometry(boxRight + 24, 26, LicenceGroup->width() - 8 - boxRight - 24, 17);
    ShowDrvLicWarningCB->SetCaption(LangText(3107));
    HintGroup->SetCaption(GroupCaption(1296));
}

void TRemindersPage::Fill() {
    const TZeqAppSettings& s = *Settings;
    (s.UseDefaultEmailSubject ? EMailDefaultSubjectRB : EMailUserSubjectRB)->SetChecked(true);
    EMailSubjectEdit->SetTextUTF8(s.ReminderEmailSubject);
    CRemindEdit->SetTextUTF8(IntToStr(s.CRemindAfter));
    CRemindCB->SetChecked(s.CRemind);
    CShowReminderCB->SetChecked(s.CShowReminder);
    MRemindEdit->SetTextUTF8(IntToStr(s.MRemindAfter));
    MRemindCB->SetChecked(s.MRemind);
    MShowReminderCB->SetChecked(s.MShowReminder);
    DrvLicIntervalComboBox->SetItemIndex(LicenceIntervalIndex(s.DrvLicenseControlInterval));
    ShowDrvLicWarningCB->SetChecked(s.LShowReminder);
    // Comes last because it reads the radio buttons and check boxes set above.
    UpdateEnablings();
}

// Disabling a field keeps its content, and WriteBack stores it all the same, so a number of days
// survives while its reminder is switched off.
void TRemindersPage::UpdateEnablings() {
    EMailSubjectEdit->setEnabled(EMailUserSubjectRB->Checked());
    CRemindEdit->setEnabled(CRemindCB->GetChecked());
    CShowReminderCB->setEnabled(CRemindCB->GetChecked());
    MRemindEdit->setEnabled(MRemindCB->GetChecked());
    MShowReminderCB->setEnabled(MRemindCB->GetChecked());
}

// The days go into the captions as the text stands in the edits, so this has to run again whenever
// one of those texts or the language changes.
void TRemindersPage::UpdateDayCaptions() {
    CRemindCB->SetCaption(Format(LangText(1284), CRemindEdit->TextUTF8()));
    MRemindCB->SetCaption(Format(LangText(1288), MRemindEdit->TextUTF8()));
    CShowReminderCB->SetCaption(LangText(1359));
    MShowReminderCB->SetCaption(LangText(1359));
}

void TRemindersPage::WriteBack(TOptionsChanges&) {
    TZeqAppSettings& s = *Settings;
    s.UseDefaultEmailSubject = EMailDefaultSubjectRB->Checked();
    s.ReminderEmailSubject = EMailSubjectEdit->TextUTF8();
    s.CRemind = CRemindCB->GetChecked();
    // Text that is no number, an empty edit included, is stored as 0 days.
    s.CRemindAfter = StrToIntDef(CRemindEdit->TextUTF8(), 0);
    s.CShowReminder = CShowReminderCB->GetChecked();
    s.MRemind = MRemindCB->GetChecked();
    s.MRemindAfter = StrToIntDef(MRemindEdit->TextUTF8(), 0);
    s.MShowReminder = MShowReminderCB->GetChecked();
    const int index = DrvLicIntervalComboBox->ItemIndex();
    // Without a valid selection the stored interval stays as it is, and the array is not read out
    // of range.
    if (index >= 0 && index < int(std::size(LicenceIntervals)))
        s.DrvLicenseControlInterval = LicenceIntervals[index];
    s.LShowReminder = ShowDrvLicWarningCB->GetChecked();
}

} // namespace qelm
