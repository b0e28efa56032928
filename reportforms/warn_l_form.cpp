/*
 * Lists the active drivers whose licence check is due, and can mail them, print them or create a
 * message for each. FillList and AddDueDriver build the rows, and each row's Data leads back to
 * its driver. Creating messages runs in steps: MessageButtonClick makes sure there are rows and a
 * usable message folder, then CreateMessages gives each driver a subfolder and calls
 * OnCreateDriverMessage. The first folder that fails ends the run.
 */
#include "reportforms/warn_l_form.h"
#include "acquisition/outside_names.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "reportforms/licence_reminder_rules.h"
#include "reportforms/people_list_print.h"
#include "reportforms/people_list_rules.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <cmath>

namespace qelm {

namespace {

constexpr int DaysColumn = 5;

TDownloadReminderSpec LicenceReminderSpec() {
    TDownloadReminderSpec spec;
    spec.List = {
        1,    66, true, "73_status_licenses.htm", "WLicenseWWidth", "WLicenseWHeight", "WLicenseShowPictures",
        2682, 900};
    spec.DaysLimit = &TZeqAppSettings::DrvLicenseControlInterval;
    spec.ShowAtStart = &TZeqAppSettings::LShowReminder;
    spec.ShowAtStartValue = "LShowReminder";
    spec.InitialContactText = 2275;
    return spec;
}

// The leading "|" sets the line apart from the error text it is appended to; only the folder
// itself goes through LabelLiteral.
std::string FolderLine(const std::string& folder) {
    return "|" + LangText(2451) + ": " + LabelLiteral(folder);
}

} // namespace

TWarnLForm::TWarnLForm() : TDownloadReminderForm(LicenceReminderSpec()) {
    setObjectName("TWarnLForm");
    Today = [] { return Date(); };
    for (int i = 0; i < 6; ++i)
        ListView->AddSection("", 100);
    ListView->GetSection(DaysColumn)->SortData = true;
    EmailButton = NewButton([this] { EmailButtonClick(); });
    EmailButton->setObjectName("EmailButton");
    MessageButton = NewButton([this] { MessageButtonClick(); });
    MessageButton->setObjectName("MessageButton");
}

void TWarnLForm::ApplyLanguage() {
    EmailButton->SetCaption(LangText(3032));
    MessageButton->SetCaption(LangText(3625));
    static constexpr int captions[] = {1309, 1310, 2748, 2595, 2538, 2598};
    for (int i = 0; i < 6; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    TDownloadReminderForm::ApplyLanguage();
}

std::string TWarnLForm::CaptionText() const {
    return LicenceReminderCaption(DaysLimit());
}

void TWarnLForm::FillList() {
    // Cut to the whole day, so the difference to the last check counts days: 45100.6 becomes
    // 45100, and a check on day 45000 lies 100 days back.
    const int today = int(std::floor(Today()));
    FillFromActiveDrivers([this, today](TDriverData& driver) { AddDueDriver(driver, today); });
}

void TWarnLForm::AddDueDriver(TDriverData& driver, int today) {
    if (!LicenceCheckDue(driver, today, DaysLimit(), BranchFilter()))
        return;
    TListViewTexts& texts = AddDriverRow(driver, LicenceNumberCell(driver));
    const int days = today - driver.LastLicenceCheck();
    // The number goes along with the text as the sort key of DaysColumn.
    texts.AddObject(LicenceDaysCell(days), days);
}

void TWarnLForm::EmailButtonClick() {
    MailListedDrivers(ListedDrivers(), LangText(3033));
}

void TWarnLForm::MailToContact(const std::string& address) {
    SendMailWaiting({address}, ReminderSubject(LangText(3033)), {LangText(3033)});
}

// An empty list is reported first, and the folder is looked at only if there are rows, so the user
// gets one message at a time. The button is disabled only after complete success; after a failure
// it can be pressed again.
void TWarnLForm::MessageButtonClick() {
    if (ReportEmptyList() || !MessageFolderUsable())
        return;
    bool all = false;
    RunWaiting(LangText(3621), [&] { all = CreateMessages(); });
    MessageButton->setEnabled(!all);
    if (all)
        MsgBox.ShowInfo(LangText(3624), this);
}

// Reports an unset and a missing folder with different texts. The main folder is not created here,
// unlike the drivers' subfolders.
bool TWarnLForm::MessageFolderUsable() {
    const std::string& folder = Settings->MessageFolder;
    if (folder.empty())
        MsgBox.ShowError(LangText(2452) + "|" + LangText(2453), this);
    else if (!DirectoryExists(folder))
        MsgBox.ShowError(LangText(2454) + FolderLine(folder), this);
    // Looks again instead of reusing the first answer, so a folder created while the error box was
    // open counts.
    return !folder.empty() && DirectoryExists(folder);
}

// Stops at the first driver without a folder and returns false. If the second of three fails, the
// first has had its message and the third gets none; a new run starts over with the first.
bool TWarnLForm::CreateMessages() {
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        const auto& driver = *static_cast<const TDriverData*>(ListView->GetItem(i)->Data);
        // A key that is no plain name would lead outside the message folder: it gets no folder.
        const std::string folder = PathInFolder(Settings->MessageFolder, driver.Key);
        if (!folder.empty() && !DirectoryExists(folder))
            ForceDirectories(folder);
        // The result of ForceDirectories is not used; whether the folder exists afterwards
        // decides.
        if (folder.empty() || !DirectoryExists(folder)) {
            // Put together by hand, because for a rejected key the folder is empty and the error
            // would show no path.
            const std::string shown =
                IncludeTrailingPathDelimiter(Settings->MessageFolder) + driver.Key + "/";
            MsgBox.ShowError(LangText(2455) + FolderLine(shown), this);
            return false;
        }
        // Without a handler the run still creates the folders and counts as complete.
        if (OnCreateDriverMessage)
            OnCreateDriverMessage(driver.Key, driver.FirstNames + " " + driver.Surname, LangText(3622),
                                  LangText(3623));
    }
    return true;
}

void TWarnLForm::LayOutButtons() {
    TDownloadReminderForm::LayOutButtons();
    // Both buttons take the height position of PrintButton, so the base class lays out first. In a
    // panel 900 wide they start at 540 and 410.
    EmailButton->move(BottomPanel->width() - 360, PrintButton->y());
    MessageButton->move(BottomPanel->width() - 490, PrintButton->y());
}

void TWarnLForm::BuildPrintPages(TPrintPreview& preview) {
    TPrintedList list =
        DriverPrintedList(LangText(2596), 2595, LicenceNumberCell, DaysColumn, LangText(2597));
    list.JobTitle = LangText(2596);
    BuildPrintedList(preview, list);
}

} // namespace qelm
